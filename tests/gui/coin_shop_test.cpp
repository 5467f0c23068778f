// The coin shop: which offers are bright and green (affordable) or dim and red, a purchase taking the
// price, adding the shields, playing the coin sound once and dimming its own tile in the same frame
// when the rest cannot buy it again, taps that buy nothing, the main menu's shop button following
// what the coins can buy, and the tiles' coins closing when the shop is left.
#include <array>

#include "gui/screens/coin_trade_filler.h"
#include "gui/screens/gui_shop_coins.h"
#include "screens_fixture.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

using Helixor::CoinTradeFiller;
using Helixor::GUI_ShopCoins;
using QORHelpers::ColorSet;

class CoinShopTest : public ScreensTest {
protected:
    GUI_ShopCoins& Shop() { return *GUI_ShopCoins::instance(); }
    CoinTradeFiller& Tile(int i) { return *Shop().fillers.at(static_cast<std::size_t>(i)); }
    // Every animator of the tile at that power, and its shield in that colour set.
    void ExpectTile(int i, bool active) {
        SCOPED_TRACE(i);
        const float power = active ? 1.0f : 0.1f;
        ASSERT_EQ(Tile(i).allAnimators.size(), 4u);
        for (const auto* animator : Tile(i).allAnimators) EXPECT_FLOAT_EQ(animator->curLerpPower, power);
        EXPECT_EQ(Tile(i).shapeSolid->guiColor, active ? ColorSet::Green : ColorSet::Red);
        EXPECT_EQ(Tile(i).isActive(), active);
        EXPECT_EQ(Tile(i).coin3d->IsMeshVisible(), active)
            << "the coin turns only on an offer that can be bought";
    }
    int Shields() { return record().ShieldStorage(); }
    void Buy(int i) { Press("TradeCoins4Shields_" + std::to_string(i), "Screen_shopcoins"); }
};

TEST_F(CoinShopTest, TheOffersAreThePricesAndShieldsOfTheTableInTileOrder) {
    const std::array<std::array<int, 2>, 3> table{{{100, 2}, {200, 5}, {500, 20}}};
    ASSERT_EQ(Shop().fillers.size(), 3u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(GUI_ShopCoins::coinTrades[i].coins, table[i][0]);
        EXPECT_EQ(GUI_ShopCoins::coinTrades[i].shields, table[i][1]);
        EXPECT_EQ(Tile(static_cast<int>(i)).labelCoinsValue->text(), std::to_string(table[i][0]));
        EXPECT_EQ(Tile(static_cast<int>(i)).labelShieldsValue->text(), "+" + std::to_string(table[i][1]));
    }
}

TEST_F(CoinShopTest, OneHundredFiftyCoinsBuyTheFirstOfferWhichThenDimsAndTheMenuHidesItsShopButton) {
    player->Coins(150);
    Frames(40);
    EXPECT_TRUE(Visible(menu->animCoinShop)) << "150 coins buy an offer";
    Press("Coin2ShieldsShop");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_CoinsShop); }));
    Frames(40);
    ExpectTile(0, true);
    ExpectTile(1, false);
    ExpectTile(2, false);

    const int shields = Shields();
    Buy(0);
    EXPECT_EQ(player->Coins(), 50);
    EXPECT_EQ(Shields(), shields + 2);
    ExpectTile(0, false);  // in the frame of the purchase
    Frames(1);
    EXPECT_EQ(CoinSoundsPlaying(), 1);

    Buy(0);                               // no longer affordable
    Shop().OnClickTradeCoins4Shields(3);  // off the table
    Shop().OnClickTradeCoins4Shields(-1);
    EXPECT_EQ(player->Coins(), 50);
    EXPECT_EQ(Shields(), shields + 2);
    Frames(1);
    EXPECT_EQ(CoinSoundsPlaying(), 1);

    Press("Close", "Screen_shopcoins");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
    Frames(40);
    EXPECT_FALSE(Visible(menu->animCoinShop)) << "50 coins buy nothing";
}

TEST_F(CoinShopTest, SevenHundredCoinsBuyTheLastOfferAndLeaveTheOthersActive) {
    player->Coins(700);
    Open(PanelManager::common_CoinsShop);
    for (int i = 0; i < 3; ++i) ExpectTile(i, true);
    const int shields = Shields();
    Buy(2);
    EXPECT_EQ(player->Coins(), 200);
    EXPECT_EQ(Shields(), shields + 20);
    ExpectTile(0, true);
    ExpectTile(1, true);
    ExpectTile(2, false);
    EXPECT_GT(Tile(2).animBlinker->curLerpPower, 0.0f) << "the bought tile flashes";
    EXPECT_EQ(Tile(0).animBlinker->curLerpPower, 0.0f);
}

// The coins are 3D objects drawn whether or not the shop's canvas shows: leaving the shop closes them,
// and they shrink away while the hidden shop is ticked.
TEST_F(CoinShopTest, LeavingTheShopClosesItsCoins) {
    player->Coins(700);
    Open(PanelManager::common_CoinsShop);
    std::array<bool, 3> modelled{};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tile(i).coin3d->IsMeshVisible());
        modelled[static_cast<std::size_t>(i)] = Tile(i).coin3d->refClonedMeshInfo != nullptr;
    }
    Press("Close", "Screen_shopcoins");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
    Frames(40);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Tile(i).coin3d->IsMeshVisible());
        if (modelled[static_cast<std::size_t>(i)]) {
            EXPECT_EQ(Tile(i).coin3d->refClonedMeshInfo, nullptr) << "the coin's model went back to its pool";
        }
    }
}

TEST_F(CoinShopTest, ACoinChangeWhileShownLeavesAnAffordableTileAloneAndDimsTheOthers) {
    player->Coins(600);
    Open(PanelManager::common_CoinsShop);
    Buy(0);  // 500 left: the flash of tile 0 runs
    const float flash = Tile(0).animBlinker->curLerpPower;
    ASSERT_GT(flash, 0.0f);
    player->Coins(150);  // tile 0 still affordable: its flash goes on
    EXPECT_EQ(Tile(0).animBlinker->curLerpPower, flash);
    ExpectTile(1, false);
    ExpectTile(2, false);
    // A full refresh on the next showing puts every flash away.
    Press("Close", "Screen_shopcoins");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
    Open(PanelManager::common_CoinsShop);
    EXPECT_EQ(Tile(0).animBlinker->curLerpPower, 0.0f);
    ExpectTile(0, true);
}

TEST_F(CoinShopTest, TheShopButtonNeedsTheCheapestOffersPrice) {
    for (const auto& c : {std::array<int, 2>{99, 0}, {100, 1}, {5000, 1}}) {
        player->Coins(c[0]);
        EXPECT_EQ(GUI_ShopCoins::HasEnoughCoins2BuyAnything(), c[1] == 1) << c[0];
    }
}

}  // namespace
}  // namespace gui_test
