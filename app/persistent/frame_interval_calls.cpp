/*
 * Keeps one static list of repeating calls, each with its own countdown, and runs the due ones
 * when AdvanceFrame is called. A handle and its list entry share one bool: Dispose only clears it,
 * and the entry goes away at the start of a later AdvanceFrame. Actions run inside that walk.
 */
#include "app/persistent/frame_interval_calls.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace QORPersistent {

namespace {
struct IntervalCall {
    std::shared_ptr<bool> alive;
    int interval = 1;
    int framesLeft = 0;
    std::function<void()> action;
};

std::vector<IntervalCall>& Calls() {
    static std::vector<IntervalCall> calls;
    return calls;
}
}  // namespace

FrameIntervalCalls::Handle& FrameIntervalCalls::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // Cancels the call held so far; otherwise it would go on running with no handle to stop
        // it.
        Dispose();
        alive_ = std::move(other.alive_);
    }
    return *this;
}

void FrameIntervalCalls::Handle::Dispose() {
    if (alive_) *alive_ = false;
    alive_.reset();
}

FrameIntervalCalls::Handle FrameIntervalCalls::InvokeIntervalFrameDelayed(int intervalFrames, int delayFrames,
                                                                          std::function<void()> action) {
    auto alive = std::make_shared<bool>(true);
    Calls().push_back({alive, std::max(intervalFrames, 1), std::max(delayFrames, 0), std::move(action)});
    return Handle(alive);
}

void FrameIntervalCalls::AdvanceFrame() {
    auto& calls = Calls();
    std::erase_if(calls, [](const IntervalCall& c) { return !*c.alive; });
    // Index walk over the calls present at the frame's start: an action may add or dispose calls.
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count && i < calls.size(); ++i) {
        if (!*calls[i].alive) continue;
        if (calls[i].framesLeft > 0) {
            --calls[i].framesLeft;
            continue;
        }
        // With delay 2 and interval 3 the action runs in frames 3, 6 and 9: the counter goes 2, 1,
        // 0, then restarts at 2.
        calls[i].framesLeft = calls[i].interval - 1;
        auto action = calls[i].action;  // the call may be erased while it runs
        action();
    }
}

int FrameIntervalCalls::ActiveCount() {
    return static_cast<int>(
        std::count_if(Calls().begin(), Calls().end(), [](const IntervalCall& c) { return *c.alive; }));
}

void FrameIntervalCalls::ClearForTests() { Calls().clear(); }

int FrameIntervalCalls::FrameCountBySeconds(float seconds) {
    // At 30 frames a second, 0.5 s gives 15, 0.01 s is raised to 1 and 20 s is cut from 600 to
    // 500.
    const int frames = static_cast<int>(static_cast<float>(targetFrameRate) * seconds);
    return std::clamp(frames, 1, 500);
}

}  // namespace QORPersistent
