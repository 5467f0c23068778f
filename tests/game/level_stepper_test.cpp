// Course event steppers on a real tunnel: spacing modes, one event per tick with its jitter, the end of
// a finite series, recycling once and the survivors of a stage change.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/level_creator.h"
#include "tests/game/tunnel_test_support.h"

namespace Helixor::tunnel_test {
namespace {

using LC = LevelCreator;
using ET = LC::LevelStepper::EventType;

// One callback as the stepper made it, kept in call order so that tests can check the sequence as
// well as the distances.
struct Seen {
    ET type;
    double due;  // curMeter_JitterFixed
    double jitter;
};

class Steppers : public TunnelFixture {
protected:
    void SetUp() override {
        TunnelFixture::SetUp();
        StartTunnel();
        seen.reserve(64);
    }
    void TearDown() override {
        // Steppers still running hold a callback that writes to this fixture, so they are recycled
        // before the tunnel and the fixture go away.
        LC::RecycleEverything();
        TunnelFixture::TearDown();
    }
    LC::LevelStepper::delegateOnStepEvent Recorder() {
        // The lambda captures the fixture by pointer, so it must not be called once the test is
        // over.
        return [this](ET t, LC::Creator me) {
            seen.push_back({t, me.curMeter_JitterFixed(), me.curEvent_JitterSizeInMeters});
        };
    }
    // Flies at metresPerFrame for the frames given.
    void Fly(double metresPerFrame, int frames) {
        // Frames last 1/60 s, so a distance per frame times 60 is the speed: 0.25 m per frame is
        // 15 m/s.
        SetSpeedNow(static_cast<float>(metresPerFrame * 60.0));
        for (int f = 0; f < frames; ++f) manager->StepFrame(1.0 / 60.0);
    }
    std::vector<Seen> seen;
    std::vector<LC::LevelStepper*> mine;
};

TEST_F(Steppers, GoalSeriesFiresCentredEventsThenEndsAndLeavesEveryList) {
    LC::LevelStepper* s =
        LevelCreatorExtensions::NewStepper(mine, Recorder(), LC::Creator::NewBossSingle(nullptr, 4));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(seen.size(), 1u);  // the start callback ran before the stepper joined the lists
    EXPECT_EQ(seen[0].type, ET::Event_Series_Start);
    EXPECT_EQ(mine.size(), 1u);
    Fly(0.25, 100);  // 25 m
    // Four events 5 m apart, the first half a step in: 2.5, 7.5, 12.5 and 17.5. The series ends
    // half a step after the last, at 4 * 5 = 20 m, within the 25 m flown.
    const double due[] = {2.5, 7.5, 12.5, 17.5};
    // One start, four events and one end.
    ASSERT_EQ(seen.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[1 + i].type, ET::Event);
        EXPECT_NEAR(seen[1 + i].due, due[i], 1e-3) << i;
    }
    EXPECT_EQ(seen[5].type, ET::Event_Series_End);
    EXPECT_NEAR(seen[5].due, 20.0, 1e-3);
    EXPECT_TRUE(mine.empty());
    EXPECT_TRUE(LC::activeCreatorSteppers().empty());
    LC::Recycle(s);  // a second recycling does nothing
    EXPECT_TRUE(LC::activeCreatorSteppers().empty());
}

TEST_F(Steppers, EndlessSeriesEveryEightMetresNeverEnds) {
    LevelCreatorExtensions::NewStepper(mine, Recorder(), LC::Creator::NewInfiniteMeters(nullptr, 8.0f));
    Fly(0.5, 60);  // 30 m
    // The start plus the events at 8, 16 and 24 m; the next is due at 32 m, beyond the 30 m flown.
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[1 + i].type, ET::Event);
        EXPECT_NEAR(seen[1 + i].due, 8.0 * (i + 1), 1e-3);
    }
    EXPECT_EQ(LC::activeCreatorSteppers().size(), 1u);
}

TEST_F(Steppers, TwoEventPointsInOneFrameGiveOneEventNowAndOneNext) {
    LevelCreatorExtensions::NewStepper(mine, Recorder(), LC::Creator::NewInfiniteMeters(nullptr, 1.0f));
    Fly(2.0, 2);
    // Each 2 m frame passes two event points but fires one, so two frames add two events to the
    // start. The backlog grows: the points at 3 and 4 m are still waiting, and the jitter is the
    // distance flown minus the distance due.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1].due, 1.0, 1e-3);
    EXPECT_NEAR(seen[1].jitter, 1.0, 1e-3);  // 2 m flown, due at 1 m
    EXPECT_NEAR(seen[2].due, 2.0, 1e-3);
    EXPECT_NEAR(seen[2].jitter, 2.0, 1e-3);  // 4 m flown, the second point waited a frame
}

TEST_F(Steppers, StageChangeRecyclingKeepsSurvivors) {
    LC::LevelStepper* keep =
        LevelCreatorExtensions::NewStepper(mine, Recorder(), LC::Creator::NewInfiniteMeters(nullptr, 8.0f));
    keep->survivesRecycling = true;
    LevelCreatorExtensions::NewStepper(mine, Recorder(), LC::Creator::NewInfiniteMeters(nullptr, 8.0f));
    LevelCreatorExtensions::NewStepper(mine, Recorder(), LC::Creator::NewBossSingle(nullptr, 2));
    // Of the three steppers only the flagged one stays, both in the caller's list and in the
    // global one, which must stay in step.
    LevelCreatorExtensions::RecycleAll_AtLogicEnded(
        mine, LevelCreatorExtensions::RecycleType::RecycleNonKeepAlives);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0], keep);
    EXPECT_EQ(LC::activeCreatorSteppers().size(), 1u);
    // The flag is still set on the survivor, but a forced recycling ignores it and empties both
    // lists.
    LevelCreatorExtensions::RecycleAll_AtLogicEnded(
        mine, LevelCreatorExtensions::RecycleType::ForceRecycle_At_LogicEnd);
    EXPECT_TRUE(mine.empty());
    EXPECT_TRUE(LC::activeCreatorSteppers().empty());
}

TEST(CreatorRecords, SpacingAndSmallHelpers) {
    LC::Creator one = LC::Creator::NewBossSingle(nullptr, 1);
    LC::LevelStepper s;
    s.creatorSettings = one;
    // The only event of a series of one sits at its middle, 0.5.
    EXPECT_EQ(s.CurrentEventLerp(), 0.5f);
    // The counter is static and shared by all creators, so the test compares with its value
    // beforehand and not with a fixed number.
    const int before = LC::Creator::rewardGroupIDCounter;
    LC::Creator c = LC::Creator::empty();
    EXPECT_EQ(c.CreateBonusGroup(), before + 1);
    EXPECT_EQ(c.myRewardID, before + 1);
    // An empty creator already has a spacing mode, so code that fills one in must set another mode
    // if it wants one.
    EXPECT_EQ(c.spacingMode, LC::Creator::SpacingMode::HalfStepFixedInRange);
}

}  // namespace
}  // namespace Helixor::tunnel_test
