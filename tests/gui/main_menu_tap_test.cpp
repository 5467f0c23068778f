// A tap on the main menu's rush button through the real input path: a scripted native touch ring on a
// 540 x 960 portrait screen, the touch decoder, the game's touch module and the event system, the menu
// canvas on the shared GUI camera; the button's press starts a run of the endless level.
#include <array>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/level/level_setups.h"
#include "main_menu_fixture.h"
#include "tests/engine/ui_test_scene.h"
#include "touch_ring_fixture.h"

namespace gui_test {
namespace {

class MainMenuTapTest : public MainMenuTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        MainMenuTest::SetUp();
        screen_.Install(ring, kWidth, kHeight);
        camera = &ui_test::MakeGuiCamera();
        QORPersistent::GameRuntimeSetup::guiCamera(camera);
        system_ = MakeTouchEventSystem();
        BuildScreens();
        ShowMenu();
        Frames(40);  // the buttons fade in and take taps
    }
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        MainMenuTest::TearDown();
        screen_.Restore();
    }
    // The pixel at the centre of a button, from the bottom-left.
    engine::Vector2 CentreOf(const std::string& name) {
        engine::GameObject* button = Find(name);
        EXPECT_NE(button, nullptr) << name;
        if (button == nullptr) return {};
        auto& rect = static_cast<engine::RectTransform&>(button->transform());
        std::array<engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
    }
    // One finger down and up on a pixel (y from the bottom), a frame each.
    void Tap(engine::Vector2 at) {
        const float yFromTop = static_cast<float>(kHeight) - at.y;
        ring.Deliver({{kBegin, 1, at.x, yFromTop}});
        Frames(1);
        ring.Deliver({{kEnd, 1, at.x, yFromTop}});
        Frames(1);
    }

    ScriptedRing ring;
    engine::Camera* camera = nullptr;

private:
    RingOnScreen screen_;
    engine::Handle<engine::GameObject> system_;
};

TEST_F(MainMenuTapTest, ATapOnTheRushButtonStartsARunOfTheEndlessLevel) {
    record().LastPlayedLevelRefName(Helixor::LevelSetups::StageRunLevelName);
    const engine::Vector2 rush = CentreOf("Button_StartGame_Rush");
    ASSERT_GT(rush.x, 0.0f);
    ASSERT_LT(rush.x, static_cast<float>(kWidth));
    ASSERT_GT(rush.y, static_cast<float>(kHeight) * 0.5f) << "the rush button sits above the middle";

    Tap(rush);
    EXPECT_EQ(game->gamesStartedOnThisSession, 1);
    EXPECT_EQ(record().LastPlayedLevelRefName(), Helixor::LevelSetups::RushModeLevelName);
}

TEST_F(MainMenuTapTest, ATapBesideTheButtonsOrOnAHiddenOneDoesNothing) {
    const engine::Vector2 rush = CentreOf("Button_StartGame_Rush");
    Tap({rush.x, rush.y + 150.0f});  // over the title, above the button
    EXPECT_EQ(game->gamesStartedOnThisSession, 0);
    // The coin shop's button stays hidden while nothing can be bought: a tap there opens nothing.
    Tap(CentreOf("Button_Coin2ShieldsShop"));
    Frames(40);
    EXPECT_TRUE(Shown(PanelManager::common_MainMenu));
}

}  // namespace
}  // namespace gui_test
