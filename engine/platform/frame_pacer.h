#pragma once
// Frame pacing. A vertical-sync count n > 0 means a frame every n refreshes of a 60 Hz display,
// whatever the real display does (60 / n frames per second); with n = 0 the target frame rate rules.
// The limiter sleeps until the next frame is due; a frame that ran late moves the schedule instead of
// letting frames bunch up to catch up.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds per frame for the settings; 0 means unlimited (a target rate of 0 or below).
    static double FrameInterval(int targetFrameRate, int vSyncCount);

    void SetRate(int targetFrameRate, int vSyncCount);
    double interval() const { return interval_; }
    // Waits until the next frame is due (does nothing when unlimited).
    void WaitForNextFrame();
    void Restart() { due_ = Clock::now(); }

private:
    double interval_ = 1.0 / 60.0;
    Clock::time_point due_ = Clock::now();
};

}  // namespace engine
