/*
 * Supplies simple screens for panels the menus can already switch to, and fixed answers to
 * questions about popups and coin offers. One template assembles each screen in turn: canvas,
 * screen component, root page, title, Back button, and finally the panel that carries the name;
 * the public builders differ only in screen type, name, title and flags. Back goes through the
 * panel manager rather than to a fixed screen. The overlay keeps one shared pointer, set on
 * waking, looked up on demand and dropped on destruction.
 */
#include "gui/screens/placeholder_panels.h"

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/layout_parts.h"

namespace Helixor {

using QORCore::Panels::PanelConfig;
using QORCore::Panels::PanelManager;

void GUI_Placeholder::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    engine::Log::WarningOnce(engine::LogChannel::Ui,
                             "Screen \"" + panelName + "\" is a placeholder: it shows nothing but Back");
}

void GUI_Placeholder::OnClickBack() { PanelManager::GoBack_User(); }

bool GUI_ShopCoins::HasEnoughCoins2BuyAnything() {
    engine::Log::WarningOnce(engine::LogChannel::Ui, "Coin shop: no offers yet, so nothing can be bought");
    return false;
}

// Can return null: with no overlay in the world the search finds nothing, and the next call
// searches again. Once found, the pointer is reused until OnDestroy clears it.
GUI_Overlay* GUI_Overlay::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_Overlay>();
    return _instance;
}

void GUI_Overlay::Awake() { _instance = this; }

void GUI_Overlay::OnDestroy() {
    GUI_Base::OnDestroy();
    // Only the registered overlay clears the pointer. If A wakes and then B, it points to B, and
    // destroying A afterwards must leave it there.
    if (_instance == this) _instance = nullptr;
}

void GUI_Overlay::ShowDailyBonus(bool /*wasConsecutiveDay*/) {
    engine::Log::WarningOnce(engine::LogChannel::Ui, "Popup overlay: no daily bonus popup yet; none shown");
}

void GUI_Overlay::TryShowAppRater() {
    engine::Log::WarningOnce(engine::LogChannel::Ui, "Popup overlay: no rating popup yet; none shown");
}

bool GUI_Overlay::IsAboutTime() {
    engine::Log::WarningOnce(engine::LogChannel::Ui, "Popup overlay: no rating popup yet; never about time");
    return false;
}

namespace {

template <class Screen>
engine::GameObject& BuildPlaceholder(engine::Transform& parent, const std::string& panelName,
                                     const std::string& title, PanelConfig flags) {
    using namespace ScreenParts;
    engine::Canvas& canvas = MakeScreenCanvas("Screen_" + panelName, parent, kScreenSortOrder);
    auto& screen = AddScreen<Screen>(canvas);
    // Set before the screen is enabled, because RestoreVisibility puts this name into its log
    // line.
    screen.panelName = panelName;
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, screen);
    engine::Transform& area = page.transform();

    MakePageLabel(page, "Title", area, title, {0.0f, -170.0f}, {560.0f, 110.0f},
                  {QORUI::FontSizeCode::Large, {1.0f, 1.0f, 1.0f, 1.0f}, kTop});
    ButtonLook back;
    back.icon = "icon_back";
    back.anchor = kBottom;
    back.labelSize = QORUI::FontSizeCode::Big;
    // The handler holds a reference to the screen, so the button must not outlive it; both live
    // under the canvas made above.
    MakeButton(
        page, area, "Back", "BACK", {0.0f, 150.0f}, {300.0f, 110.0f}, [&screen] { screen.OnClickBack(); },
        back);

    screen.InitialForceEnable();
    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(root, "Panel_" + panelName, screen, panelName);
    // Assigned before the activation below, so whatever runs on activation already sees these
    // flags.
    panel.flags = flags;
    panel.gameObject().SetActive(true);
    return root;
}

}  // namespace

engine::GameObject& BuildStageSelectionScreen(engine::Transform& parent) {
    return BuildPlaceholder<GUI_StageSelection>(parent, PanelManager::common_StageSelector, "STAGES",
                                                kPlaceholderPanelFlags | PanelConfig::ShowUnderlayPanel);
}

engine::GameObject& BuildConfigScreen(engine::Transform& parent) {
    return BuildPlaceholder<GUI_Placeholder>(parent, PanelManager::common_Config, "SETTINGS",
                                             kPlaceholderPanelFlags);
}

engine::GameObject& BuildShopCoinsScreen(engine::Transform& parent) {
    return BuildPlaceholder<GUI_ShopCoins>(parent, PanelManager::common_CoinsShop, "SHOP",
                                           kPlaceholderPanelFlags | PanelConfig::ShowUnderlayPanel);
}

engine::GameObject& BuildAdsPlayerScreen(engine::Transform& parent) {
    return BuildPlaceholder<GUI_Placeholder>(parent, PanelManager::common_AdsPlayer, "VIDEO",
                                             kPlaceholderPanelFlags);
}

}  // namespace Helixor
