#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {

RoutineRunner::RoutineRunner() { entries_.reserve(64); }

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    const std::uint64_t id = nextId_++;
    const std::size_t index = entries_.size();
    Entry entry;
    entry.id = id;
    entry.owner = owner;
    entry.routine = std::move(routine);
    entry.lastStepFrame = Time::frameCount();
    entry.running = true;
    entries_.push_back(std::move(entry));
    // The first step runs inside the starting call. The entry is found again by index afterwards: the
    // step may start other routines and grow the list.
    const bool more = entries_[index].routine.Step();
    Entry& started = entries_[index];
    started.running = false;
    if (!more || started.stopped) {
        started.stopped = true;
        needsCompact_ = true;
        if (!stepping_) Compact();
        return {};
    }
    Arm(started);
    return RoutineHandle{id};
}

void RoutineRunner::Arm(Entry& entry) {
    const RoutineWait& wait = entry.routine.wait();
    switch (wait.kind) {
        case RoutineWait::Kind::Frames:
            entry.framesLeft = std::max(1, wait.frames);
            break;
        case RoutineWait::Kind::Seconds:
            entry.wakeTime = Time::timeAsDouble() + wait.seconds;
            break;
        case RoutineWait::Kind::RealSeconds:
            entry.wakeTime = Time::realtimeSinceStartupAsDouble() + wait.seconds;
            break;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::EndOfFrame:
            break;
    }
}

bool RoutineRunner::Ready(Entry& entry) const {
    const RoutineWait& wait = entry.routine.wait();
    switch (wait.kind) {
        case RoutineWait::Kind::Frames:
            return --entry.framesLeft <= 0;
        case RoutineWait::Kind::Seconds:
            return Time::timeAsDouble() >= entry.wakeTime;
        case RoutineWait::Kind::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() >= entry.wakeTime;
        case RoutineWait::Kind::Until:
            return !wait.until || wait.until();
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return true;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (Entry& entry : entries_) {
        if (entry.id == handle.id && !entry.stopped) {
            entry.stopped = true;
            needsCompact_ = true;
        }
    }
    if (!stepping_ &&
        !std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; })) {
        Compact();
    }
}

void RoutineRunner::StopAllOf(const Component* owner) {
    bool any = false;
    for (Entry& entry : entries_) {
        if (entry.owner == owner && !entry.stopped) {
            entry.stopped = true;
            any = true;
        }
    }
    if (!any) return;
    needsCompact_ = true;
    if (!stepping_ &&
        !std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; })) {
        Compact();
    }
}

void RoutineRunner::StopAll() {
    for (Entry& entry : entries_) entry.stopped = true;
    needsCompact_ = true;
    if (!stepping_ &&
        !std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; })) {
        Compact();
    }
}

void RoutineRunner::Step() {
    stepping_ = true;
    const std::int64_t frame = Time::frameCount();
    // Routines started during this step are appended and skipped by the frame test.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped || entries_[i].lastStepFrame == frame) continue;
        if (!Ready(entries_[i])) continue;
        entries_[i].running = true;
        entries_[i].lastStepFrame = frame;
        const bool more = entries_[i].routine.Step();
        Entry& entry = entries_[i];
        entry.running = false;
        if (!more) {
            entry.stopped = true;
            needsCompact_ = true;
        } else if (!entry.stopped) {
            Arm(entry);
        }
    }
    stepping_ = false;
    Compact();
}

void RoutineRunner::StepEndOfFrame() {
    stepping_ = true;
    const std::int64_t frame = Time::frameCount();
    // Only the routines that waited before this step began: one that starts waiting in it (or is
    // started by it) waits for the next frame's end.
    const std::size_t waiting = entries_.size();
    for (std::size_t i = 0; i < waiting; ++i) {
        Entry& candidate = entries_[i];
        if (candidate.stopped || candidate.lastEndOfFrameStep == frame) continue;
        if (candidate.routine.wait().kind != RoutineWait::Kind::EndOfFrame) continue;
        candidate.running = true;
        candidate.lastEndOfFrameStep = frame;
        candidate.lastStepFrame = frame;
        const bool more = candidate.routine.Step();
        Entry& entry = entries_[i];
        entry.running = false;
        if (!more) {
            entry.stopped = true;
            needsCompact_ = true;
        } else if (!entry.stopped) {
            Arm(entry);
            // Waiting for the end of the frame again from inside this step means the next frame's.
            entry.lastEndOfFrameStep = frame;
        }
    }
    stepping_ = false;
    Compact();
}

void RoutineRunner::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // Destroying a coroutine frame runs the destructors of its locals, which may stop other routines:
    // move the dead ones out first, then let them go.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped && !entries_[i].running) continue;
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

std::size_t RoutineRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
