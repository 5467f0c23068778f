#pragma once
// TaskQueue: the per-frame job queue. A caller creates its Task once, adds it to the queue in every frame
// in which it has work, and the frame's owner runs StartAllJobs then WaitAll once per frame. The run pass
// executes every queued entry on the calling thread as thread 0 of 1, in queueing order; a job queued
// during the pass runs in the same pass. A job that throws is dropped and logged, the pass goes on, and
// the lists are always cleared, so no job runs twice. One slot per core (GameNeighbours::numCores, 2..4); the
// side threads (cores - 1) are started at warm-up and stay parked. Shutdown() stops, wakes and joins
// them (it also runs at exit); the queue can be initialised again afterwards. Main thread only.
// The caller owns its Task and must keep it alive while it is queued.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/jobs/auto_reset_event.h"

namespace QORCore::QORThreading2 {

class TaskQueue {
public:
    class Task {
    public:
        std::function<void(int threadIndex, int threadCount)> workerFunction;
        std::function<void(Task*)> finishedFunction;
        // Event i is set when side thread i has finished the job.
        std::vector<std::unique_ptr<AutoResetEvent>> jobFinishedEvents;
        bool isActive = true;

        void AddToQueue();
        // Waits for the side threads' finished events, 1000 ms in all. A timeout is logged; false then.
        bool WaitFinish();
    };

    static constexpr int EVENT_TIMEOUT_MS = 1000;
    static inline bool useMainThreadAlso = true;

    // True when the queue was already initialised; otherwise initialises it and returns false.
    static bool PreWarmup();
    static std::unique_ptr<Task> CreateJob(std::function<void(int, int)> workerFunc,
                                           std::function<void(Task*)> finishFunc);
    static void StartAllJobs();
    static void WaitAll();
    static void Shutdown();

    static bool IsInitialized();
    static int AllThreadsCount();
    static int SideThreadCount();
    // Entries queued in slot 0 (every slot holds the same entries).
    static int QueuedCount();
};

}  // namespace QORCore::QORThreading2
