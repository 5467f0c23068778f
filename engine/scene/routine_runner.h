#pragma once
// Runs the routines started by components (see routine.h). Owned by the World, stepped once per frame
// at the routine step. Routines are kept in one reused list; finished and stopped ones are removed
// after the step, so starting and stopping from inside a routine is safe.
#include <cstdint>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    RoutineRunner();
    // Takes the routine, runs its first step at once and keeps it when it has not finished.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    // One step of every routine whose wait is over; routines started during this step wait for the next.
    // Routines waiting for the end of the frame are left to StepEndOfFrame.
    void Step();
    // The frame's end (after drawing, before the frame is shown): one step of every routine waiting for
    // it, except those that began to wait during this same step.
    void StepEndOfFrame();
    std::size_t activeCount() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine routine;
        std::int64_t lastStepFrame = 0;
        std::int64_t lastEndOfFrameStep = 0;
        int framesLeft = 0;
        double wakeTime = 0.0;
        bool running = false;
        bool stopped = false;
    };
    void Arm(Entry& entry);
    bool Ready(Entry& entry) const;
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
