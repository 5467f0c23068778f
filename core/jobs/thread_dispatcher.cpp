#include "core/jobs/thread_dispatcher.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "core/game_hooks.h"
#include "core/jobs/worker_set.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace QORCore::QORThreading2 {

struct ThreadDispatcherAccess {
    static void BeginRun(ThreadDispatcher::Job* job) {
        job->workersRunning.fetch_add(1, std::memory_order_acq_rel);
    }
    static void EndRun(ThreadDispatcher::Job* job) {
        job->workersRunning.fetch_sub(1, std::memory_order_acq_rel);
    }
    static void Run(ThreadDispatcher::Job* job, int i) {
        try {
            if (job->workerFunction) job->workerFunction(i);
        } catch (const std::exception& e) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            engine::Log::Error(engine::LogChannel::Core,
                               std::string("ThreadDispatcher: a worker threw: ") + e.what());
        } catch (...) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            engine::Log::Error(engine::LogChannel::Core, "ThreadDispatcher: a worker threw");
        }
        if (static_cast<std::size_t>(i) < job->jobFinishedEvents.size())
            job->jobFinishedEvents[static_cast<std::size_t>(i)]->Set();
    }
};

namespace {

bool dispatcherAlive = false;

struct DispatcherState {
    int ThreadCount = 3;
    WorkerSet<ThreadDispatcher::Job, ThreadDispatcherAccess> workers;

    DispatcherState() { dispatcherAlive = true; }
    ~DispatcherState() {
        workers.Stop();
        dispatcherAlive = false;
    }

    void Init() {
        if (workers.Started()) return;
        ThreadCount = GameNeighbours::numCores();
        workers.Start(ThreadCount);
    }
    void Stop() { workers.Stop(); }
    void Start(ThreadDispatcher::Job* job) { workers.Enqueue(job); }
    void Remove(ThreadDispatcher::Job* job) { workers.Remove(job); }
};

DispatcherState& S() {
    static DispatcherState state;
    return state;
}

}  // namespace

ThreadDispatcher::Job::~Job() { Kill(); }

void ThreadDispatcher::Job::AddToQueue() {
    for (std::size_t i = 0; i < jobFinishedEvents.size(); ++i) {
        jobFinishedEvents[i]->Reset();
        crashed[i] = false;
    }
    S().Start(this);
}

void ThreadDispatcher::Job::Do() {
    AddToQueue();
    subscription.Dispose();
    // The end-of-frame step of the next frame: an interval of one frame, started one frame later,
    // disposed when it first fires.
    subscription = engine::World::Instance().scheduler().EveryFrames(
        1, [this] { OnFrameEndWait(); }, 1);
}

void ThreadDispatcher::Job::OnFrameEndWait() {
    subscription.Dispose();
    for (auto& e : jobFinishedEvents) e->Wait();
    FinishResult result = FinishResult::Finished;
    if (!isActive_) {
        result = FinishResult::Cancelled;
    } else {
        for (std::size_t i = 0; i < jobFinishedEvents.size(); ++i)
            if (crashed[i]) result = FinishResult::Crashed;
    }
    if (finishedFunction) finishedFunction(this, result);
}

void ThreadDispatcher::Job::Kill() {
    if (dispatcherAlive) S().Remove(this);
    isActive_ = false;
    for (auto& e : jobFinishedEvents) e->Set();
    subscription.Dispose();
    // A worker that took the job before it was removed may still be running it: wait for it.
    while (workersRunning.load(std::memory_order_acquire) > 0) std::this_thread::yield();
}

int ThreadDispatcher::ThreadCount() { return S().ThreadCount; }

std::unique_ptr<ThreadDispatcher::Job> ThreadDispatcher::CreateJob(Job::WorkerFunction workerFunc,
                                                                   Job::FinishedFunction finishFunc) {
    S().Init();
    auto job = std::make_unique<Job>();
    job->workerFunction = std::move(workerFunc);
    job->finishedFunction = std::move(finishFunc);
    for (int i = 0; i < S().ThreadCount; ++i)
        job->jobFinishedEvents.push_back(std::make_unique<AutoResetEvent>());
    job->crashed = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(S().ThreadCount));
    return job;
}

void ThreadDispatcher::StartAllJobs() { S().workers.WakeAll(); }

void ThreadDispatcher::Shutdown() { S().Stop(); }

}  // namespace QORCore::QORThreading2
