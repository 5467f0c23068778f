// The HUD through the panel manager: "gamehud" shows and hides the screen while the game clock keeps
// running, the canvas sits over the screens, and the steering area and the buttons are on the layers
// the touch module expects, under the names drivers look for.
#include <gtest/gtest.h>

#include "core/tick.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud_fixture.h"
#include "input/ui_touch_helixor.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/objects3d/ui_3d_object.h"

namespace gui_test {
namespace {

TEST_F(HudTest, ShowingTheHudLeavesTheGameClockRunning) {
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_FALSE(hud->myCanvas->enabled());
    ShowFor("level_rush");
    EXPECT_TRUE(PanelManager::IsShowingPanel("gamehud"));
    EXPECT_TRUE(hud->IsVisible());
    EXPECT_TRUE(hud->myCanvas->enabled());
    EXPECT_FALSE(PanelManager::IsPausingPanel());
    Frames(3);
    EXPECT_TRUE(QORCore::Tick::IsGameRunning());
    EXPECT_GT(QORCore::Tick::fDeltaGameTick(), 0.0f);
    // A screen that pauses (the score screen here) stops it.
    HideHud();
    Frames(1);
    EXPECT_FALSE(QORCore::Tick::IsGameRunning());
}

TEST_F(HudTest, HidingTheHudHidesItsButtonsAndForgetsTheGains) {
    ShowFor("level_rush");
    gm->GiveScore_CollectedCoin();
    EXPECT_TRUE(hud->moverScores->IsCollecting());
    EXPECT_GT(PowerOf(hud->animRush), 0.0f);
    HideHud();
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_FALSE(hud->moverScores->IsCollecting());
    EXPECT_EQ(PowerOf(hud->animRush), 0.0f);
    EXPECT_EQ(PowerOf(hud->animShield_Rush), 0.0f);
    EXPECT_EQ(PowerOf(hud->animShield_Stars), 0.0f);
    // Once every element has faded, the canvas goes off.
    EXPECT_TRUE(FramesUntil([this] { return !hud->myCanvas->enabled(); }));
}

TEST_F(HudTest, TheCanvasDrawsOverTheScreensAndUnderTheBlackOut) {
    auto* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 30);
    EXPECT_EQ(canvas->worldCamera(), camera);
}

TEST_F(HudTest, TheSteeringAreaIsOnTheMultiTouchLayerAndTheButtonsOnTheUILayer) {
    engine::GameObject* area = Find("TouchArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->layer, engine::Layers::NameToLayer("MI_Multitouch_0_Render"));
    EXPECT_NE(area->GetComponent<Helixor::UITouchHelixor>(), nullptr);
    EXPECT_EQ(hud->touchController, area->GetComponent<Helixor::UITouchHelixor>());
    for (const char* name : {"Button_Rush", "Button_Shield_Rush", "Button_Shield_Stars", "Button_ExitGame"}) {
        SCOPED_TRACE(name);
        engine::GameObject* button = Find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->layer, engine::Layers::NameToLayer("UI"));
        EXPECT_NE(button->GetComponent<QORUI::Components::UIControlButton>(), nullptr);
    }
}

TEST_F(HudTest, TheSteeringAreaTakesTouchesOnlyWhileTheHudShows) {
    auto* catcher = Find("TouchArea")->GetComponent<engine::Image>();
    ASSERT_NE(catcher, nullptr);
    EXPECT_FALSE(catcher->raycastTarget());
    ShowFor("level_stage");
    Frames(2);
    EXPECT_TRUE(catcher->raycastTarget());
}

TEST_F(HudTest, TheFlowsHooksReachTheHudOnceItExists) {
    EXPECT_EQ(Helixor::GUI_GameHUD::current(), hud);
    EXPECT_EQ(Helixor::GUI_GameHUD::instance(), hud);
    ShowFor("level_stage");
    Helixor::FlowNeighbours& flow = Helixor::FlowNeighbours::Get();
    gm->TunnelMetersResetForNewGame(800.0f, false);
    EXPECT_EQ(hud->tunnelMeterFinal(), 800.0);
    flow.HudTunnelMeter(120.0);
    EXPECT_EQ(hud->TunnelMeterGizmo(), 120.0);
}

TEST_F(HudTest, TheExitButtonEndsTheRunAsAnExit) {
    ShowFor("level_rush");
    hud->OnClickExitGame();
    EXPECT_TRUE(gm->scheduleGameDieAfterAllEvaluation);
}

}  // namespace
}  // namespace gui_test
