#include "gui/screens/main_menu_layout.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/decoration/curve_types.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_main_menu.h"
#include "gui/screens/layout_parts.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace Helixor {

using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using namespace ScreenParts;

namespace {

// The column every portrait phone shows, down to 9:20: 480 units wide around the middle.
constexpr float kColumn = 480.0f;
constexpr float kHalfGap = 120.0f;  // centre of a button of the two-wide rows
constexpr engine::Vector2 kRowButton{220.0f, 95.0f};

ButtonLook Look(const char* icon, ColorSet color, FontSizeCode size = FontSizeCode::Medium) {
    ButtonLook look;
    look.icon = icon;
    look.color = color;
    look.labelSize = size;
    return look;
}

void BuildStarts(GUI_MainMenu& menu, PageLayoutBase& page, engine::Transform& area) {
    MakeButton(
        page, area, "StartGame_Rush", "RUSH", {0.0f, 150.0f}, {460.0f, 150.0f},
        [&menu] { menu.OnClickStartGame_Rush(); }, Look("icon_rush", ColorSet::Yellow, FontSizeCode::Large));
    MakeButton(
        page, area, "StartGame_Stages", "STAGES", {0.0f, 0.0f}, {460.0f, 125.0f},
        [&menu] { menu.OnClickStartGame_Stages(); }, Look("icon_play", ColorSet::Lime, FontSizeCode::Big));
}

void BuildRows(GUI_MainMenu& menu, PageLayoutBase& page, engine::Transform& area) {
    MakeButton(
        page, area, "Map", "MAP", {-kHalfGap, -125.0f}, kRowButton, [&menu] { menu.OnClickMap(); },
        Look("icon_map", ColorSet::Aqua));
    ButtonLook shop = Look("icon_coin", ColorSet::Yellow);
    shop.scriptControlled = true;  // shown while the player can afford an offer
    menu.animCoinShop = MakeButton(
                            page, area, "Coin2ShieldsShop", "SHOP", {kHalfGap, -125.0f}, kRowButton,
                            [&menu] { menu.OnClickCoin2ShieldsShop(); }, shop)
                            .pageAnimator;
    menu.animADGiftButton = MakeButton(
                                page, area, "GiftCredits", "GIFT", {-kHalfGap, -230.0f}, kRowButton,
                                [&menu] { menu.OnClickGiftCredits(); }, Look("icon_gift", ColorSet::Pink))
                                .pageAnimator;
    MakeButton(
        page, area, "OtherGames", "GAMES", {kHalfGap, -230.0f}, kRowButton,
        [&menu] { menu.OnClickOtherGames(); }, Look("icon_grid", ColorSet::Purple));
    MakeButton(
        page, area, "Achievements", "AWARDS", {-kHalfGap, -335.0f}, kRowButton,
        [&menu] { menu.OnClickAchievements(); }, Look("icon_trophy", ColorSet::Blue));
    MakeButton(
        page, area, "Leaderboard", "SCORES", {kHalfGap, -335.0f}, kRowButton,
        [&menu] { menu.OnClickLeaderboard(); }, Look("icon_leaderboard", ColorSet::Blue));
}

// The mute cross's size and its inset from the toggle's top right corner; the toggles' labels stand this
// far under the middle, leaving that corner to the cross.
constexpr float kMuteSize = 26.0f;
constexpr float kMuteInset = 5.0f;
constexpr float kToggleLabelDrop = 10.0f;

// A red cross inside a toggle's top right corner, above its label. The cross's face lies at its shape's
// profile core, where the laser curves' lookup is past full light and white in every colour set: this
// curve keeps it red, and it replaces the toggle's plate under it (light added to the grey plate paled
// it to white).
PageAnimator& MuteMarker(PageLayoutBase& page, const Button& toggle, const char* name, engine::Vector2 size) {
    const float corner = kMuteInset + kMuteSize * 0.5f;
    PageAnimator& marker =
        MakeMarker(page, toggle.object->transform(), name, "icon_close",
                   {size.x * 0.5f - corner, size.y * 0.5f - corner}, {kMuteSize, kMuteSize}, ColorSet::Red);
    if (engine::GameObject* cross = FindUnder(marker.animatorObject(), "Shape"))
        if (auto* shape = cross->GetComponent<QORUI::Components::UIShapeSolid>()) {
            shape->guiCurve = static_cast<int>(QORRendering::LightningCurveType::Secondary1);
            if (auto* effect = cross->GetComponent<UIShapeEffect>())
                effect->blendingMode = BlendingMode::Solid;
            // Solid, a dark cross would still cover the plate: like a plate, it draws nothing while dark.
            if (auto* link = cross->GetComponent<ShapePowerLink>()) link->plate = true;
        }
    return marker;
}

// At the window's top left, as the coin wallet of the underlay sits at its top right (in from the edge
// as far, on the same line): the settings button, and the row of toggles it brings out under it.
constexpr float kCornerInset = 20.0f;
constexpr float kGearSize = 84.0f;

void BuildSettings(GUI_MainMenu& menu, PageLayoutBase& page, engine::Transform& area) {
    ButtonLook gear = Look("icon_settings", ColorSet::Gray);
    gear.anchor = kTopLeft;
    MakeButton(
        page, area, "Config", "", {kCornerInset + kGearSize * 0.5f, -55.0f}, {kGearSize, kGearSize},
        [&menu] { menu.OnClickConfig(); }, gear);

    ButtonLook toggle = Look("", ColorSet::Gray, FontSizeCode::Small);
    toggle.anchor = kTopLeft;
    toggle.scriptControlled = true;
    const engine::Vector2 size{108.0f, 76.0f};
    const float first = kCornerInset + size.x * 0.5f;
    constexpr float kStep = 115.0f;
    Button music = MakeButton(
        page, area, "Config_Music", "MUSIC", {first, -145.0f}, size, [&menu] { menu.OnClickConfig_Music(); },
        toggle);
    Button fx = MakeButton(
        page, area, "Config_FX", "SOUND", {first + kStep, -145.0f}, size,
        [&menu] { menu.OnClickConfig_FX(); }, toggle);
    Button more = MakeButton(
        page, area, "Config_More", "MORE", {first + 2.0f * kStep, -145.0f}, size,
        [&menu] { menu.OnClickConfig_More(); }, toggle);
    for (const Button* each : {&music, &fx, &more}) {
        auto& label = static_cast<engine::RectTransform&>(each->label->transform());
        label.SetAnchoredPosition(label.anchoredPosition() - engine::Vector2(0.0f, kToggleLabelDrop));
    }
    menu.animMusic = music.pageAnimator;
    menu.animFX = fx.pageAnimator;
    menu.animMore = more.pageAnimator;
    // The muted markers: a red cross at the toggle's corner.
    menu.animMusicMute = &MuteMarker(page, music, "MusicMute", size);
    menu.animFXMute = &MuteMarker(page, fx, "FXMute", size);
}

// Along the bottom: the maker's pages. The four that the games started unlock stay hidden until then.
void BuildSocial(GUI_MainMenu& menu, PageLayoutBase& page, engine::Transform& area) {
    struct Link {
        const char* handler;
        const char* label;
        void (GUI_MainMenu::*click)();
        PageAnimator* GUI_MainMenu::*animator;
        bool unlocked;  // hidden until the games started show it
    };
    const Link links[] = {
        {"Twitter", "TW", &GUI_MainMenu::OnClickTwitter, &GUI_MainMenu::socialTwitter, true},
        {"Facebook", "FB", &GUI_MainMenu::OnClickFacebook, &GUI_MainMenu::socialFacebook, true},
        {"Instagram", "IG", &GUI_MainMenu::OnClickInstagram, &GUI_MainMenu::socialInstagram, true},
        {"Youtube", "YT", &GUI_MainMenu::OnClickYoutube, &GUI_MainMenu::socialYoutube, true},
        {"Tumblr", "TU", &GUI_MainMenu::OnClickTumblr, &GUI_MainMenu::socialTumblr, false},
        {"Website", "WEB", &GUI_MainMenu::OnClickWebsite, &GUI_MainMenu::socialWebsite, false},
    };
    constexpr float kStep = 80.0f;
    float x = -2.5f * kStep;
    for (const Link& link : links) {
        ButtonLook look = Look("", ColorSet::Metallic, FontSizeCode::Small);
        look.scriptControlled = link.unlocked;
        auto click = link.click;
        menu.*link.animator = MakeButton(
                                  page, area, link.handler, link.label, {x, -460.0f}, {72.0f, 72.0f},
                                  [&menu, click] { (menu.*click)(); }, look)
                                  .pageAnimator;
        x += kStep;
    }
}

}  // namespace

engine::GameObject& BuildMainMenuScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_MainMenu", parent, kScreenSortOrder);
    auto& menu = AddScreen<GUI_MainMenu>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, menu);
    // Everything in one column in the middle, so a landscape window shows the phone's layout.
    engine::Transform& area = Element("Column", page.transform(), {0.0f, 0.0f}, {kColumn, 1080.0f});

    MakePageLabel(page, "Title", area, "HELIXOR", {0.0f, -250.0f}, {kColumn, 110.0f},
                  {FontSizeCode::Large, {0.55f, 0.95f, 1.0f, 1.0f}, kTop});
    BuildStarts(menu, page, area);
    BuildRows(menu, page, area);
    BuildSocial(menu, page, area);
    // Last: the toggles draw over what they cover. On the window, not the column: a landscape window
    // keeps the gear in its corner, as it keeps the coin wallet in the other.
    BuildSettings(menu, page, page.transform());

    menu.InitialForceEnable();
    auto& panel = AddPanel<Panel_MainMenu>(root, "Panel_MainMenu", menu,
                                           QORCore::Panels::PanelManager::common_MainMenu);
    panel.rootForMenus = &parent;
    panel.gameObject().SetActive(true);
    return root;
}

}  // namespace Helixor
