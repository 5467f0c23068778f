#pragma once
// The craft's neighbours the tests install around a real game manager: the craft's HUD calls reach the
// in-play HUD (when one shows) as the program's neighbours make them, and, given a player, the craft's game
// record is that player's Helixor record, as in the game. Every other call keeps the neighbours' default
// (camera, sky and crosshair need the main scene).
#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "game/player/player_neighbours.h"
#include "scenes/play_neighbours.h"

namespace flow_parts {

class HudCraftNeighbours : public Helixor::PlayerNeighbours {
public:
    HudCraftNeighbours() = default;
    explicit HudCraftNeighbours(QORPersistent::PlayerDataPersistent::PlayerBase& player) : player_(&player) {}

    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        return player_ != nullptr ? &player_->Games().Helixor() : PlayerNeighbours::GameRecord();
    }
    void UpdateActionButtons() override { program.UpdateActionButtons(); }
    void UpdateRushTimer(float lerp01) override { program.UpdateRushTimer(lerp01); }
    void UpdateShieldTimer(float lerp01) override { program.UpdateShieldTimer(lerp01); }

    helixor_scenes::PlayNeighbours program;

private:
    QORPersistent::PlayerDataPersistent::PlayerBase* player_ = nullptr;
};

}  // namespace flow_parts
