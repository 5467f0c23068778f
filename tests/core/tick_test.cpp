/*
 * Steps the game clock by hand and checks its deltas, pause flags, focus time and frame counts.
 * Each step first moves the engine's real time and then lets Tick read it, while the answers Tick
 * asks of the game come from replaceable hooks. Tick, the engine time and the focus listeners are
 * static state, so the order of calls inside a case matters and the fixture restores them between
 * cases. Where a test compares floats exactly, its times are sums of powers of two.
 */
#include "core/tick.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_hooks.h"
#include "tests/core/frame_fixture.h"
#include "tests/core/game_neighbours_double.h"

using namespace QORCore;
using QORCore::QORThreading2::ExecutionOrderPre;

namespace {
class TickTest : public FrameTest {
protected:
    // The game's answers the clock reads; the earlier ones come back when the case ends.
    helixor::testing::GameNeighboursDouble hooks_;
    // Advances the engine's real time by `seconds`, then the game clock by one frame step.
    static void Frame(double seconds) {
        // OnTimeUpdate takes its delta from the engine time, so that time has to move first.
        engine::Time::BeginFrame(seconds);
        Tick::OnTimeUpdate();
    }
};
}  // namespace

TEST_F(TickTest, FirstFrameAndHitchesAreClampedToTheMaximumDelta) {
    // Two seconds on the very first frame are cut to 1/30 s, and the same limit applies to the
    // three-second hitch later on.
    Frame(2.0);
    EXPECT_FLOAT_EQ(Tick::fDeltaUnpausedTick(), 1.0f / 30.0f);
    EXPECT_EQ(Tick::FrameNumber(), 1u);
    Frame(1.0 / 60.0);
    EXPECT_NEAR(Tick::fDeltaUnpausedTick(), 1.0f / 60.0f, 1e-6f);
    Frame(3.0);
    EXPECT_FLOAT_EQ(Tick::fDeltaUnpausedTick(), 1.0f / 30.0f);
}

TEST_F(TickTest, EveryPauseFlagZeroesTheGameDeltaWhileTheUnpausedClockRuns) {
    // With the game reported as initialised, GamePaused is what still holds the game clock, as the
    // frame after its removal shows.
    hooks_.isGameInitialized = [] { return true; };
    Frame(0.02);
    EXPECT_EQ(Tick::fDeltaGameTick(), 0.0f);  // starts paused
    Tick::RemPauseMode(Tick::GamePaused);
    Frame(0.02);
    EXPECT_NEAR(Tick::fDeltaGameTick(), 0.02f, 1e-6f);
    for (Tick::PauseModes flag : {Tick::GamePaused, Tick::GameInvalid}) {
        Tick::SetPauseMode(flag);
        // Read before the frame, so the checks below show that game time stands still while the
        // frame number still rises by one.
        float elapsed = Tick::fElapsedGameTime();
        std::uint32_t frame = Tick::FrameNumber();
        Frame(0.02);
        EXPECT_EQ(Tick::fDeltaGameTick(), 0.0f) << flag;
        EXPECT_EQ(Tick::fElapsedGameTime(), elapsed);
        EXPECT_NEAR(Tick::fDeltaUnpausedTick(), 0.02f, 1e-6f);
        EXPECT_EQ(Tick::FrameNumber(), frame + 1);
        Tick::RemPauseMode(flag);
        Tick::RemPauseMode(flag);  // clearing twice leaves the others alone
    }
    // An advert owns FocusLost from frame to frame.
    bool advert = true;
    // The lambda reads the local by reference, so changing advert changes the hook's answer for
    // the next frame without installing it again.
    hooks_.isADsCurrentlyShowing = [&] { return advert; };
    Frame(0.02);
    EXPECT_EQ(Tick::fDeltaGameTick(), 0.0f);
    EXPECT_NEAR(Tick::fDeltaUnpausedTick(), 0.02f, 1e-6f);
    advert = false;
    Frame(0.02);
    EXPECT_NEAR(Tick::fDeltaGameTick(), 0.02f, 1e-6f);
    EXPECT_TRUE(Tick::IsGameRunning());
}

TEST_F(TickTest, AppRunningOnlyStopsWhenBothFocusAndAdvertFlagsAreSet) {
    Tick::SetPauseMode(Tick::FocusLost);
    EXPECT_TRUE(Tick::IsAppRunning());
    Tick::SetPauseMode(Tick::ADsRunning);
    EXPECT_FALSE(Tick::IsAppRunning());
    // A frame that hears false from this hook drops FocusLost, which would set the app running
    // again and count the frame.
    hooks_.isADsCurrentlyShowing = [] { return true; };
    Frame(0.5);
    EXPECT_EQ(Tick::FrameNumber(), 0u);  // no delta, no frame counted
}

TEST_F(TickTest, FocusSecondsAreSummedOverCompletedPeriods) {
    // This second passes before InitNewApp and must stay out of the total. If it counted, the sum
    // below would be 3.5 and round to 4 instead of 2.
    Frame(1.0);
    Tick::InitNewApp();
    EXPECT_EQ(Tick::AppRunningSeconds(), 0);
    engine::Time::BeginFrame(2.5);
    // The 2.5 s period is still open here; it is added only when the pause closes it.
    EXPECT_EQ(Tick::AppRunningSeconds(), 0);
    ExecutionOrderPre::doAppPause(true);
    EXPECT_EQ(Tick::AppRunningSeconds(), 2);  // 2.5 rounds to even
    EXPECT_EQ(Tick::pauseMode() & Tick::FocusLost, Tick::FocusLost);
    engine::Time::BeginFrame(10.0);  // time away does not enter the next delta
    ExecutionOrderPre::doAppPause(false);
    Frame(0.01);
    // If the ten seconds away reached the clock, the delta would be the 1/30 s limit and not 0.01.
    EXPECT_NEAR(Tick::fDeltaUnpausedTick(), 0.01f, 1e-5f);
    Tick::InitNewApp();  // registers its listener only once
    EXPECT_EQ(ExecutionOrderPre::FocusListenerCount(), 1);
}

TEST_F(TickTest, FrameCountsAreFlooredAndClamped) {
    // Seconds times 60, held between 1 and 500. 0.5 gives 30, 100 gives 6000 and is cut to 500,
    // and zero or negative times still give one frame.
    struct Case {
        float seconds;
        int frames;
    } cases[] = {{0.0f, 1}, {0.5f, 30}, {100.0f, 500}, {1.0f / 60.0f, 1}, {-3.0f, 1}, {2.0f, 120}};
    for (const Case& c : cases) EXPECT_EQ(Tick::FrameCountBySeconds(c.seconds), c.frames) << c.seconds;
    // The rate is asked for at call time: 0.5 s at 30 frames a second is 15.
    hooks_.currentFPS = [] { return 30; };
    EXPECT_EQ(Tick::FrameCountBySeconds(0.5f), 15);
}

TEST_F(TickTest, ARealTimeClockThatStepsBackGivesAZeroDelta) {
    hooks_.isGameInitialized = [] { return true; };
    Tick::RemPauseMode(Tick::GamePaused);
    Frame(1.0);
    Frame(0.0625);
    const float elapsed = Tick::fElapsedGameTime();
    // The engine's real time starts again from zero: 0.5 s is 0.5625 s before the last frame.
    engine::Time::Reset();
    // Switched on again after the reset, so the next frames continue with the seconds passed to
    // them.
    engine::Time::UseManualClock(true);
    Frame(0.5);
    EXPECT_EQ(Tick::fDeltaUnpausedTick(), 0.0f);
    EXPECT_EQ(Tick::dDeltaTunnelTick(), 0.0);
    EXPECT_EQ(Tick::fDeltaGameTick(), 0.0f);
    EXPECT_EQ(Tick::fElapsedGameTime(), elapsed);
    // The frame with the zero delta is counted like the two before it.
    EXPECT_EQ(Tick::FrameNumber(), 3u);
    // The next frame measures from the time read at the step back.
    Frame(0.03125);
    // Real time goes from 0.5 to 0.53125. The difference lies under the 1/30 s limit and is exact
    // in binary, so it can be compared without a tolerance.
    EXPECT_EQ(Tick::fDeltaUnpausedTick(), 0.03125f);
    EXPECT_EQ(Tick::fDeltaGameTick(), 0.03125f);
}

TEST_F(TickTest, TheGameDeltaIsTheUnpausedDeltaTimesTheTimeScale) {
    hooks_.isGameInitialized = [] { return true; };
    Frame(1.0);  // still paused: nothing elapsed yet
    Tick::RemPauseMode(Tick::GamePaused);
    // 0.03125 is below the 1/30 s limit, so the clamp does not interfere. Each scale is zero or a
    // power of two, which keeps the products exact: 0.03125 times 0.5 is 0.015625.
    struct Case {
        float scale;
        float gameDelta;
    } cases[] = {{0.5f, 0.015625f}, {2.0f, 0.0625f}, {0.25f, 0.0078125f}, {0.0f, 0.0f}, {1.0f, 0.03125f}};
    double elapsed = Tick::fElapsedGameTime();
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.scale);
        Frame(0.03125);
        EXPECT_EQ(Tick::fDeltaUnpausedTick(), 0.03125f) << c.scale;
        EXPECT_EQ(Tick::fDeltaGameTick(), c.gameDelta) << c.scale;
        // Summed as a double and narrowed only for the comparison; the five cases add up to
        // 0.1171875.
        elapsed += c.gameDelta;
        EXPECT_EQ(Tick::fElapsedGameTime(), static_cast<float>(elapsed)) << c.scale;
    }
    // The time scale belongs to the engine and not to this case, so it is put back to 1.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TickTest, AppRunningSecondsRoundsToTheNearestWholeSecondTiesToEven) {
    // The periods are added up and rounded to a whole second, with halves going to the even
    // neighbour: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0, and 1.25 twice is 2.5 and gives 2.
    struct Case {
        std::vector<double> periods;  // completed focus periods, in seconds
        int seconds;
    } cases[] = {
        {{2.75}, 3}, {{3.5}, 4},  {{2.5}, 2},        {{1.5}, 2},       {{0.25}, 0},
        {{0.5}, 0},  {{0.75}, 1}, {{1.25, 1.25}, 2}, {{1.75, 1.0}, 3}, {{59.5}, 60},
    };
    for (const Case& c : cases) {
        // The focus total carries on from period to period, so each case needs a fresh clock.
        ResetAll();
        Frame(1.0);
        Tick::InitNewApp();
        for (double period : c.periods) {
            // Time moves first and the pause then closes the period; in the other order the period
            // would be empty.
            engine::Time::BeginFrame(period);
            ExecutionOrderPre::doAppPause(true);
            engine::Time::BeginFrame(4.0);  // time away is not counted
            ExecutionOrderPre::doAppPause(false);
        }
        EXPECT_EQ(Tick::AppRunningSeconds(), c.seconds)
            << c.periods.front() << " first of " << c.periods.size();
    }
}
