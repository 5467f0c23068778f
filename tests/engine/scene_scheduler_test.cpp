// Delayed and repeated calls, background starts with a join, and tweens.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/scene/scheduler.h"
#include "engine/scene/tween_runner.h"
#include "tests/engine/scene_test_world.h"

namespace {

using scene_test::Tracer;
using Trace = std::vector<std::string>;

// Gives the tests the world's own scheduler, which Frames drives along with the objects. Callbacks
// write to the same trace as the tracers, so one comparison shows where in the frame they run.
class SchedulerTest : public scene_test::SceneTest {
protected:
    engine::Scheduler& scheduler() { return world().scheduler(); }
    Trace trace;
};

TEST_F(SchedulerTest, OneShotFiresOnTheNthUpdateStepAfterUpdatesAndBeforeLateUpdates) {
    auto object = engine::GameObject::Create("A");
    object->AddComponent<Tracer>(&trace, "A");
    std::int64_t firedIn = 0;
    // Asked for before any frame has run, so a delay of 3 means frame 3.
    auto handle = scheduler().AfterFrames(3, [&] {
        firedIn = engine::Time::frameCount();
        trace.push_back("fired");
    });
    Frames(2);
    EXPECT_EQ(firedIn, 0);
    EXPECT_TRUE(handle.active());
    // Emptied so that the comparison below sees the third frame alone.
    trace.clear();
    Frames(1);
    EXPECT_EQ(firedIn, 3);
    EXPECT_EQ(trace, (Trace{"A.Update", "fired", "A.LateUpdate"}));
    EXPECT_FALSE(handle.active());
    Frames(5);
    // The trace has been growing since the third frame, so a count of one covers the firing itself
    // and the five frames after it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "fired"), 1);
}

TEST_F(SchedulerTest, DisposingBeforeItFiresCancelsAOneShot) {
    bool fired = false;
    auto handle = scheduler().AfterFrames(3, [&] { fired = true; });
    // One of the three frames passes first, so the call is cancelled while its delay is already
    // running.
    Frames(1);
    handle.Dispose();
    Frames(5);
    EXPECT_FALSE(fired);
    handle.Dispose();  // twice is harmless
}

TEST_F(SchedulerTest, DelaysCountFromTheFrameOfTheCall) {
    // Starting from frame 4 separates a delay counted from the call from one counted from the
    // start of the world.
    Frames(4);
    std::vector<std::int64_t> fired;
    // Asked for inside frame 5's update pass: 1 frame later is frame 6.
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    std::vector<engine::ScheduleHandle> handles;
    a.onUpdate = [&](Tracer& self) {
        handles.push_back(scheduler().AfterFrames(1, [&] { fired.push_back(engine::Time::frameCount()); }));
        // The minus sign marks the call with no delay. It fires as -5, in the very frame that
        // asked for it, because the scheduler's step comes after the objects' updates.
        handles.push_back(scheduler().AfterFrames(0, [&] { fired.push_back(-engine::Time::frameCount()); }));
        self.onUpdate = nullptr;
    };
    Frames(3);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{-5, 6}));
}

TEST_F(SchedulerTest, IntervalsRunAtTheEndOfEveryKthFrameAfterTheirDelay) {
    std::vector<std::int64_t> fired;
    // The interval is 3 and the delay 2. Frames 2, 3 and 4 make up the first interval, and each
    // later call follows 3 frames after the last.
    auto handle = scheduler().EveryFrames(
        3, [&] { fired.push_back(engine::Time::frameCount()); }, 2);
    Frames(10);
    // Counting starts at frame 2: ends of frames 4, 7, 10.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{4, 7, 10}));
    handle.Dispose();
    Frames(6);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(SchedulerTest, EveryFrameStreamsRunAtTheirStepsUntilDisposed) {
    auto object = engine::GameObject::Create("A");
    object->AddComponent<Tracer>(&trace, "A");
    auto update = scheduler().EveryUpdate([&] { trace.push_back("update stream"); });
    // The returned handle is dropped, and the stream still runs in the last check below: letting
    // go of a handle does not cancel the call.
    scheduler().EveryLateUpdate([&] { trace.push_back("late stream"); });
    Frames(1);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Update", "update stream", "A.LateUpdate", "late stream"}));
    update.Dispose();
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Update", "A.LateUpdate", "late stream"}));
}

TEST_F(SchedulerTest, CallsAddedOrCancelledByACallbackTakeEffectSafely) {
    int chained = 0;
    engine::ScheduleHandle second;
    scheduler().EveryUpdate([&] {
        // The handle is empty until the first assignment, which keeps this callback from adding
        // another call in each of the next frames.
        if (!second) second = scheduler().EveryUpdate([&] { ++chained; });
    });
    Frames(1);
    EXPECT_EQ(chained, 0);  // added during the step: first considered in the next one
    Frames(2);
    // The added call ran in the second and third frames, once in each.
    EXPECT_EQ(chained, 2);
    // Added last, so in the next step the chained call runs before this cancels it: 2 becomes 3
    // and then stays there.
    scheduler().EveryUpdate([&] { second.Dispose(); });
    Frames(2);
    EXPECT_EQ(chained, 3);  // ran once more in the frame the canceller was added
}

TEST_F(SchedulerTest, ParallelRunsEveryIndexAndJoinsOnce) {
    // Atomics, because the work and the completion run on other threads while the main thread
    // reads the results.
    std::atomic<int> mask{0};
    std::atomic<int> completions{0};
    std::atomic<bool> offMain{false};
    const auto mainThread = std::this_thread::get_id();
    // Each index sets its own bit, so the four indices 0 to 3 give 0b1111, and a skipped one would
    // leave a gap.
    scheduler().Parallel(
        4, [&](int index) { mask.fetch_or(1 << index); },
        [&] {
            // Stored before the count goes up, so the main thread, which waits for the count, is
            // sure to see it.
            offMain = std::this_thread::get_id() != mainThread;
            completions.fetch_add(1);
        });
    // No frames are run while waiting: the completion arrives from the workers without the main
    // loop. The limit keeps a lost completion from hanging the test.
    for (int i = 0; i < 5000 && completions.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(mask.load(), 0b1111);
    EXPECT_EQ(completions.load(), 1);
    EXPECT_TRUE(offMain.load());
    scheduler().Shutdown();
}

TEST_F(SchedulerTest, DisposedParallelStartNeverCompletes) {
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    std::atomic<bool> completed{false};
    auto handle = scheduler().Parallel(
        2,
        [&](int) {
            while (!release.load()) std::this_thread::yield();
            // The work cannot get here before release is set, so the handle is certain to be
            // disposed while both calls are unfinished.
            ran.fetch_add(1);
        },
        [&] { completed = true; });
    handle.Dispose();
    release = true;
    scheduler().Shutdown();  // joins: the work has finished once this returns
    // Disposing does not stop work that was started; both calls finish, and only the completion is
    // dropped.
    EXPECT_EQ(ran.load(), 2);
    EXPECT_FALSE(completed.load());
}

class TweenTest : public scene_test::SceneTest {};

TEST_F(TweenTest, RealtimeTweenKilledHalfwayStaysAtTheMidpointAndNeverCompletes) {
    // Starts outside the tween's range of 0 to 10, so a setter that never ran cannot pass for a
    // result.
    float value = -1.0f;
    bool completed = false;
    engine::Time::SetTimeScale(0.0f);  // real time runs on regardless
    auto tween = world().tweens().To(
        0.0f, 10.0f, 2.0f, engine::TweenClock::Realtime, [&](float v) { value = v; },
        [&] { completed = true; });
    Frames(100, 0.01);  // 1 s
    // One second out of two is half the way from 0 to 10. The exact midpoint also shows that the
    // default easing is linear.
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    world().tweens().Kill(tween);
    EXPECT_FALSE(world().tweens().IsRunning(tween));
    // Two more seconds would carry a live tween past its end, so an unchanged value proves that it
    // was stopped.
    Frames(200, 0.01);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, GameClockTweenFollowsTimeScaleAndCompletesOnce) {
    float value = 0.0f;
    int completions = 0;
    engine::Time::SetTimeScale(0.5f);
    world().tweens().To(
        0.0f, 1.0f, 1.0f, engine::TweenClock::Game, [&](float v) { value = v; }, [&] { ++completions; });
    Frames(100, 0.01);  // 0.5 s of game time
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Another 1.5 s at half speed adds 0.75 to the 0.5 already passed. That overshoots the length
    // of 1, yet the value ends at exactly 1 and the tween is removed.
    Frames(150, 0.01);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world().tweens().runningCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    float value = 0.0f;
    bool completed = false;
    auto tween = world().tweens().To(
        2.0f, 4.0f, 5.0f, engine::TweenClock::Game, [&](float v) { value = v; }, [&] { completed = true; },
        engine::TweenEase::QuadOut);
    Frames(1);
    // With true, the kill writes the end value and calls the completion, though only one frame of
    // the 5 seconds has passed.
    world().tweens().Kill(tween, true);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_TRUE(completed);
}

TEST(TweenEaseTest, EasingsMeetTheirEndsAndShapeTheMiddle) {
    using engine::TweenEase;
    for (TweenEase ease : {TweenEase::Linear, TweenEase::QuadIn, TweenEase::QuadOut, TweenEase::CubicInOut,
                           TweenEase::SineOut, TweenEase::ExpoInOut}) {
        // Running from 1 to 3 rather than 0 to 1 checks that both the start and the end value
        // enter the result.
        EXPECT_NEAR(engine::EvaluateEase(ease, 1.0f, 3.0f, 0.0f), 1.0f, 1e-3f);
        EXPECT_NEAR(engine::EvaluateEase(ease, 1.0f, 3.0f, 1.0f), 3.0f, 1e-3f);
    }
    EXPECT_NEAR(engine::EvaluateEase(TweenEase::Linear, 0.0f, 1.0f, 0.25f), 0.25f, 1e-6f);
    // Easing in is slow at first, with 0.5 squared giving 0.25 at half time; easing out mirrors it
    // and gives 0.75.
    EXPECT_LT(engine::EvaluateEase(TweenEase::QuadIn, 0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_GT(engine::EvaluateEase(TweenEase::QuadOut, 0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_NEAR(engine::EvaluateEase(TweenEase::Linear, 0.0f, 1.0f, 2.0f), 1.0f, 1e-6f);  // clamped
}

}  // namespace
