#pragma once
// Stand-ins for what the framework asks of the layers above it (device profile, runtime set-up, advert
// state, game flow, analytics, audio manager, clearing camera, touch module). The framework cannot call
// upward, so the game fills these hooks at start-up; until then they hold the defaults of a 60 fps,
// four-core device with no game running. Main thread only, except numCores, which is read once when a
// thread set is started.
#include <cstdint>
#include <functional>

namespace QORCore {

// The defaults the hooks below start with (core/game_hooks.cpp).
namespace game_hooks_defaults {
void EnsureClearCamera();
void EnsureAudioListener();
void ClearDefaultFont();
std::int64_t MonotonicMilliseconds();
std::int64_t MonotonicNanoseconds();
}  // namespace game_hooks_defaults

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
    // Until the game installs its own, these instantiate the templates "Prefabs/Common/GlobalClearCamera"
    // (placed at (0, -1000, 0)) and "Prefabs/AudioListener" once each; a template not registered yet
    // makes nothing and is logged once.
    static inline std::function<void()> EnsureClearCamera = &game_hooks_defaults::EnsureClearCamera;
    static inline std::function<void()> EnsureAudioListener = &game_hooks_defaults::EnsureAudioListener;
    // Called when the frame driver is disabled: new labels get no default font any more.
    static inline std::function<void()> ClearDefaultFont = &game_hooks_defaults::ClearDefaultFont;

    // The platform's native clock, in its own unit (here milliseconds) and in nanoseconds: the
    // monotonic clock on this platform.
    static inline std::function<std::int64_t()> NativeClock = &game_hooks_defaults::MonotonicMilliseconds;
    static inline std::function<std::int64_t()> NativeClockNano = &game_hooks_defaults::MonotonicNanoseconds;

private:
    static inline int numCores_ = 4;
};

// The device profile's threading switches; only No is told apart.
enum class MultiThreadingMode { YesButNotInEditor = 0, No = 1, YesAlways = 2 };

}  // namespace QORCore
