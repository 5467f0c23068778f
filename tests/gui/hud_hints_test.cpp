// The steering hints of the player's first touches: a run shows the hint of the player's steering mode
// while that mode's touch count is below 5, hints start only when a count is at most 3, and once no hint
// is left they stay off for the rest of the process unless a later run finds a low count again.
#include <gtest/gtest.h>

#include "gui/input/ui_touch_helixor.h"
#include "hud_fixture.h"

namespace gui_test {
namespace {

using ControllerType = Player_Helixor::ControllerType;

TEST_F(HudTest, TheHintOfTheSteeringModeShowsForTheFirstTouches) {
    struct Case {
        ControllerType type;
        int taps, swipes;
        bool tapHint, swipeHint;
    };
    const Case cases[] = {
        {ControllerType::MovementClicks, 0, 10, true, false},
        {ControllerType::MovementSwiper, 10, 2, false, true},
        {ControllerType::MovementClicks, 3, 10, true, false},
        // The swipe count starts the hints, but the tap hint is over.
        {ControllerType::MovementClicks, 5, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.taps * 10 + c.swipes);
        Helixor::GUI_GameHUD::ResetForTests();
        record().CurrentControllerType(c.type);
        record().TutorialsMovementClickCount(c.taps);
        record().TutorialMovementSwipeCount(c.swipes);
        ShowFor("level_rush");
        ASSERT_EQ(hud->animTutorialControls.size(), 2u);
        EXPECT_EQ(PowerOf(hud->animTutorialControls[0]) > 0.0f, c.tapHint);
        EXPECT_EQ(PowerOf(hud->animTutorialControls[1]) > 0.0f, c.swipeHint);
        EXPECT_EQ(Helixor::GUI_GameHUD::tutorialsActive(), c.tapHint || c.swipeHint);
        HideHud();
    }
}

TEST_F(HudTest, CountedTouchesTakeTheHintAwayAtTheFifth) {
    record().CurrentControllerType(ControllerType::MovementClicks);
    record().TutorialsMovementClickCount(3);
    ShowFor("level_stage");
    ASSERT_GT(PowerOf(hud->animTutorialControls[0]), 0.0f);
    // Touch steering raises the count and tells the HUD.
    record().TutorialsMovementClickCount(4);
    ASSERT_TRUE(Helixor::UITouchHelixor::onTutorialCounted);
    Helixor::UITouchHelixor::onTutorialCounted();
    EXPECT_GT(PowerOf(hud->animTutorialControls[0]), 0.0f);
    record().TutorialsMovementClickCount(5);
    Helixor::UITouchHelixor::onTutorialCounted();
    EXPECT_EQ(PowerOf(hud->animTutorialControls[0]), 0.0f);
    EXPECT_FALSE(Helixor::GUI_GameHUD::tutorialsActive());
}

TEST_F(HudTest, FourTapsAndTenSwipesShowNoHintUnlessTheHintsWereActiveEarlier) {
    record().CurrentControllerType(ControllerType::MovementClicks);
    record().TutorialsMovementClickCount(4);
    record().TutorialMovementSwipeCount(10);
    ShowFor("level_rush");
    EXPECT_EQ(PowerOf(hud->animTutorialControls[0]), 0.0f);
    HideHud();

    // Earlier in the process a run started the hints (a count of 3); the fourth tap keeps them on.
    record().TutorialsMovementClickCount(3);
    ShowFor("level_rush");
    ASSERT_TRUE(Helixor::GUI_GameHUD::tutorialsActive());
    HideHud();
    record().TutorialsMovementClickCount(4);
    ShowFor("level_rush");
    EXPECT_GT(PowerOf(hud->animTutorialControls[0]), 0.0f);
}

}  // namespace
}  // namespace gui_test
