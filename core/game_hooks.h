#pragma once
// Stand-ins for what the framework asks of the layers above it (device profile, runtime set-up, advert
// state, game flow, analytics, audio manager, clearing camera, touch module). The framework cannot call
// upward, so the game fills these hooks at start-up (scenes/startup_seams.h); until then they hold the
// defaults of a 60 fps, four-core device with no game running, and in a product run each stand-in reports,
// once, that it was reached (the clearing camera, the audio listener and the clocks are the framework's own
// answers). Main thread only, except numCores, which is read once when a thread set is started.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace QORCore {

// Every narrow interface that a lower layer calls upward (these hooks, the tunnel's, the player's and
// the logics' neighbours, the objects' services) is installed by the program's start-up; until then its
// defaults answer, which is what tests want. In the program's own run a default that should have been
// replaced means a part is not wired: the default reports itself, once, by name.
class ProductRun {
public:
    // Called by the program's start-up (main) before anything runs; tests and tools never call it.
    static void Begin() { active_.store(true, std::memory_order_relaxed); }
    // Back to a plain run (the tests of this switch).
    static void End() { active_.store(false, std::memory_order_relaxed); }
    static bool Active() { return active_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<bool> active_{false};
};

// One default of a seam, named "Interface::Hook". Outside a product run Reached does nothing; in one,
// its first call writes one warning naming the hook and every later call costs a flag test. Any thread.
class SeamDefault {
public:
    explicit constexpr SeamDefault(const char* hook) : hook_(hook) {}
    void Reached() {
        if (ProductRun::Active() && !reported_.exchange(true, std::memory_order_relaxed)) report();
    }
    bool Reported() const { return reported_.load(std::memory_order_relaxed); }
    // The hooks whose defaults have reported so far, by name in alphabetical order.
    static std::vector<std::string> ReportedHooks();
    // "seams: defaults_reached=N name,name,..." (names as ReportedHooks gives them): the line a product
    // run ends with, so that a run shows which parts it found unwired.
    static std::string SummaryLine();
    // Forgets every report made so far, so each default reports again (the tests of this switch).
    static void ForgetAll();

private:
    void report();
    const char* hook_;
    std::atomic<bool> reported_{false};
};

// The hook's name as a template argument, so each default keeps its own SeamDefault without a line of
// set-up: DefaultReached<"TunnelNeighbours::DoUploadsNow">().
template <std::size_t N>
struct HookName {
    constexpr HookName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};
template <HookName Name>
SeamDefault& SeamDefaultOf() {
    static SeamDefault seam(Name.text);
    return seam;
}
template <HookName Name>
void DefaultReached() {
    SeamDefaultOf<Name>().Reached();
}
// The object template that the audio listener is made from: one object with the engine's audio listener.
inline constexpr const char* kAudioListenerTemplate = "Prefabs/AudioListener";
// Registers that template (the program does so at start-up).
void RegisterAudioListenerTemplate();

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
    static int numCores() {
        if (!numCoresSet_) DefaultReached<"GameHooks::numCores">();
        return numCores_;
    }
    static void SetNumCores(int cores) {
        numCores_ = cores < 2 ? 2 : (cores > 4 ? 4 : cores);
        numCoresSet_ = true;
    }

    // The frame rate last set (60 by default); FrameCountBySeconds counts with it.
    static inline std::function<int()> CurrentFPS = [] {
        DefaultReached<"GameHooks::CurrentFPS">();
        return 60;
    };
    // Upper bound of the game clock's delta: twice the frame time of the maximum frame rate.
    static inline double dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
    static inline std::function<float()> fFrameTimeForFPS = [] {
        DefaultReached<"GameHooks::fFrameTimeForFPS">();
        return 1.0f / 60.0f;
    };

    static inline std::function<bool()> IsGameInitialized = [] {
        DefaultReached<"GameHooks::IsGameInitialized">();
        return false;
    };
    static inline std::function<bool()> IsADsCurrentlyShowing = [] {
        DefaultReached<"GameHooks::IsADsCurrentlyShowing">();
        return false;
    };
    static inline std::function<bool()> IsGameLogicRunningOrStarting = [] {
        DefaultReached<"GameHooks::IsGameLogicRunningOrStarting">();
        return false;
    };
    static inline std::function<void()> OnReturnedToApp = [] {
        DefaultReached<"GameHooks::OnReturnedToApp">();
    };
    // Whether the audio manager exists (the common managers are loaded); the game's audio set-up
    // answers it from the audio manager.
    static inline std::function<bool()> AudioManagerExists = [] {
        DefaultReached<"GameHooks::AudioManagerExists">();
        return false;
    };

    // Called once while the framework object is built: compute the device profile, then make sure the
    // clearing camera and the audio listener exist (both are created from templates on first access).
    static inline std::function<void()> InitDeviceProfile = [] {
        DefaultReached<"GameHooks::InitDeviceProfile">();
    };
    // Until the game installs its own, these instantiate the templates "Prefabs/Common/GlobalClearCamera"
    // (placed at (0, -1000, 0)) and "Prefabs/AudioListener" once each; a template not registered yet
    // makes nothing and is logged once. The listener's object is kept across scene loads: without it
    // nothing would be heard after the first single load.
    static inline std::function<void()> EnsureClearCamera = &game_hooks_defaults::EnsureClearCamera;
    static inline std::function<void()> EnsureAudioListener = &game_hooks_defaults::EnsureAudioListener;
    // Called when the frame driver is disabled: new labels get no default font any more.
    static inline std::function<void()> ClearDefaultFont = &game_hooks_defaults::ClearDefaultFont;

    // The platform's native clock, in its own unit (here milliseconds) and in nanoseconds: the
    // monotonic clock on this platform (the framework's own answer, not a stand-in). The game's native
    // timer reads these too, so the game clock and the timer never disagree.
    static inline std::function<std::int64_t()> NativeClock = &game_hooks_defaults::MonotonicMilliseconds;
    static inline std::function<std::int64_t()> NativeClockNano = &game_hooks_defaults::MonotonicNanoseconds;

private:
    static inline int numCores_ = 4;
    static inline bool numCoresSet_ = false;
};

// The device profile's threading switches; only No is told apart.
enum class MultiThreadingMode { YesButNotInEditor = 0, No = 1, YesAlways = 2 };

}  // namespace QORCore
