// The stage selection and the daily-bonus popup drawn offscreen on the software GPU with the game's UI
// materials, lookup textures, shapes and font, on a 360 x 640 portrait target on a fixed 1/60 s step
// once their fades are over, compared with reviewed images within a tolerance: the stage selection with
// four stages cleared (page 0: six playable stages, two with stars), the daily bonus over the menu.
#include <string>

#include "game/level/level_setups.h"
#include "gui/screens/gui_overlay.h"
#include "main_menu_fixture.h"
#include "tests/support/gui_render_fixture.h"
#include "tests/support/image_compare.h"

namespace gui_test {
namespace {

class ScreensRenderTest : public helixor::testing::GuiRenderTest<MainMenuTest>,
                          public ::testing::WithParamInterface<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    ScreensRenderTest() : GuiRenderTest(kWidth, kHeight, GetParam()) {}
    // As a screen shows it: the popup's dimming backdrop leaves the target's alpha below 1.
    helixor::testing::Image Read() const { return ReadOpaque(); }
};

TEST_P(ScreensRenderTest, TheStageSelectionWithFourStagesClearedShowsPageZeroPlayable) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Player_Helixor::LevelData stages =
        record().GetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName);
    stages.MaxStageFix(4);
    stages.SetStarMask4Stage(0, 0, true);
    stages.SetStarMask4Stage(0, 1, true);
    stages.SetStarMask4Stage(0, 2, true);
    stages.SetStarMask4Stage(1, 0, true);
    record().SetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName, stages);
    Press("Map");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_StageSelector); }));
    Frames(60);
    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(Read(), "stage_selection", ApiTag(), 10, 0.004, &report))
        << report;
    EXPECT_EQ(Mentions("no font"), 0);
}

TEST_P(ScreensRenderTest, TheDailyBonusPopupLiesOverTheMenu) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Frames(30);
    Helixor::GUI_Overlay::ShowDailyBonus(true);
    Frames(60);
    ASSERT_TRUE(Helixor::GUI_Overlay::ImOpen());
    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(Read(), "popup_daily_bonus", ApiTag(), 10, 0.004, &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(ScreensRenderTest);

}  // namespace
}  // namespace gui_test
