#pragma once
// AttachedGame: marks the game instance the main scene places as the game starter's first child; a
// viewport's attached game is of this type. The player is not set at start-up.
#include "app/persistent/player_base.h"
#include "core/lumo_behavior.h"

namespace QORGame {

class AttachedGame : public QORCore::LumoBehavior {
public:
    QORPersistent::PlayerDataPersistent::PlayerBase* myPlayer = nullptr;
};

}  // namespace QORGame
