#include "scenes/startup_seams.h"

#include <optional>

#include "app/services/ads_manager.h"
#include "app/services/lumo_analytics.h"
#include "app/services/services_setup.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "audio/audio_manager.h"
#include "core/game_hooks.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "game/logic/logic.h"
#include "input/lumo_touch_module.h"
#include "scenes/name_lists.h"

namespace QORGame {

using QORCore::DeviceInfo;
using QORCore::GameNeighbours;
using QORPersistent::GameRuntimeSetup;

namespace {
// The program's answers to what the framework asks of the layers above it.
class ProgramGameNeighbours final : public QORCore::GameNeighbours {
public:
    int CurrentFPS() override { return DeviceInfo::CurrentFPS(); }
    float fFrameTimeForFPS() override { return DeviceInfo::fFrameTimeForFPS; }
    bool IsGameInitialized() override { return GameRuntimeSetup::IsGameInitialized(); }
    bool IsADsCurrentlyShowing() override { return QORCore::QORAds::ADsManager::IsADsCurrentlyShowing(); }
    bool IsGameLogicRunningOrStarting() override { return Helixor::Logic::isGameLogicRunningOrNext(); }
    void OnReturnedToApp() override { QORCore::LumoAnalytics::OnReturnedToApp(); }
    bool AudioManagerExists() override { return QORAudio::AudioManager::instance() != nullptr; }
    void InitDeviceProfile() override { DeviceInfo::InitInfoFromExecutionOrderInit(); }
    // The game's touch module in the event system: the screens' buttons and the HUD's steering area.
    void AddEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels) override {
        QORCore::QORInput::LumoTouchModule::AddEventSystemIfMissing(frameworkObject, dragThresholdPixels);
    }
    void EnsureClearCamera() override { GameRuntimeSetup::clearCamera(); }
    void ClearDefaultFont() override { GameRuntimeSetup::DropDefaultFont(); }
};

ProgramGameNeighbours& neighbours() {
    static ProgramGameNeighbours instance;
    return instance;
}

// The frame-time bound before Install, for Uninstall.
std::optional<double> savedMaxDelta;
}  // namespace

void StartupSeams::Install() {
    if (!savedMaxDelta) savedMaxDelta = GameNeighbours::dMaxDeltaTimePerFrame;
    GameNeighbours::Install(&neighbours());
    GameNeighbours::dMaxDeltaTimePerFrame = DeviceInfo::dMaxDeltaTimePerFrame;

    helixor_scenes::NameLists::Install();
    // The desktop's arrow keys press only where the UI's topmost target is the steering area.
    engine::DesktopTouchRing::SetTopmostLayerQuery(
        [](float x, float y) { return engine::TopmostRaycastTargetLayerAt(engine::Vector2(x, y)); });
    // The local games service and advert: the game clock asks about adverts from the first frame on.
    QORCore::ServicesSetup::Install();
}

void StartupSeams::Uninstall() {
    if (!savedMaxDelta) return;
    GameNeighbours::Install(nullptr);
    GameNeighbours::dMaxDeltaTimePerFrame = *savedMaxDelta;
    helixor_scenes::NameLists::Uninstall();
    engine::DesktopTouchRing::SetTopmostLayerQuery(nullptr);
    QORCore::ServicesSetup::Uninstall();
}

}  // namespace QORGame
