// The main panels scene as the program builds it: every panel the flow and the screens switch to is
// registered, each screen draws on its own canvas in the layering the screens rely on (underlay under
// the screens, the HUD over them, the black-out over everything), and every label is in the game font.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "game/logic/logic.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/layout_parts.h"
#include "tests/app/startup_chain_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::Panels::PanelManager;

class MainPanels : public StartupChainFixture {
protected:
    // The panel manager and the GUI base keep static state that outlives a test, so it is reset
    // here after the base fixture has finished its own teardown. Without this, panels registered
    // by one test could still be seen by the next.
    void TearDown() override {
        StartupChainFixture::TearDown();
        PanelManager::ResetForTests();
        Helixor::GUI_Base::ResetForTests();
    }
    // Call RunChain first: the lookup goes by name in the current world, and the chain is what
    // builds that object.
    static engine::GameObject& Panels() {
        engine::GameObject* panels = engine::World::Instance().Find("Panels");
        EXPECT_NE(panels, nullptr);
        return *panels;
    }
};

TEST_F(MainPanels, EveryPanelTheGameSwitchesToIsRegistered) {
    RunChain();
    ASSERT_EQ(Helixor::Logic::CurrentName(), Helixor::Logic::LogicName_Mainmenu);
    for (const std::string& name :
         {PanelManager::common_Empty, PanelManager::common_MainMenu, PanelManager::common_StageSelector,
          PanelManager::common_Score, PanelManager::common_GameHUD, PanelManager::common_Config,
          PanelManager::common_CoinsShop, PanelManager::common_AdsPlayer})
        EXPECT_TRUE(PanelManager::IsPanelExists(name)) << name;
    EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_MainMenu));
}

TEST_F(MainPanels, TheScreensLayerUnderlayScreensHudAndBlackOutInThatOrder) {
    RunChain();
    engine::GameObject& panels = Panels();
    // A canvas that is not found leaves its value at -1 and fails the checks below: underlay must
    // be at least 0, so the menu must be above 0, the score equal to it, and the HUD and the
    // black-out higher still.
    int underlay = -1, menu = -1, score = -1, hud = -1, blackout = -1;
    // Only direct children of the panels object are visited. If several names contain the same
    // word, the last one with a canvas decides the value.
    for (int i = 0; i < panels.transform().childCount(); ++i) {
        engine::GameObject& root = panels.transform().GetChild(i)->gameObject();
        const engine::Canvas* canvas = root.GetComponent<engine::Canvas>();
        if (canvas == nullptr) continue;
        const std::string& name = root.name();
        if (name.find("Underlay") != std::string::npos) underlay = canvas->sortingOrder;
        if (name.find("MainMenu") != std::string::npos) menu = canvas->sortingOrder;
        if (name.find("Score") != std::string::npos) score = canvas->sortingOrder;
        if (name.find("HUD") != std::string::npos) hud = canvas->sortingOrder;
        if (name.find("BlackOut") != std::string::npos) blackout = canvas->sortingOrder;
    }
    ASSERT_GE(underlay, 0);
    EXPECT_LT(underlay, menu);
    // The menu and the score screen share one sorting order; only their neighbours above and below
    // are strictly apart.
    EXPECT_EQ(menu, score);
    EXPECT_LT(score, hud);
    EXPECT_LT(hud, blackout);
}

TEST_F(MainPanels, EveryLabelIsInTheGameFont) {
    RunChain();
    // Checked before the loop because with no default font a label without a font would compare
    // equal, null to null. The comparison is by pointer, so another font object fails even if it
    // looks the same.
    ASSERT_TRUE(engine::Text::defaultFont);
    int labels = 0;
    for (const QORUI::Text* label : Helixor::ScreenParts::LabelsUnder(Panels())) {
        ++labels;
        EXPECT_EQ(label->font(), engine::Text::defaultFont.Get()) << label->gameObject().name();
    }
    // Guards against a pass with nothing checked, should the search return no labels.
    EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace helixor::testing
