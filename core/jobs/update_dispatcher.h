#pragma once
// UpdateDispatcher: hands queued jobs to its worker thread(s); every worker runs each job's callback
// once with its own index. Job::Do() starts the job, waits for every worker (WaitTimeoutMs, 5000 by
// default) and then calls the completion callback on the calling thread with
//   Finished  - every worker returned normally,
//   Cancelled - the job was killed,
//   Crashed   - a worker threw or the wait timed out (both logged).
// Job lists are locked; workers are woken by auto-reset events. Shutdown() stops, wakes and joins the
// workers (it also runs at exit). The frame loop's threaded phases run through it.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/jobs/auto_reset_event.h"

namespace QORCore::QORThreading2 {

class UpdateDispatcher {
public:
    class Job {
    public:
        using WorkerFunction = std::function<int(int threadIndex)>;
        using FinishedFunction = std::function<void(Job*, FinishResult)>;

        ~Job();
        void Do();
        void Kill();
        bool isActive() const { return isActive_; }

    private:
        friend class UpdateDispatcher;
        friend struct DispatcherAccess;
        WorkerFunction workerFunction;
        FinishedFunction finishedFunction;
        std::vector<std::unique_ptr<AutoResetEvent>> jobFinishedEvents;
        std::unique_ptr<std::atomic<bool>[]> crashed;
        bool isActive_ = true;
        // Workers that took this job from their queue and have not finished running it. Kill waits
        // for it to fall to zero, so a job is never destroyed while a worker still touches it.
        std::atomic<int> workersRunning{0};
    };

    static constexpr int threadCount = 1;
    static inline int WaitTimeoutMs = 5000;

    static int ThreadCount() { return threadCount; }
    static std::unique_ptr<Job> SetNewJob(Job::WorkerFunction workerFunc, Job::FinishedFunction finishFunc);
    static void Shutdown();
    static bool IsInitialized();
};

}  // namespace QORCore::QORThreading2
