/*
 * Sells shields for coins from a fixed table and keeps the tiles in step with the player's
 * balance. Showing the screen subscribes to the coin change signal and repaints the tiles; a
 * purchase lowers the balance, which leads back through the signal into updateFillersInfo before
 * the shields are added. Hiding or destroying the screen ends the subscription. The tile, its
 * offer and the button's type share one index.
 */
#include "gui/screens/gui_shop_coins.h"

#include <string>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/coin_trade_filler.h"

namespace Helixor {

using QORPersistent::PlayerDataPersistent::PlayerBase;

GUI_ShopCoins* GUI_ShopCoins::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_ShopCoins>();
    return _instance;
}

bool GUI_ShopCoins::HasEnoughCoins2BuyAnything() {
    const PlayerBase* player = QORPersistent::PlayerManager::Default();
    // Entry 0 stands for the cheapest offer, so the table must keep its lowest price first: 100
    // coins give true, 99 give false.
    return player != nullptr && player->Coins() >= coinTrades[0].coins;
}

void GUI_ShopCoins::Awake() {
    _instance = this;
    if (fillers.size() < coinTrades.size())
        engine::Log::Warning(engine::LogChannel::Ui,
                             "GUI_ShopCoins: " + std::to_string(fillers.size()) + " tiles for " +
                                 std::to_string(coinTrades.size()) +
                                 " offers; the offers without a tile cannot be bought");
}

void GUI_ShopCoins::OnDestroy() {
    // The listener captures this, so it has to go before the screen does; a later coin change
    // would otherwise call into a destroyed object.
    stopListening();
    GUI_Base::OnDestroy();
    // A newer screen may have put itself here in its Awake; only the screen's own entry is
    // cleared.
    if (_instance == this) _instance = nullptr;
}

void GUI_ShopCoins::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    // A second showing without a hide in between must not subscribe again: the first token would
    // be overwritten and its listener could no longer be removed.
    if (coinListener_ == 0)
        coinListener_ =
            QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Add([this] { onCoinsChanged(); });
    updateFillersInfo(true);
}

void GUI_ShopCoins::HidePanel() {
    GUI_Base::HidePanel();
    stopListening();
    // The tiles' coins are 3D objects the UI's cameras draw whether or not the shop's canvas shows: they
    // shrink away with the screen (every screen is ticked, shown or not) instead of staying over the next.
    for (CoinTradeFiller* tile : fillers)
        if (tile != nullptr) tile->ClosePanel();
}

void GUI_ShopCoins::stopListening() {
    if (coinListener_ == 0) return;
    QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Remove(coinListener_);
    coinListener_ = 0;
}

void GUI_ShopCoins::OnUpdateTick(float guiTick) {
    GUI_Base::OnUpdateTick(guiTick);
    for (CoinTradeFiller* tile : fillers)
        if (tile != nullptr) tile->OnTick(guiTick);
}

void GUI_ShopCoins::OnClickClose() { QORCore::Panels::PanelManager::GoBack_User(); }

void GUI_ShopCoins::OnClickTradeCoins4Shields(int type) {
    if (type < 0 || type >= static_cast<int>(coinTrades.size())) return;
    PlayerBase* player = QORPersistent::PlayerManager::Default();
    if (player == nullptr) return;
    const CoinTrade& trade = coinTrades[static_cast<std::size_t>(type)];
    // The exact price is enough: 200 coins buy offer 1, leaving 0 coins and adding 5 shields.
    if (player->Coins() < trade.coins) return;
    // The coin setter tells the listeners, so the tiles are refreshed here already.
    player->Coins(player->Coins() - trade.coins);
    auto& game = player->Games().Helixor();
    game.ShieldStorage(game.ShieldStorage() + trade.shields);
    QORAudio::AudioManager::PlaySound(AudioStore::AudioID(AudioTypes::insertCoin));
    // The flash has to follow the coin change. With exactly 100 coins, buying offer 0 makes the
    // refresh dim this tile and call BoughtBlink(false); the call here comes last and still shows
    // the purchase.
    if (static_cast<std::size_t>(type) < fillers.size() && fillers[static_cast<std::size_t>(type)] != nullptr)
        fillers[static_cast<std::size_t>(type)]->BoughtBlink(true);
}

void GUI_ShopCoins::onCoinsChanged() {
    if (IsVisible()) updateFillersInfo(false);
}

void GUI_ShopCoins::updateFillersInfo(bool fullReset) {
    const PlayerBase* player = QORPersistent::PlayerManager::Default();
    // Without a player the balance counts as 0, which makes each offer unaffordable.
    const int coins = player != nullptr ? player->Coins() : 0;
    for (std::size_t i = 0; i < fillers.size() && i < coinTrades.size(); ++i) {
        CoinTradeFiller* tile = fillers[i];
        if (tile == nullptr) continue;
        const bool affordable = coins >= coinTrades[i].coins;
        // Without a full reset an affordable tile is left alone: its flash and coin keep running.
        if (!fullReset && affordable) continue;
        // With 250 coins a full reset turns offers 0 and 1 active and offer 2 inactive; a coin
        // change alone touches just offer 2.
        tile->SetItemActive(affordable);
        tile->BoughtBlink(false);
    }
}

}  // namespace Helixor
