/*
 * Keeps frame calls in one list that each step walks for its own kind, and runs background jobs on
 * worker threads. Both draw ids from one counter, so a handle cancels either in the same way.
 * Cancelling marks an entry; Compact removes it once no step is walking and then brings in the
 * entries parked meanwhile. The frame lists are used without a lock, while jobs and their queue
 * are shared with the workers under mutex_.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {

ScheduleHandle::ScheduleHandle(ScheduleHandle&& other) noexcept
    : scheduler_(std::exchange(other.scheduler_, nullptr)), id_(std::exchange(other.id_, 0)) {}

// Overwriting a handle does not cancel the call it named. The source is left empty, so its
// Dispose() does nothing.
ScheduleHandle& ScheduleHandle::operator=(ScheduleHandle&& other) noexcept {
    scheduler_ = std::exchange(other.scheduler_, nullptr);
    id_ = std::exchange(other.id_, 0);
    return *this;
}

// The handle holds a plain pointer, so the scheduler must still exist when this or active() is
// called.
void ScheduleHandle::Dispose() {
    if (scheduler_ != nullptr && id_ != 0) scheduler_->Cancel(id_);
}

bool ScheduleHandle::active() const { return scheduler_ != nullptr && id_ != 0 && scheduler_->IsActive(id_); }

Scheduler::Scheduler() {
    entries_.reserve(256);
    added_.reserve(64);
}

Scheduler::~Scheduler() { Shutdown(); }

ScheduleHandle Scheduler::Add(Kind kind, std::int64_t dueFrame, int interval,
                              std::function<void()> callback) {
    Entry entry;
    entry.id = nextId_++;
    entry.kind = kind;
    entry.dueFrame = dueFrame;
    entry.interval = std::max(1, interval);
    entry.callback = std::move(callback);
    const std::uint64_t id = entry.id;
    // While a step walks the list it must not grow (a running callback lives in it): park new calls.
    (walking_ > 0 ? added_ : entries_).push_back(std::move(entry));
    return ScheduleHandle(this, id);
}

// Asked for during the update step of frame 10, a delay of 2 fires in frame 12, while 0 and 1 both
// fire in frame 11, since frame 10's pass over one-shots no longer picks up a new entry.
ScheduleHandle Scheduler::AfterFrames(int frames, std::function<void()> callback) {
    return Add(Kind::Once, Time::frameCount() + std::max(0, frames), 1, std::move(callback));
}

ScheduleHandle Scheduler::EveryFrames(int interval, std::function<void()> callback, int startDelayFrames) {
    return Add(Kind::Interval, Time::frameCount() + std::max(0, startDelayFrames), interval,
               std::move(callback));
}

ScheduleHandle Scheduler::EveryUpdate(std::function<void()> callback) {
    return Add(Kind::Update, 0, 1, std::move(callback));
}

ScheduleHandle Scheduler::EveryLateUpdate(std::function<void()> callback) {
    return Add(Kind::Late, 0, 1, std::move(callback));
}

// During a step the mark alone must do: erasing would shift entries under the walk and could
// destroy the running callback. For a background job the mark only suppresses done; indexes still
// queued run their work.
void Scheduler::Cancel(std::uint64_t id) {
    for (Entry& entry : added_) {
        if (entry.id == id) entry.cancelled = true;
    }
    for (Entry& entry : entries_) {
        if (entry.id == id && !entry.cancelled) {
            entry.cancelled = true;
            needsCompact_ = true;
            if (walking_ == 0) Compact();
            return;
        }
    }
    std::lock_guard lock(mutex_);
    for (auto& job : jobs_) {
        if (job->id == id) job->cancelled = true;
    }
}

bool Scheduler::IsActive(std::uint64_t id) const {
    for (const Entry& entry : added_) {
        if (entry.id == id) return !entry.cancelled;
    }
    for (const Entry& entry : entries_) {
        if (entry.id == id) return !entry.cancelled;
    }
    std::lock_guard lock(mutex_);
    for (const auto& job : jobs_) {
        if (job->id == id) return !job->cancelled;
    }
    return false;
}

void Scheduler::RunStep(Kind kind) {
    ++walking_;
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.cancelled || entry.kind != kind) continue;
        bool fire = false;
        switch (kind) {
            case Kind::Once:
                if (frame >= entry.dueFrame) {
                    fire = true;
                    // Marked before the call, so active() is already false inside the callback.
                    entry.cancelled = true;
                    needsCompact_ = true;
                }
                break;
            case Kind::Interval:
                // Counting starts at the first end-of-frame step that reaches dueFrame. Interval 3
                // asked for in the update step of frame 10, without delay, counts 10, 11 and 12,
                // fires at the end of 12, then at 15 and 18.
                if (frame >= entry.dueFrame && ++entry.counted >= entry.interval) {
                    entry.counted = 0;
                    fire = true;
                }
                break;
            case Kind::Update:
            case Kind::Late:
                fire = true;
                break;
        }
        if (!fire || !entry.callback) continue;
        entry.callback();
        // A one-shot lets go of what its callback holds once it has run.
        if (kind == Kind::Once) entries_[i].callback = nullptr;
    }
    --walking_;
    if (walking_ == 0) Compact();
}

void Scheduler::UpdateStep() {
    // One-shots go first, and the compaction after their pass lets in what they added: an
    // EveryUpdate call started by a one-shot already runs in this frame's second pass.
    RunStep(Kind::Once);
    RunStep(Kind::Update);
}

void Scheduler::LateStep() { RunStep(Kind::Late); }

void Scheduler::EndOfFrameStep() { RunStep(Kind::Interval); }

// Needs walking_ at 0, since it moves and destroys entries. Parked entries go to the end, which
// keeps calls in the order they were asked for.
void Scheduler::Compact() {
    if (needsCompact_) {
        needsCompact_ = false;
        std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
    }
    for (Entry& entry : added_) {
        if (!entry.cancelled) entries_.push_back(std::move(entry));
    }
    added_.clear();
}

void Scheduler::Clear() {
    for (Entry& entry : entries_) entry.cancelled = true;
    for (Entry& entry : added_) entry.cancelled = true;
    needsCompact_ = true;
    if (walking_ == 0) Compact();
    std::lock_guard lock(mutex_);
    for (auto& job : jobs_) job->cancelled = true;
}

// ---- background --------------------------------------------------------------------------------

ScheduleHandle Scheduler::Parallel(int count, std::function<void(int)> work, std::function<void()> done) {
    auto job = std::make_shared<ParallelJob>();
    job->id = nextId_++;
    // A count of 0 or less still makes one index, so work(0) runs and done has a last return to
    // follow.
    job->remaining = std::max(1, count);
    job->work = std::move(work);
    job->done = std::move(done);
    const std::uint64_t id = job->id;
    {
        std::lock_guard lock(mutex_);
        EnsureWorkers();
        jobs_.push_back(job);
        // Workers lower remaining under the same mutex, so the loop bound holds still here.
        for (int k = 0; k < job->remaining; ++k) queue_.emplace_back(job, k);
    }
    wake_.notify_all();
    return ScheduleHandle(this, id);
}

void Scheduler::EnsureWorkers() {
    if (!workers_.empty()) return;
    stopping_ = false;
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void Scheduler::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to do
        auto [job, index] = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        try {
            if (job->work) job->work(index);
        } catch (const std::exception& error) {
            // An error in one call is dropped; the join still completes.
            Log::Error(LogChannel::Engine,
                       std::string("Parallel: a background call ended by an error: ") + error.what());
        } catch (...) {
            Log::Error(LogChannel::Engine, "Parallel: a background call ended by an unknown error");
        }
        lock.lock();
        --busy_;
        // Lowered under the lock, so exactly one worker sees 0: with three indexes the returns
        // leave 2, 1 and 0.
        const bool last = --job->remaining == 0;
        const bool cancelled = job->cancelled;
        if (last) {
            std::erase(jobs_, job);
            if (!cancelled && job->done) {
                auto done = std::move(job->done);
                // Unlocked, so other workers can go on taking work while done runs. The job has
                // already left jobs_, so a later Cancel no longer finds it.
                lock.unlock();
                done();
                lock.lock();
            }
        }
        idle_.notify_all();
    }
}

void Scheduler::Shutdown() {
    {
        std::unique_lock lock(mutex_);
        if (workers_.empty()) return;
        // Set under the lock, so a worker about to sleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which the workers need to drain the queue. Must not be reached from
    // work or done, as a thread cannot join itself.
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

}  // namespace engine
