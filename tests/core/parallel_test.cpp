/*
 * Checks how work is split into shares and run, either on worker threads or directly. A ForEach
 * call runs a hook first-hand with the share count or without arguments, passes each worker its
 * index and the count, and answers Finished or Crashed. Thread pools and the core count are
 * global, so the fixture resets them after each test.
 */
#include "core/jobs/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/log_capture.h"

using namespace QORCore;

namespace {
class ParallelTest : public ::testing::Test {
protected:
    // Stops both pools and puts the core count back to 4, so a test that changed it does not
    // affect the next one.
    void TearDown() override {
        Parallel::Shutdown();
        Parallel2::Shutdown();
        GameNeighbours::SetNumCores(4);
    }
};
}  // namespace

TEST_F(ParallelTest, ThreadCountFollowsTheCores) {
    for (int cores : {2, 3, 4}) {
        // The pool is shut down before the core count changes, so that the next use starts from
        // the new number.
        Parallel::Shutdown();
        GameNeighbours::SetNumCores(cores);
        EXPECT_EQ(Parallel::ThreadCount(), cores);
    }
    // The two-way form owns a single thread; the caller takes the other share.
    EXPECT_EQ(Parallel2::ThreadCount(), 1);
}

TEST_F(ParallelTest, ModeNoCallsTheHookWithOneThenTheWorkerOnce) {
    std::vector<std::string> calls;
    auto result = Parallel::ForEach(
        MultiThreadingMode::No,
        [&](int i, int n) { calls.push_back("worker " + std::to_string(i) + "/" + std::to_string(n)); },
        [&](int n) { calls.push_back("hook " + std::to_string(n)); });
    EXPECT_EQ(result, FinishResult::Finished);
    // The hook comes before the worker, and a single share 0 of 1 covers the whole job.
    EXPECT_EQ(calls, (std::vector<std::string>{"hook 1", "worker 0/1"}));
}

TEST_F(ParallelTest, ThreadedForEachCoversEveryItemOnce) {
    for (MultiThreadingMode mode : {MultiThreadingMode::YesAlways, MultiThreadingMode::YesButNotInEditor}) {
        // 1003 is not divisible by 2, 3 or 4, so the shares are uneven: four threads get 251, 251,
        // 251 and 250 items.
        const int items = 1003;
        std::vector<std::atomic<int>> hits(items);
        std::mutex lock;
        std::set<std::thread::id> threads;
        // Starts at a value no share count can have, so a hook that never ran would be noticed.
        std::atomic<int> hookCount{-1};
        auto result = Parallel::ForEach(
            mode,
            [&](int index, int count) {
                {
                    std::lock_guard<std::mutex> hold(lock);
                    threads.insert(std::this_thread::get_id());
                }
                // Each share strides by the count from its own index, so shares never overlap and
                // together reach each item once.
                for (int i = index; i < items; i += count) hits[static_cast<std::size_t>(i)]++;
            },
            [&](int n) { hookCount = n; });
        EXPECT_EQ(result, FinishResult::Finished);
        EXPECT_EQ(hookCount.load(), Parallel::ThreadCount());
        for (int i = 0; i < items; ++i) ASSERT_EQ(hits[static_cast<std::size_t>(i)].load(), 1) << i;
        EXPECT_EQ(static_cast<int>(threads.size()), Parallel::ThreadCount());
        // As many distinct threads as shares took part, and the caller was not among them: it only
        // waits.
        EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    }
}

TEST_F(ParallelTest, AThrowingWorkerIsReportedAsCrashedAndLogged) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    std::atomic<int> others{0};
    auto result = Parallel::ForEach(
        MultiThreadingMode::YesAlways,
        [&](int index, int) {
            // Only one share fails. The others still run to their end, which is why the count
            // below is one less than the number of threads.
            if (index == 1) throw std::runtime_error("share 1 failed");
            others++;
        },
        nullptr);
    EXPECT_EQ(result, FinishResult::Crashed);
    EXPECT_EQ(others.load(), Parallel::ThreadCount() - 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The next run starts clean.
    EXPECT_EQ(Parallel::ForEach(
                  MultiThreadingMode::YesAlways, [](int, int) {}, nullptr),
              FinishResult::Finished);
    // The direct mode also turns a throw into Crashed, even for a value that is not an exception
    // object.
    EXPECT_EQ(Parallel::ForEach(
                  MultiThreadingMode::No, [](int, int) { throw 1; }, nullptr),
              FinishResult::Crashed);
}

TEST_F(ParallelTest, TwoWayFormSplitsBetweenItsThreadAndTheCaller) {
    std::mutex lock;
    std::vector<std::pair<int, int>> shares;
    bool hookRan = false;
    auto result = Parallel2::ForEach(
        MultiThreadingMode::YesAlways,
        [&](int i, int n) {
            // The two shares run on different threads and may finish in either order, hence the
            // lock here and the sort before comparing.
            std::lock_guard<std::mutex> hold(lock);
            shares.emplace_back(i, n);
        },
        [&] { hookRan = true; });
    EXPECT_EQ(result, FinishResult::Finished);
    EXPECT_TRUE(hookRan);
    std::sort(shares.begin(), shares.end());
    EXPECT_EQ(shares, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}
