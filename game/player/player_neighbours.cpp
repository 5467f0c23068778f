/*
 * Computes the view's aspect from the screen and looks up the default player's record, for
 * neighbours that do not override these two hooks.
 */
#include "game/player/player_neighbours.h"

#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "app/persistent/player_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"

namespace Helixor {

float PlayerNeighbours::ViewAspect() {
    int w = engine::Screen::width();
    int h = engine::Screen::height();
    // A window not yet sized counts as square, so the collision region stays finite.
    if (w <= 0 || h <= 0) return 1.0f;
    // Converted before dividing: 1920 by 1080 gives about 1.78, where integer division would give
    // 1.
    return static_cast<float>(w) / static_cast<float>(h);
}

QORPersistent::PlayerDataPersistent::Player_Helixor* PlayerNeighbours::GameRecord() {
    using QORPersistent::PlayerManager;
    QORPersistent::PlayerDataPersistent::PlayerBase* player = PlayerManager::Default();
    if (player == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Game,
            "Player craft: no default player loaded; steering is not flipped and no shield can start");
        // The craft takes null as unflipped steering and no stored shield.
        return nullptr;
    }
    return &player->Games().Helixor();
}

}  // namespace Helixor
