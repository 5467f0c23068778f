/*
 * Spaces frames by moving a due time on by one interval at each wait and sleeping until it, so
 * small oversleeps do not add up.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

namespace engine {

double FramePacer::FrameInterval(int targetFrameRate, int vSyncCount) {
    if (vSyncCount > 0) return static_cast<double>(vSyncCount) / 60.0;
    if (targetFrameRate <= 0) return 0.0;
    return 1.0 / static_cast<double>(targetFrameRate);
}

void FramePacer::SetRate(int targetFrameRate, int vSyncCount) {
    interval_ = FrameInterval(targetFrameRate, vSyncCount);
}

void FramePacer::WaitForNextFrame() {
    if (interval_ <= 0.0) return;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval_));
    due_ += step;
    const auto now = Clock::now();
    // With a 16.7 ms step, a frame 10 ms late returns at once and keeps the schedule; one 20 ms
    // late resets it.
    if (due_ < now - step) {
        // More than a frame behind: start the schedule again from now.
        due_ = now;
        return;
    }
    if (due_ > now) std::this_thread::sleep_until(due_);
}

}  // namespace engine
