#pragma once
// The player neighbours the screen tests install: the craft's game record is the Helixor record of one
// player, as in the game; every other call keeps the neighbours' default.
#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "game/player/player_neighbours.h"

namespace gui_test {

class RecordOfPlayer : public Helixor::PlayerNeighbours {
public:
    explicit RecordOfPlayer(QORPersistent::PlayerDataPersistent::PlayerBase& p) : player(p) {}
    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        return &player.Games().Helixor();
    }
    QORPersistent::PlayerDataPersistent::PlayerBase& player;
};

}  // namespace gui_test
