#include "game/game_manager_behavior.h"

#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "core/tick.h"
#include "engine/scene/log.h"
#include "game/camera_controller.h"
#include "game/game_manager_neighbours.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"

namespace Helixor {

GameManagerBehavior::~GameManagerBehavior() {
    if (_manager == nullptr) return;
    GameManagerNeighbours::Get().StopObjectServices(*_manager);
    if (&FlowNeighbours::Get() == _manager.get()) FlowNeighbours::Install(_previous);
}

void GameManagerBehavior::Start() {
    if (_manager != nullptr) return;
    Player* craft = Player::instance();
    if (craft == nullptr) {
        engine::Log::Error(engine::LogChannel::Game,
                           "GameManager: the scene holds no player craft; play does not start");
        return;
    }
    // The neighbours in place now, past a manager of another scene still running (which forwards to them).
    _previous = &FlowNeighbours::Get();
    if (auto* running = dynamic_cast<GameManager*>(_previous)) _previous = running->outer();
    _manager = std::make_unique<GameManager>(*craft, outer != nullptr ? outer : _previous);
    // The title starter has loaded the players by now (it starts first in the main scene).
    if (defaultPlayer == nullptr) defaultPlayer = QORPersistent::PlayerManager::Default();
    _manager->defaultPlayer = defaultPlayer;
    FlowNeighbours::Install(_manager.get());
    GameManagerNeighbours::Get().StartObjectServices(*_manager, *craft);
    // The rig (with its overlays under the view camera) was built by the game's starter before this start.
    if (CameraController* rig = CameraController::instance())
        _manager->BindScreenEffects(rig->viewCamTransform);
    Logic::InstallIntoTunnel();
    if (!QORPersistent::GameRuntimeSetup::IsGameInitialized()) return;
    _manager->StartUp();
    if (TunnelManager* tunnel = TunnelManager::instance()) tunnel->Init();
}

void GameManagerBehavior::OnLastUpdate() {
    if (_manager != nullptr)
        _manager->OnLastUpdate(QORCore::Tick::fDeltaGameTick(), QORCore::Tick::fDeltaUnpausedTick());
}

}  // namespace Helixor
