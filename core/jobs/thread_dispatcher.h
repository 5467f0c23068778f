#pragma once
// ThreadDispatcher: a job dispatcher over threads of its own, one per core (GameNeighbours::numCores). Every
// worker runs each queued job's callback once with its own index. Job::Do starts the job and reports its
// end at the end of the next frame: the completion callback then gets Finished, Cancelled (killed) or
// Crashed (a worker threw; logged). Killing a job before that disposes the frame-end wait, so its
// completion is not called. Shutdown() stops, wakes and joins the workers (also at exit).
// Callers are on the main thread.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/jobs/auto_reset_event.h"
#include "engine/scene/scheduler.h"

namespace QORCore::QORThreading2 {

class ThreadDispatcher {
public:
    class Job {
    public:
        using WorkerFunction = std::function<int(int threadIndex)>;
        using FinishedFunction = std::function<void(Job*, FinishResult)>;

        ~Job();
        void AddToQueue();
        void Do();
        void Kill();
        bool isActive() const { return isActive_; }

    private:
        friend class ThreadDispatcher;
        friend struct ThreadDispatcherAccess;
        void OnFrameEndWait();

        WorkerFunction workerFunction;
        FinishedFunction finishedFunction;
        std::vector<std::unique_ptr<AutoResetEvent>> jobFinishedEvents;
        std::unique_ptr<std::atomic<bool>[]> crashed;
        bool isActive_ = true;
        // Workers that took this job from their queue and have not finished running it. Kill waits
        // for it to fall to zero, so a job is never destroyed while a worker still touches it.
        std::atomic<int> workersRunning{0};
        engine::ScheduleHandle subscription;
    };

    static int ThreadCount();
    static std::unique_ptr<Job> CreateJob(Job::WorkerFunction workerFunc, Job::FinishedFunction finishFunc);
    // Wakes every worker (they find what is queued, or nothing, and park again).
    static void StartAllJobs();
    static void Shutdown();
};

}  // namespace QORCore::QORThreading2
