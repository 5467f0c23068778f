#pragma once
// The player neighbours the screen tests install: the craft's game record is the Helixor record of one
// player, as in the game; the craft's HUD calls reach the in-play HUD as the program's neighbours make them;
// every other call keeps the neighbours' default.
#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "game/player/player_neighbours.h"
#include "scenes/play_neighbours.h"

namespace gui_test {

class RecordOfPlayer : public Helixor::PlayerNeighbours {
public:
    explicit RecordOfPlayer(QORPersistent::PlayerDataPersistent::PlayerBase& p) : player(p) {}
    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        return &player.Games().Helixor();
    }
    void UpdateActionButtons() override { program.UpdateActionButtons(); }
    void UpdateRushTimer(float lerp01) override { program.UpdateRushTimer(lerp01); }
    void UpdateShieldTimer(float lerp01) override { program.UpdateShieldTimer(lerp01); }
    helixor_scenes::PlayNeighbours program;
    QORPersistent::PlayerDataPersistent::PlayerBase& player;
};

}  // namespace gui_test
