/*
 * Runs a job on the worker threads while the calling thread blocks, then reports the outcome on
 * that calling thread. SetNewJob builds a job without queueing it; Do clears its per-worker events
 * and crash flags, queues it in the one shared WorkerSet and waits on the events that the workers
 * set. Kill takes the job out of the queues, marks it dead and holds the caller until no worker is
 * counted in it, which is what lets the destructor free it.
 */
#include "core/jobs/update_dispatcher.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "core/jobs/worker_set.h"
#include "engine/scene/log.h"

namespace QORCore::QORThreading2 {

// The hooks WorkerSet calls on a job: BeginRun under the queue lock, then Run and EndRun outside
// it.
struct DispatcherAccess {
    static void BeginRun(UpdateDispatcher::Job* job) {
        job->workersRunning.fetch_add(1, std::memory_order_acq_rel);
    }
    static void EndRun(UpdateDispatcher::Job* job) {
        job->workersRunning.fetch_sub(1, std::memory_order_acq_rel);
    }
    static void Run(UpdateDispatcher::Job* job, int i) {
        try {
            // An empty function counts as a normal finish, and the returned int is ignored.
            if (job->workerFunction) job->workerFunction(i);
        } catch (const std::exception& e) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            engine::Log::Error(engine::LogChannel::Core,
                               std::string("UpdateDispatcher: a worker threw: ") + e.what());
        } catch (...) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            engine::Log::Error(engine::LogChannel::Core, "UpdateDispatcher: a worker threw");
        }
        // Reached after a throw as well, so a crash ends Do's wait early. The flag is written
        // before the event is set, so Do sees it once woken.
        job->jobFinishedEvents[static_cast<std::size_t>(i)]->Set();
    }
    static void Prepare(UpdateDispatcher::Job* job) {
        for (int i = 0; i < UpdateDispatcher::threadCount; ++i) {
            // Drops a signal left by a worker that finished after an earlier Do had timed out;
            // otherwise the next wait would end at once.
            job->jobFinishedEvents[static_cast<std::size_t>(i)]->Reset();
            job->crashed[static_cast<std::size_t>(i)] = false;
        }
    }
    static bool AnyCrashed(UpdateDispatcher::Job* job) {
        for (int i = 0; i < UpdateDispatcher::threadCount; ++i)
            if (job->crashed[static_cast<std::size_t>(i)]) return true;
        return false;
    }
    static void ReleaseWaits(UpdateDispatcher::Job* job) {
        for (auto& e : job->jobFinishedEvents) e->Set();
    }
};

namespace {

// Jobs owned by static objects may be destroyed after the dispatcher at exit.
bool dispatcherAlive = false;

struct DispatcherState {
    WorkerSet<UpdateDispatcher::Job, DispatcherAccess> workers;

    DispatcherState() { dispatcherAlive = true; }
    ~DispatcherState() {
        workers.Stop();
        dispatcherAlive = false;
    }

    // Does nothing while workers exist, so Do and SetNewJob can call it each time; after Shutdown
    // it starts them again.
    void Init() { workers.Start(UpdateDispatcher::threadCount); }
    void Stop() { workers.Stop(); }
    void Start(UpdateDispatcher::Job* job) { workers.Enqueue(job); }
    void Remove(UpdateDispatcher::Job* job) { workers.Remove(job); }
};

DispatcherState& S() {
    static DispatcherState state;
    return state;
}

}  // namespace

UpdateDispatcher::Job::~Job() { Kill(); }

void UpdateDispatcher::Job::Do() {
    DispatcherState& s = S();
    s.Init();
    // A killed job stays dead: each later Do reports Cancelled and queues nothing.
    if (!isActive_) {
        if (finishedFunction) finishedFunction(this, FinishResult::Cancelled);
        return;
    }
    DispatcherAccess::Prepare(this);
    s.Start(this);
    bool timedOut = false;
    // One deadline covers all the waits together, not a fresh timeout for each event.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitTimeoutMs);
    for (auto& e : jobFinishedEvents) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (!e->WaitFor(std::max(left, std::chrono::milliseconds(0)))) {
            timedOut = true;
            break;
        }
    }
    FinishResult result = FinishResult::Finished;
    // Tested first because Kill also sets the events, which would otherwise pass for a normal
    // finish.
    if (!isActive_) {
        result = FinishResult::Cancelled;
    } else if (timedOut) {
        engine::Log::Error(engine::LogChannel::Core, "UpdateDispatcher: a job did not finish within " +
                                                         std::to_string(WaitTimeoutMs) + " ms");
        result = FinishResult::Crashed;
    } else if (DispatcherAccess::AnyCrashed(this)) {
        result = FinishResult::Crashed;
    }
    if (finishedFunction) finishedFunction(this, result);
}

void UpdateDispatcher::Job::Kill() {
    // Removal comes before the wait below: afterwards no worker can newly take the job, and those
    // that did are already counted. The wait matters even after a normal Do, since a worker
    // signals its event before EndRun.
    if (dispatcherAlive) S().Remove(this);
    isActive_ = false;
    DispatcherAccess::ReleaseWaits(this);
    // A worker may still be inside this job (a timed-out Do returns while it runs): wait for it.
    while (workersRunning.load(std::memory_order_acquire) > 0) std::this_thread::yield();
}

std::unique_ptr<UpdateDispatcher::Job> UpdateDispatcher::SetNewJob(Job::WorkerFunction workerFunc,
                                                                   Job::FinishedFunction finishFunc) {
    S().Init();
    auto job = std::make_unique<Job>();
    job->workerFunction = std::move(workerFunc);
    job->finishedFunction = std::move(finishFunc);
    // One event and one crash flag per worker, both indexed by the worker's own index.
    for (int i = 0; i < threadCount; ++i)
        job->jobFinishedEvents.push_back(std::make_unique<AutoResetEvent>());
    job->crashed = std::make_unique<std::atomic<bool>[]>(threadCount);
    return job;
}

void UpdateDispatcher::Shutdown() { S().Stop(); }
bool UpdateDispatcher::IsInitialized() { return S().workers.Started(); }

}  // namespace QORCore::QORThreading2
