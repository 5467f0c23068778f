#pragma once
// The engine's clocks, advanced once per frame by the frame runner (World::RunFrame).
//   realtimeSinceStartup: real seconds since start-up (double inside; float accessor for callers that
//     want float). Live from the system's monotonic clock, or frame-exact under a manual clock.
//   unscaledDeltaTime:    real seconds between the starts of this frame and the previous one.
//   deltaTime:            unscaledDeltaTime (capped at maximumDeltaTime) times timeScale.
//   time / unscaledTime:  sums of the two deltas.
//   frameCount:           frames started so far; 1 inside the first frame.
//   captureFramerate:     while above 0, every frame's unscaled delta is exactly 1 / captureFramerate
//     seconds whatever the real time taken (frame captures record at an even pace); real time since
//     start-up is not changed by it.
// Main thread only, apart from the real-time reads, which any thread may make.
#include <cstdint>

namespace engine {

class Time {
public:
    static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
    static double realtimeSinceStartupAsDouble();
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    static double unscaledDeltaTimeAsDouble() { return unscaledDelta_; }
    static float deltaTime() { return static_cast<float>(delta_); }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static float maximumDeltaTime() { return maximumDelta_; }
    static void SetMaximumDeltaTime(float seconds) { maximumDelta_ = seconds; }
    static std::int64_t frameCount() { return frameCount_; }
    static int captureFramerate() { return captureFramerate_; }
    // 0 (or less) turns it off.
    static void SetCaptureFramerate(int framesPerSecond) {
        captureFramerate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    }

    // A manual clock advances only with the frames (fixed-step runs and tests): real time since
    // start-up then moves by exactly the frame's delta.
    static void UseManualClock(bool manual);
    static bool manualClock() { return manual_; }

    // Called by the frame runner at the start of a frame with the real seconds since the last one.
    static void BeginFrame(double unscaledDelta);
    // Back to the start-up state (tests, and the app shell before its first frame).
    static void Reset();

private:
    static inline bool manual_ = false;
    static inline double manualRealtime_ = 0.0;
    static inline double unscaledDelta_ = 0.0;
    static inline double delta_ = 0.0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline float timeScale_ = 1.0f;
    static inline float maximumDelta_ = 1.0f / 3.0f;
    static inline std::int64_t frameCount_ = 0;
    static inline int captureFramerate_ = 0;
};

}  // namespace engine
