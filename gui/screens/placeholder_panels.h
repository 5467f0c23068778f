#pragma once
// The screens that are not built yet, each a registered panel with an empty screen and a back button,
// so the main menu's switches to them work and return: "stageselection", "config", "shopcoins" and
// "adsplayer". Beside them, the narrow answers the other screens ask of the stage selection, the popup
// overlay and the coin shop until their real screens land: each answers false or does nothing and
// says so in one log line the first time it is asked.
#include <string>

#include "gui/panels/gui_base.h"
#include "gui/panels/panel_types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

// An empty screen under its title; Back returns to the screen before it.
class GUI_Placeholder : public GUI_Base {
public:
    std::string panelName;

    void RestoreVisibility() override;
    void OnClickBack();
};

// The stage selection's placeholder.
class GUI_StageSelection : public GUI_Placeholder {};

// The coin shop's placeholder; it has no offers, so nothing can be bought.
class GUI_ShopCoins : public GUI_Placeholder {
public:
    static bool HasEnoughCoins2BuyAnything();
};

// The popup overlay (daily bonus, rating request and the other popups): its screen is built, but it has
// no popups yet.
class GUI_Overlay : public GUI_Base {
public:
    static GUI_Overlay* instance();
    static void ShowDailyBonus(bool wasConsecutiveDay);
    static void TryShowAppRater();
    // Whether enough time has passed since the rating request was last seen.
    static bool IsAboutTime();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline GUI_Overlay* _instance = nullptr;
};

// Flags of the placeholder panels: each switch fades through black, and the menus' coin strip shows
// under the stage selection and the coin shop.
inline constexpr QORCore::Panels::PanelConfig kPlaceholderPanelFlags =
    QORCore::Panels::PanelConfig::Blocking | QORCore::Panels::PanelConfig::KeepLit |
    QORCore::Panels::PanelConfig::NoGamePause;

// The builders: each makes one placeholder screen under parent (canvas sort order 20) with the
// component that registers its panel, and returns its root object.
engine::GameObject& BuildStageSelectionScreen(engine::Transform& parent);
engine::GameObject& BuildConfigScreen(engine::Transform& parent);
engine::GameObject& BuildShopCoinsScreen(engine::Transform& parent);
engine::GameObject& BuildAdsPlayerScreen(engine::Transform& parent);

}  // namespace Helixor
