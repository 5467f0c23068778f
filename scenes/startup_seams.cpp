#include "scenes/startup_seams.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/services/services_setup.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "core/game_hooks.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "game/logic/logic.h"
#include "helpers/app_services.h"

namespace QORGame {

using QORCore::DeviceInfo;
using QORCore::GameHooks;
using QORPersistent::GameRuntimeSetup;

namespace {
// What the hooks held before Install, for Uninstall.
struct Defaults {
    decltype(GameHooks::CurrentFPS) currentFPS;
    decltype(GameHooks::fFrameTimeForFPS) frameTime;
    double maxDelta = 0.0;
    decltype(GameHooks::IsGameInitialized) gameInitialized;
    decltype(GameHooks::IsGameLogicRunningOrStarting) logicRunning;
    decltype(GameHooks::InitDeviceProfile) deviceProfile;
    decltype(GameHooks::EnsureClearCamera) clearCamera;
    decltype(GameHooks::ClearDefaultFont) clearFont;
    bool saved = false;
};
Defaults& defaults() {
    static Defaults d;
    return d;
}
}  // namespace

void StartupSeams::Install() {
    Defaults& d = defaults();
    if (!d.saved) {
        d.currentFPS = GameHooks::CurrentFPS;
        d.frameTime = GameHooks::fFrameTimeForFPS;
        d.maxDelta = GameHooks::dMaxDeltaTimePerFrame;
        d.gameInitialized = GameHooks::IsGameInitialized;
        d.logicRunning = GameHooks::IsGameLogicRunningOrStarting;
        d.deviceProfile = GameHooks::InitDeviceProfile;
        d.clearCamera = GameHooks::EnsureClearCamera;
        d.clearFont = GameHooks::ClearDefaultFont;
        d.saved = true;
    }
    GameHooks::CurrentFPS = [] { return DeviceInfo::CurrentFPS(); };
    GameHooks::fFrameTimeForFPS = [] { return DeviceInfo::fFrameTimeForFPS; };
    GameHooks::dMaxDeltaTimePerFrame = DeviceInfo::dMaxDeltaTimePerFrame;
    GameHooks::IsGameInitialized = [] { return GameRuntimeSetup::IsGameInitialized(); };
    GameHooks::IsGameLogicRunningOrStarting = &Helixor::Logic::isGameLogicRunningOrNext;
    GameHooks::InitDeviceProfile = &DeviceInfo::InitInfoFromExecutionOrderInit;
    GameHooks::EnsureClearCamera = [] { GameRuntimeSetup::clearCamera(); };
    GameHooks::ClearDefaultFont = &GameRuntimeSetup::DropDefaultFont;

    QORHelpers::AppServices::SetGameInitializedHook([] { return GameRuntimeSetup::IsGameInitialized(); });
    QORHelpers::AppServices::SetLanguageHook(
        [] { return QORPersistent::ConfigPersistent::saved().language(); });
    QORHelpers::AppServices::SetTextResourceHook(
        [](std::string_view path) { return QORCore::QORIO::FileIO::ReadText_Resources(std::string(path)); });
    // The desktop's arrow keys press only where the UI's topmost target is the steering area.
    engine::DesktopTouchRing::SetTopmostLayerQuery(
        [](float x, float y) { return engine::TopmostRaycastTargetLayerAt(engine::Vector2(x, y)); });
    // The local games service and advert: the game clock asks about adverts from the first frame on.
    QORCore::ServicesSetup::Install();
}

void StartupSeams::Uninstall() {
    Defaults& d = defaults();
    if (!d.saved) return;
    GameHooks::CurrentFPS = d.currentFPS;
    GameHooks::fFrameTimeForFPS = d.frameTime;
    GameHooks::dMaxDeltaTimePerFrame = d.maxDelta;
    GameHooks::IsGameInitialized = d.gameInitialized;
    GameHooks::IsGameLogicRunningOrStarting = d.logicRunning;
    GameHooks::InitDeviceProfile = d.deviceProfile;
    GameHooks::EnsureClearCamera = d.clearCamera;
    GameHooks::ClearDefaultFont = d.clearFont;
    QORHelpers::AppServices::SetGameInitializedHook(nullptr);
    QORHelpers::AppServices::SetLanguageHook(nullptr);
    QORHelpers::AppServices::SetTextResourceHook(nullptr);
    engine::DesktopTouchRing::SetTopmostLayerQuery(nullptr);
    QORCore::ServicesSetup::Uninstall();
}

}  // namespace QORGame
