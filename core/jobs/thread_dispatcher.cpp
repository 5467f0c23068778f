#include "core/jobs/thread_dispatcher.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "core/core_log.h"
#include "core/game_hooks.h"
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
            CoreLog::Write(std::string("ThreadDispatcher: a worker threw: ") + e.what());
        } catch (...) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            CoreLog::Write("ThreadDispatcher: a worker threw");
        }
        if (static_cast<std::size_t>(i) < job->jobFinishedEvents.size())
            job->jobFinishedEvents[static_cast<std::size_t>(i)]->Set();
    }
};

namespace {

struct ThreadController {
    AutoResetEvent workEvent;
    std::mutex listLock;
    std::vector<ThreadDispatcher::Job*> jobQueue;
    std::thread thread;
};

bool dispatcherAlive = false;

struct DispatcherState {
    int ThreadCount = 3;
    bool isInitialized = false;
    std::atomic<bool> killSwitch{false};
    std::vector<std::unique_ptr<ThreadController>> threadController;

    DispatcherState() { dispatcherAlive = true; }
    ~DispatcherState() {
        Stop();
        dispatcherAlive = false;
    }

    void Init() {
        if (isInitialized) return;
        isInitialized = true;
        ThreadCount = GameHooks::numCores();
        killSwitch = false;
        for (int i = 0; i < ThreadCount; ++i)
            threadController.push_back(std::make_unique<ThreadController>());
        for (int i = 0; i < ThreadCount; ++i)
            threadController[static_cast<std::size_t>(i)]->thread = std::thread([this, i] { Loop(i); });
    }

    void Loop(int i) {
        ThreadController& c = *threadController[static_cast<std::size_t>(i)];
        while (!killSwitch) {
            ThreadDispatcher::Job* job = nullptr;
            {
                std::lock_guard<std::mutex> hold(c.listLock);
                if (!c.jobQueue.empty()) {
                    job = c.jobQueue.front();
                    c.jobQueue.erase(c.jobQueue.begin());
                    // Counted under the queue lock: once Remove has passed every queue, Kill sees
                    // each worker that still holds the job.
                    ThreadDispatcherAccess::BeginRun(job);
                }
            }
            if (job == nullptr) {
                c.workEvent.Wait();
                continue;
            }
            ThreadDispatcherAccess::Run(job, i);
            ThreadDispatcherAccess::EndRun(job);  // last touch of the job
        }
    }

    void Stop() {
        killSwitch = true;
        for (auto& c : threadController) {
            c->workEvent.Set();
            if (c->thread.joinable()) c->thread.join();
        }
        threadController.clear();
        killSwitch = false;
        isInitialized = false;
    }

    void Start(ThreadDispatcher::Job* job) {
        for (auto& c : threadController) {
            std::lock_guard<std::mutex> hold(c->listLock);
            c->jobQueue.push_back(job);
        }
        for (auto& c : threadController) c->workEvent.Set();
    }

    void Remove(ThreadDispatcher::Job* job) {
        for (auto& c : threadController) {
            std::lock_guard<std::mutex> hold(c->listLock);
            c->jobQueue.erase(std::remove(c->jobQueue.begin(), c->jobQueue.end(), job), c->jobQueue.end());
        }
    }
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

void ThreadDispatcher::StartAllJobs() {
    for (auto& c : S().threadController) c->workEvent.Set();
}

void ThreadDispatcher::Shutdown() { S().Stop(); }

}  // namespace QORCore::QORThreading2
