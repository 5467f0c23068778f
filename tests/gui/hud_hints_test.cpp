// The steering hints of the player's first touches: a run shows the hint of the player's steering mode
// while that mode's touch count is below 5, hints start only when a count is at most 3, and once no hint
// is left they stay off for the rest of the process unless a later run finds a low count again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform_utility.h"
#include "gui/hud/ui_label_mover.h"
#include "hud_fixture.h"
#include "input/input_neighbours.h"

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
    // Touch steering raises the count and tells the HUD, through the program's input neighbours.
    QORCore::QORInput::InputNeighbours& steering = QORCore::QORInput::InputNeighbours::Get();
    record().TutorialsMovementClickCount(4);
    steering.TutorialCounted();
    EXPECT_GT(PowerOf(hud->animTutorialControls[0]), 0.0f);
    record().TutorialsMovementClickCount(5);
    steering.TutorialCounted();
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

struct WindowSize {
    int width;
    int height;
};

// The HUD built for a window of that size.
class HudHintLayout : public HudTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void BeforeBuild() override {
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        camera = &ui_test::MakeGuiCamera("Sized GUI camera");
        QORPersistent::GameRuntimeSetup::guiCamera(camera);
    }
    void TearDown() override {
        HudTest::TearDown();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }
    // The pixel rectangle (min x, min y, max x, max y) of an element on the GUI camera.
    std::array<float, 4> PixelsOf(const std::string& name) const {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) return {0.0f, 0.0f, 0.0f, 0.0f};
        return PixelsOf(static_cast<const engine::RectTransform&>(object->transform()));
    }
    std::array<float, 4> PixelsOf(const engine::RectTransform& rect) const {
        std::array<engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

TEST_P(HudHintLayout, TheHintsLieOnTheScreenClearOfTheButtonsAndTheirTimerRows) {
    const WindowSize size = GetParam();
    // Shown, the screen's canvas lies on the GUI camera.
    ShowFor("level_rush");
    Frames(1);
    for (const char* hint : {"Hint_Tap", "Hint_Swipe"}) {
        SCOPED_TRACE(hint);
        const std::array<float, 4> h = PixelsOf(hint);
        EXPECT_GE(h[0], 0.0f);
        EXPECT_GE(h[1], 0.0f);
        EXPECT_LE(h[2], static_cast<float>(size.width));
        EXPECT_LE(h[3], static_cast<float>(size.height));
        EXPECT_GT(h[2] - h[0], size.height * 0.1f) << "a hint a player reads at a glance";
        for (const char* other : {"Slider_Rush_0", "Slider_Rush_1", "Slider_Shield_0", "Slider_Shield_1",
                                  "Button_Rush", "Button_Shield_Rush", "Button_Shield_Stars",
                                  "Button_ExitGame", "ScoreArea", "Meter", "Stars"}) {
            const std::array<float, 4> o = PixelsOf(other);
            const bool apart = h[2] <= o[0] || o[2] <= h[0] || h[3] <= o[1] || o[3] <= h[1];
            EXPECT_TRUE(apart) << hint << " overlaps " << other;
        }
        // Nor the score gains that flash up while the hints show.
        for (const Helixor::UILabelMover* mover : {hud->moverScores, hud->moverRush}) {
            ASSERT_NE(mover, nullptr);
            ASSERT_NE(mover->tformNew, nullptr);
            const std::array<float, 4> o = PixelsOf(*mover->tformNew);
            const bool apart = h[2] <= o[0] || o[2] <= h[0] || h[3] <= o[1] || o[3] <= h[1];
            EXPECT_TRUE(apart) << hint << " overlaps the gain " << mover->gameObject().name();
        }
    }
}

// A 9:16 phone, a small 9:16 window and a 16:9 desktop window.
INSTANTIATE_TEST_SUITE_P(Sizes, HudHintLayout,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{365, 648}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gui_test
