#pragma once
// GameManagerBehavior: the main scene's game-manager component. At start it builds the game manager on
// the scene's player craft, installs it as what the logics call, gives a first-run record its shields
// and starts the tunnel; then it runs one frame of play in every Last phase with the game and unpaused
// ticks. The level objects' calls (hits, pickups, the probe) go to the manager and the craft (the game
// manager's neighbours start and stop those services). `outer` (scene-set) are the screens, sound, level
// objects and adverts; without it they are the logics' neighbours installed when the scene starts, which
// are put back when the component goes. The
// player record is the scene-set one or else the player manager's default. Before the game is initialised
// it builds the manager but starts neither the tunnel nor the first-run gift. One per scene; main thread
// only.
#include <memory>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "game/game_manager.h"

namespace Helixor {

class GameManagerBehavior : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    ~GameManagerBehavior() override;

    FlowNeighbours* outer = nullptr;
    QORPersistent::PlayerDataPersistent::PlayerBase* defaultPlayer = nullptr;

    void Start() override;
    void OnLastUpdate() override;
    // Null until the scene has started (or when the scene holds no player craft).
    GameManager* manager() const { return _manager.get(); }

private:
    std::unique_ptr<GameManager> _manager;
    FlowNeighbours* _previous = nullptr;
};

}  // namespace Helixor
