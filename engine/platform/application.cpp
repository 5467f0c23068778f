/*
 * Drives one run of the program from SDL's start to its close. Run resets the shared static state,
 * starts the clock, SDL, window and renderer in that order, calls the startup callback and then
 * runs World frames until a quit or the frame limit. In each frame the input phase pumps SDL's
 * queue, and Deliver turns platform events into focus, pause and quit state. Shutdown then takes
 * things down: pause notice, hooks, World, renderer, window, SDL. The state lives in statics
 * without locks, so all of this stays on the main thread.
 */
#include "engine/platform/application.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/math/random.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/platform/window_size.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Hook {
    int id;
    std::function<void()> callback;
};
struct RawListener {
    int id;
    Application::RawEventListener callback;
};

// A static inside the function is built on first use, so a hook can be added even while other
// files' globals are still being initialised.
std::vector<Hook>& ShutdownHooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
std::vector<RawListener>& RawListeners() {
    static std::vector<RawListener> listeners;
    return listeners;
}
// One counter serves both lists, so a hook and a listener never share an id.
int nextId = 1;

// The resolved data folder. Empty means not resolved yet: persistentDataPath fills it, and Run and
// SetPersistentDataPath empty it to force a new lookup.
std::string& DataPath() {
    static std::string path;
    return path;
}

FramePacer& Pacer() {
    static FramePacer pacer;
    return pacer;
}

// A non-empty SDL_VIDEODRIVER decides alone: "dummy" means no display even when DISPLAY is set,
// and "x11" means there is one even when it is not. A variable set to an empty string counts as
// unset.
bool DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && *driver != '\0')
        return std::string(driver) != "offscreen" && std::string(driver) != "dummy";
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Stops at one character, so "saves//" becomes "saves" but the root "/" stays "/".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// SDL turns SIGINT and SIGTERM into its quit event; a hang-up (the terminal or session closing)
// must end the run the same way, with its pause notice and saves, not kill the process. The
// handler only raises a flag, which the event pump turns into the quit.
volatile std::sig_atomic_t hangUpReceived = 0;
// The action to put back after the run; it holds something to restore only while hangUpHandled is
// true.
struct sigaction hangUpBefore {};
bool hangUpHandled = false;

// A signal can interrupt the program in the middle of an allocation or a log line, so nothing but
// this one flag may be touched here.
extern "C" void OnHangUp(int) { hangUpReceived = 1; }

// Installs the handler for the time of a run. A flag left over from an earlier run is cleared
// first, or it would end the new run in its first frame.
void HandleHangUp() {
    hangUpReceived = 0;
    struct sigaction current {};
    if (::sigaction(SIGHUP, nullptr, &current) != 0) return;
    // A hang-up that was ignored when the program started (nohup) stays ignored, as SDL leaves
    // an ignored SIGINT or SIGTERM alone.
    if (current.sa_handler != SIG_DFL) return;
    struct sigaction handler {};
    handler.sa_handler = &OnHangUp;
    sigemptyset(&handler.sa_mask);
    // SA_RESTART lets interrupted calls, such as a file read, carry on instead of failing with
    // EINTR.
    handler.sa_flags = SA_RESTART;
    hangUpHandled = ::sigaction(SIGHUP, &handler, &hangUpBefore) == 0;
}

// Does nothing when no handler was installed, so every way out of a run may call it.
void RestoreHangUp() {
    if (!hangUpHandled) return;
    ::sigaction(SIGHUP, &hangUpBefore, nullptr);
    hangUpHandled = false;
}

// Takes the real drawable size from SDL, which can differ from the size asked for. A size of zero
// leaves the last good values standing. Example: 1080 pixels across 540 points gives a mouse scale
// of 2.
void MeasureWindow(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    if (width > 0 && height > 0) Screen::SetSize(width, height);
    // Mouse events count window points; a high-density window has more pixels than points.
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    if (pointsWide > 0 && pointsHigh > 0 && width > 0 && height > 0) {
        Input::SetPixelsPerPoint(static_cast<float>(width) / static_cast<float>(pointsWide),
                                 static_cast<float>(height) / static_cast<float>(pointsHigh));
    }
}

}  // namespace

// ---- settings ------------------------------------------------------------------------------------

void Application::SetTargetFrameRate(int framesPerSecond) {
    // The pacer takes rate and vsync count together, so each setter passes both on. The change
    // goes into config_, the run's own copy, not into the caller's AppConfig.
    config_.targetFrameRate = framesPerSecond;
    Pacer().SetRate(config_.targetFrameRate, config_.vSyncCount);
}

void Application::SetVSyncCount(int count) {
    config_.vSyncCount = count < 0 ? 0 : count;
    Pacer().SetRate(config_.targetFrameRate, config_.vSyncCount);
}

// The first source that gives a non-empty folder wins, and the result is kept for later calls. The
// reference points at that kept string, which a new Run or SetPersistentDataPath empties, so copy
// it to hold on to the path.
const std::string& Application::persistentDataPath() {
    std::string& path = DataPath();
    if (!path.empty()) return path;
    if (!config_.dataFolder.empty()) {
        path = config_.dataFolder;
    } else if (const char* env = std::getenv("HELIXOR_DATA_DIR"); env != nullptr && *env != '\0') {
        path = env;
    } else if (char* pref = SDL_GetPrefPath("Helixor", "Helixor"); pref != nullptr) {
        // SDL allocates this string and leaves freeing it to the caller.
        path = pref;
        SDL_free(pref);
    } else {
        path = (std::filesystem::temp_directory_path() / "helixor").string();
        Log::Warning(LogChannel::Engine, "Application: the system gave no data folder; using " + path);
    }
    // SDL's folder ends in a separator; cutting it here lets callers append "/name" whichever
    // source was used.
    path = WithoutTrailingSlash(path);
    std::error_code error;
    // An existing folder is no error. A failure is only logged, and the caller still gets the
    // path, so later writes can fail.
    std::filesystem::create_directories(path, error);
    if (error)
        Log::Error(LogChannel::Engine,
                   "Application: cannot create the data folder " + path + ": " + error.message());
    return path;
}

// Takes effect at the next persistentDataPath call. An empty folder hands the choice back to the
// environment variable and the system.
void Application::SetPersistentDataPath(std::string folder) {
    DataPath().clear();
    config_.dataFolder = std::move(folder);
}

std::string Application::streamingAssetsPath() { return Resources::assetsFolder(); }

// With the error argument a failure gives an empty string instead of an exception.
std::string Application::workingDirectory() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

int Application::AddShutdownHook(std::function<void()> hook) {
    ShutdownHooks().push_back({nextId, std::move(hook)});
    return nextId++;
}

// An unknown id removes nothing. A hook removed while Shutdown is running its hooks still runs,
// because Shutdown walks a copy.
void Application::RemoveShutdownHook(int id) {
    std::erase_if(ShutdownHooks(), [id](const Hook& hook) { return hook.id == id; });
}

int Application::AddRawEventListener(RawEventListener listener) {
    RawListeners().push_back({nextId, std::move(listener)});
    return nextId++;
}

void Application::RemoveRawEventListener(int id) {
    std::erase_if(RawListeners(), [id](const RawListener& listener) { return listener.id == id; });
}

// ---- events --------------------------------------------------------------------------------------

void Application::UpdatePaused() {
    // Three independent reasons to pause; the pause ends only when none is left. Losing focus and
    // then being minimised sends one notice, and restoring the window alone sends none until focus
    // is back too.
    const bool paused = !focused_ || minimized_ || background_;
    if (paused == paused_) return;
    // Stored before the notice goes out, so isPaused() already gives the new answer to whoever
    // receives it, and a nested Deliver compares against the new state.
    paused_ = paused;
    World::Instance().SendApplicationPause(paused);
}

void Application::Deliver(AppEvent event) {
    World& world = World::Instance();
    switch (event) {
        case AppEvent::FocusLost:
            // A repeated focus event sends nothing. When focus does change, the focus notice goes
            // out before the pause notice, which follows from UpdatePaused at the end.
            if (focused_) {
                focused_ = false;
                world.SendApplicationFocus(false);
            }
            break;
        case AppEvent::FocusGained:
            if (!focused_) {
                focused_ = true;
                world.SendApplicationFocus(true);
            }
            break;
        case AppEvent::Minimized:
            minimized_ = true;
            break;
        case AppEvent::Restored:
            minimized_ = false;
            break;
        case AppEvent::EnteredBackground:
            background_ = true;
            break;
        case AppEvent::EnteredForeground:
            background_ = false;
            break;
        case AppEvent::Quit:
            // Quitting sends no pause here: the current frame finishes first, and Shutdown sends
            // the notice.
            quitRequested_ = true;
            break;
    }
    UpdatePaused();
}

void Application::PushEvent(AppEvent event) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        // No platform queue: deliver at once, as the pump would.
        Deliver(event);
        return;
    }
    SDL_Event sdl{};
    switch (event) {
        case AppEvent::Quit:
            sdl.type = SDL_QUIT;
            break;
        case AppEvent::EnteredBackground:
            sdl.type = SDL_APP_DIDENTERBACKGROUND;
            break;
        case AppEvent::EnteredForeground:
            sdl.type = SDL_APP_DIDENTERFOREGROUND;
            break;
        case AppEvent::FocusLost:
        case AppEvent::FocusGained:
        case AppEvent::Minimized:
        case AppEvent::Restored:
            sdl.type = SDL_WINDOWEVENT;
            // Window id 0 stands for no window; the pump does not look at the id, so the event is
            // still handled.
            sdl.window.windowID = window_ != nullptr ? SDL_GetWindowID(static_cast<SDL_Window*>(window_)) : 0;
            sdl.window.event = event == AppEvent::FocusLost     ? SDL_WINDOWEVENT_FOCUS_LOST
                               : event == AppEvent::FocusGained ? SDL_WINDOWEVENT_FOCUS_GAINED
                               : event == AppEvent::Minimized   ? SDL_WINDOWEVENT_MINIMIZED
                                                                : SDL_WINDOWEVENT_RESTORED;
            break;
    }
    // A negative result is an error, such as a full queue, and the event is then delivered at
    // once. Zero means an event filter dropped it, and it stays dropped.
    if (SDL_PushEvent(&sdl) < 0) {
        Log::Warning(LogChannel::Engine,
                     std::string("Application: cannot queue an event: ") + SDL_GetError());
        Deliver(event);
    }
}

// The order matters: the pump must sit between BeginFrame and EndFrame so that the touch list
// holds this frame's events, and the ring's Step comes after it so that a key pressed in this
// frame can act in the same frame.
void Application::RunInputPhase() {
    Input::BeginFrame();
    PumpEvents();
    Input::EndFrame();
    DesktopTouchRing::Step();
    Input::RunModuleSteps();
}

void Application::PumpEvents() {
    // Checked before SDL's queue, so a hang-up ends the run even when no event is waiting. The
    // flag is lowered before delivery.
    if (hangUpReceived != 0) {
        hangUpReceived = 0;
        Deliver(AppEvent::Quit);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Input::HandleEvent(event);
        DesktopTouchRing::HandleEvent(event);
        for (std::size_t i = 0; i < RawListeners().size(); ++i) {
            if (RawListeners()[i].callback) RawListeners()[i].callback(event);
        }
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                Deliver(AppEvent::Quit);
                break;
            // Both notices of one switch to the background land here; the second finds the state
            // already set and changes nothing.
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                Deliver(AppEvent::EnteredBackground);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Deliver(AppEvent::EnteredForeground);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Deliver(AppEvent::FocusLost);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Deliver(AppEvent::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Deliver(AppEvent::Minimized);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    // A minimised window can come back straight to maximised, so this ends the
                    // minimised state as well.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        Deliver(AppEvent::Restored);
                        break;
                    // SDL sends this for every size change, whether made by the user or by the
                    // program.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (window_ != nullptr) MeasureWindow(static_cast<SDL_Window*>(window_));
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

// A call made before Run has no effect, since Run clears the flag at its start.
void Application::Quit() { quitRequested_ = true; }

void Application::SetGraphicsHooks(GraphicsHooks hooks) { graphics_ = std::move(hooks); }

// ---- run -----------------------------------------------------------------------------------------

int Application::Run(const AppConfig& config, const std::function<void()>& startup) {
    // Everything the last run left in the statics is set anew, so a process can call Run more than
    // once.
    config_ = config;
    DataPath().clear();
    running_ = true;
    quitRequested_ = false;
    focused_ = true;
    minimized_ = false;
    background_ = false;
    paused_ = false;
    framesRun_ = 0;
    lastFrameRealtime_ = 0.0;

    SystemInfo::Initialize(config.device);
    if (!config.assetsFolder.empty()) Resources::SetAssetsFolder(config.assetsFolder);
    // The seed keeps its low 32 bits: 4294967297 seeds like 1.
    if (config.seed) Random::InitState(static_cast<int>(*config.seed));
    // Manual clock first: the reset then starts it at exactly zero.
    Time::UseManualClock(config.fixedStep.has_value());
    Time::Reset();
    Pacer().SetRate(config.targetFrameRate, config.vSyncCount);

    headless_ = config.headless || !DisplayAvailable();
    if (headless_) {
        if (!config.headless)
            Log::Info(LogChannel::Engine, "Application: no display found; running headless");
        // Hints must be set before SDL_Init, which picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // Touches are touches and the mouse is the mouse: no events made from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    bool video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video) {
        Log::Warning(LogChannel::Engine,
                     std::string("Application: no video (") + SDL_GetError() + "); running without a window");
        // Events alone are enough to go on: the queue still carries quits and pushed events. If
        // even that fails, nothing has been set up yet that needs undoing.
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            Log::Error(LogChannel::Engine, std::string("Application: SDL cannot start: ") + SDL_GetError());
            running_ = false;
            return 1;
        }
    }
    // From here on every way out must call RestoreHangUp.
    HandleHangUp();
    SDL_Rect usable{};
    // Stays 0 when headless or when no display could be measured, so a headless run's size does
    // not depend on the machine's screen.
    const int displayHeight =
        video && !headless_ && SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : 0;
    const WindowSize size = WindowSizes::Choose(config.width, config.height, displayHeight);
    // Gives Screen a size even if no window comes up; MeasureWindow replaces it with the real one
    // otherwise.
    Screen::SetSize(size.width, size.height);
    if (video && graphics_.beforeWindow) graphics_.beforeWindow();
    if (video) {
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        SDL_Window* window = SDL_CreateWindow("Helixor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.width, size.height, flags);
        // Not fatal here: window_ stays null, and the renderer's windowReady hook decides whether
        // the run can go on.
        if (window == nullptr) {
            Log::Warning(LogChannel::Engine,
                         std::string("Application: no window (") + SDL_GetError() + "); running without one");
        } else {
            window_ = window;
            MeasureWindow(window);
            if (!headless_)
                Log::Info(LogChannel::Engine, "Application: a window of " + std::to_string(Screen::width()) +
                                                  " x " + std::to_string(Screen::height()) + " pixels");
        }
        float dpi = 0.0f;
        const bool reported = SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0;
        Screen::SetDpi(dpi, reported);
    } else {
        Screen::SetDpi(0.0f, false);
    }
    // Without a renderer installed the run simply goes on.
    const RendererStart renderer = graphics_.windowReady ? graphics_.windowReady() : RendererStart::Started;
    if (renderer != RendererStart::Started) {
        const bool refused = renderer == RendererStart::Refused;
        if (!refused)
            Log::Error(LogChannel::Engine, "Application: the renderer could not start; ending the run");
        // Shutdown is not used on this path: startup has not run, so there is no game to pause or
        // reset. The window still has to go before SDL_Quit.
        if (window_ != nullptr) {
            SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
            window_ = nullptr;
        }
        SDL_Quit();
        RestoreHangUp();
        running_ = false;
        return refused ? 2 : 1;
    }

    Input::Reset();
    DesktopTouchRing::Reset();
    World& world = World::Instance();
    // Belongs to this run only and is removed after the loop; left in place, a second Run would
    // pump twice in each frame.
    const int inputHook = world.AddFrameHook(FramePhase::Input, [] { RunInputPhase(); });
    if (startup) startup();

    using Clock = std::chrono::steady_clock;
    // Read after startup, so loading time does not end up in the first frame's delta.
    auto lastFrame = Clock::now();
    Pacer().Restart();
    // A quit requested during startup ends the run before its first frame.
    while (!quitRequested_) {
        double delta = 0.0;
        if (config.fixedStep) {
            delta = *config.fixedStep;
        } else {
            const auto now = Clock::now();
            // Measured from frame start to frame start, so it includes the pacer's wait.
            delta = std::chrono::duration<double>(now - lastFrame).count();
            lastFrame = now;
        }
        world.RunFrame(delta);
        ++framesRun_;
        lastFrameRealtime_ = Time::realtimeSinceStartupAsDouble();
        // Tested before pacing, so the last frame is not followed by a wait. With --frames 1 the
        // count reaches 1 after the first frame and the loop ends.
        if (config.frames && framesRun_ >= *config.frames) break;
        // Headless fixed-step runs go as fast as they can (their time comes from the step); a window
        // is paced either way, so what it shows moves at its real speed.
        if (!config.fixedStep || !headless_) Pacer().WaitForNextFrame();
    }
    world.RemoveFrameHook(inputHook);
    Shutdown();
    return 0;
}

void Application::Shutdown() {
    // Whatever ended the run, the game hears it as a pause first.
    if (!paused_) {
        paused_ = true;
        World::Instance().SendApplicationPause(true);
    }
    // A copy, so a hook may add or remove hooks without disturbing the walk; one added now does
    // not run in this shutdown.
    const std::vector<Hook> hooks = ShutdownHooks();
    for (const Hook& hook : hooks) {
        if (hook.callback) hook.callback();
    }
    // The World goes while renderer and window are still up, so whatever its objects hold from
    // them can be released.
    World::Instance().Reset();
    World::Instance().scheduler().Shutdown();
    if (graphics_.beforeClose) graphics_.beforeClose();
    Screen::SetSleepTimeout(Screen::kSystemSetting);
    if (window_ != nullptr) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
        window_ = nullptr;
    }
    SDL_Quit();
    // Only now: a hang-up during the shutdown saves must not kill the process halfway.
    RestoreHangUp();
    // Code that runs after this reads real time again.
    Time::UseManualClock(false);
    running_ = false;
}

}  // namespace engine
