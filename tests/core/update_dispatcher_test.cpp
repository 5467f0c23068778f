/*
 * Checks a dispatcher whose Do blocks until the job has been reported, in contrast to one that
 * reports at the end of a frame. A job runs on one worker thread, and its completion receives
 * Finished, Crashed or Cancelled. The caller waits for at most WaitTimeoutMs, a static setting
 * that one test shortens. A worker can therefore still be busy after Do returns, and Shutdown is
 * what joins it.
 */
#include "core/jobs/update_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/log_capture.h"

using QORCore::FinishResult;
using QORCore::QORThreading2::UpdateDispatcher;

namespace {
class UpdateDispatcherTest : public ::testing::Test {
protected:
    void TearDown() override {
        // One test lowers this static limit to 30 ms; left like that, it could make an ordinary
        // job in a later case time out.
        UpdateDispatcher::WaitTimeoutMs = 5000;
        UpdateDispatcher::Shutdown();
    }
};
}  // namespace

TEST_F(UpdateDispatcherTest, DoReturnsAfterTheCompletionCallback) {
    EXPECT_EQ(UpdateDispatcher::ThreadCount(), 1);
    std::atomic<int> workerCalls{0};
    FinishResult reported = FinishResult::Crashed;
    int completions = 0;
    auto job = UpdateDispatcher::SetNewJob(
        [&](int index) {
            EXPECT_EQ(index, 0);
            workerCalls++;
            return 0;
        },
        [&](UpdateDispatcher::Job*, FinishResult r) {
            reported = r;
            ++completions;
        });
    // Several jobs can exist side by side, and a job may be created with a null completion.
    auto second = UpdateDispatcher::SetNewJob([](int) { return 0; }, nullptr);
    job->Do();
    // Read directly after Do with no frame or wait between, so the callback must have run before
    // Do returned.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(workerCalls.load(), 1);
    EXPECT_EQ(reported, FinishResult::Finished);
    job->Do();
    EXPECT_EQ(workerCalls.load(), 2);
    job->Kill();
    // Do on a killed job still calls the completion, now with Cancelled, but the worker is not
    // entered and its count stays at 2.
    job->Do();
    EXPECT_EQ(reported, FinishResult::Cancelled);
    EXPECT_EQ(workerCalls.load(), 2);
}

TEST_F(UpdateDispatcherTest, ThrowsAndTimeoutsReportCrashed) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    FinishResult reported = FinishResult::Finished;
    auto throwing =
        UpdateDispatcher::SetNewJob([](int) -> int { throw std::runtime_error("worker failed"); },
                                    [&](UpdateDispatcher::Job*, FinishResult r) { reported = r; });
    throwing->Do();
    EXPECT_EQ(reported, FinishResult::Crashed);

    // Shortened only after the throwing job is through, so that its result cannot come from the
    // timeout.
    UpdateDispatcher::WaitTimeoutMs = 30;
    // The worker loops until this is set, so it is certain to outlast the 30 ms. The flag is
    // atomic because the test thread sets it while the worker reads it.
    std::atomic<bool> release{false};
    auto slow = UpdateDispatcher::SetNewJob(
        [&](int) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        },
        [&](UpdateDispatcher::Job*, FinishResult r) { reported = r; });
    reported = FinishResult::Finished;
    slow->Do();
    EXPECT_EQ(reported, FinishResult::Crashed);
    // Has to come before Shutdown, which joins the worker; with the flag still false that join
    // would never end.
    release = true;
    auto lines = log.Lines();
    // The first entry comes from the exception, the second from the timeout, and the latter names
    // the limit in force.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("30 ms"), std::string::npos);
    UpdateDispatcher::Shutdown();  // joins the late worker before `slow` goes away
}
