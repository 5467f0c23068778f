// The HUD's action buttons and timers: which buttons a level shows, their colour and brightness by
// what the craft can do now, the stored shield count (at most 999), and the rush and shield timer
// sliders, which follow only while the HUD shows.
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

using QORHelpers::ColorSet;

ColorSet ColourOf(const Helixor::GUI_GameHUD::ShapeEffects& effects) {
    EXPECT_FALSE(effects.empty());
    ColorSet colour = ColorSet::Last;
    for (const auto& effect : effects) {
        const ColorSet c = effect->uiShape->guiColor;
        if (colour != ColorSet::Last) {
            EXPECT_EQ(c, colour) << "every shape of a button has its colour";
        }
        colour = c;
    }
    return colour;
}

TEST_F(HudTest, TheEndlessLevelShowsTheRushAndItsShieldButtonAStageLevelItsOwnShieldButton) {
    struct Case {
        const char* level;
        bool rush, shieldRush, shieldStars;
    };
    for (const Case& c : {Case{"level_rush", true, true, false}, Case{"level_stage", false, false, true}}) {
        SCOPED_TRACE(c.level);
        ShowFor(c.level);
        EXPECT_EQ(PowerOf(hud->animRush) > 0.0f, c.rush);
        EXPECT_EQ(PowerOf(hud->animShield_Rush) > 0.0f, c.shieldRush);
        EXPECT_EQ(PowerOf(hud->animShield_Stars) > 0.0f, c.shieldStars);
        HideHud();
    }
}

TEST_F(HudTest, AnActionButtonIsGreenAndBrightWhenItCanActRedAndDimWhenNot) {
    record().ShieldStorage(3);
    ShowFor("level_rush");
    EXPECT_EQ(ColourOf(hud->effRush), ColorSet::Green);
    EXPECT_FLOAT_EQ(hud->animRush->curLerpPower, 0.7f);
    EXPECT_EQ(ColourOf(hud->effShield_Rush), ColorSet::Green);
    EXPECT_FLOAT_EQ(hud->animShield_Rush->curLerpPower, 0.7f);
    EXPECT_EQ(TextOf(hud->labelShield_Rush), "3");

    // The buttons' own handlers start the actions; the craft then asks the HUD to refresh.
    hud->OnClickRush();
    EXPECT_TRUE(craft().IsRushingActive());
    EXPECT_EQ(ColourOf(hud->effRush), ColorSet::Red);
    EXPECT_FLOAT_EQ(hud->animRush->curLerpPower, 0.15f);
    hud->OnClickShield_Rush();
    EXPECT_TRUE(craft().IsShieldActive());
    EXPECT_EQ(ColourOf(hud->effShield_Rush), ColorSet::Red);
    EXPECT_FLOAT_EQ(hud->animShield_Rush->curLerpPower, 0.15f);
    EXPECT_EQ(TextOf(hud->labelShield_Rush), "2");
}

TEST_F(HudTest, WithoutStoredShieldsTheStageShieldButtonIsDimAndCountsZero) {
    record().ShieldStorage(0);
    ShowFor("level_stage");
    EXPECT_EQ(ColourOf(hud->effShield_Stars), ColorSet::Red);
    EXPECT_FLOAT_EQ(hud->animShield_Stars->curLerpPower, 0.15f);
    EXPECT_EQ(TextOf(hud->labelShield_Stars), "0");
    hud->OnClickShield_Stars();
    EXPECT_FALSE(craft().IsShieldActive());
}

TEST_F(HudTest, TheShieldCountShowsAtMost999) {
    record().ShieldStorage(1200);
    ShowFor("level_rush");
    EXPECT_EQ(TextOf(hud->labelShield_Rush), "999");
}

TEST_F(HudTest, TheTimerSlidersFollowTheCraftsTimersWhileTheHudShows) {
    ShowFor("level_rush");
    ASSERT_GE(hud->sliderRushs.size(), 2u);
    ASSERT_GE(hud->sliderShields.size(), 2u);
    // Shown: nothing runs, so the sliders are at 0.
    for (auto* slider : hud->sliderRushs) EXPECT_EQ(slider->Value01(), 0.0f);
    Helixor::PlayerNeighbours::Get().UpdateRushTimer(0.6f);
    Helixor::PlayerNeighbours::Get().UpdateShieldTimer(0.25f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(hud->sliderRushs[i]->Value01(), 0.6f);
        EXPECT_FLOAT_EQ(hud->sliderShields[i]->Value01(), 0.25f);
    }
    Helixor::PlayerNeighbours::Get().UpdateRushTimer(-0.1f);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(hud->sliderRushs[i]->Value01(), 0.0f);

    // Hidden, the page has emptied the sliders and the HUD leaves them so.
    HideHud();
    hud->UpdateShieldTimer(0.9f);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(hud->sliderShields[i]->Value01(), 0.0f);
}

TEST_F(HudTest, ARushStartedBeforeTheHudShowsIsCaughtUpWhenItShows) {
    craft().TryRushing();
    ASSERT_TRUE(craft().IsRushingActive());
    ShowFor("level_rush");
    EXPECT_EQ(ColourOf(hud->effRush), ColorSet::Red);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(hud->sliderRushs[i]->Value01(), craft().RushLerp(), 1e-6f);
}

}  // namespace
}  // namespace gui_test
