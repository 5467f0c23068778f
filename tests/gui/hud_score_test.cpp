// The HUD's score: the total label follows the game manager's score in the endless level only, coin
// gains are collected and then fly into the total, and the rush's score is taken from the craft each
// frame into the run's score and its own gain label.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "hud_fixture.h"

namespace gui_test {
namespace {

// Frames of the fixed step that make up `seconds`.
int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// No frame runs between the gain and the checks, so the label has to be rewritten within the score
// call itself, and the reset has to empty it at once too. Digits are grouped from the right with a
// dot: 12345 splits into 12 and 345.
TEST_F(HudTest, TheEndlessTotalIsEmptyUntilTheScoreReachesOneThenGroupedByThree) {
    ShowFor("level_rush");
    EXPECT_EQ(TextOf(hud->labelTotalValue), "");
    EXPECT_GT(PowerOf(hud->animScoreArea), 0.0f);
    gm->GiveScore_AsExtraBonus(12345);
    EXPECT_EQ(hud->CurrentVisualScore(), 12345);
    EXPECT_EQ(TextOf(hud->labelTotalValue), "12.345");
    hud->ResetJustBeforeGameStarts_ThePanelIsNOTVisibleYet();
    EXPECT_EQ(TextOf(hud->labelTotalValue), "");
}

TEST_F(HudTest, InAStageLevelTheScoreAreaStaysHiddenAndTheLabelEmpty) {
    ShowFor("level_stage");
    EXPECT_EQ(PowerOf(hud->animScoreArea), 0.0f);
    gm->GiveScore_AsExtraBonus(500);
    EXPECT_EQ(TextOf(hud->labelTotalValue), "");
    EXPECT_EQ(PowerOf(hud->animScoreArea), 0.0f);
}

// Each coin restarts the 3 s collecting time. The coins come at 0, 1 and 2 s and the loop ends
// about 3 s after the first, when the sum would be leaving if the first coin's time still counted.
TEST_F(HudTest, CoinsOneSecondApartAreSummedThenTheSumFliesIntoTheScoreAndFades) {
    ShowFor("level_rush");
    Helixor::UILabelMover& mover = *hud->moverScores;
    QORUI::UITextMeshExtruder* gain = mover.labelNew;
    QORUI::UITextMeshExtruder* flyer = mover.labelFlyers.at(0);
    engine::RectTransform* flyerRect = mover.rootFlyers.at(0);
    ASSERT_NE(gain, nullptr);
    ASSERT_NE(flyer, nullptr);
    const char* expected[] = {"+10", "+20", "+30"};
    for (const char* text : expected) {
        gm->GiveScore_CollectedCoin();
        EXPECT_EQ(TextOf(gain), text);
        EXPECT_GT(PowerOf(mover.animNew), 0.0f);
        Frames(FramesOf(1.0f));
    }
    EXPECT_FALSE(mover.flyerActive);
    // 3 s after the last coin (1 s already gone) the sum leaves.
    Frames(FramesOf(2.0f) - 1);
    // 60 frames from the loop and 119 more make 179, one short of the 180 frames in 3 s. The next
    // two frames cross the limit with one to spare for rounding.
    EXPECT_FALSE(mover.flyerActive);
    Frames(2);
    EXPECT_TRUE(mover.flyerActive);
    EXPECT_EQ(TextOf(flyer), "30");
    EXPECT_EQ(TextOf(gain), "");
    EXPECT_EQ(PowerOf(mover.animNew), 0.0f);
    const float startBrightness = flyer->MaxShownBrightness;
    EXPECT_LE(startBrightness, mover.newValueNormalBrightness);
    EXPECT_GT(startBrightness, 0.1f);
    // Halfway through the 0.4 s flight: between the two places, half as bright.
    Frames(FramesOf(0.2f) - 1);
    // The flight takes 24 frames. The frame or so already flown and these 11 come to about 12, so
    // place and brightness get a tolerance.
    const engine::Vector2 mid = flyerRect->anchoredPosition();
    EXPECT_NEAR(mid.y, (mover.fromAnchor.y + mover.toAnchor.y) * 0.5f, 12.0f);
    EXPECT_NEAR(flyer->MaxShownBrightness, mover.newValueNormalBrightness * 0.5f, 0.02f);
    Frames(FramesOf(0.2f) + 1);
    EXPECT_FALSE(mover.flyerActive);
    EXPECT_EQ(flyer->MaxShownBrightness, 0.0f);
    EXPECT_EQ(flyerRect->anchoredPosition().y, mover.toAnchor.y);
    EXPECT_EQ(gm->SummedScores.coinsScoreRaw, 30);
    EXPECT_EQ(TextOf(hud->labelTotalValue), "30");
}

TEST_F(HudTest, AGainFlashesTheGainLabelFromFlashToNormalBrightness) {
    ShowFor("level_rush");
    Helixor::UILabelMover& mover = *hud->moverScores;
    mover.AddValue(10);
    Frames(1);
    EXPECT_GT(mover.labelNew->MaxShownBrightness, mover.newValueNormalBrightness);
    EXPECT_LE(mover.labelNew->MaxShownBrightness, mover.newValueFlashBrightness);
    Frames(FramesOf(mover.flashInSeconds) + 1);
    // The timer has to stop at exactly zero and not run below it, although one frame more than the
    // flash time has passed.
    EXPECT_EQ(mover.flashTimer, 0.0f);
    EXPECT_FLOAT_EQ(mover.labelNew->MaxShownBrightness, mover.newValueNormalBrightness);
}

TEST_F(HudTest, ANegativeGainIsIgnoredAndAZeroGainKeepsTheGainLabelHidden) {
    ShowFor("level_rush");
    Helixor::UILabelMover& mover = *hud->moverScores;
    mover.AddValue(-5);
    EXPECT_EQ(mover.collectedValue, 0);
    EXPECT_LE(mover.timerCollected, 0.0f) << "no collecting time started";
    mover.AddValue(0);
    EXPECT_EQ(PowerOf(mover.animNew), 0.0f);
    Frames(FramesOf(4.0f));
    EXPECT_FALSE(mover.flyerActive);
}

TEST_F(HudTest, ANewFlightRestartsTheFlyerFromTheGainLabel) {
    ShowFor("level_rush");
    Helixor::UILabelMover& mover = *hud->moverScores;
    // A wait of 6 frames instead of 3 s lets a second value leave while the first is still in its
    // 24 frame flight.
    mover.collectSeconds = 0.1f;
    mover.AddValue(10);
    Frames(FramesOf(0.1f) + FramesOf(0.2f));
    ASSERT_TRUE(mover.flyerActive);
    mover.AddValue(7);
    Frames(FramesOf(0.1f) + 1);
    // The first flight would still be running here by itself, about 19 of its 24 frames in. The
    // text 7 and the high timer are what show that the flight began again.
    EXPECT_TRUE(mover.flyerActive);
    EXPECT_EQ(TextOf(mover.labelFlyers.at(0)), "7");
    EXPECT_GT(mover.timerFlyerTick, 0.8f);
}

TEST_F(HudTest, TheRushScoreIsTakenInWholePointsIntoTheRunAndTheRushGainLabel) {
    ShowFor("level_rush");
    craft().summedScoreFromRush = 25.75f;
    Frames(1);
    // The craft's sum is emptied completely: 25 points go to the run and the 0.75 is not kept for
    // a later frame.
    EXPECT_EQ(craft().summedScoreFromRush, 0.0f);
    EXPECT_EQ(gm->SummedScores.rushMeterScore, 25.0);
    EXPECT_EQ(TextOf(hud->moverRush->labelNew), "+25");
    // Not more than one point: left with the craft.
    craft().summedScoreFromRush = 0.9f;
    Frames(1);
    EXPECT_EQ(craft().summedScoreFromRush, 0.9f);
}

// 12 points are well over the one point limit, so it is the kind of level that keeps them with the
// craft.
TEST_F(HudTest, InAStageLevelTheRushScoreStaysWithTheCraft) {
    ShowFor("level_stage");
    craft().summedScoreFromRush = 12.0f;
    Frames(1);
    EXPECT_EQ(craft().summedScoreFromRush, 12.0f);
    EXPECT_EQ(gm->SummedScores.rushMeterScore, 0.0);
}

}  // namespace
}  // namespace gui_test
