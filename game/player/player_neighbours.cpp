#include "game/player/player_neighbours.h"

#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "app/persistent/player_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "gui/hud/gui_game_hud.h"

namespace Helixor {

PlayerNeighbours& PlayerNeighbours::Get() {
    static PlayerNeighbours defaults;
    return _installed != nullptr ? *_installed : defaults;
}

void PlayerNeighbours::UpdateActionButtons() {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->UpdateActionButtons();
    else
        QORCore::DefaultReached<"PlayerNeighbours::UpdateActionButtons">();
}

void PlayerNeighbours::UpdateRushTimer(float lerp01) {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->UpdateRushTimer(lerp01);
    else
        QORCore::DefaultReached<"PlayerNeighbours::UpdateRushTimer">();
}

void PlayerNeighbours::UpdateShieldTimer(float lerp01) {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->UpdateShieldTimer(lerp01);
    else
        QORCore::DefaultReached<"PlayerNeighbours::UpdateShieldTimer">();
}

float PlayerNeighbours::ViewAspect() {
    int w = engine::Screen::width();
    int h = engine::Screen::height();
    // A window not yet sized counts as square, so the collision region stays finite.
    if (w <= 0 || h <= 0) return 1.0f;
    return static_cast<float>(w) / static_cast<float>(h);
}

QORPersistent::PlayerDataPersistent::Player_Helixor* PlayerNeighbours::GameRecord() {
    using QORPersistent::PlayerManager;
    QORPersistent::PlayerDataPersistent::PlayerBase* player = PlayerManager::Default();
    if (player == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Game,
            "Player craft: no default player loaded; steering is not flipped and no shield can start");
        return nullptr;
    }
    return &player->Games().Helixor();
}

}  // namespace Helixor
