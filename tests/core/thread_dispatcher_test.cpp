/*
 * Exercises jobs that run on several worker threads while the main thread carries on. Do hands the
 * job to the workers, the completion is held back until a world frame ends, and Kill cancels it
 * before that. RunFrame in the fixture supplies those frames. The workers touch only atomics,
 * while the completions write plain locals that the test reads after the frame.
 */
#include "core/jobs/thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/game_hooks.h"
#include "tests/core/frame_fixture.h"
#include "tests/support/log_capture.h"

using namespace QORCore;
using QORCore::QORThreading2::ThreadDispatcher;

namespace {
class ThreadDispatcherTest : public FrameTest {
protected:
    void TearDown() override {
        // The workers are stopped before the base fixture takes down what the frames ran on, and
        // the core count goes back to 4 for the next case.
        ThreadDispatcher::Shutdown();
        GameNeighbours::SetNumCores(4);
        FrameTest::TearDown();
    }
    static void RunFrame() { engine::World::Instance().RunFrame(1.0 / 60.0); }
};
}  // namespace

TEST_F(ThreadDispatcherTest, EveryWorkerRunsTheJobAndCompletionComesAtTheNextFramesEnd) {
    // Set before the first job is created, so that three workers are there to be counted and to
    // run it.
    GameNeighbours::SetNumCores(3);
    std::atomic<int> mask{0};
    int completions = 0;
    // Starts with the opposite of the expected value, so Finished can only have come from the
    // callback.
    FinishResult result = FinishResult::Crashed;
    auto job = ThreadDispatcher::CreateJob(
        [&](int i) {
            // Each worker sets the bit of its own index: 1, 2 and 4 together give 0b111. The mask
            // is atomic because the workers may write it at the same moment.
            mask |= 1 << i;
            return 0;
        },
        [&](ThreadDispatcher::Job*, FinishResult r) {
            result = r;
            ++completions;
        });
    EXPECT_EQ(ThreadDispatcher::ThreadCount(), 3);
    ThreadDispatcher::StartAllJobs();  // nothing queued: the workers park again
    job->Do();                         // between frames: reported at the end of the frame that runs next
    // Even if the workers are already done, the result waits for a frame; Do itself never calls
    // the completion.
    EXPECT_EQ(completions, 0);
    RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(result, FinishResult::Finished);
    EXPECT_EQ(mask.load(), 0b111);
    // A further frame must not report the same run again.
    RunFrame();
    EXPECT_EQ(completions, 1);
}

TEST_F(ThreadDispatcherTest, KillingBeforeTheFrameEndSkipsTheCompletion) {
    int completions = 0;
    auto job = ThreadDispatcher::CreateJob([](int) { return 0; },
                                           [&](ThreadDispatcher::Job*, FinishResult) { ++completions; });
    job->Do();
    job->Kill();
    RunFrame();
    // The second frame would catch a completion that was only delayed by Kill and not dropped.
    RunFrame();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(job->isActive());
}

TEST_F(ThreadDispatcherTest, KillWaitsForAWorkerStillRunningTheJob) {
    GameNeighbours::SetNumCores(2);
    std::atomic<bool> entered{false};
    std::atomic<bool> done{false};
    auto job = ThreadDispatcher::CreateJob(
        [&](int) {
            entered = true;
            // Keeps the worker inside the job long enough for Kill to arrive while it is running.
            // done becomes true only after the sleep, so finding it set proves that Kill waited.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
            return 0;
        },
        [](ThreadDispatcher::Job*, FinishResult) {});
    job->Do();
    while (!entered) std::this_thread::yield();
    // The job is destroyed right after Kill: the worker must be out of it by then.
    job->Kill();
    EXPECT_TRUE(done);
    job.reset();
}

TEST_F(ThreadDispatcherTest, AThrowingWorkerIsReportedAsCrashed) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    FinishResult result = FinishResult::Finished;
    auto job = ThreadDispatcher::CreateJob(
        [](int i) -> int {
            // One failing worker is enough to turn the whole job into Crashed, although any others
            // return 0. The exception is logged once.
            if (i == 0) throw std::runtime_error("worker failed");
            return 0;
        },
        [&](ThreadDispatcher::Job*, FinishResult r) { result = r; });
    job->Do();
    RunFrame();
    RunFrame();
    EXPECT_EQ(result, FinishResult::Crashed);
    EXPECT_EQ(log.Lines().size(), 1u);
}
