/*
 * Builds the GUI of the main panels scene as one tree: a root object whose transform is handed to
 * a builder for each screen, which puts its screen under it. The shape store is warmed up first,
 * then the screens follow in a fixed order that ends with the main menu. The blank panel is the
 * one screen put together here by hand.
 */
#include "scenes/main_panels.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gui/hud/game_hud_layout.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/ads_player_layout.h"
#include "gui/screens/advert_card.h"
#include "gui/screens/blackout_layout.h"
#include "gui/screens/config_layout.h"
#include "gui/screens/games_service_screen.h"
#include "gui/screens/main_menu_layout.h"
#include "gui/screens/popup_overlay_layout.h"
#include "gui/screens/score_layout.h"
#include "gui/screens/shop_coins_layout.h"
#include "gui/screens/stage_selection_layout.h"
#include "uikit/setups/gui_setups.h"

namespace helixor_scenes {

engine::GameObject& MainPanels::BuildScreens() {
    // The screens' shapes come from the GUI shape store; building it here keeps the menu's first
    // frame from paying for it.
    Helixor::GUISetups::Warmup();
    engine::Handle<engine::GameObject> root = engine::GameObject::Create("Panels");
    engine::Transform& parent = root->transform();
    Helixor::BuildUnderlayScreen(parent);
    Helixor::BuildScoreScreen(parent);
    Helixor::BuildGameHUDScreen(parent);
    Helixor::BuildStageSelectionScreen(parent);
    Helixor::BuildConfigScreen(parent);
    Helixor::BuildShopCoinsScreen(parent);
    Helixor::BuildAdsPlayerScreen(parent);
    Helixor::BuildPopupOverlayScreen(parent);
    Helixor::BuildGamesServiceScreen(parent);
    Helixor::BuildBlackOutScreen(parent);
    Helixor::BuildAdvertCardScreen(parent);
    engine::Handle<engine::GameObject> empty = engine::GameObject::Create("Panel_Empty");
    empty->transform().SetParent(&parent, false);
    // The object is off while the panel component is added and named, so the name is already set
    // when the object is switched on again.
    empty->SetActive(false);
    empty->AddComponent<QORCore::Panels::Panel_Empty>().panelName =
        QORCore::Panels::PanelManager::common_Empty;
    empty->SetActive(true);
    // A new screen belongs above this call, so that it is under the root before the menu's panel
    // exists.
    Helixor::BuildMainMenuScreen(parent);
    return *root;
}

}  // namespace helixor_scenes
