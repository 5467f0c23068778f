#pragma once
// The seams' machinery (ProductRun, SeamDefault, DefaultReached) and GameNeighbours, what the framework
// asks of the layers above it; the program's answers are installed at start-up (scenes/startup_seams.h),
// and the framework's own answers (clearing camera, audio listener, default font, platform clock).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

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

// The framework's own answers (core/game_hooks.cpp): not stand-ins, so they never report.
namespace game_hooks_defaults {
// Instantiate the templates "Prefabs/Common/GlobalClearCamera" (placed at (0, -1000, 0)) and
// "Prefabs/AudioListener" once each; a template not registered yet makes nothing and is logged once.
// The listener's object is kept across scene loads: without it nothing would be heard after the first
// single load.
void EnsureClearCamera();
void EnsureAudioListener();
// New labels get no default font any more.
void ClearDefaultFont();
// When no UI event system is current and none is found in the loaded scenes: the engine's event system
// on the object, with that drag threshold in pixels, and the engine's touch module with forced
// activation after it.
void AddEngineEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels);
// The platform's native clock, in its own unit (here milliseconds) and in nanoseconds: the monotonic
// clock on this platform. The game clock and the game's native timer both read these, so they never
// disagree.
std::int64_t MonotonicMilliseconds();
std::int64_t MonotonicNanoseconds();
}  // namespace game_hooks_defaults

// The platform clock the game clock and the native timer read: the framework's own answer, not a seam;
// tests put in a clock of their own (an empty one reads as no clock) and put these back.
class SystemClock {
public:
    static inline std::function<std::int64_t()> NativeClock = &game_hooks_defaults::MonotonicMilliseconds;
    static inline std::function<std::int64_t()> NativeClockNano = &game_hooks_defaults::MonotonicNanoseconds;
};

// GameNeighbours: what the framework asks of the layers above it (the frame rate and frame time, the
// "game is initialised" gate, whether an advert shows or a run is going or starting, the return-to-app
// notice, whether the audio manager exists, the device profile, the UI event system, the clearing
// camera and the end of the default font). The program installs one object at start-up (Install);
// until then each hook reaches a default that does nothing, answers a 60 fps device with no game
// running, and only reports once that it was reached (tests install their own). The event system's
// default is the framework's own answer instead: the engine's touch module. Main thread only.
class GameNeighbours {
public:
    virtual ~GameNeighbours() = default;

    // The frame rate last set; FrameCountBySeconds counts with it.
    virtual int CurrentFPS() {
        DefaultReached<"GameNeighbours::CurrentFPS">();
        return 60;
    }
    virtual float fFrameTimeForFPS() {
        DefaultReached<"GameNeighbours::fFrameTimeForFPS">();
        return 1.0f / 60.0f;
    }
    virtual bool IsGameInitialized() {
        DefaultReached<"GameNeighbours::IsGameInitialized">();
        return false;
    }
    virtual bool IsADsCurrentlyShowing() {
        DefaultReached<"GameNeighbours::IsADsCurrentlyShowing">();
        return false;
    }
    virtual bool IsGameLogicRunningOrStarting() {
        DefaultReached<"GameNeighbours::IsGameLogicRunningOrStarting">();
        return false;
    }
    virtual void OnReturnedToApp() { DefaultReached<"GameNeighbours::OnReturnedToApp">(); }
    // Whether the audio manager exists (the common managers are loaded).
    virtual bool AudioManagerExists() {
        DefaultReached<"GameNeighbours::AudioManagerExists">();
        return false;
    }
    // Called once while the framework object is built, before the clearing camera and the audio
    // listener are made: compute the device profile.
    virtual void InitDeviceProfile() { DefaultReached<"GameNeighbours::InitDeviceProfile">(); }
    // Called once while the framework object is built, after the device profile: a UI event system and
    // its touch module, when none exists yet (game_hooks_defaults::AddEngineEventSystemIfMissing, which
    // this default calls; the program adds its own touch module).
    virtual void AddEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels);
    // The clearing camera exists after this (the framework's own is game_hooks_defaults::EnsureClearCamera).
    virtual void EnsureClearCamera() { DefaultReached<"GameNeighbours::EnsureClearCamera">(); }
    // Called when the frame driver is disabled: the game's default font is dropped (the framework's own
    // is game_hooks_defaults::ClearDefaultFont).
    virtual void ClearDefaultFont() { DefaultReached<"GameNeighbours::ClearDefaultFont">(); }

    static GameNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(GameNeighbours* neighbours) { installed_ = neighbours; }

    // Processor cores by which the task queue, fork-join helpers and dispatchers size their thread
    // sets; stored clamped to 2..4 (4 until the device profile sets it). Threads already started keep
    // their count until shut down. Read once when a thread set is started, from any thread.
    static int numCores() {
        if (!numCoresSet_) DefaultReached<"GameNeighbours::numCores">();
        return numCores_;
    }
    static void SetNumCores(int cores) {
        numCores_ = cores < 2 ? 2 : (cores > 4 ? 4 : cores);
        numCoresSet_ = true;
    }
    // Upper bound of the game clock's delta: twice the frame time of the maximum frame rate.
    static inline double dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);

private:
    static GameNeighbours& defaults() {
        static GameNeighbours none;
        return none;
    }
    static inline GameNeighbours* installed_ = nullptr;
    static inline int numCores_ = 4;
    static inline bool numCoresSet_ = false;
};

// The device profile's threading switches; only No is told apart.
enum class MultiThreadingMode { YesButNotInEditor = 0, No = 1, YesAlways = 2 };

}  // namespace QORCore
