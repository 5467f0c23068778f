// The local games service's screens in the program, through the ordinary input road: AWARDS shows the
// achievements with their unlocked state, SCORES the board of the last played level with its local
// bests; while one shows, a tap on a menu button beneath it does nothing but close it, and a tap on the
// screen itself closes it too; then the menu takes taps again. The program's own start-up installs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/game_ids_game_center.h"
#include "app/services/games_service_screen_neighbours.h"
#include "app/services/social_api.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/level/level_setups.h"
#include "game/logic/logic.h"
#include "gui/screens/games_service_screen.h"
#include "scenes/game_program.h"
#include "tests/app/program_play_fixture.h"
#include "uikit/text/text.h"

namespace helixor::testing {
namespace {

using Helixor::GamesServiceScreen;
using QORCore::QORSocial::GameIDs_GameCenter;
using QORCore::QORSocial::SocialAPI;

class ServiceScreens : public ProgramPlayFixture {
protected:
    void ToMenu() {
        RunChain();
        ASSERT_EQ(Helixor::Logic::CurrentName(), Helixor::Logic::LogicName_Mainmenu);
        ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
        ASSERT_TRUE(SocialAPI::IsAuthenticated()) << "the start-up signs the local user in";
        screen = GamesServiceScreen::current();
        ASSERT_NE(screen, nullptr) << "the main panels build the games-service screen";
    }
    Helixor::GameManager& game() {
        return *engine::FindObjectOfType<Helixor::GameManagerBehavior>()->manager();
    }
    static std::string Shown(const QORUI::Text* label) {
        return label != nullptr && label->isActiveAndEnabled() ? std::string(label->text()) : "<hidden>";
    }
    std::string Row(int i, bool state = false) const {
        const GamesServiceScreen::Row& row = screen->rows[static_cast<std::size_t>(i)];
        return Shown(state ? row.state : row.name);
    }
    void Open(const char* menuButton) {
        ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, menuButton)) << menuButton;
        Tap(menuButton);
        ASSERT_TRUE(screen->shown()) << menuButton;
    }

    GamesServiceScreen* screen = nullptr;
};

TEST_F(ServiceScreens, AwardsAndScoresShowTheirScreensThatATapClosesAndTheMenuBeneathTakesNoTap) {
    ToMenu();
    SocialAPI::AchieveNow(GameIDs_GameCenter::MappedID("stage5"), 100);
    // As the score screen reports a rush's high score.
    SocialAPI::ReportScore_Now(
        Helixor::LevelSetups::GetLevelStaticData(Helixor::LevelSetups::RushModeLevelName)
            ->GetMappedScoreboardName(),
        1234);
    InputFrames(3);  // the service answers at a later frame
    EXPECT_FALSE(screen->shown());

    Open("Screen_MainMenu/Button_Achievements");
    EXPECT_EQ(Shown(screen->title), "AWARDS");
    EXPECT_EQ(Shown(screen->subtitle), "1 OF 15 UNLOCKED");
    EXPECT_EQ(screen->rowsShown(), 15);
    EXPECT_EQ(Row(0), "STAGE 5");
    EXPECT_EQ(Row(0, true), "UNLOCKED");
    EXPECT_EQ(Row(1), "STAGE 10");
    EXPECT_EQ(Row(1, true), "LOCKED");
    EXPECT_EQ(Row(14), "50 STARS");
    EXPECT_EQ(Row(15), "<hidden>");

    // A tap on the map button beneath: the screen closes, the menu does not switch.
    Tap("Screen_MainMenu/Button_Map");
    EXPECT_FALSE(screen->shown());
    InputFrames(40);
    EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_MainMenu));
    EXPECT_FALSE(PanelManager::IsTransitioning());

    Open("Screen_MainMenu/Button_Leaderboard");
    EXPECT_EQ(Shown(screen->title), "SCORES");
    EXPECT_EQ(Shown(screen->subtitle), "RUSH");
    EXPECT_EQ(Row(0), "PLAYER");
    EXPECT_EQ(Row(0, true), "Player");
    EXPECT_EQ(Row(2), "TODAY");
    EXPECT_EQ(Row(2, true), "1.234");
    EXPECT_EQ(Row(3), "THIS WEEK");
    EXPECT_EQ(Row(3, true), "1.234");
    EXPECT_EQ(Row(4), "ALL TIME");
    EXPECT_EQ(Row(4, true), "1.234");
    EXPECT_EQ(Row(5), "<hidden>");

    // A tap on RUSH beneath: the screen closes, no run starts.
    Tap("Screen_MainMenu/Button_StartGame_Rush");
    EXPECT_FALSE(screen->shown());
    InputFrames(60);
    EXPECT_EQ(game().gamesStartedOnThisSession, 0);
    EXPECT_EQ(Helixor::Logic::CurrentName(), Helixor::Logic::LogicName_Mainmenu);

    // Each closes on a tap on the screen itself as well.
    for (const char* menuButton :
         {"Screen_MainMenu/Button_Achievements", "Screen_MainMenu/Button_Leaderboard"}) {
        SCOPED_TRACE(menuButton);
        Open(menuButton);
        InputFrames(5);
        Tap("Screen_GamesService/Card");
        EXPECT_FALSE(screen->shown());
    }

    // The menu takes taps again.
    InputFrames(5);
    Tap("Screen_MainMenu/Button_Map");
    for (int f = 0; f < 600 && !PanelManager::IsShowingPanel(PanelManager::common_StageSelector); ++f)
        InputFrames(1);
    EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_StageSelector));
    EXPECT_EQ(LogLinesContaining("no screen yet"), 0);
}

TEST_F(ServiceScreens, TheProgramInstallsThemAndWithoutThePanelsTheyAreLoggedOnce) {
    QORCore::QORSocial::GamesServiceScreenNeighbours::Install(nullptr);
    helixor_scenes::GameProgram::Install();
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    QORCore::QORSocial::GamesServiceScreenNeighbours::Get().ShowAchievements({});
    QORCore::QORSocial::GamesServiceScreenNeighbours::Get().ShowBoard({});
    QORCore::ProductRun::End();
    const std::vector<std::string> reached = QORCore::SeamDefault::ReportedHooks();
    QORCore::SeamDefault::ForgetAll();
    EXPECT_TRUE(reached.empty()) << reached.front();
    EXPECT_EQ(LogLinesContaining("no games-service screen"), 1) << "no panels scene loaded";
}

}  // namespace
}  // namespace helixor::testing
