// The games service as the game calls it (SocialAPI, Achievements, Leaderboards) on the local
// service: reports made while signed out and sent later by the pending-report job, one score in
// flight, confirmations that keep a newer score pending, progress from the cached percentage, the
// social login switch, sign-out and sign-in, score pages and the start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/persistent/config_persistent.h"
#include "app/persistent/pending_report_service.h"
#include "app/persistent/player_manager.h"
#include "app/services/achievements.h"
#include "app/services/ads_engine.h"
#include "app/services/game_ids_game_center.h"
#include "app/services/leaderboards.h"
#include "app/services/lumo_cloud_manager.h"
#include "app/services/social_api.h"
#include "tests/app/services_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORSocial::Achievements;
using QORCore::QORSocial::GameIDs_GameCenter;
using QORCore::QORSocial::Leaderboards;
using QORCore::QORSocial::SocialAPI;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using ::testing::ElementsAre;
using Progress = RecordingGamesService::Progress;

// Ties three places together: the calls go in through SocialAPI, the recording service games_
// shows what reached the service, and player_ shows what the player's record still holds as
// unreported. Most cases compare the last two after letting some frames pass for the answers.
class GamesServiceTest : public ServicesTestFixture {
protected:
    void SetUp() override {
        ServicesTestFixture::SetUp();
        PlayerManager::Init();
        // The player belongs to the PlayerManager; the fixture holds a plain pointer that is good
        // only while the manager keeps that player.
        player_ = PlayerManager::Default();
        ASSERT_NE(player_, nullptr);
        board_ = GameIDs_GameCenter::MappedID("survival_score");  // the ids follow the game's name
    }
    // The answer arrives a little later, so two frames run before the check. A failed ASSERT here
    // leaves this helper, not the test that called it.
    void SignIn() {
        SocialAPI::SociaLogIn();
        Frames(2);
        ASSERT_TRUE(SocialAPI::IsAuthenticated());
    }
    // Returns 0 when the player has no table of boards as well as when this board is not in it, so
    // 0 reads as nothing pending.
    std::int32_t Unreported(const std::string& board) const {
        const auto& boards = player_->getUnreportedBoards();
        if (!boards) return 0;
        const auto found = boards->find(board);
        return found == boards->end() ? 0 : found->second;
    }
    // A list that was never created counts as empty, so a false result does not tell the two
    // apart.
    bool IsUnreported(const std::string& achievement) const {
        const auto& list = player_->getUnreportedAchievements();
        return list && std::find(list->begin(), list->end(), achievement) != list->end();
    }

    PlayerBase* player_ = nullptr;
    std::string board_;
};

TEST_F(GamesServiceTest, AScorePostedWhileSignedOutIsSentByThePendingJobAfterSignIn) {
    // With sign-in failing, the score is recorded in the player's data but must not go out, even
    // after the frames that let the failed sign-in finish.
    games_->switches.signInFails = true;
    SocialAPI::ReportScore_Now(board_, 700);
    Frames(3);
    EXPECT_FALSE(SocialAPI::IsAuthenticated());
    EXPECT_TRUE(games_->scores.empty()) << "nothing is reported while signed out";
    EXPECT_EQ(Unreported(board_), 700);
    EXPECT_EQ(player_->ScoreBoard_GetValue(board_), 700);

    player_->Validate();  // as after the next load: the unconfirmed reports go to the pending job
    games_->switches.signInFails = false;
    SignIn();
    // The pending job sends on its own schedule, so the loop waits for the board to clear. The
    // limit of 2000 frames turns a job that never sends into a failure instead of an endless wait.
    for (int i = 0; i < 2000 && Unreported(board_) != 0; ++i) Frames(1);
    EXPECT_EQ(Unreported(board_), 0);
    ASSERT_EQ(games_->scores.size(), 1u);
    EXPECT_EQ(games_->scores[0], std::make_pair(board_, std::int64_t{700}));
    // Looks at the service's own record as well, to show that the score was stored there and not
    // merely handed over.
    EXPECT_EQ(games_->record().Best(board_, engine::ScoreTimeScope::AllTime, games_->clock()), 700);
}

TEST_F(GamesServiceTest, ASecondScoreWhileOneAwaitsItsAnswerIsDroppedAndStaysPending) {
    SignIn();
    // A delay of five frames keeps the report of 100 unanswered while 200 is posted.
    games_->switches.answerDelayFrames = 5;
    SocialAPI::ReportScore_Now(board_, 100);
    SocialAPI::ReportScore_Now(board_, 200);
    EXPECT_EQ(games_->scores.size(), 1u) << "the second report never reaches the service";
    Frames(10);
    // The answer must free the single slot, otherwise no later score could be sent.
    EXPECT_FALSE(Leaderboards::waitForResult.has_value());
    EXPECT_EQ(Unreported(board_), 200) << "the answer for 100 leaves the higher pending score";
    // The value 200 never went out, so it needs a report of its own; the answer to that one
    // matches the pending value and clears it.
    SocialAPI::TryReportPendingScore(board_, 200);
    Frames(10);
    EXPECT_EQ(Unreported(board_), 0);
}

// In the first case 500 is confirmed while 500 is pending, so the entry goes. In the second, 800
// is recorded before the answer for 500 arrives; removing the board then would lose the better
// score, so 800 stays. Each case has its own board, so no pending value carries over.
TEST_F(GamesServiceTest, ASuccessRemovesAPendingBoardOnlyAtAnEqualValue) {
    SignIn();
    const struct {
        const char* board;
        std::int32_t reported;
        std::int32_t recordedWhileInFlight;  // 0: none
        std::int32_t pendingAfter;
    } cases[] = {{"survival_score", 500, 0, 0}, {"star_score", 500, 800, 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        const std::string board = GameIDs_GameCenter::MappedID(c.board);
        SocialAPI::ReportScore_Now(board, c.reported);
        // Must come before the frames below, while the answer is still outstanding.
        if (c.recordedWhileInFlight != 0) player_->ScoreBoard_SetNewValue(c.recordedWhileInFlight, board);
        Frames(3);
        EXPECT_EQ(Unreported(board), c.pendingAfter);
    }
}

// A failed answer keeps the 300 pending for a later try, but it still has to free the slot.
TEST_F(GamesServiceTest, AFailedScoreAnswerChangesNothing) {
    SignIn();
    games_->switches.failNextReports = 1;
    SocialAPI::ReportScore_Now(board_, 300);
    Frames(3);
    EXPECT_EQ(Unreported(board_), 300);
    EXPECT_FALSE(Leaderboards::waitForResult.has_value()) << "the next report may go";
}

TEST_F(GamesServiceTest, ProgressIsTheCachedPercentagePlusTheAddedOneClamped) {
    SignIn();
    const std::string cachedId = GameIDs_GameCenter::MappedID("stage5");
    // Goes straight to the service, past SocialAPI, to plant a stored 40 percent. It reaches the
    // local cache with the next sign-in, hence the sign-out that follows.
    games_->ReportProgress(cachedId, 40.0, nullptr);
    SocialAPI::SocialLogOut();
    SignIn();  // the cache is loaded after each sign-in
    ASSERT_EQ(Achievements::retrievedFromOnline.size(), 1u);
    games_->progress.clear();

    // With 40 cached, adding 100 gives 140 and is sent as 100, adding 10 gives 50, and adding -70
    // gives -30 and is sent as 0. An achievement that is not in the cache starts from 0, so 30 is
    // sent as 30.
    const struct {
        std::string id;
        int add;
        double sent;
    } cases[] = {{cachedId, 100, 100.0},
                 {cachedId, 10, 50.0},
                 {cachedId, -70, 0.0},
                 {GameIDs_GameCenter::MappedID("stage10"), 30, 30.0},
                 {GameIDs_GameCenter::MappedID("stars5"), 100, 100.0}};
    for (const auto& c : cases) {
        games_->progress.clear();
        SocialAPI::AchieveNow(c.id, c.add);
        EXPECT_THAT(games_->progress, ElementsAre(Progress{c.id, c.sent})) << c.id << " + " << c.add;
    }
    Frames(2);
    EXPECT_FALSE(IsUnreported(cachedId)) << "confirmed achievements leave the unreported list";
    // Since a report does not touch the cache, each case above starts from 40 again and their
    // order does not matter. It also means that repeated additions do not build up until the cache
    // is loaded anew.
    EXPECT_EQ(Achievements::retrievedFromOnline[0].percentCompleted, 40.0) << "reports leave the cache alone";
}

// Three tries in turn: signed out, nothing is sent; signed in with a failing answer, the entry
// stays; with a good answer it is removed. Recording comes before sending, so an achievement
// earned offline is not lost.
TEST_F(GamesServiceTest, AnAchievementStaysUnreportedWhileSignedOutOrWhenItsAnswerFails) {
    games_->switches.signInFails = true;
    const std::string id = GameIDs_GameCenter::MappedID("score1000");
    SocialAPI::AchieveNow(id, 100);
    Frames(2);
    EXPECT_TRUE(IsUnreported(id));
    EXPECT_TRUE(games_->progress.empty());
    games_->switches.signInFails = false;
    SignIn();
    // Affects one report, so the second try below succeeds without changing the switch back.
    games_->switches.failNextReports = 1;
    SocialAPI::TryAchievePending(id);
    Frames(2);
    EXPECT_TRUE(IsUnreported(id));
    SocialAPI::TryAchievePending(id);
    Frames(2);
    EXPECT_FALSE(IsUnreported(id));
}

// Each entry point that could ask for a sign-in is tried, and the count of requests must stay at
// 0.
TEST_F(GamesServiceTest, WithTheSocialLoginDisabledNoSignInReachesTheService) {
    ConfigPersistent::saved().isSocialDisabled(1);
    SocialAPI::DoFinalLoginToAll();
    SocialAPI::SociaLogIn();
    SocialAPI::AchieveNow(GameIDs_GameCenter::MappedID("stage5"), 100);
    SocialAPI::ReportScore_Now(board_, 50);
    SocialAPI::ShowLeaderboardUI(board_);
    // Called on Achievements directly, so the switch has to hold below SocialAPI as well.
    Achievements::tryAchieve(GameIDs_GameCenter::MappedID("stage10"), 100);
    Frames(5);
    EXPECT_EQ(games_->authenticateCalls(), 0);
    EXPECT_FALSE(SocialAPI::IsAuthenticated());
    EXPECT_TRUE(games_->progress.empty());
    EXPECT_TRUE(games_->scores.empty());
    EXPECT_EQ(Unreported(board_), 50) << "still recorded for later";

    // The switch is read at each call, so clearing it is enough for the next sign-in to go
    // through.
    ConfigPersistent::saved().isSocialDisabled(0);
    SocialAPI::SociaLogIn();
    Frames(2);
    EXPECT_EQ(games_->authenticateCalls(), 1);
}

// Signing in while signed in adds no request, so the count stays at 1; after a sign-out the next
// sign-in makes it 2.
TEST_F(GamesServiceTest, SignOutThenSignInSignsInAgain) {
    SignIn();
    EXPECT_EQ(ConfigPersistent::saved().hasLoggedInOnce(), 1);
    SocialAPI::SociaLogIn();
    Frames(2);
    EXPECT_EQ(games_->authenticateCalls(), 1) << "no request while signed in";
    SocialAPI::SocialLogOut();
    EXPECT_FALSE(SocialAPI::IsAuthenticated());
    // The service itself must be signed out too, not just the state kept by SocialAPI.
    EXPECT_FALSE(games_->IsLocalUserAuthenticated());
    SignIn();
    EXPECT_EQ(games_->authenticateCalls(), 2);
}

TEST_F(GamesServiceTest, OnlyOneSignInRequestRunsAtATime) {
    // The answer takes three frames, so all the calls below fall while the first request is still
    // running. Posting a score while signed out must not start another one either.
    games_->switches.answerDelayFrames = 3;
    SocialAPI::SociaLogIn();
    SocialAPI::SociaLogIn();
    SocialAPI::ReportScore_Now(board_, 10);
    EXPECT_TRUE(SocialAPI::authenticationRunning);
    Frames(5);
    EXPECT_EQ(games_->authenticateCalls(), 1);
    EXPECT_FALSE(SocialAPI::authenticationRunning);
    EXPECT_TRUE(SocialAPI::IsAuthenticated());
}

// An accepted request returns true; the second returns false and its callback is never called, so
// the list of results has one entry. Afterwards the stored page is present but empty, which
// differs from no page having been loaded.
TEST_F(GamesServiceTest, AnEmptyScorePageEndsWithDoneTrueOnce) {
    SignIn();
    std::vector<bool> done;
    ASSERT_TRUE(SocialAPI::GetScores(board_, Leaderboards::ScoreTimeSpan::Daily,
                                     Leaderboards::ScoreFilter::All, [&](bool ok) { done.push_back(ok); }));
    EXPECT_FALSE(SocialAPI::GetScores(board_, Leaderboards::ScoreTimeSpan::Daily,
                                      Leaderboards::ScoreFilter::All, [&](bool ok) { done.push_back(ok); }))
        << "one page at a time";
    Frames(5);
    EXPECT_THAT(done, ElementsAre(true));
    ASSERT_TRUE(Leaderboards::retrievedScores.has_value());
    EXPECT_TRUE(Leaderboards::retrievedScores->empty());
}

TEST_F(GamesServiceTest, AScorePageCarriesTheUsersNames) {
    SignIn();
    SocialAPI::ReportScore_Now(board_, 1234);
    Frames(2);
    int done = 0;
    // A success adds 1 and a failure 100, so a total of 1 proves one call and that it succeeded.
    ASSERT_TRUE(SocialAPI::GetScores(board_, Leaderboards::ScoreTimeSpan::AllTime,
                                     Leaderboards::ScoreFilter::Friends,
                                     [&](bool ok) { done += ok ? 1 : 100; }));
    // The page comes in two steps: the rows after this frame, their names after the next. The
    // callback is checked after the second, when a row is complete.
    Frames(1);
    ASSERT_TRUE(Leaderboards::retrievedScores.has_value());
    ASSERT_EQ(Leaderboards::retrievedScores->size(), 1u);
    EXPECT_FALSE((*Leaderboards::retrievedScores)[0].entryName.has_value()) << "names come with the profiles";
    Frames(1);
    EXPECT_EQ(done, 1);
    const Leaderboards::ScoreBoardEntry& row = (*Leaderboards::retrievedScores)[0];
    // The local player's own row is part of the page even with the Friends filter.
    EXPECT_EQ(row.ID, "local_player");
    EXPECT_EQ(row.rank, 1);
    EXPECT_EQ(row.score, 1234);
    EXPECT_EQ(row.entryName, "Player");
}

// Cancelling does not withdraw the request. The callback still runs and the page is still stored,
// so whatever the callback uses must outlive the cancel.
TEST_F(GamesServiceTest, CancellingOnlyClearsTheFlagAndALateAnswerIsStillTakenIn) {
    SignIn();
    int done = 0;
    ASSERT_TRUE(SocialAPI::GetScores(board_, Leaderboards::ScoreTimeSpan::Weekly,
                                     Leaderboards::ScoreFilter::All, [&](bool) { ++done; }));
    SocialAPI::CancelScores();
    EXPECT_FALSE(Leaderboards::isRetrieving);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Leaderboards::retrievedScores.has_value());
}

// An unknown name maps to an empty id, which the report calls refuse, as they do the text "null".
// An unmapped achievement or board is therefore dropped without a trace in the pending list.
TEST_F(GamesServiceTest, UnknownNamesAndEmptyIdsReportNothing) {
    EXPECT_EQ(GameIDs_GameCenter::MappedID("no_such_board"), "");
    EXPECT_EQ(GameIDs_GameCenter::MappedID("stage5"), "hlx_stage5");
    // An unknown game gives a null pointer, while a known game with no ids gives an empty map, so
    // callers have to check for null before looking up an id.
    EXPECT_EQ(GameIDs_GameCenter::getGameMapping("all"), nullptr);
    EXPECT_TRUE(GameIDs_GameCenter::getGameMapping("gambrio")->empty());
    EXPECT_TRUE(GameIDs_GameCenter::getGameMapping("quarvel")->empty());
    EXPECT_EQ(GameIDs_GameCenter::maps_Helixor().size(), 17u);
    SignIn();
    for (const char* id : {"", "null"}) {
        SocialAPI::AchieveNow(id, 100);
        SocialAPI::ReportScore_Now(id, 100);
    }
    Frames(2);
    EXPECT_TRUE(games_->progress.empty());
    EXPECT_TRUE(games_->scores.empty());
    EXPECT_FALSE(player_->getUnreportedAchievements().has_value() &&
                 !player_->getUnreportedAchievements()->empty());
}

// The activation throws, yet the cloud, the advertising and the sign-in must still be started, and
// googleActivated is set all the same.
TEST_F(GamesServiceTest, StartUpRunsOnceAndSurvivesAFailingActivation) {
    games_->switches.activationThrows = true;
    SocialAPI::DoFinalLoginToAll();
    EXPECT_TRUE(SocialAPI::staticInitialized);
    EXPECT_TRUE(SocialAPI::googleActivated);
    EXPECT_TRUE(QORCore::QORCloud::LumoCloudManager::initCalledForCloud);
    EXPECT_TRUE(ads_->isInitialized());
    EXPECT_EQ(QORCore::QORAds::ADsEngine::_currentPlatformAdsID, ads_->gameId());
    Frames(2);
    EXPECT_TRUE(SocialAPI::IsAuthenticated());
    SocialAPI::SocialLogOut();
    // The player is signed out here, so a second run of the start-up would show as another
    // request; the count staying at 1 proves that it was skipped.
    SocialAPI::DoFinalLoginToAll();
    Frames(2);
    EXPECT_EQ(games_->authenticateCalls(), 1) << "the start-up runs once per process";
    // Ending the app lifts the once-only guard, so the following start-up signs in again and the
    // count reaches 2.
    SocialAPI::onKillApp();
    SocialAPI::DoFinalLoginToAll();
    Frames(2);
    EXPECT_EQ(games_->authenticateCalls(), 2);
}

TEST_F(GamesServiceTest, TheBoardScreenAsksForASignInAndAThrowingScreenIsIgnored) {
    SocialAPI::ShowLeaderboardUI(board_);
    EXPECT_TRUE(screens_.boards.empty())
        << "signed out: the sign-in is asked for, the screen waits for a later press";
    // Lets the sign-in asked for by the first press finish; the screen does not open by itself
    // afterwards.
    Frames(2);
    SocialAPI::ShowLeaderboardUI(board_);
    ASSERT_EQ(screens_.boards.size(), 1u);
    EXPECT_EQ(screens_.boards[0].span, std::nullopt);
    // Both ways to the board screen must swallow the exception, and the count of opened screens
    // stays at 1.
    games_->switches.boardScreenThrows = true;
    SocialAPI::ShowLeaderboardUI(board_);
    Achievements::ShowLeaderboardUI(board_);
    EXPECT_EQ(screens_.boards.size(), 1u);
    games_->switches.boardScreenThrows = false;
    Achievements::ShowLeaderboardUI(board_);
    ASSERT_EQ(screens_.boards.size(), 2u);
    EXPECT_EQ(screens_.boards[1].span, engine::ScoreTimeScope::Week)
        << "the achievements' board call is weekly";
}

TEST_F(GamesServiceTest, ThePendingJobSeesTheServicesSignInState) {
    // The reference is taken before the sign-in and asked again after it, so the service has to
    // read the current state and not one copied when it was fetched.
    QORPersistent::PendingReportService& service = SocialAPI::ReportService();
    EXPECT_FALSE(service.IsAuthenticated());
    SignIn();
    EXPECT_TRUE(service.IsAuthenticated());
    // The score reaches the games service within the call itself, with no frame in between.
    service.TryReportPendingScore(board_, 42);
    EXPECT_EQ(games_->scores.size(), 1u);
}

}  // namespace
}  // namespace helixor::testing
