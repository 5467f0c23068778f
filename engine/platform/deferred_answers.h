#pragma once
// DeferredAnswers: how a platform service stand-in answers like a real one: a callback handed in
// now runs on the main thread at the update step of a later frame (at least the next one), never
// inside the call that posted it. Answers still waiting when the owner is destroyed, or when
// CancelAll is called, never run. Main thread only.
#include <functional>
#include <vector>

#include "engine/scene/scheduler.h"

namespace engine {

class DeferredAnswers {
public:
    DeferredAnswers() = default;
    ~DeferredAnswers() { CancelAll(); }
    DeferredAnswers(const DeferredAnswers&) = delete;
    DeferredAnswers& operator=(const DeferredAnswers&) = delete;

    // Runs answer at the update step of frame F + 1 + extraFrames (F: the frame now).
    void Post(int extraFrames, std::function<void()> answer);
    void CancelAll();
    // Answers posted and not run or cancelled yet.
    int Pending() const;

private:
    std::vector<ScheduleHandle> handles_;
};

}  // namespace engine
