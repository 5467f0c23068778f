#pragma once
// Delayed and repeated calls on the frame, and background starts with a join.
//
// Timing, with F the frame number current at the call (Time::frameCount(); outside a frame the last
// frame run):
//   AfterFrames(n, f)      once, at the update step of frame F + n (n <= 0: the next update step);
//   EveryFrames(k, f, d)   at the end of every k-th frame, counted in end-of-frame steps from the
//                          frame F + d (d frames of start delay, counted at the update step);
//   EveryUpdate(f)         at every update step from the next one on;
//   EveryLateUpdate(f)     at every late-update step from the next one on;
//   Parallel(n, work, done) work(0..n-1) on the background workers; done() once all have returned,
//                          on the worker thread that finished last (not the main thread).
// Every call returns a cancel handle: Dispose() before a one-shot has run cancels it, and ends a
// repeating call. Dropping the handle does not cancel (a repeating call then runs until Clear()).
// Callbacks added while a step runs are first considered in the next step. Main thread only, apart from
// Parallel's work and completion and ScheduleHandle::Dispose of a parallel start.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Scheduler;

class ScheduleHandle {
public:
    ScheduleHandle() = default;
    ScheduleHandle(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}
    ScheduleHandle(ScheduleHandle&& other) noexcept;
    ScheduleHandle& operator=(ScheduleHandle&& other) noexcept;
    ScheduleHandle(const ScheduleHandle&) = delete;
    ScheduleHandle& operator=(const ScheduleHandle&) = delete;
    ~ScheduleHandle() = default;

    void Dispose();
    // True while the call is pending or repeating.
    bool active() const;
    explicit operator bool() const { return id_ != 0; }

private:
    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    ScheduleHandle AfterFrames(int frames, std::function<void()> callback);
    ScheduleHandle EveryFrames(int interval, std::function<void()> callback, int startDelayFrames = 0);
    ScheduleHandle EveryUpdate(std::function<void()> callback);
    ScheduleHandle EveryLateUpdate(std::function<void()> callback);
    ScheduleHandle Parallel(int count, std::function<void(int)> work, std::function<void()> done);

    void Cancel(std::uint64_t id);
    bool IsActive(std::uint64_t id) const;

    // Steps, called by the frame runner.
    void UpdateStep();
    void LateStep();
    void EndOfFrameStep();

    // Cancels every pending and repeating call (background work already running finishes).
    void Clear();
    // Waits for the background workers to finish what they have and ends them. The scheduler starts
    // them again on the next Parallel call.
    void Shutdown();
    int workerCount() const { return kWorkers; }

private:
    enum class Kind { Once, Interval, Update, Late };
    struct Entry {
        std::uint64_t id = 0;
        Kind kind = Kind::Once;
        std::int64_t dueFrame = 0;  // Once: fire frame; Interval: first frame that counts
        int interval = 1;
        int counted = 0;
        bool cancelled = false;
        std::function<void()> callback;
    };
    struct ParallelJob {
        std::uint64_t id = 0;
        int remaining = 0;
        bool cancelled = false;
        std::function<void(int)> work;
        std::function<void()> done;
    };
    static constexpr int kWorkers = 4;

    ScheduleHandle Add(Kind kind, std::int64_t dueFrame, int interval, std::function<void()> callback);
    void RunStep(Kind kind);
    void Compact();
    void EnsureWorkers();
    void WorkerLoop();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    std::uint64_t nextId_ = 1;
    int walking_ = 0;
    bool needsCompact_ = false;

    // Background side, guarded by mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::shared_ptr<ParallelJob>, int>> queue_;
    std::vector<std::shared_ptr<ParallelJob>> jobs_;
    std::vector<std::thread> workers_;
    int busy_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
