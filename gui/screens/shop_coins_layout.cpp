/*
 * Builds the coin shop from the outside in: canvas, screen component, root page, column, labels,
 * one tile for each entry of GUI_ShopCoins::coinTrades, close button and, last, the panel.
 * BuildTile makes an offer as a button and hands its parts to a CoinTradeFiller, which the screen
 * keeps in its fillers. The click handlers hold the screen by reference, so it must outlive the
 * buttons.
 */
#include "gui/screens/shop_coins_layout.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/coin_trade_filler.h"
#include "gui/screens/gui_shop_coins.h"
#include "gui/screens/layout_parts.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::Panels::PanelConfig;
using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using QORUI::Components::UIFadeAnimator;
using namespace ScreenParts;

namespace {

constexpr PanelConfig kShopFlags =
    PanelConfig::Blocking | PanelConfig::KeepLit | PanelConfig::NoGamePause | PanelConfig::ShowUnderlayPanel;
constexpr engine::Vector2 kTileSize{460.0f, 150.0f};
// The first offer's centre: its tile ends under the subtitle (whose plate ends 210 above the middle)
// and the last one's above the close button.
constexpr float kFirstTileY = 130.0f;
// Across a tile, left to right, ten apart: the coin, the price on its plate, the shield, the shields on
// their plate (wide enough for "+20"), eight in from the tile's right end.
constexpr float kCoinX = -175.0f;
constexpr float kCoinSize = 100.0f;
constexpr float kPriceX = -55.0f;
constexpr float kPriceWidth = 140.0f;
// The shield covers 25 to 85, so it starts ten past the price plate, which ends at -55 + 70 = 15.
constexpr float kShieldX = 55.0f;
constexpr float kShieldSize = 60.0f;
// The centre of a plate that runs from 95 to 222: ten past the shield's right edge, eight short of
// the tile's edge at 230.
constexpr float kShieldsX = 158.5f;
constexpr float kShieldsWidth = 127.0f;

// Gets the fade animator on the object the marker drives, so that a marker can join a tile's
// allAnimators beside the button's and the labels' faders.
UIFadeAnimator* FaderOf(PageAnimator& marker) {
    return marker.animatorObject().GetComponent<UIFadeAnimator>();
}

// The index picks the row of coinTrades, names the button and is what a click reports. It is not
// checked here, so the caller must keep it inside the table.
CoinTradeFiller& BuildTile(GUI_ShopCoins& shop, PageLayoutBase& page, engine::Transform& area, int index) {
    const GUI_ShopCoins::CoinTrade& trade = GUI_ShopCoins::coinTrades[static_cast<std::size_t>(index)];
    ButtonLook look;
    look.frame = "tile_shop";
    look.color = ColorSet::Yellow;
    // Centres step down by 175, which leaves 25 between tiles 150 high: 130, -45 and -220 for
    // indices 0 to 2. The index is captured by value because the handler runs after this call has
    // returned.
    Button button = MakeButton(
        page, area, "TradeCoins4Shields_" + std::to_string(index), "",
        {0.0f, kFirstTileY - static_cast<float>(index) * 175.0f}, kTileSize,
        [&shop, index] { shop.OnClickTradeCoins4Shields(index); }, look);
    auto& rect = static_cast<engine::RectTransform&>(button.object->transform());
    auto& tile = button.object->AddComponent<CoinTradeFiller>();
    // Takes the button object's first child as the rim, so this depends on the order in which
    // MakeButton creates its children.
    tile.rimColor = &static_cast<engine::RectTransform&>(rect.GetChild(0)->gameObject().transform());
    tile.allAnimators.push_back(button.animator);

    tile.coin3d = &Make3DObject("Coin3D", rect, {kCoinX, 0.0f}, kCoinSize);
    // The filler is given this outer element, not the label inside it; ShieldsValue below is built
    // the same way.
    engine::RectTransform& coins = Element("CoinsValue", rect, {kPriceX, 0.0f}, {kPriceWidth, 100.0f});
    UIFadeAnimator& coinsLabel = MakePageLabel(page, "Label", coins, "", {0.0f, 0.0f}, {kPriceWidth, 100.0f},
                                               {FontSizeCode::Large, {1.0f, 0.88f, 0.35f, 1.0f}});
    // The label is made empty and gets its figure from the table once, here; a later change to the
    // table would not reach it.
    QORUI::ExtensionsText::Text(*coinsLabel.gameObject().GetComponent<QORUI::Text>(), trade.coins);
    tile.tformCoinsValue = &coins;
    tile.allAnimators.push_back(&coinsLabel);

    // The shield in the offer's state colour: green while it can be bought, red while not.
    PageAnimator& shield = MakeMarker(page, rect, "Shield", "icon_shield", {kShieldX, 0.0f},
                                      {kShieldSize, kShieldSize}, ColorSet::Green);
    tile.shapeSolid = shield.animatorObject().GetComponentInChildren<QORUI::Components::UIShapeSolid>(true);
    tile.allAnimators.push_back(FaderOf(shield));
    engine::RectTransform& shields =
        Element("ShieldsValue", rect, {kShieldsX, 0.0f}, {kShieldsWidth, 100.0f});
    UIFadeAnimator& shieldsLabel = MakePageLabel(page, "Label", shields, "", {0.0f, 0.0f},
                                                 {kShieldsWidth, 100.0f}, {FontSizeCode::Large});
    // An offer of 20 shields reads "+20".
    QORUI::ExtensionsText::Text(*shieldsLabel.gameObject().GetComponent<QORUI::Text>(), "+", trade.shields);
    tile.tformShieldsValue = &shields;
    tile.allAnimators.push_back(&shieldsLabel);

    // The flash covers the whole tile. Its fader stays out of allAnimators; the filler reaches it
    // through rootBlinker instead.
    PageAnimator& flash =
        MakeMarker(page, rect, "Blinker", "frame_round", {0.0f, 0.0f}, kTileSize, ColorSet::Yellow);
    tile.rootBlinker = static_cast<engine::RectTransform*>(&flash.animatorObject().transform());
    return tile;
}

}  // namespace

engine::GameObject& BuildShopCoinsScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_" + QORCore::Panels::PanelManager::common_CoinsShop,
                                              parent, kScreenSortOrder);
    auto& shop = AddScreen<GUI_ShopCoins>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, shop);
    engine::Transform& area = Element("Column", page.transform(), {0.0f, 0.0f}, {480.0f, 1080.0f});

    MakePageLabel(page, "Title", area, "SHOP", {0.0f, -200.0f}, {480.0f, 110.0f},
                  {FontSizeCode::Large, {1.0f, 0.88f, 0.35f, 1.0f}, kTop});
    // Measured from the top edge: centred 300 down and 60 high, it ends 330 down, or 210 above the
    // middle of a 1080 high screen. The first tile's top is at 130 + 75 = 205.
    MakePageLabel(page, "Subtitle", area, "COINS FOR SHIELDS", {0.0f, -300.0f}, {480.0f, 60.0f},
                  {FontSizeCode::Medium, {0.7f, 0.78f, 0.9f, 1.0f}, kTop});
    // Tiles are added in table order, so fillers[i] shows coinTrades[i].
    for (int i = 0; i < static_cast<int>(GUI_ShopCoins::coinTrades.size()); ++i)
        shop.fillers.push_back(&BuildTile(shop, page, area, i));
    ButtonLook close;
    close.icon = "icon_close";
    close.color = ColorSet::Gray;
    close.anchor = kBottom;
    close.labelSize = FontSizeCode::Big;
    // Measured from the bottom edge: its top is 150 + 55 = 205 up, or 335 below the middle, 40
    // under the last tile's end at -295.
    MakeButton(
        page, area, "Close", "CLOSE", {0.0f, 150.0f}, {300.0f, 110.0f}, [&shop] { shop.OnClickClose(); },
        close);

    shop.InitialForceEnable();
    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(root, "Panel_shopcoins", shop,
                                                           QORCore::Panels::PanelManager::common_CoinsShop);
    // Set before SetActive, so that whatever runs on activation already sees these flags.
    panel.flags = kShopFlags;
    panel.gameObject().SetActive(true);
    return root;
}

}  // namespace Helixor
