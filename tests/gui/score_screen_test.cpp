// The score screen as built: the page and widgets each result shows once the panel is in (endless
// and stage runs, death, goal and exit), the hi-score and score texts, saving once after the fade-in,
// and what its buttons ask of the game manager and the panels.
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "score_screen_fixture.h"
#include "uikit/animators/ui_blinker.h"

namespace gui_test {
namespace {

using Helixor::GUI_Score;
using Helixor::PageLayoutBase;

// One run's end and what the screen should show for it. The rows are filled by position, so a new
// field must be added to every row in the same place. An endless row ignores the stage, cleared
// and star fields, and a stage row ignores the stored hi-score.
struct ViewCase {
    const char* name;
    bool endless;
    int stage;
    int maxCleared;
    std::vector<int> storedMasks;
    int runStarMask;
    GUI_Score::LevelResult result;
    int storedHiScore;  // endless only
    // What shows:
    bool record;
    bool next;
    bool shields;
    // Compared only when shields is true.
    const char* shieldsText;
    // Compared only for stage runs, since the label belongs to the stars page.
    const char* resultText;
};

class ScoreView : public ScoreScreenTest, public ::testing::WithParamInterface<ViewCase> {};

// Endless rows all score 1500 with 12 coins, so only the stored hi-score decides whether the run
// is a record.
TEST_P(ScoreView, ShowsThePageAndWidgetsOfTheResult) {
    const ViewCase& c = GetParam();
    if (c.endless)
        PlayEndless(1500, 12, c.storedHiScore);
    else
        PlayStage(c.stage, c.maxCleared, c.storedMasks, c.runStarMask);
    ShowResult(c.result);
    ASSERT_NE(screen->mainFlipper, nullptr);
    EXPECT_EQ(screen->mainFlipper->GetShownPageIndex(),
              c.endless ? PageLayoutBase::Helixor_Score_Rush : PageLayoutBase::Helixor_Score_Stars);
    EXPECT_TRUE(screen->mainFlipper->GetShownPage()->IsVisible());
    // The record marker blinks: its blinker runs it.
    EXPECT_EQ(screen->blinkerRecord->currentMode != QORUI::Components::UIBlinker::BounceMode::None, c.record);
    // Checked only when there is no record. A running blinker switches the marker on and off, so
    // its state at this frame would say nothing about a record.
    if (!c.record) {
        EXPECT_FALSE(Shown(screen->animRush_Record));
    }
    // Shown reads the value a fade is heading for, not the opacity reached so far, so these checks
    // do not depend on how far each widget has faded in.
    EXPECT_EQ(Shown(screen->animNextButton), c.next);
    EXPECT_EQ(Shown(screen->animShieldsBonus), c.shields);
    if (c.shields) {
        EXPECT_EQ(TextOf(screen->labelShieldsBonus), c.shieldsText);
    }
    if (!c.endless) {
        EXPECT_EQ(TextOf(screen->labelStars_Result), c.resultText);
    }
}

// A score of 1500 is no record over 0, as a first score has nothing to beat; it is one over 100
// and none over 9000. The stage rows show shields only for new stars that were kept: 0 to 3 stars
// gives "+5" and 2 to 3 gives "+3", while the death and the exit lose theirs. Next shows only for
// the cleared frontier stage.
INSTANTIATE_TEST_SUITE_P(Results, ScoreView,
                         ::testing::Values(ViewCase{"EndlessFirstScore",
                                                    true,
                                                    0,
                                                    -1,
                                                    {},
                                                    0,
                                                    GUI_Score::LevelResult::Died,
                                                    0,
                                                    false,
                                                    false,
                                                    false,
                                                    "",
                                                    ""},
                                           ViewCase{"EndlessRecord",
                                                    true,
                                                    0,
                                                    -1,
                                                    {},
                                                    0,
                                                    GUI_Score::LevelResult::Died,
                                                    100,
                                                    true,
                                                    false,
                                                    false,
                                                    "",
                                                    ""},
                                           ViewCase{"EndlessExitBelowTheRecord",
                                                    true,
                                                    0,
                                                    -1,
                                                    {},
                                                    0,
                                                    GUI_Score::LevelResult::Exit,
                                                    9000,
                                                    false,
                                                    false,
                                                    false,
                                                    "",
                                                    ""},
                                           ViewCase{"StageDeathAtTheFrontier",
                                                    false,
                                                    3,
                                                    2,
                                                    {},
                                                    0b111,
                                                    GUI_Score::LevelResult::Died,
                                                    0,
                                                    false,
                                                    false,
                                                    false,
                                                    "",
                                                    "Fail"},
                                           ViewCase{"FrontierClearedWithThreeStars",
                                                    false,
                                                    0,
                                                    -1,
                                                    {},
                                                    0b111,
                                                    GUI_Score::LevelResult::FinishedAlive,
                                                    0,
                                                    false,
                                                    true,
                                                    true,
                                                    "+5",
                                                    "SUCCESS!"},
                                           ViewCase{"ReplayGainingTheThirdStar",
                                                    false,
                                                    2,
                                                    5,
                                                    {0b111, 0b111, 0b011},
                                                    0b100,
                                                    GUI_Score::LevelResult::FinishedAlive,
                                                    0,
                                                    false,
                                                    false,
                                                    true,
                                                    "+3",
                                                    ""},
                                           ViewCase{"StageExit",
                                                    false,
                                                    3,
                                                    2,
                                                    {},
                                                    0b001,
                                                    GUI_Score::LevelResult::Exit,
                                                    0,
                                                    false,
                                                    false,
                                                    false,
                                                    "",
                                                    ""}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                             // Becomes the last part of the test's name, so each row's name must
                             // be unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The stored hi-score is 120, but the result is recorded before the panel is shown, so the label
// already carries the new 1500. Scores are written with a dot between the thousands.
TEST_F(ScoreScreenTest, TheEndlessPageShowsTheScoreTheHiScoreAndTheCoins) {
    PlayEndless(1500, 15, 120);
    ShowResult(LR::Died);
    EXPECT_EQ(TextOf(screen->labelFinalScore), "1.500");
    EXPECT_EQ(TextOf(screen->labelHiScore), "1.500");
    EXPECT_EQ(TextOf(screen->labelCoins), "15");
    EXPECT_TRUE(Shown(screen->animLeaderboardRush));
}

// Stages are counted from 0 inside the game and from 1 on screen, so stage 4 reads "Stage - 5".
TEST_F(ScoreScreenTest, TheStarsPageNamesThePlayedStage) {
    PlayStage(4, 3, {}, 0);
    ShowResult(LR::FinishedAlive);
    EXPECT_EQ(TextOf(screen->labelLevelName), "Stage - 5");
}

// Star 0 was stored earlier and the run adds stars 1 and 2 (0b110), so only these two flash. The
// delays start at 0.6 s and grow by 0.35 s a star: 0.6, 0.95, 1.3.
TEST_F(ScoreScreenTest, NewStarsFlashInTurnAfterTheirDelays) {
    PlayStage(1, 0, {0, 0b001}, 0b110);
    ShowResult(LR::FinishedAlive);
    ASSERT_EQ(screen->starFlashers.size(), 3u);
    // A star owned before the run does not flash.
    EXPECT_EQ(screen->starFlashers[0]->currentMode, QORUI::Components::UIFlashZoomer::BounceMode::None);
    EXPECT_FLOAT_EQ(screen->starFlashers[1]->startDelay, 0.95f);
    EXPECT_FLOAT_EQ(screen->starFlashers[2]->startDelay, 1.3f);
    // The first star's delay is the same whichever second argument is given.
    EXPECT_FLOAT_EQ(screen->StarDelay(0, 3), 0.6f);
    EXPECT_FLOAT_EQ(screen->StarDelay(0, 1), 0.6f);
}

// Shown, the panel's plates and labels keep the opacity they faded in to: the fade animators' slow
// pulse never lets the tunnel show through the panel (it cycles every 3.55 s, so 600 frames see it
// high and low).
TEST_F(ScoreScreenTest, TheShownPanelKeepsItsOpacityFrameAfterFrame) {
    // A first score over a stored 0 is no record, so the record marker does not blink; its
    // changing opacity would otherwise break the comparison below.
    PlayEndless(300, 3, 0);
    ShowResult(LR::Died);
    std::vector<engine::Graphic*> all;
    screenObject->GetComponentsInChildren(all);
    std::vector<const engine::Graphic*> graphics;
    // Only what is visible now is followed; widgets this result leaves hidden stay out of the
    // list.
    for (const engine::Graphic* graphic : all)
        if (graphic->color().a > 0.0f) graphics.push_back(graphic);
    const auto* backdrop = Helixor::ScreenParts::FindUnder(*screenObject, "Backdrop");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->GetComponent<engine::Graphic>(), nullptr);
    // Shows that the opacities noted below are those of a finished fade and not of a panel still
    // half transparent.
    EXPECT_FLOAT_EQ(backdrop->GetComponent<engine::Graphic>()->color().a, 1.0f);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(graphics.size(), 5u);
    // Runs parallel to graphics: entry i is the opacity of graphic i before the first watched
    // frame.
    std::vector<float> alphas;
    for (const engine::Graphic* graphic : graphics) alphas.push_back(graphic->color().a);
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        // The comparison is exact, so even a slight drift counts, and the first difference ends
        // the test with the widget's name and the frame instead of repeating itself for every
        // later frame.
        for (std::size_t i = 0; i < graphics.size(); ++i)
            ASSERT_EQ(graphics[i]->color().a, alphas[i])
                << graphics[i]->gameObject().name() << " at frame " << frame;
    }
}

// Goes through the steps of ShowResult by hand, because that helper returns only once the flag
// watched here is already set.
TEST_F(ScoreScreenTest, TheResultIsSavedOnceItsPageHasFullyFadedIn) {
    PlayEndless(300, 3, 0);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    QORCore::Panels::PanelManager::ShowView_Stacked(
        "score", QORCore::Panels::PanelManager::TransitionType::Continuing);
    // The panel counts as visible as soon as its transition brings it up, well before its page has
    // faded in. The test needs that gap to see the flag still unset.
    ASSERT_TRUE(FramesUntil([this] { return screen->IsVisible(); }));
    Frames(2);
    EXPECT_FALSE(screen->checkedAlreadyOnceAfterPanelFullyVisible);  // still sliding in
    EXPECT_FALSE(screen->pageVisibilityTester->IsAnimFullyVisible());
    ASSERT_TRUE(FramesUntil([this] { return screen->pageVisibilityTester->IsAnimFullyVisible(); }));
    // Gives the screen one more update in which to notice that the page is fully visible and set
    // its flag.
    Frames(1);
    EXPECT_TRUE(screen->checkedAlreadyOnceAfterPanelFullyVisible);
}

// The fixture writes the run's end without starting a game, so the count of 1 comes from the
// button alone. It is the real proof of a start, since stage and level already had these values
// beforehand.
TEST_F(ScoreScreenTest, RetryStartsTheSameLevelAndStageAgain) {
    PlayStage(2, 2, {}, 0);
    ShowResult(LR::Died);
    screen->OnClickedRetryAlways();
    EXPECT_EQ(record().GamesStartedCount(), 1);
    EXPECT_EQ(gm->lastGameStartingSettings.usedStage, 2);
    EXPECT_EQ(record().LastPlayedLevelRefName(), "level_stage");
}

// With stage 1 cleared, stage 2 is the frontier. Finishing it is enough to move on, even with no
// stars (mask 0), and Next then starts stage 3.
TEST_F(ScoreScreenTest, NextStartsTheFollowingStageAfterAClearedFrontierStage) {
    PlayStage(2, 1, {}, 0);
    ShowResult(LR::FinishedAlive);
    screen->OnClickedCommonNext();
    EXPECT_EQ(record().GamesStartedCount(), 1);
    EXPECT_EQ(gm->lastGameStartingSettings.usedStage, 3);
    // The selection stored in the player record moves along with the stage the game was started
    // on.
    EXPECT_EQ(level("level_stage").CurSelectedStageNum(), 3);
}

// The same frontier stage as in the test above, but ended by a death. The handler is called
// directly, so it has to refuse by itself and cannot rely on the button being hidden.
TEST_F(ScoreScreenTest, NextDoesNothingAfterADeath) {
    PlayStage(2, 1, {}, 0);
    ShowResult(LR::Died);
    screen->OnClickedCommonNext();
    EXPECT_EQ(record().GamesStartedCount(), 0);
    EXPECT_EQ(gm->lastGameStartingSettings.usedStage, 2);
}

TEST_F(ScoreScreenTest, ExitShowsTheMainMenuAndChangesToItsLogic) {
    PlayEndless(300, 3, 0);
    ShowResult(LR::Exit);
    // Taken before the click, so that only a showing of the main menu caused by the click can
    // satisfy the wait below.
    const std::int64_t from = Frame();
    screen->OnClickedExit();
    // The logic has changed by the time the click returns, while the panel takes further frames to
    // appear and has to be waited for.
    EXPECT_EQ(Helixor::Logic::CurrentName(), Helixor::Logic::LogicName_Mainmenu);
    ASSERT_TRUE(
        FramesUntil([&] { return FirstEvent("mainmenu", QORCore::Panels::PanelEvent::Show, from) >= 0; }));
    // Leaving runs the transition backwards, unlike the Continuing one that brought the score
    // panel in.
    EXPECT_EQ(QORCore::Panels::PanelManager::curTransitionType(),
              QORCore::Panels::PanelManager::TransitionType::Reversing);
    // Hiding forgot the result: the next run's result is taken.
    EXPECT_EQ(GUI_Score::lastGameResult, LR::None);
}

// The same click is tried twice, before and after a stage selection panel exists. No result is
// needed for either, so the score panel itself is not shown first.
TEST_F(ScoreScreenTest, MapOpensTheStageSelection) {
    screen->OnClickedScoreMap();  // no stage selection registered: nothing to switch to
    EXPECT_FALSE(PanelManager::IsTransitioning());
    // Registers a panel under the name the handler asks for, which gives the second click
    // somewhere to go.
    Record(PanelManager::common_StageSelector);
    screen->OnClickedScoreMap();
    EXPECT_TRUE(FramesUntil([] { return PanelManager::IsShowingPanel(PanelManager::common_StageSelector); }));
}

}  // namespace
}  // namespace gui_test
