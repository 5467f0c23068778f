/*
 * Runs one demo as a small state machine stepped from the World's Render hook. Until the craft
 * flies, each step taps the menu or times out; in flight it reads the figures, takes the pictures
 * that are due and steers; a set `_end` stops all further steps. The menu tap and the steering
 * share one scripted finger, and the hitch figures are fed only the time spent outside the
 * driver's own step.
 */
#include "tools/demo/demo_driver.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/tick.h"
#include "engine/math/vector2.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/render_assets.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "gui/panels/panel_manager.h"
#include "tools/demo/screen_taps.h"

namespace helixor_demo {

namespace {

constexpr int kFinger = 1;
constexpr const char* kRushButton = "Button_StartGame_Rush";
constexpr const char* kStagesButton = "Button_StartGame_Stages";

// While the handle is empty each call searches again, so callers must accept null until the object
// exists.
Helixor::GameManager* Manager() {
    // Found once, not searched for every frame: the driver's step is timed with the game's frame.
    static engine::Handle<Helixor::GameManagerBehavior> behavior;
    if (!behavior) behavior = engine::HandleOf(engine::FindObjectOfType<Helixor::GameManagerBehavior>());
    return behavior ? behavior->manager() : nullptr;
}

// Shares run from 0 to 1 of the current screen size: at 540 x 960, (0.25, 0.5) gives (135, 480).
engine::Vector2 ScreenPoint(float xShare, float yShare) {
    return {xShare * static_cast<float>(engine::Screen::width()),
            yShare * static_cast<float>(engine::Screen::height())};
}

}  // namespace

DemoDriver::DemoDriver(DemoSettings settings) : _settings(std::move(settings)) {}

engine::AppConfig DemoDriver::Config(std::int64_t seed, const std::string& dataFolder) {
    engine::AppConfig config;
    config.headless = true;
    config.fixedStep = 1.0 / 60.0;
    config.seed = seed;
    config.width = 540;
    config.height = 960;
    config.dataFolder = dataFolder;
    return config;
}

// The hook captures `this`, so the driver must outlive the frames the World runs.
void DemoDriver::Attach() {
    // After the renderer's own Render hook (added when the window came up): the frame is drawn.
    engine::World::Instance().AddFrameHook(engine::FramePhase::Render, [this] { Frame(); });
}

const char* DemoDriver::EndWord(End end) {
    switch (end) {
        case End::Time:
            return "time";
        case End::Died:
            return "died";
        case End::Goal:
            return "goal";
        // A run that never got an end reads as an error too, matching the program's exit code.
        case End::Error:
        case End::None:
            break;
    }
    return "error";
}

void DemoDriver::Frame() {
    const auto started = std::chrono::steady_clock::now();
    // The first frame has no earlier end to measure from, so it adds no sample.
    if (_ownWorkTimed)
        _hitch.Add(engine::Application::framesRun(),
                   std::chrono::duration<double, std::milli>(started - _ownWorkEnded).count());
    step();
    _ownWorkEnded = std::chrono::steady_clock::now();
    _ownWorkTimed = true;
}

void DemoDriver::step() {
    // Frames that still come after finish() do nothing, so a run ends only once.
    if (_end != End::None) return;
    const double tick = QORCore::Tick::fDeltaUnpausedTick();
    _elapsed += tick;
    // The tiny allowance absorbs rounding: 300 added steps of 1/60 s may fall just short of 5.0
    // and would put the picture a frame late.
    if (_elapsed + 1e-9 >= _nextShot) {
        screenshot();
        // Counted from the due time, not from `_elapsed`, so the schedule does not drift.
        _nextShot += _settings.shotEverySeconds;
    }
    Helixor::Player* craft = Helixor::Player::instance();
    const bool flying =
        craft != nullptr && craft->IsPlayerAliveAndActive() && Helixor::Logic::isGameLogicRunningNow();
    if (!_running) {
        if (flying) {
            _running = true;
            _hitch.RunStarted();
            // The success count at take-off is the baseline for telling a goal from a death.
            if (Helixor::GameManager* game = Manager())
                _successesBefore = game->appRater_gamesFinishedSuccessOnThisSession;
            return;
        }
        if (_elapsed >= _settings.startTimeoutSeconds) {
            finish(End::Error);
            return;
        }
        tapMenu();
        return;
    }
    // The figures are not read again here, so the summary keeps those of the last frame in flight.
    if (!flying) {
        Helixor::GameManager* game = Manager();
        // With a baseline of 2, a count of 3 means the goal and a count still at 2 a death;
        // without a manager it counts as a death.
        const bool goal =
            game != nullptr && game->appRater_gamesFinishedSuccessOnThisSession > _successesBefore;
        finish(goal ? End::Goal : End::Died);
        return;
    }
    // Kept before captureFigures() overwrites `_coins`, or the first rise could not be seen.
    const int coinsBefore = _coins;
    captureFigures();
    sampleLook();
    coinScreenshot();
    // Armed after this frame's countdown, so a rise in frame N gives the picture in frame N + 10.
    if (!_coinShotTaken && _framesToCoinShot < 0 && _coins > coinsBefore) _framesToCoinShot = 10;
    _runElapsed += QORCore::Tick::fDeltaGameTick();
    if (_runElapsed + 1e-9 >= _settings.runSeconds) {
        finish(End::Time);
        return;
    }
    steer();
}

void DemoDriver::tapMenu() {
    // The menu's rush button held for two frames, once the menu shows it.
    if (_tapped) {
        // The press leaves the count at 0, so the release comes on the second call after it.
        if (++_tapFrames == 2) ScreenTaps::Release(kFinger);
        if (_tapFrames > 30) _tapped = false;  // no run came of it: tap again
        return;
    }
    if (Helixor::Logic::CurrentName() != Helixor::Logic::LogicName_Mainmenu) return;
    // A failed press leaves `_tapped` false, and the next frame tries again.
    if (!ScreenTaps::Press(_settings.level == "stage" ? kStagesButton : kRushButton, kFinger)) return;
    _hitch.Tapped(engine::Application::framesRun());
    _tapped = true;
    _tapFrames = 0;
}

// Sends an event only when the pilot's side (-1, 0 or 1) changes. Going straight from one side to
// the other moves the held finger without lifting it.
void DemoDriver::steer() {
    const int side = _pilot.Steer();
    if (side == _fingerSide) return;
    const engine::Vector2 where = ScreenPoint(side < 0 ? 0.25f : 0.75f, 0.5f);
    // The finger lifts at the side it was holding, hence `_fingerSide` and not `side`.
    if (side == 0)
        engine::ScriptedInput::FingerUp(kFinger, ScreenPoint(_fingerSide < 0 ? 0.25f : 0.75f, 0.5f));
    else if (_fingerSide == 0)
        engine::ScriptedInput::FingerDown(kFinger, where);
    else
        engine::ScriptedInput::FingerMove(kFinger, where);
    _fingerSide = side;
}

void DemoDriver::captureFigures() {
    Helixor::GameManager* game = Manager();
    if (game == nullptr) return;
    _distance = std::max(0.0, game->hudMeter);
    _coins = game->SummedScores.coinsCollected;
    // Each set bit is one star: a mask of binary 101 gives 2.
    _stars = std::popcount(static_cast<unsigned>(game->SummedScores.starMask));
    _score = game->SummedScores.CalcFinalTotalScore();
}

// `_end` also picks the word in the summary line. The closing picture is written whether or not
// one was due.
void DemoDriver::finish(End end) {
    _end = end;
    if (_fingerSide != 0) engine::ScriptedInput::FingerUp(kFinger, ScreenPoint(0.5f, 0.5f));
    _fingerSide = 0;
    screenshot();
    engine::Application::Quit();
}

void DemoDriver::screenshot() {
    if (_settings.screenshotFolder.empty()) return;
    char name[64];
    // The fourth picture, at 15 s, becomes demo_003_0015.0s.png.
    std::snprintf(name, sizeof name, "demo_%03d_%06.1fs.png", _shotIndex++, _elapsed);
    engine::RenderAssets::WriteFramePng((std::filesystem::path(_settings.screenshotFolder) / name).string());
}

void DemoDriver::sampleLook() {
    using QORCore::Panels::PanelManager;
    // Returning early leaves `_nextLook` as it was, so an overdue sample is taken in the first
    // frame that shows the HUD at rest.
    if (_settings.screenshotFolder.empty() || _runElapsed + 1e-9 < _nextLook) return;
    if (!PanelManager::IsShowingPanel(PanelManager::common_GameHUD) || PanelManager::IsTransitioning())
        return;
    _look.AddScreen();
    // Counted from the sample actually taken: one due at 4.0 s but taken at 4.3 s puts the next at
    // 5.3 s with a 1 s interval.
    _nextLook = _runElapsed + _settings.lookEverySeconds;
}

void DemoDriver::coinScreenshot() {
    // -1 means idle and must not be counted down; the picture is due when the count reaches 0.
    if (_framesToCoinShot < 0 || --_framesToCoinShot > 0) return;
    _framesToCoinShot = -1;
    _coinShotTaken = true;
    if (_settings.screenshotFolder.empty()) return;
    char name[64];
    std::snprintf(name, sizeof name, "demo_first_coin_%06.1fs.png", _elapsed);
    engine::RenderAssets::WriteFramePng((std::filesystem::path(_settings.screenshotFolder) / name).string());
}

std::string DemoDriver::SummaryLine(std::int64_t frames, double wallSeconds) const {
    char line[512];
    // 1800 frames in 12 s give 150.0; a wall time of zero gives 0 instead of a division by zero.
    const double fps = wallSeconds > 0.0 ? static_cast<double>(frames) / wallSeconds : 0.0;
    std::snprintf(line, sizeof line,
                  "demo: frames=%lld seconds=%.3f fps=%.1f distance=%.1f coins=%d stars=%d score=%d end=%s "
                  "screenshots=%s",
                  static_cast<long long>(frames), wallSeconds, fps, _distance, _coins, _stars, _score,
                  EndWord(_end), _settings.screenshotFolder.c_str());
    return line;
}

}  // namespace helixor_demo
