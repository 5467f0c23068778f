/*
 * Drives delayed, repeating and parallel calls and checks when, how often and on which thread they
 * run. The timed tests step the frame loop by hand in simulated 1/60 s frames, so they compare
 * frame numbers and counts, not clock time. The parallel tests use real threads, so their shared
 * state is locked or atomic and they wait for the work before reading results.
 */
#include "core/jobs/qor_threading_rx.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "tests/core/frame_fixture.h"
#include "tests/support/log_capture.h"

using namespace QORCore;

namespace {
class QORThreadingRxTest : public FrameTest {
protected:
    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    }
    static std::int64_t Frame() { return engine::Time::frameCount(); }
};
}  // namespace

TEST_F(QORThreadingRxTest, FrameDelaysFireAtTheUpdateStepOfFramePlusN) {
    RunFrames(3);
    std::int64_t firedAt = -1;
    // The frame count is 3 here, so the call is due in frame 5. The frames run after that would
    // overwrite firedAt if it fired again.
    QORThreadingRx::InvokeFrameDelayed(2, [&] { firedAt = Frame(); });
    RunFrames(5);
    EXPECT_EQ(firedAt, 5);
    bool now = false;
    // Without an argument, a zero delay runs the function inside this call, so there is nothing
    // left to cancel and the returned handle is empty.
    auto none = QORThreadingRx::InvokeFrameDelayed(0, [&] { now = true; });
    EXPECT_TRUE(now);
    EXPECT_FALSE(static_cast<bool>(none));
    int got = 0;
    // With an argument, a zero delay still waits for the next frame.
    QORThreadingRx::InvokeFrameDelayed(
        0, [&](int v) { got = v; }, 7);
    EXPECT_EQ(got, 0);
    RunFrames(1);
    EXPECT_EQ(got, 7);
    int older = 0;
    // QORThreading differs here: the same request runs before it returns.
    QORThreading::InvokeFrameDelayed(
        0, [&](int v) { older = v; }, 9);
    EXPECT_EQ(older, 9);
}

TEST_F(QORThreadingRxTest, SecondDelaysHonourTheirFullLength) {
    RunFrames(1);
    std::int64_t start = Frame();
    std::int64_t firedAt = -1;
    QORThreadingRx::InvokeSecondDelayed(20.0f, [&] { firedAt = Frame(); });
    // 20 s at 60 frames a second is 1200 frames; 1300 leaves room for a late firing to show up as
    // a wrong number.
    RunFrames(1300);
    EXPECT_EQ(firedAt - start, 1200);
    EXPECT_EQ(QORThreadingRx::DelayFramesForSeconds(0.0f), 1);
}

TEST_F(QORThreadingRxTest, DisposingCancelsPendingAndRepeatingCalls) {
    bool fired = false;
    auto pending = QORThreadingRx::InvokeFrameDelayed(2, [&] { fired = true; });
    pending.Dispose();
    int updates = 0, lates = 0, intervals = 0;
    auto everyUpdate = QORThreadingRx::InvokeUpdate([&] { ++updates; });
    auto everyLate = QORThreadingRx::InvokeLateUpdate([&] { ++lates; });
    auto interval = QORThreadingRx::InvokeInterval(2, [&] { ++intervals; });
    RunFrames(6);
    everyUpdate.Dispose();
    everyLate.Dispose();
    interval.Dispose();
    // Had Dispose not stopped them, these four frames would bring the counts to 10, 10 and 5.
    RunFrames(4);
    EXPECT_FALSE(fired);
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(lates, 6);
    EXPECT_EQ(intervals, 3);
}

TEST_F(QORThreadingRxTest, ParallelRunsTwoToFourCallsAndCompletesOffTheMainThread) {
    // Requests for 2 or 3 are met as asked, while 0, 1 and 5 all give four calls.
    struct Case {
        int threads, calls;
    } cases[] = {{1, 4}, {5, 4}, {0, 4}, {2, 2}, {3, 3}};
    for (const Case& c : cases) {
        std::mutex lock;
        std::set<int> nums;
        std::atomic<bool> done{false};
        std::thread::id doneThread;
        QORThreadingRx::Parallel(
            c.threads,
            [&](int k) {
                std::lock_guard<std::mutex> hold(lock);
                nums.insert(k);
                return 0;
            },
            [&] {
                doneThread = std::this_thread::get_id();
                // Set after doneThread, so that the waiting thread, once it reads true, also sees
                // the finished thread id.
                done = true;
            });
        for (int i = 0; i < 2000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(done.load()) << c.threads;
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(static_cast<int>(nums.size()), c.calls) << c.threads;
        // The set is sorted, so its last element is the highest call number: 3 for four calls.
        EXPECT_EQ(*nums.rbegin(), c.calls - 1);
        EXPECT_NE(doneThread, std::this_thread::get_id());
    }
}

TEST_F(QORThreadingRxTest, AFailingParallelCallIsLoggedAndSkipsTheCompletion) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    std::atomic<int> returned{0};
    std::atomic<bool> completed{false};
    QORThreadingRx::Parallel(
        2,
        [&](int k) -> int {
            // Counted before the throw, so both calls reach 2 even though one of them fails.
            returned++;
            if (k == 1) throw std::runtime_error("call failed");
            return 0;
        },
        [&] { completed = true; });
    engine::World::Instance().scheduler().Shutdown();  // waits for the workers
    EXPECT_EQ(returned.load(), 2);
    EXPECT_FALSE(completed.load());
    EXPECT_EQ(log.Lines().size(), 1u);
    QORThreadingRx::Parallel(
        3, [](int) { return 0; }, nullptr);
    engine::World::Instance().scheduler().Shutdown();
}
