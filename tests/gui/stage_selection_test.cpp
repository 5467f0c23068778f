// The stage selection over the stage level's record: which icons are playable (metallic) or locked
// (red) with their numbers counted from 1, the stars of each stage, paging (next always on page 0, then
// only towards a playable stage; previous from page 1), a tap on a locked stage doing nothing and one on
// a playable stage starting it at once, the page kept while the screen hides, and the record brought
// within the level's stage limit on showing.
#include <string>

#include "game/level/level_setup.h"
#include "game/level/level_setups.h"
#include "gui/panels/page_layout_stages.h"
#include "gui/panels/page_links.h"
#include "gui/screens/gui_stage_selection.h"
#include "gui/screens/stage_icon_filler.h"
#include "main_menu_fixture.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/font_manager.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace gui_test {
namespace {

using Helixor::GUI_StageSelection;
using Helixor::LevelSetups;
using Helixor::StageIconFiller;
using QORHelpers::ColorSet;

// Drives the stage selection as a player would, with named buttons and icon callbacks, and checks
// the icons against the stored stage record. A test first writes the record through StoreStages or
// SetPersistentLevelData, then opens the map, since showing the screen is what fills the icons and
// applies the stage limit. Stages count from 0 while the shown numbers count from 1: icon i on
// page p stands for stage 6p + i and shows 6p + i + 1. A stage is playable up to one past the
// highest cleared.
class StageSelectionTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        BuildScreens();
        ShowMenu();
        screen = GUI_StageSelection::instance();
        ASSERT_NE(screen, nullptr);
    }
    Player_Helixor::LevelData Stages() {
        return record().GetPersistentLevelData(LevelSetups::StageRunLevelName);
    }
    // Reads the whole record, changes two fields and writes it back, so whatever else it holds,
    // such as the stars, is kept.
    void StoreStages(int maxCleared, int selected) {
        Player_Helixor::LevelData data = Stages();
        data.MaxStageFix(maxCleared);
        data.CurSelectedStageNum(selected);
        record().SetPersistentLevelData(LevelSetups::StageRunLevelName, data);
    }
    void OpenMap() {
        Press("Map");
        ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_StageSelector); }));
        Frames(40);  // the buttons' fades are over
    }
    StageIconFiller& Icon(int i) { return *screen->tunnelFiller->stageIcons.at(static_cast<std::size_t>(i)); }
    std::string Number(int i) { return std::string(Icon(i).labelStageName->text()); }
    // A finger on the icon: its button reports the stage it was filled with.
    void TapIcon(int i) {
        // Calls the callback with the button's own iValue, not with i, so the test also fails if
        // paging refills an icon's number but leaves the old stage on its button.
        auto* button = Icon(i).myScriptableButton;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->onCallback_Int);
        button->onCallback_Int(button->iValue);
    }
    static bool Visible(const Helixor::PageAnimator* animator) {
        return animator != nullptr && animator->IsVisible();
    }
    // A count for the session: the tests compare it with 0 and 1, so they rely on it being 0 when
    // a test begins.
    int Started() const { return game->gamesStartedOnThisSession; }
    // The number is an extruded label lit through the colour set's lighting texture.
    static void ExpectNumberLitIn(StageIconFiller& icon, ColorSet expected) {
        auto* extruder = icon.labelStageName->gameObject().GetComponent<QORUI::UITextMeshExtruder>();
        ASSERT_NE(extruder, nullptr) << "the number's colour set is its extruder's";
        EXPECT_EQ(icon.labelColor, extruder);
        EXPECT_EQ(extruder->textColor, expected);
        const engine::Material* material = icon.labelStageName->material();
        ASSERT_NE(material, nullptr);
        // Looked up for the expected colour in the extruder's own blending mode, so a number whose
        // colour field was changed while its material kept the old lighting still fails.
        const engine::Texture* lighting =
            QORUI::FontManager::GetFont(expected, extruder->blendingMode).fontLightingTexture.Get();
        ASSERT_NE(lighting, nullptr);
        EXPECT_EQ(material->GetTexture("_LightingGradient"), lighting);
    }

    GUI_StageSelection* screen = nullptr;
};

TEST_F(StageSelectionTest, NothingClearedOpensStageOneAloneAndTheNextPageOfLockedStages) {
    // -1 means that nothing is cleared; one past it is stage 0, so a new player has exactly one
    // playable stage.
    ASSERT_EQ(Stages().MaxStageCleared(), -1);
    OpenMap();
    ASSERT_EQ(screen->tunnelFiller->stageIcons.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Number(i), std::to_string(i + 1));
        const ColorSet expected = i == 0 ? ColorSet::Metallic : ColorSet::Red;
        EXPECT_EQ(Icon(i).shownColor(), expected);
        EXPECT_EQ(Icon(i).animRimColor->guiColor, expected);
        ExpectNumberLitIn(Icon(i), expected);
        EXPECT_TRUE(Visible(Icon(i).gameObject().GetComponent<Helixor::FadeAnimatorPageLink>()))
            << "faded in";
    }
    EXPECT_FALSE(Visible(screen->animPrevPage));
    EXPECT_TRUE(Visible(screen->animNextPage)) << "page 0 always offers the next page";

    // The selection is read as well as the start count, because a locked tap must not move the
    // stored stage either.
    TapIcon(1);  // "2": locked
    EXPECT_EQ(Started(), 0);
    EXPECT_EQ(Stages().CurSelectedStageNum(), 0);

    Press("NextPage", "Screen_stageselection");
    EXPECT_EQ(screen->currentPageFlipIndex, 1);
    for (int i = 0; i < 6; ++i) {
        // Page 1 starts at stage 6, so its first icon shows 7 and its last shows 12.
        EXPECT_EQ(Number(i), std::to_string(i + 7));
        EXPECT_EQ(Icon(i).shownColor(), ColorSet::Red) << i;
    }
    ExpectNumberLitIn(Icon(0), ColorSet::Red);  // the metallic stage 1's icon, refilled
    Frames(40);
    // The next page would start at stage 2 x 6 = 12, and the link depends on that first stage
    // being playable.
    EXPECT_FALSE(Visible(screen->animNextPage)) << "stage 12 is locked";
    EXPECT_TRUE(Visible(screen->animPrevPage));

    Press("PrevPage", "Screen_stageselection");
    EXPECT_EQ(screen->currentPageFlipIndex, 0);
    EXPECT_EQ(Number(0), "1");
    TapIcon(0);
    EXPECT_EQ(Started(), 1) << "a playable stage starts at once, no forced advert on this road";
    EXPECT_EQ(Stages().CurSelectedStageNum(), 0);
    EXPECT_EQ(record().LastPlayedLevelRefName(), LevelSetups::StageRunLevelName);
}

TEST_F(StageSelectionTest, FourStagesClearedMakeSixPlayableAndPageOneLockedWithoutANextPage) {
    // 4 cleared makes stages 0 to 5 playable, so the limit falls exactly between page 0 and page
    // 1.
    StoreStages(4, 2);
    OpenMap();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Icon(i).shownPlayable()) << i;
    Press("NextPage", "Screen_stageselection");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Icon(i).shownColor(), ColorSet::Red) << i + 6;
    Frames(40);
    EXPECT_FALSE(Visible(screen->animNextPage));
    // Page 0 again: the next page is offered; a later page only towards a playable first stage.
    StoreStages(12, 2);
    // The record was changed while page 1 was open; going back and forward fills that page again
    // from the new values. With 12 cleared, stages up to 13 are playable, so page 2 can be
    // reached.
    Press("PrevPage", "Screen_stageselection");
    Press("NextPage", "Screen_stageselection");
    Frames(40);
    EXPECT_TRUE(Visible(screen->animNextPage)) << "stage 12 is playable with 11 cleared and more";
    TapIcon(5);  // stage 11
    EXPECT_EQ(Stages().CurSelectedStageNum(), 11);
    EXPECT_EQ(Started(), 1);
}

TEST_F(StageSelectionTest, ALevelCappedAtStageNineBringsTheStoredStagesDownToNine) {
    // The level set-up is static data shared by the whole program, so the cap is changed in place
    // and the saved value is put back before the second half of the test.
    auto* level =
        const_cast<Helixor::LevelSetup*>(LevelSetups::GetLevelStaticData(LevelSetups::StageRunLevelName));
    const int saved = level->maxPlayableStage;
    level->maxPlayableStage = 9;
    StoreStages(12, 11);
    OpenMap();
    // Opening the map has written the limit into the record: 12 cleared and 11 selected both come
    // down to 9.
    EXPECT_EQ(Stages().MaxStageCleared(), 9);
    EXPECT_EQ(Stages().CurSelectedStageNum(), 9);
    level->maxPlayableStage = saved;

    // Within the limit nothing moves.
    StoreStages(3, 2);
    GUI_StageSelection::validateStageLimits(LevelSetups::StageRunLevelName);
    EXPECT_EQ(Stages().MaxStageCleared(), 3);
    EXPECT_EQ(Stages().CurSelectedStageNum(), 2);
}

TEST_F(StageSelectionTest, ThePageShownIsKeptWhenTheScreenComesBack) {
    // 20 cleared keeps the first stages of pages 1 and 2 (6 and 12) playable, so Next can be
    // pressed twice. The selected stage 0 lies on page 0, so a return to page 2 can only come from
    // the page the screen kept.
    StoreStages(20, 0);
    OpenMap();
    Press("NextPage", "Screen_stageselection");
    Press("NextPage", "Screen_stageselection");
    ASSERT_EQ(Number(0), "13");
    Press("Back", "Screen_stageselection");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
    OpenMap();
    EXPECT_EQ(screen->currentPageFlipIndex, 2);
    EXPECT_EQ(Number(0), "13");
}

TEST_F(StageSelectionTest, AStageShowsTheStarsCollectedInIt) {
    Player_Helixor::LevelData data = Stages();
    data.MaxStageFix(3);
    data.SetStarMask4Stage(1, 0, true);
    data.SetStarMask4Stage(1, 2, true);  // two stars, whichever they are: the first two markers
    data.SetStarMask4Stage(2, 0, true);
    data.SetStarMask4Stage(2, 1, true);
    data.SetStarMask4Stage(2, 2, true);
    record().SetPersistentLevelData(LevelSetups::StageRunLevelName, data);
    OpenMap();
    // Pairs an icon with its number of lit markers, filled from the left: stage 1 holds stars 0
    // and 2, yet markers 0 and 1 are the ones expected to show. Stages 0 and 3 check that cleared
    // stages without stars show none.
    const struct {
        int icon;
        int stars;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 0}};
    for (const auto& c : cases)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Visible(Icon(c.icon).animStars.at(static_cast<std::size_t>(k))), k < c.stars)
                << "icon " << c.icon << " star " << k;
}

TEST_F(StageSelectionTest, ResettingToTheLatestMovesOnlySelectionsNotAboveTheClearedStage) {
    StoreStages(4, 2);
    Helixor::PageLayout_Stages::ResetAllStagesToLatest();
    // The selection 2 is not above the cleared stage 4, so it moves to 4 + 1 = 5, the first stage
    // not yet cleared; 7 in the next case is above 4 and is left alone.
    EXPECT_EQ(Stages().CurSelectedStageNum(), 5);
    StoreStages(4, 7);
    Helixor::PageLayout_Stages::ResetAllStagesToLatest();
    EXPECT_EQ(Stages().CurSelectedStageNum(), 7) << "a selection above the cleared stage stays";
}

}  // namespace
}  // namespace gui_test
