#pragma once
// GUI_ShopCoins: the screen of the panel "shopcoins" (the main menu's shop button): coins for shields at
// three fixed rates, one tile per offer in the table's order. A tile the player can afford is bright and
// green, the others dim and red. Buying takes the price, adds the shields, plays the coin sound and
// flashes the tile; the coin change refreshes the tiles at once, leaving an affordable tile as it is.
// A tap on an offer off the table or one the player cannot afford does nothing. Main thread only.
#include <array>
#include <vector>

#include "core/signal.h"
#include "gui/panels/gui_base.h"

namespace Helixor {

class CoinTradeFiller;

class GUI_ShopCoins : public GUI_Base {
public:
    struct CoinTrade {
        int coins;    // the price
        int shields;  // the shields received
    };
    static constexpr std::array<CoinTrade, 3> coinTrades{{{100, 2}, {200, 5}, {500, 20}}};

    // Tile i shows offer i (set by the layout builder).
    std::vector<CoinTradeFiller*> fillers;

    static GUI_ShopCoins* instance();
    // The player can afford the cheapest offer (the main menu's shop button).
    static bool HasEnoughCoins2BuyAnything();

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void HidePanel() override;
    void OnUpdateTick(float guiTick) override;

    void OnClickClose();
    void OnClickTradeCoins4Shields(int type);

    void updateFillersInfo(bool fullReset);

private:
    void onCoinsChanged();
    void stopListening();

    static inline GUI_ShopCoins* _instance = nullptr;
    QORCore::Signal<>::Token coinListener_ = 0;
};

}  // namespace Helixor
