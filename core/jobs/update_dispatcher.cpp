#include "core/jobs/update_dispatcher.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "core/core_log.h"

namespace QORCore::QORThreading2 {

struct DispatcherAccess {
    static void BeginRun(UpdateDispatcher::Job* job) {
        job->workersRunning.fetch_add(1, std::memory_order_acq_rel);
    }
    static void EndRun(UpdateDispatcher::Job* job) {
        job->workersRunning.fetch_sub(1, std::memory_order_acq_rel);
    }
    static void Run(UpdateDispatcher::Job* job, int i) {
        try {
            if (job->workerFunction) job->workerFunction(i);
        } catch (const std::exception& e) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            CoreLog::Write(std::string("UpdateDispatcher: a worker threw: ") + e.what());
        } catch (...) {
            job->crashed[static_cast<std::size_t>(i)] = true;
            CoreLog::Write("UpdateDispatcher: a worker threw");
        }
        job->jobFinishedEvents[static_cast<std::size_t>(i)]->Set();
    }
    static void Prepare(UpdateDispatcher::Job* job) {
        for (int i = 0; i < UpdateDispatcher::threadCount; ++i) {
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

struct ThreadController {
    AutoResetEvent workEvent;
    std::mutex listLock;
    std::vector<UpdateDispatcher::Job*> jobQueue;
    std::thread thread;
};

// Jobs owned by static objects may be destroyed after the dispatcher at exit.
bool dispatcherAlive = false;

struct DispatcherState {
    std::atomic<bool> killSwitch{false};
    std::vector<std::unique_ptr<ThreadController>> threadController;

    DispatcherState() { dispatcherAlive = true; }
    ~DispatcherState() {
        Stop();
        dispatcherAlive = false;
    }

    void Loop(int i) {
        ThreadController& c = *threadController[static_cast<std::size_t>(i)];
        while (!killSwitch) {
            UpdateDispatcher::Job* job = nullptr;
            {
                std::lock_guard<std::mutex> hold(c.listLock);
                if (!c.jobQueue.empty()) {
                    job = c.jobQueue.front();
                    c.jobQueue.erase(c.jobQueue.begin());
                    // Counted under the queue lock: once Remove has passed every queue, Kill sees
                    // each worker that still holds the job.
                    DispatcherAccess::BeginRun(job);
                }
            }
            if (job == nullptr) {
                c.workEvent.Wait();
                continue;
            }
            DispatcherAccess::Run(job, i);
            DispatcherAccess::EndRun(job);  // last touch of the job
        }
    }

    void Init() {
        if (!threadController.empty()) return;
        killSwitch = false;
        for (int i = 0; i < UpdateDispatcher::threadCount; ++i) {
            auto c = std::make_unique<ThreadController>();
            c->jobQueue.reserve(10);
            threadController.push_back(std::move(c));
        }
        for (int i = 0; i < UpdateDispatcher::threadCount; ++i)
            threadController[static_cast<std::size_t>(i)]->thread = std::thread([this, i] { Loop(i); });
    }

    void Stop() {
        killSwitch = true;
        for (auto& c : threadController) {
            c->workEvent.Set();
            if (c->thread.joinable()) c->thread.join();
        }
        threadController.clear();
        killSwitch = false;
    }

    void Start(UpdateDispatcher::Job* job) {
        for (auto& c : threadController) {
            std::lock_guard<std::mutex> hold(c->listLock);
            c->jobQueue.push_back(job);
        }
        for (auto& c : threadController) c->workEvent.Set();
    }

    void Remove(UpdateDispatcher::Job* job) {
        for (auto& c : threadController) {
            std::lock_guard<std::mutex> hold(c->listLock);
            auto found = std::find(c->jobQueue.begin(), c->jobQueue.end(), job);
            if (found != c->jobQueue.end()) c->jobQueue.erase(found);
        }
    }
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
    if (!isActive_) {
        if (finishedFunction) finishedFunction(this, FinishResult::Cancelled);
        return;
    }
    DispatcherAccess::Prepare(this);
    s.Start(this);
    bool timedOut = false;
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
    if (!isActive_) {
        result = FinishResult::Cancelled;
    } else if (timedOut) {
        CoreLog::Write("UpdateDispatcher: a job did not finish within " + std::to_string(WaitTimeoutMs) +
                       " ms");
        result = FinishResult::Crashed;
    } else if (DispatcherAccess::AnyCrashed(this)) {
        result = FinishResult::Crashed;
    }
    if (finishedFunction) finishedFunction(this, result);
}

void UpdateDispatcher::Job::Kill() {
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
    for (int i = 0; i < threadCount; ++i)
        job->jobFinishedEvents.push_back(std::make_unique<AutoResetEvent>());
    job->crashed = std::make_unique<std::atomic<bool>[]>(threadCount);
    return job;
}

void UpdateDispatcher::Shutdown() { S().Stop(); }
bool UpdateDispatcher::IsInitialized() { return !S().threadController.empty(); }

}  // namespace QORCore::QORThreading2
