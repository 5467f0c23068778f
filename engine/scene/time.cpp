/*
 * Turns the real seconds passed in for each frame into the frame's deltas and running sums, and
 * reads real time either from a stored start tick or from a manual counter that BeginFrame
 * advances.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep>& StartTicks() {
    static std::atomic<Clock::rep> start{Clock::now().time_since_epoch().count()};
    return start;
}

}  // namespace

double Time::realtimeSinceStartupAsDouble() {
    if (manual_) return manualRealtime_;
    const Clock::duration elapsed(Clock::now().time_since_epoch().count() - StartTicks().load());
    return std::chrono::duration<double>(elapsed).count();
}

void Time::UseManualClock(bool manual) {
    if (manual == manual_) return;
    // Switching keeps real time continuous, so deltas computed across the switch stay small.
    const double now = realtimeSinceStartupAsDouble();
    // Changed only after now is read, because that read picks its clock by this flag.
    manual_ = manual;
    if (manual) {
        manualRealtime_ = now;
    } else {
        const auto offset = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(now));
        // Leaving the manual clock at 12.5 s puts the start 12.5 s before the present tick, so
        // live reads go on from there.
        StartTicks().store(Clock::now().time_since_epoch().count() - offset.count());
    }
}

void Time::BeginFrame(double unscaledDelta) {
    if (unscaledDelta < 0.0) unscaledDelta = 0.0;
    if (manual_) manualRealtime_ += unscaledDelta;
    if (captureFramerate_ > 0) unscaledDelta = 1.0 / static_cast<double>(captureFramerate_);
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    // Only the scaled delta is capped: 0.5 s with a cap of 0.25 and scale 2 adds 0.5 to time_, and
    // would add the full 0.5 to unscaledTime_ at any scale.
    delta_ = std::min(unscaledDelta, static_cast<double>(maximumDelta_)) * static_cast<double>(timeScale_);
    time_ += delta_;
}

// The choice of clock is kept: manual_ is not touched.
void Time::Reset() {
    manualRealtime_ = 0.0;
    unscaledDelta_ = 0.0;
    delta_ = 0.0;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    timeScale_ = 1.0f;
    maximumDelta_ = 1.0f / 3.0f;
    frameCount_ = 0;
    captureFramerate_ = 0;
    StartTicks().store(Clock::now().time_since_epoch().count());
}

}  // namespace engine
