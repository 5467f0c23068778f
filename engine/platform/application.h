#pragma once
// The app shell on SDL2: one window (or an offscreen one), the event pump, frame pacing, clocks, and
// the application's notices.
//
// Run(config, startup) initialises the platform, calls startup once (register scenes, load the first
// one), then runs World::RunFrame until a quit, Quit(), or the configured number of frames.
//
// The frame's input phase (FramePhase::Input) is the shell's: the events are pumped (each one reaches
// Input and DesktopTouchRing, then the raw listeners, then the shell's own handling), the touch list is
// built, and the input modules' steps run (input.h). Touches are never turned into mouse events nor
// the mouse into touches.
//
// Focus and pause: the application counts as paused while it lacks focus, is minimised or is in the
// background. Every change of that state reaches World::SendApplicationPause (and focus changes
// World::SendApplicationFocus). SIGINT, SIGTERM and SIGHUP during a run are quit events (a signal
// that was ignored when the run started stays ignored). Ending the run for any reason (quit event,
// Quit(), --frames) sends the pause notice with paused = true first, if the application was not
// paused already, so records saved on focus loss are saved before the process ends. Then the
// shutdown hooks run (the framework joins its parked worker threads there), the World is reset and
// the platform is closed.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/app_config.h"

union SDL_Event;

namespace engine {

enum class AppEvent {
    FocusLost,
    FocusGained,
    Minimized,
    Restored,
    EnteredBackground,
    EnteredForeground,
    Quit
};

class Application {
public:
    // Returns the process exit code: 0 after a normal end, 1 when the platform could not start, 2 when
    // the renderer refused the configuration (GraphicsHooks).
    static int Run(const AppConfig& config, const std::function<void()>& startup);
    // Ends the run after the current frame.
    static void Quit();

    static bool isRunning() { return running_; }
    static bool isHeadless() { return headless_; }
    static bool isFocused() { return focused_; }
    static bool isPaused() { return paused_; }
    static std::int64_t framesRun() { return framesRun_; }
    // Real time since start-up at the end of the last frame run.
    static double lastFrameRealtime() { return lastFrameRealtime_; }
    static const AppConfig& config() { return config_; }

    static int targetFrameRate() { return config_.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount() { return config_.vSyncCount; }
    static void SetVSyncCount(int count);
    // How many frames the GPU may lag behind the CPU: the renderer waits before each swap until no
    // more are left unfinished (GraphicsDevice::Present; at most its kMaxFramesInFlight, 0 finishes
    // each frame before it is shown). Default 2.
    static int maxQueuedFrames() { return maxQueuedFrames_; }
    static void SetMaxQueuedFrames(int count) { maxQueuedFrames_ = count < 0 ? 0 : count; }

    // The folder for save files: --data-dir, else $HELIXOR_DATA_DIR, else the system's per-user
    // folder for the game. Created when missing; no trailing slash.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string folder);
    // The read-only data shipped with the game (the resources' assets folder).
    static std::string streamingAssetsPath();
    static std::string workingDirectory();

    // Hooks run once at the end of a run, in the order added, before the World is reset.
    static int AddShutdownHook(std::function<void()> hook);
    static void RemoveShutdownHook(int id);

    // Delivers an application event as the event pump does for the matching platform event.
    static void Deliver(AppEvent event);
    // Puts a platform event into the shell's queue; the next frame's input phase delivers it
    // (tests simulate quitting, focus loss and minimising this way).
    static void PushEvent(AppEvent event);

    // Every platform event, before the shell handles it (input modules of the UI layer).
    using RawEventListener = std::function<void(const SDL_Event&)>;
    static int AddRawEventListener(RawEventListener listener);
    static void RemoveRawEventListener(int id);

    // The SDL window, for the renderer; null without video.
    static void* nativeWindow() { return window_; }

    // How the renderer takes part in a run (installed once at start-up, before Run). beforeWindow runs
    // after SDL's video start and before the window exists (context attributes such as the API and
    // the depth bits must be set then); windowReady runs once the window exists and may refuse the
    // start: Failed (the platform cannot draw; Run returns 1) or Refused (the command line asks for
    // what the device cannot draw, a window too large; Run returns 2, as for a bad option, and the
    // renderer's line is the run's only word on it); beforeClose runs after the World is reset,
    // before the window goes.
    enum class RendererStart { Started, Failed, Refused };
    struct GraphicsHooks {
        std::function<void()> beforeWindow;
        std::function<RendererStart()> windowReady;
        std::function<void()> beforeClose;
    };
    static void SetGraphicsHooks(GraphicsHooks hooks);

    // Hands the events waiting in SDL's queue to the input, the touch ring and the raw listeners. The
    // shell's input phase does it every frame; a driver that runs frames itself while a window (and so
    // SDL's queue, where scripted input goes) is up calls it in that phase's place.
    static void PumpEvents();

private:
    static void RunInputPhase();
    static void UpdatePaused();
    static void Shutdown();

    static inline AppConfig config_;
    static inline bool running_ = false;
    static inline bool quitRequested_ = false;
    static inline bool headless_ = false;
    static inline bool focused_ = true;
    static inline bool minimized_ = false;
    static inline bool background_ = false;
    static inline bool paused_ = false;
    static inline std::int64_t framesRun_ = 0;
    static inline int maxQueuedFrames_ = 2;
    static inline double lastFrameRealtime_ = 0.0;
    static inline void* window_ = nullptr;
    static inline GraphicsHooks graphics_;
};

}  // namespace engine
