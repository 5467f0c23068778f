#include "core/jobs/parallel.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/log.h"

namespace QORCore {

namespace {

struct ThreadController {
    AutoResetEvent workEvent;
    AutoResetEvent finishedEvent;
    const std::function<void(int, int)>* job = nullptr;  // set by the caller before the wake-up
    bool crashed = false;                                // written by the worker before it signals
    std::thread thread;
};

// One fixed set of workers; `workerCalls(i)` gives the (index, count) a worker passes to the job.
struct WorkerSet {
    const char* name;
    int threadCount = 0;
    bool isInitialized = false;
    std::atomic<bool> killSwitch{false};
    std::vector<std::unique_ptr<ThreadController>> controllers;
    int callIndexBase = 0;  // Parallel2's worker runs as (0, 2); Parallel's as (i, count)
    int callCount = 0;

    explicit WorkerSet(const char* n) : name(n) {}
    ~WorkerSet() { Stop(); }

    void Start(int count, int indexBase, int reportedCount) {
        if (isInitialized) return;
        isInitialized = true;
        threadCount = count;
        callIndexBase = indexBase;
        callCount = reportedCount;
        controllers.clear();
        for (int i = 0; i < count; ++i) controllers.push_back(std::make_unique<ThreadController>());
        for (int i = 0; i < count; ++i)
            controllers[static_cast<std::size_t>(i)]->thread = std::thread([this, i] { Loop(i); });
    }

    void Loop(int i) {
        ThreadController& c = *controllers[static_cast<std::size_t>(i)];
        while (true) {
            c.workEvent.Wait();
            if (killSwitch) return;
            if (c.job != nullptr) {
                try {
                    (*c.job)(callIndexBase + i, callCount);
                } catch (const std::exception& e) {
                    c.crashed = true;
                    engine::Log::Error(engine::LogChannel::Core,
                                       std::string(name) + ": a worker threw: " + e.what());
                } catch (...) {
                    c.crashed = true;
                    engine::Log::Error(engine::LogChannel::Core, std::string(name) + ": a worker threw");
                }
                c.job = nullptr;
            }
            c.finishedEvent.Set();
        }
    }

    // Hands the job to every worker; the caller then waits with Join.
    void Fork(const std::function<void(int, int)>& worker) {
        for (auto& c : controllers) {
            c->crashed = false;
            c->job = &worker;
            c->workEvent.Set();
        }
    }

    bool Join() {
        bool crashed = false;
        for (auto& c : controllers) {
            c->finishedEvent.Wait();
            crashed = crashed || c->crashed;
        }
        return !crashed;
    }

    void Stop() {
        killSwitch = true;
        for (auto& c : controllers) {
            c->workEvent.Set();
            if (c->thread.joinable()) c->thread.join();
        }
        controllers.clear();
        killSwitch = false;
        isInitialized = false;
    }
};

WorkerSet& ParallelSet() {
    static WorkerSet set("Parallel");
    return set;
}
WorkerSet& Parallel2Set() {
    static WorkerSet set("Parallel2");
    return set;
}

void InitParallel() {
    int cores = GameNeighbours::numCores();
    ParallelSet().Start(cores, 0, cores);
}

// Runs on the calling thread, turning an exception into Crashed.
template <class Call>
bool RunHere(const char* name, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::LogChannel::Core,
                           std::string(name) + ": the calling thread's share threw: " + e.what());
    } catch (...) {
        engine::Log::Error(engine::LogChannel::Core,
                           std::string(name) + ": the calling thread's share threw");
    }
    return false;
}

}  // namespace

int Parallel::ThreadCount() {
    InitParallel();
    return ParallelSet().threadCount;
}

void Parallel::PreWarmup() { InitParallel(); }

FinishResult Parallel::ForEach(MultiThreadingMode doMultiThreaded, const Worker& worker,
                               const MainThreadHook& callMainThreadBeforeWaiting) {
    InitParallel();
    bool ok = true;
    if (doMultiThreaded == MultiThreadingMode::No) {
        ok = RunHere("Parallel", [&] {
            if (callMainThreadBeforeWaiting) callMainThreadBeforeWaiting(1);
            if (worker) worker(0, 1);
        });
    } else {
        WorkerSet& set = ParallelSet();
        if (worker) set.Fork(worker);
        if (callMainThreadBeforeWaiting)
            ok = RunHere("Parallel", [&] { callMainThreadBeforeWaiting(set.threadCount); });
        if (worker) ok = set.Join() && ok;
    }
    return ok ? FinishResult::Finished : FinishResult::Crashed;
}

void Parallel::Shutdown() { ParallelSet().Stop(); }
bool Parallel::IsInitialized() { return ParallelSet().isInitialized; }

void Parallel2::PreWarmup() { Parallel2Set().Start(1, 0, 2); }

FinishResult Parallel2::ForEach(MultiThreadingMode doMultiThreaded, const Worker& worker,
                                const MainThreadHook& callMainThreadBeforeWaiting) {
    PreWarmup();
    bool ok = true;
    if (doMultiThreaded == MultiThreadingMode::No) {
        ok = RunHere("Parallel2", [&] {
            if (callMainThreadBeforeWaiting) callMainThreadBeforeWaiting();
            if (worker) worker(0, 1);
        });
    } else {
        WorkerSet& set = Parallel2Set();
        if (worker) set.Fork(worker);
        ok = RunHere("Parallel2", [&] {
            if (worker) worker(1, 2);
            if (callMainThreadBeforeWaiting) callMainThreadBeforeWaiting();
        });
        if (worker) ok = set.Join() && ok;
    }
    return ok ? FinishResult::Finished : FinishResult::Crashed;
}

void Parallel2::Shutdown() { Parallel2Set().Stop(); }

}  // namespace QORCore
