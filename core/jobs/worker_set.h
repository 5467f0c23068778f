#pragma once
// The parked worker threads shared by the two dispatchers: each worker has its own queue of job
// pointers and an event to wake it. A job is counted as running (Access::BeginRun) under the
// queue lock when a worker takes it, so Remove followed by the job's own wait sees every worker
// that still holds it. Start, Stop, Enqueue and Remove are main-thread calls.
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/jobs/auto_reset_event.h"

namespace QORCore::QORThreading2 {

template <class Job, class Access>
class WorkerSet {
public:
    ~WorkerSet() { Stop(); }

    bool Started() const { return !workers_.empty(); }

    void Start(int count) {
        if (Started()) return;
        killSwitch_ = false;
        for (int i = 0; i < count; ++i) {
            auto w = std::make_unique<Worker>();
            w->jobQueue.reserve(10);
            workers_.push_back(std::move(w));
        }
        for (int i = 0; i < count; ++i)
            workers_[static_cast<std::size_t>(i)]->thread = std::thread([this, i] { Loop(i); });
    }

    // Stop, wake, join: every worker is gone afterwards and Start may run again.
    void Stop() {
        killSwitch_ = true;
        for (auto& w : workers_) {
            w->workEvent.Set();
            if (w->thread.joinable()) w->thread.join();
        }
        workers_.clear();
        killSwitch_ = false;
    }

    // Queues the job for every worker and wakes them.
    void Enqueue(Job* job) {
        for (auto& w : workers_) {
            std::lock_guard<std::mutex> hold(w->listLock);
            w->jobQueue.push_back(job);
        }
        WakeAll();
    }

    void Remove(Job* job) {
        for (auto& w : workers_) {
            std::lock_guard<std::mutex> hold(w->listLock);
            w->jobQueue.erase(std::remove(w->jobQueue.begin(), w->jobQueue.end(), job), w->jobQueue.end());
        }
    }

    void WakeAll() {
        for (auto& w : workers_) w->workEvent.Set();
    }

private:
    struct Worker {
        AutoResetEvent workEvent;
        std::mutex listLock;
        std::vector<Job*> jobQueue;
        std::thread thread;
    };

    void Loop(int i) {
        Worker& w = *workers_[static_cast<std::size_t>(i)];
        while (!killSwitch_) {
            Job* job = nullptr;
            {
                std::lock_guard<std::mutex> hold(w.listLock);
                if (!w.jobQueue.empty()) {
                    job = w.jobQueue.front();
                    w.jobQueue.erase(w.jobQueue.begin());
                    Access::BeginRun(job);
                }
            }
            if (job == nullptr) {
                w.workEvent.Wait();
                continue;
            }
            Access::Run(job, i);
            Access::EndRun(job);  // last touch of the job
        }
    }

    std::atomic<bool> killSwitch_{false};
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace QORCore::QORThreading2
