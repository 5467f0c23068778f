/*
 * Drives the static TaskQueue through set-up, passes and failures. Jobs are created with a worker
 * and an optional completion, queued with AddToQueue, and run by StartAllJobs on the calling
 * thread, which is why the workers here can change plain local variables. The last test goes to
 * WaitFinish directly, without a pass, to see the timeout.
 */
#include "core/jobs/task_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/game_hooks.h"
#include "tests/support/log_capture.h"

using QORCore::GameNeighbours;
using QORCore::QORThreading2::TaskQueue;

namespace {
class TaskQueueTest : public ::testing::Test {
protected:
    // The queue is static and outlives a test, so it is shut down before each case as well as
    // after. That way PreWarmup and the queued count start from nothing.
    void SetUp() override { TaskQueue::Shutdown(); }
    void TearDown() override {
        TaskQueue::Shutdown();
        GameNeighbours::SetNumCores(4);
    }
};
}  // namespace

TEST_F(TaskQueueTest, PreWarmupInitialisesOnceWithOneSlotPerCore) {
    // The slot count is the core count held between 2 and 4, and one slot belongs to the caller.
    // One core still gives 2 slots and 1 side thread; nine cores give 4 slots and 3 side threads.
    struct Case {
        int cores, slots, sideThreads;
    } cases[] = {{2, 2, 1}, {4, 4, 3}, {1, 2, 1}, {9, 4, 3}};
    for (const Case& c : cases) {
        TaskQueue::Shutdown();
        GameNeighbours::SetNumCores(c.cores);
        // The result tells whether the queue was already set up: false for the call that does the
        // work, true for the repeat.
        EXPECT_FALSE(TaskQueue::PreWarmup());
        EXPECT_TRUE(TaskQueue::PreWarmup());
        EXPECT_EQ(TaskQueue::AllThreadsCount(), c.slots);
        EXPECT_EQ(TaskQueue::SideThreadCount(), c.sideThreads);
        auto job = TaskQueue::CreateJob([](int, int) {}, nullptr);
        EXPECT_EQ(static_cast<int>(job->jobFinishedEvents.size()), c.sideThreads);
    }
}

TEST_F(TaskQueueTest, RunPassRunsEveryEntryOnTheCallerAsThreadZeroOfOne) {
    std::vector<std::pair<int, int>> calls;
    int finished = 0;
    auto job = TaskQueue::CreateJob([&](int i, int n) { calls.emplace_back(i, n); },
                                    [&](TaskQueue::Task*) { ++finished; });
    // The offset of 10 marks this job's calls, so the recorded list shows the order in which
    // entries ran as well as their number.
    auto other = TaskQueue::CreateJob([&](int i, int n) { calls.emplace_back(i + 10, n); }, nullptr);
    job->AddToQueue();
    other->AddToQueue();
    job->AddToQueue();
    TaskQueue::StartAllJobs();
    TaskQueue::WaitAll();
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 1}, {10, 1}, {0, 1}}));
    // The same job was queued twice, and its completion runs once per entry. The other job has a
    // null completion and adds nothing.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(TaskQueue::QueuedCount(), 0);
    calls.clear();
    // Entries leave the queue when they run, so a second pass without new ones calls no worker.
    TaskQueue::StartAllJobs();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskQueueTest, AJobQueuedByAWorkerRunsInTheSamePass) {
    int followUps = 0;
    auto followUp = TaskQueue::CreateJob([&](int, int) { ++followUps; }, nullptr);
    // The follow-up enters the queue while the pass is already running. StartAllJobs has to look
    // for new entries until none are left, or followUps would still be 0 when it returns.
    auto first = TaskQueue::CreateJob([&](int, int) { followUp->AddToQueue(); }, nullptr);
    first->AddToQueue();
    TaskQueue::StartAllJobs();
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(TaskQueue::QueuedCount(), 0);
}

TEST_F(TaskQueueTest, AThrowingJobIsDroppedAndReportedWhileTheOthersRunOnce) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    int ran = 0;
    auto good = TaskQueue::CreateJob([&](int, int) { ++ran; }, nullptr);
    auto bad = TaskQueue::CreateJob([](int, int) { throw std::runtime_error("boom"); }, nullptr);
    good->AddToQueue();
    bad->AddToQueue();
    good->AddToQueue();
    TaskQueue::StartAllJobs();
    // A good entry stands on each side of the throwing one, so a count of 2 shows that the pass
    // went on after the exception.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(TaskQueue::QueuedCount(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("boom"), std::string::npos);
    TaskQueue::StartAllJobs();
    EXPECT_EQ(ran, 2);  // nothing re-runs in the next pass
}

TEST_F(TaskQueueTest, WaitFinishReportsATimeout) {
    // Two cores give exactly one side thread, hence one finished event to wait for.
    GameNeighbours::SetNumCores(2);
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    auto job = TaskQueue::CreateJob([](int, int) {}, nullptr);
    // Nothing wakes the side thread, so its finished event never comes.
    EXPECT_FALSE(job->WaitFinish());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("timed out"), std::string::npos);
}
