// Endless flight and stage runs allocate nothing once warmed up: sections, turns, steppers, stage
// changes, track events, the level objects the default hooks create (with their behaviours, triggers
// and deaths), the stage goal and the switches between logics all reuse their storage.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/random.h"
#include "objects/level_object.h"
#include "objects/level_object_requests.h"
#include "tests/game/course_flight_support.h"
#include "tests/game/flow_test_support.h"
#include "tests/objects/objects_fakes.h"
#include "tests/support/allocation_counter.h"

namespace Helixor::flow_test {
namespace {

TEST_F(FlowFixture, TenMinutesOfRushFlightAllocateNothing) {
    flow.keepNotes = flow.keepObjects = flow.keepTrack = false;
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));
    StartLevel("level_rush", 0);
    for (int f = 0; f < 60 * 60; ++f) Frame();  // warm-up: pools and lists reach their sizes
    const long eventsBefore = flow.trackEvents;
    const int requestsBefore = Logic::CurrentLogic->logic->bitsRequestedCounter;
    helixor::testing::AllocationScope scope;
    for (int f = 0; f < 60 * 600; ++f) Frame();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(flow.trackEvents - eventsBefore, 1000);
    EXPECT_GT(Logic::CurrentLogic->logic->bitsRequestedCounter - requestsBefore, 300);
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
}

// Only counts: object creation and the run's success take the program's own path.
class CountingFlow : public helixor_scenes::PlayFlow {
public:
    void TrackEventLaid(const TrackEventRecord&) override { ++trackEvents; }
    BitSetup* EndGameSuccess_ImmediateLogicChange() override {
        ++successes;
        return helixor_scenes::PlayFlow::EndGameSuccess_ImmediateLogicChange();
    }
    long trackEvents = 0;
    int successes = 0;
};

class RealObjectCourse : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        engine::Random::InitState(2024);  // the endless level draws its seeds from the engine
        course_flight::WarmupPools();
        Logic::WarmupSpares();
        MeshPoolNeighbours::Install(&meshes);
        LevelObjectNeighbours::Install(&player);
        FlowNeighbours::Install(&counting);
    }
    void TearDown() override {
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectRequests::Reset();
        LevelObjectNeighbours::Install(nullptr);
        MeshPoolNeighbours::Install(nullptr);
        FlowFixture::TearDown();
    }
    void Fly(int frames) {
        for (int f = 0; f < frames; ++f) {
            course_flight::FlyFrame(*manager, player, kTick);
            mostLive = std::max(mostLive, LevelObjectBase::activeMoverItems().size());
        }
    }
    // The score screen's tunnel until the cursors have left the run's sections and its logic has ended.
    bool FlyScoreUntilEnded(const Logic_Base* run) {
        for (int f = 0; f < 60 * 60 && !run->hasEnded; ++f) Fly(1);
        return Logic::CurrentName() == Logic::LogicName_Score && run->hasEnded;
    }
    // A stage from the score screen (or the menu) to the score screen after its goal.
    bool FlyStage(int stage) {
        StartLevel("level_stage", stage);
        const Logic_Base* run = Logic::CurrentLogic->logic;
        for (int f = 0; f < 60 * 150 && Logic::CurrentName() != Logic::LogicName_Score; ++f) Fly(1);
        return FlyScoreUntilEnded(run);
    }

    objects_test::TestMeshPool meshes;
    course_flight::CursorPlayer player;
    CountingFlow counting;
    std::size_t mostLive = 0;
};

TEST_F(RealObjectCourse, TenMinutesOfRushAndThreeStagesAllocateNothing) {
    StartTunnel();
    for (int f = 0; f < 1200 && Logic::CurrentName() != Logic::LogicName_Mainmenu; ++f) Fly(1);
    ASSERT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    // Warm-up: a stage to its score screen, then a minute of rush ended as a death ends it.
    ASSERT_TRUE(FlyStage(0));
    StartLevel("level_rush", 0);
    const Logic_Base* rush = Logic::CurrentLogic->logic;
    Fly(60 * 60);
    course_flight::EndRunToScore();
    ASSERT_TRUE(FlyScoreUntilEnded(rush));
    ASSERT_EQ(counting.successes, 1);

    const long eventsBefore = counting.trackEvents;
    const long hitsBefore = player.hits;
    mostLive = 0;
    helixor::testing::AllocationScope scope;
    for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(FlyStage(stage)) << "stage " << stage;
    StartLevel("level_rush", 0);
    const int requestsBefore = Logic::CurrentLogic->logic->bitsRequestedCounter;
    Fly(60 * 600);
    EXPECT_EQ(scope.Count(), 0u);

    // The goal's real triggers ended each stage; the rush laid its course with real objects.
    EXPECT_EQ(counting.successes, 4);
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
    EXPECT_GT(Logic::CurrentLogic->logic->bitsRequestedCounter - requestsBefore, 2000);
    EXPECT_GT(counting.trackEvents - eventsBefore, 5000);
    EXPECT_GT(player.hits, hitsBefore) << "walls met the probe";
    EXPECT_GE(mostLive, 5u);
    EXPECT_LE(mostLive, 60u);
}

}  // namespace
}  // namespace Helixor::flow_test
