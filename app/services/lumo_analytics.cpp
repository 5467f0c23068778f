/*
 * Turns two moments, game over and entering the upgrade shop, into an analytics event with the
 * default player's coins and play time. Both hooks go through SendPlayerValues, which gathers the
 * values and passes them to sendAnalytics.
 */
#include "app/services/lumo_analytics.h"

#include <exception>

#include "app/persistent/player_manager.h"
#include "core/tick.h"

namespace QORCore {

namespace {
void SendPlayerValues(const char* id) {
    auto* player = QORPersistent::PlayerManager::Default();
    // Without a default player there are no coins to read, so no event goes out.
    if (player == nullptr) return;
    LumoAnalytics::sendAnalytics(id, {{"coins", player->Coins()},
                                      {"timePlayed", static_cast<std::int32_t>(Tick::AppRunningSeconds())}});
}
}  // namespace

void LumoAnalytics::OnGameOver() { SendPlayerValues("gameOver"); }

void LumoAnalytics::OnEnterUpgradeShop() { SendPlayerValues("upgradeShop"); }

void LumoAnalytics::sendAnalytics(const std::string& /*id*/, const engine::AnalyticsValues& values) {
    try {
        engine::Analytics::CustomEvent("gameOver", values);
    } catch (const std::exception&) {
        // Analytics never stop the game.
    }
}

}  // namespace QORCore
