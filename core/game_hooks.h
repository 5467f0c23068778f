#pragma once
// Stand-ins for what the framework asks of the layers above it (device profile, runtime set-up, advert
// state, game flow, analytics, audio manager, clearing camera, touch module). The framework cannot call
// upward, so the game fills these hooks at start-up; until then they hold the defaults of a 60 fps,
// four-core device with no game running. Main thread only, except numCores, which is read once when a
// thread set is started.
#include <cstdint>
#include <functional>

namespace QORCore {

class GameHooks {
public:
    // Processor cores by which the task queue, fork-join helpers and dispatchers size their thread
    // sets; stored clamped to 2..4. Threads already started keep their count until shut down.
    static int numCores() { return numCores_; }
    static void SetNumCores(int cores) { numCores_ = cores < 2 ? 2 : (cores > 4 ? 4 : cores); }

    // The frame rate last set (60 by default); FrameCountBySeconds counts with it.
    static inline std::function<int()> CurrentFPS = [] { return 60; };
    // Upper bound of the game clock's delta: twice the frame time of the maximum frame rate.
    static inline double dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
    static inline std::function<float()> fFrameTimeForFPS = [] { return 1.0f / 60.0f; };

    static inline std::function<bool()> IsGameInitialized = [] { return false; };
    static inline std::function<bool()> IsADsCurrentlyShowing = [] { return false; };
    static inline std::function<bool()> IsGameLogicRunningOrStarting = [] { return false; };
    static inline std::function<void()> OnReturnedToApp = [] {};
    // Whether the audio manager exists (the common managers are loaded).
    static inline std::function<bool()> AudioManagerExists = [] { return false; };

    // Called once while the framework object is built: compute the device profile, then make sure the
    // clearing camera and the audio listener exist (both are created from templates on first access).
    static inline std::function<void()> InitDeviceProfile = [] {};
    static inline std::function<void()> EnsureClearCamera = [] {};
    static inline std::function<void()> EnsureAudioListener = [] {};
    // Called when the frame driver is disabled: the game drops its default font.
    static inline std::function<void()> ClearDefaultFont = [] {};

    // The platform's native clock, in its own unit and in nanoseconds; 0 when there is none.
    static inline std::function<std::int64_t()> NativeClock = [] { return std::int64_t{0}; };
    static inline std::function<std::int64_t()> NativeClockNano = [] { return std::int64_t{0}; };

private:
    static inline int numCores_ = 4;
};

// The device profile's threading switches; only No is told apart.
enum class MultiThreadingMode { YesButNotInEditor = 0, No = 1, YesAlways = 2 };

}  // namespace QORCore
