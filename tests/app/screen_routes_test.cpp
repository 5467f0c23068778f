// The program's screens played through the ordinary input road: from the main menu to the stage
// selection (by STAGES once a stage is cleared, by MAP, and by the score screen's Map) and back, to the
// settings and back, to the coin shop (its button shown once the coins buy an offer) and back, the
// daily bonus popup on the next day's menu, a stage started from its icon, and the forced advert's
// promotion video whose exit starts the run.
#include <gtest/gtest.h>

#include <string>

#include "app/services/service_settings.h"
#include "app/services/services_setup.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/level/level_setups.h"
#include "game/logic/logic.h"
#include "gui/panels/page_elements.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/gui_main_menu.h"
#include "gui/screens/gui_overlay.h"
#include "gui/screens/screen_clock.h"
#include "tests/app/program_play_fixture.h"
#include "tools/demo/screen_taps.h"
#include "uikit/text/text.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;
using helixor_demo::ScreenTaps;
using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

// Plays the screens on a clock that stands still until a test moves it. The helpers wait for what
// a screen shows, up to a limit of frames, instead of counting on fixed animation times. Each test
// begins with ToMenu, since the game's objects and the player's record are reached through the
// running program.
class ScreenRoutes : public ProgramPlayFixture {
protected:
    void SetUp() override {
        ProgramPlayFixture::SetUp();
        // The lambda reads the member at each call, so a test that sets now.day later moves the
        // screens' clock without installing it again.
        Helixor::ScreenClock::nowUTC = [this] { return now; };
        now.year = 2026;
        now.month = 12;
        now.day = 28;
        now.hour = 9;
    }
    void TearDown() override {
        // The clock lambda holds this fixture, so it must not outlive it. The advert service is
        // shared as well, and one test switches its readiness off; the configured value goes back
        // for the tests that follow.
        Helixor::ScreenClock::nowUTC = nullptr;
        QORCore::ServicesSetup::advertService().ready = QORCore::ServiceSettings::advertReady;
        ProgramPlayFixture::TearDown();
    }
    void ToMenu() {
        RunChain();
        ASSERT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
        // The logic's name alone does not show that the menu can be used, so the wait goes on
        // until the Rush button is there to tap.
        ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    }
    Helixor::GameManager& game() {
        // Looked up anew at each call and dereferenced at once, so the behaviour must already be
        // in the scene.
        return *engine::FindObjectOfType<Helixor::GameManagerBehavior>()->manager();
    }
    Player_Helixor& record() { return game().defaultPlayer->Games().Helixor(); }
    // Taps a button once it shows on the panel.
    void TapOn(const std::string& panel, const char* button) {
        // The assertion leaves the helper, so a button that never shows is not tapped.
        ASSERT_TRUE(UntilButtonShows(panel, button)) << button;
        Tap(button);
    }
    // A panel that shows while a transition still runs does not end the wait; the next tap should
    // meet a settled screen.
    void ExpectShown(const std::string& panel) {
        for (int f = 0; f < 600 && !(PanelManager::IsShowingPanel(panel) && !PanelManager::IsTransitioning());
             ++f)
            InputFrames(1);
        EXPECT_TRUE(PanelManager::IsShowingPanel(panel)) << panel;
    }
    // The player object may not exist yet while a run is being set up, hence the null check. It
    // looks before it steps, so a player already alive costs no frame; false means the limit ran
    // out.
    bool FlyUntilAlive(int maxFrames = 1200) {
        for (int f = 0; f < maxFrames; ++f) {
            if (Helixor::Player::instance() != nullptr &&
                Helixor::Player::instance()->IsPlayerAliveAndActive())
                return true;
            InputFrames(1);
        }
        return false;
    }
    // The change is made on a local LevelData and reaches the record only through the set call.
    // Stages count from 0: ClearStage(2) marks stage 2 as cleared, after which the icon of stage 3
    // can start a run.
    void ClearStage(int stage) {
        Player_Helixor::LevelData data =
            record().GetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName);
        data.MaxStageFix(stage);
        record().SetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName, data);
    }

    QORPersistent::DateStamp now;
};

TEST_F(ScreenRoutes, TheMenusRoadsToTheStageSelectionSettingsAndShopLeadThereAndBack) {
    ToMenu();
    ClearStage(0);
    const struct {
        const char* menuButton;
        std::string panel;
        const char* back;
    } roads[] = {
        {"Screen_MainMenu/Button_StartGame_Stages", PanelManager::common_StageSelector,
         "Screen_stageselection/Button_Back"},
        {"Screen_MainMenu/Button_Map", PanelManager::common_StageSelector,
         "Screen_stageselection/Button_Back"},
        {"Screen_MainMenu/Button_Config_More", PanelManager::common_Config, "Screen_config/Button_Back"},
        {"Screen_MainMenu/Button_Coin2ShieldsShop", PanelManager::common_CoinsShop,
         "Screen_shopcoins/Button_Close"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.menuButton);
        // The settings take two taps: this one brings up the row's Button_Config_More, which the
        // shared TapOn below then waits for.
        if (road.panel == PanelManager::common_Config)
            TapOn(PanelManager::common_MainMenu, "Screen_MainMenu/Button_Config");
        if (road.panel == PanelManager::common_CoinsShop) {
            // The shop's button is checked on both sides of the change: hidden without coins, then
            // shown after 120 coins and some frames for the menu to take them up.
            EXPECT_FALSE(Helixor::GUI_MainMenu::instance()->animCoinShop->IsVisible()) << "no coins yet";
            game().defaultPlayer->Coins(120);
            InputFrames(40);
            EXPECT_TRUE(Helixor::GUI_MainMenu::instance()->animCoinShop->IsVisible());
        }
        TapOn(PanelManager::common_MainMenu, road.menuButton);
        ExpectShown(road.panel);
        TapOn(road.panel, road.back);
        ExpectShown(PanelManager::common_MainMenu);
    }
    // Button_StartGame_Stages could pass for a button that starts a run; the count shows that it
    // only led to the selection.
    EXPECT_EQ(game().gamesStartedOnThisSession, 0) << "no road started a run";
}

TEST_F(ScreenRoutes, AStageIconStartsItsStageAndTheScoreScreensMapLeadsBackToTheSelection) {
    ToMenu();
    ClearStage(2);
    TapOn(PanelManager::common_MainMenu, "Screen_MainMenu/Button_Map");
    TapOn(PanelManager::common_StageSelector, "Screen_stageselection/StageIcon_3");
    // The run must be under way before it is left below; leaving it is what brings up the score
    // screen with its Map button.
    ASSERT_TRUE(FlyUntilAlive());
    EXPECT_EQ(Logic::CurrentName(), Helixor::LevelSetups::StageRunLevelName);
    EXPECT_EQ(record().GetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName).CurSelectedStageNum(),
              3);
    game().ExitGameDuringPlay();
    TapOn(PanelManager::common_Score, "Screen_Score/Button_Map");
    ExpectShown(PanelManager::common_StageSelector);
    TapOn(PanelManager::common_StageSelector, "Screen_stageselection/Button_Back");
    ExpectShown(PanelManager::common_MainMenu);
}

TEST_F(ScreenRoutes, TheNextDaysMenuOffersTheDailyBonusAndCollectCloses) {
    ToMenu();
    EXPECT_FALSE(Helixor::GUI_Overlay::ImOpen()) << "not on the first day";
    TapOn(PanelManager::common_MainMenu, "Screen_MainMenu/Button_Map");

    ExpectShown(PanelManager::common_StageSelector);
    // The day turns while the stage selection is up, so going back is the first time the menu
    // opens on the 29th, and that is when the bonus is offered.
    now.day = 29;
    TapOn(PanelManager::common_StageSelector, "Screen_stageselection/Button_Back");
    ExpectShown(PanelManager::common_MainMenu);
    ASSERT_TRUE(Helixor::GUI_Overlay::ImOpen());
    // The popup plays in with the menu, once the map has played out.
    const auto playedIn = [] { return !Helixor::GUI_Overlay::instance()->IsWaitingForHandOver(); };
    for (int f = 0; f < 60 && !playedIn(); ++f) InputFrames(1);
    ASSERT_TRUE(playedIn());
    // Taken before the tap, so the check is on the gain of two shields whatever the record held at
    // the start.
    const int shields = record().ShieldStorage();
    ASSERT_TRUE(ScreenTaps::IsOnScreen("Screen_PopupOverlay/Button_Maybe"));
    Tap("Screen_PopupOverlay/Button_Maybe");
    EXPECT_FALSE(Helixor::GUI_Overlay::ImOpen());
    EXPECT_EQ(record().ShieldStorage(), shields + 2);
    // The menu under the popup takes taps again once the popup has faded out.
    InputFrames(30);
    TapOn(PanelManager::common_MainMenu, "Screen_MainMenu/Button_Map");
    ExpectShown(PanelManager::common_StageSelector);
}

TEST_F(ScreenRoutes, AForcedAdvertWithoutARewardedVideoShowsThePromotionWhoseExitStartsTheRun) {
    ToMenu();
    QORCore::ServicesSetup::advertService().ready = false;
    InputFrames(2);  // the advert's readiness is asked once a frame
    ASSERT_FALSE(game().IsRewardedVideoReady());
    // With the counter at 3 and no rewarded video ready, the tap on Rush leads to the promotion
    // instead of a run. The session's count stays 0 while it plays, and after the exit the counter
    // reads 0 and the run starts.
    game().defaultPlayer->ForcedADCounter(3);
    TapOn(PanelManager::common_MainMenu, "Screen_MainMenu/Button_StartGame_Rush");
    ExpectShown(PanelManager::common_AdsPlayer);
    EXPECT_EQ(std::string(Helixor::GUI_AdsPlayer::instance()->labelGameName->text()), "Quarvel");
    EXPECT_EQ(game().gamesStartedOnThisSession, 0);
    // The exit shows once the countdown is over, 8.9 s on.
    Helixor::PageAnimator* exit = Helixor::GUI_AdsPlayer::instance()->animExitButton;
    // The wait is on the exit's own animator, so the tap comes only after the countdown has let
    // the button appear.
    for (int f = 0; f < 600 && !exit->IsVisible(); ++f) InputFrames(1);
    ASSERT_TRUE(exit->IsVisible());
    TapOn(PanelManager::common_AdsPlayer, "Screen_adsplayer/Button_Exit");
    EXPECT_EQ(game().defaultPlayer->ForcedADCounter(), 0);
    EXPECT_TRUE(FlyUntilAlive());
    EXPECT_EQ(Logic::CurrentName(), Helixor::LevelSetups::RushModeLevelName);
}

}  // namespace
}  // namespace helixor::testing
