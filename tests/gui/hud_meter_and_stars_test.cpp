// The HUD's tunnel meter and stage stars: the meter follows the flow's metres within the stage's range
// and hides in an endless level; the star slots fill from the first with the stage's stars of this run
// and of the record.
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

using QORHelpers::ColorSet;

TEST_F(HudTest, TheMeterFollowsTheMetresClampedToTheStageLength) {
    ShowFor("level_stage");
    Helixor::FlowNeighbours& flow = Helixor::FlowNeighbours::Get();
    flow.HudTunnelMeteringMode(1000.0f, false);
    EXPECT_EQ(hud->TunnelMeterGizmo(), -1.0);
    flow.HudTunnelMeter(500.0);
    EXPECT_EQ(hud->TunnelMeterGizmo(), 500.0);
    EXPECT_FLOAT_EQ(hud->meterRedLocatorEffect->meterCurrentLerpPosition, 0.5f);
    EXPECT_FLOAT_EQ(hud->meterShapeEffect->meterCurrentLerpPosition, 0.5f);
    Frames(30);
    EXPECT_GT(PowerOf(hud->meterShapeAnimator), 0.0f);
    flow.HudTunnelMeter(1500.0);
    EXPECT_EQ(hud->TunnelMeterGizmo(), 1000.0);
    EXPECT_FLOAT_EQ(hud->meterRedLocatorEffect->meterCurrentLerpPosition, 1.0f);
}

TEST_F(HudTest, SettingTheMeterToTheSameValueChangesNothing) {
    ShowFor("level_stage");
    hud->SetTunnelMeteringMode(0.0, 1000.0, false);
    hud->TunnelMeterGizmo(250.0);
    const double summed = hud->meterShapeEffect->currentSummedMeters;
    hud->meterShapeEffect->meterCurrentLerpPosition = 0.9f;  // a change would rewrite it
    hud->TunnelMeterGizmo(250.0);
    EXPECT_EQ(hud->meterShapeEffect->meterCurrentLerpPosition, 0.9f);
    EXPECT_EQ(hud->meterShapeEffect->currentSummedMeters, summed);
}

TEST_F(HudTest, InAnEndlessLevelTheMeterStaysHiddenAndUnclampedKeepingTheLastRange) {
    ShowFor("level_rush");
    hud->SetTunnelMeteringMode(0.0, 800.0, false);
    hud->SetTunnelMeteringMode(0.0, 0.0, true);
    EXPECT_TRUE(hud->ImInfiniteMode);
    EXPECT_EQ(hud->tunnelMeterFinal(), 800.0);
    hud->TunnelMeterGizmo(5000.0);
    EXPECT_EQ(hud->TunnelMeterGizmo(), 5000.0);
    Frames(30);
    EXPECT_EQ(PowerOf(hud->meterShapeAnimator), 0.0f);
}

TEST_F(HudTest, WhileTheHudIsHiddenTheMeterHidesButKeepsTheValue) {
    hud->SetTunnelMeteringMode(0.0, 1000.0, false);
    hud->TunnelMeterGizmo(300.0);
    EXPECT_EQ(hud->TunnelMeterGizmo(), 300.0);
    EXPECT_NE(hud->meterRedLocatorEffect->meterCurrentLerpPosition, 0.3f);
    auto* meter = dynamic_cast<QORUI::Components::UIFadeAnimator*>(hud->meterShapeAnimator);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->visualPowerLerpTarget(), 0.0f);
}

TEST_F(HudTest, AThirdStarCollectedAloneFillsTheFirstSlotBrown) {
    record().LastPlayedLevelRefName("level_stage");
    ShowFor("level_stage");
    for (int i = 0; i < 3; ++i) EXPECT_GT(PowerOf(hud->animStars[i]), 0.0f) << "empty slot " << i;
    gm->GiveScore_CollectedStar(2);
    EXPECT_TRUE(hud->stars3d[0]->IsMeshVisible());
    EXPECT_EQ(hud->stars3d[0]->visSettings.mainColor, ColorSet::Brown);
    EXPECT_EQ(hud->stars3d[0]->visSettings.laserEdgeColor, ColorSet::Brown);
    EXPECT_EQ(PowerOf(hud->animStars[0]), 0.0f);
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(hud->stars3d[i]->IsMeshVisible());
        EXPECT_GT(PowerOf(hud->animStars[i]), 0.0f);
    }
    gm->GiveScore_CollectedStar(0);
    gm->GiveScore_CollectedStar(1);
    EXPECT_EQ(hud->stars3d[1]->visSettings.mainColor, ColorSet::Metallic);
    EXPECT_EQ(hud->stars3d[2]->visSettings.mainColor, ColorSet::Yellow);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PowerOf(hud->animStars[i]), 0.0f);
}

TEST_F(HudTest, InTheEndlessLevelNoStarSlotShows) {
    ShowFor("level_rush");
    gm->GiveScore_CollectedStar(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(hud->stars3d[i]->IsMeshVisible());
        EXPECT_EQ(PowerOf(hud->animStars[i]), 0.0f);
    }
}

TEST_F(HudTest, HidingTheHudClosesTheStarMeshes) {
    ShowFor("level_stage");
    gm->GiveScore_CollectedStar(1);
    ASSERT_TRUE(hud->stars3d[0]->IsMeshVisible());
    HideHud();
    EXPECT_FALSE(hud->stars3d[0]->IsMeshVisible());
}

}  // namespace
}  // namespace gui_test
