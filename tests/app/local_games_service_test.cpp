// The local games service on its own: what it keeps survives a restart, pages honour the day and
// the week, an unreadable file is moved aside, answers come later and never inside a call, and the
// switches make it misbehave on purpose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/games_service_screen_neighbours.h"
#include "app/services/local_games_service.h"
#include "app/services/service_settings.h"
#include "tests/app/services_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::ServiceSettings;
using QORCore::QORSocial::LocalGamesService;
using ::testing::ElementsAre;

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// Wednesday 2025-03-12 10:00 UTC.
constexpr std::int64_t kWednesday = 1741773600000;

class LocalGamesServiceTest : public ServicesTestFixture {
protected:
    void SignIn(LocalGamesService& service) {
        bool answered = false;
        service.Authenticate([&](bool ok) { answered = ok; });
        Frames(1);
        ASSERT_TRUE(answered);
    }
    std::vector<engine::ScoreRecord> Page(LocalGamesService& service, engine::ScoreTimeScope span) {
        std::vector<engine::ScoreRecord> rows;
        engine::ScorePageRequest request;
        request.board = "b";
        request.timeScope = span;
        service.LoadScores(request, [&](const std::vector<engine::ScoreRecord>& page) { rows = page; });
        Frames(1);
        return rows;
    }
};

TEST_F(LocalGamesServiceTest, AchievementsAndBestScoresSurviveARestart) {
    {
        LocalGamesService service;
        SignIn(service);
        service.ReportProgress("a1", 40.0, nullptr);
        service.ReportProgress("a1", 25.0, nullptr);  // only the highest is kept
        service.ReportProgress("a2", 150.0, nullptr);
        service.ReportScore(900, "b", nullptr);
        service.ReportScore(300, "b", nullptr);
        Frames(1);
    }
    LocalGamesService restarted;
    SignIn(restarted);
    std::vector<engine::AchievementRecord> list;
    restarted.LoadAchievements([&](const std::vector<engine::AchievementRecord>& l) { list = l; });
    Frames(1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "a1");
    EXPECT_EQ(list[0].percentCompleted, 40.0);
    EXPECT_EQ(list[1].percentCompleted, 100.0);
    const auto page = Page(restarted, engine::ScoreTimeScope::AllTime);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].value, 900);
    EXPECT_EQ(page[0].userID, ServiceSettings::localUserId);
    EXPECT_EQ(page[0].rank, 1);
}

TEST_F(LocalGamesServiceTest, PagesShowOnlyTheScoresOfTheirDayAndWeek) {
    std::int64_t now = kWednesday;
    games_->clock = [&] { return now; };
    SignIn(*games_);
    games_->ReportScore(800, "b", nullptr);
    now += 2 * kHour;
    games_->ReportScore(500, "b", nullptr);
    Frames(1);
    const struct {
        const char* when;
        std::int64_t at;
        std::vector<std::int64_t> day, week, all;
    } cases[] = {{"same day", kWednesday + 3 * kHour, {800}, {800}, {800}},
                 {"a day later", kWednesday + kDay, {}, {800}, {800}},
                 {"next Monday", kWednesday + 5 * kDay, {}, {}, {800}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        now = c.at;
        const auto values = [&](engine::ScoreTimeScope span) {
            std::vector<std::int64_t> v;
            for (const auto& row : Page(*games_, span)) v.push_back(row.value);
            return v;
        };
        EXPECT_EQ(values(engine::ScoreTimeScope::Today), c.day);
        EXPECT_EQ(values(engine::ScoreTimeScope::Week), c.week);
        EXPECT_EQ(values(engine::ScoreTimeScope::AllTime), c.all);
    }
    // A lower score on a new day is that day's best, while the all-time best stays.
    now = kWednesday + kDay;
    games_->ReportScore(100, "b", nullptr);
    Frames(1);
    EXPECT_EQ(Page(*games_, engine::ScoreTimeScope::Today)[0].value, 100);
    EXPECT_EQ(Page(*games_, engine::ScoreTimeScope::Week)[0].value, 800);
    EXPECT_EQ(Page(*games_, engine::ScoreTimeScope::AllTime)[0].value, 800);
}

TEST_F(LocalGamesServiceTest, AnUnreadableFileIsMovedAsideAndTheServiceStartsEmpty) {
    WriteBytes(SaveFile(ServiceSettings::localGamesSaveName),
               {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'});
    LocalGamesService service;
    EXPECT_TRUE(service.record().achievements.empty());
    EXPECT_TRUE(service.record().boards.empty());
    EXPECT_THAT(FilesInGameData(),
                ElementsAre(ServiceSettings::localGamesSaveName + ".savegame.unreadable-1"));
    SignIn(service);
    service.ReportScore(10, "b", nullptr);
    EXPECT_THAT(FilesInGameData(),
                ElementsAre(ServiceSettings::localGamesSaveName + ".savegame",
                            ServiceSettings::localGamesSaveName + ".savegame.unreadable-1"));
}

TEST_F(LocalGamesServiceTest, AnswersComeAtALaterFrameAndTheDelaySwitchHoldsThemBack) {
    int answered = 0;
    games_->Authenticate([&](bool) { ++answered; });
    EXPECT_EQ(answered, 0) << "never inside the call";
    EXPECT_FALSE(games_->IsLocalUserAuthenticated());
    Frames(1);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(games_->IsLocalUserAuthenticated());

    games_->switches.answerDelayFrames = 4;
    games_->ReportProgress("a", 10.0, [&](bool) { ++answered; });
    Frames(4);
    EXPECT_EQ(answered, 1);
    Frames(1);
    EXPECT_EQ(answered, 2);
}

TEST_F(LocalGamesServiceTest, TheSwitchesFailSignInsAndReportsAndThrow) {
    games_->switches.signInFails = true;
    std::vector<bool> answers;
    games_->Authenticate([&](bool ok) { answers.push_back(ok); });
    Frames(1);
    EXPECT_FALSE(games_->IsLocalUserAuthenticated());
    games_->ReportScore(5, "b", [&](bool ok) { answers.push_back(ok); });
    Frames(1);
    games_->switches.signInFails = false;
    SignIn(*games_);
    games_->switches.failNextReports = 2;
    for (int i = 0; i < 3; ++i) games_->ReportProgress("a", 50.0, [&](bool ok) { answers.push_back(ok); });
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, true))
        << "signed out: refused; then two failures on purpose";
    games_->switches.activationThrows = true;
    EXPECT_THROW(games_->Activate(), std::runtime_error);
    games_->switches.boardScreenThrows = true;
    EXPECT_THROW(games_->ShowLeaderboardUI("b", std::nullopt), std::runtime_error);
}

TEST_F(LocalGamesServiceTest, TheAchievementsScreenListsTheRegistrationWithTheRecordsProgress) {
    games_->registeredAchievements = {{"a1", "FIRST"}, {"a2", "SECOND"}, {"a3", "THIRD"}};
    SignIn(*games_);
    games_->ReportProgress("a3", 100.0, nullptr);
    games_->ReportProgress("a1", 40.0, nullptr);
    games_->ReportProgress("old", 100.0, nullptr);  // an id the registration no longer has
    games_->ShowAchievementsUI();
    using Line = RecordingServiceScreens::Line;
    ASSERT_EQ(screens_.achievements.size(), 1u);
    EXPECT_THAT(screens_.achievements[0], ElementsAre(Line{"FIRST", 40.0}, Line{"SECOND", 0.0},
                                                      Line{"THIRD", 100.0}, Line{"old", 100.0}))
        << "in the registration's order, then what only the record holds, by its id";
    // Signed out, the record is still the local user's to look at.
    games_->SignOut();
    games_->ShowAchievementsUI();
    ASSERT_EQ(screens_.achievements.size(), 2u);
    EXPECT_EQ(screens_.achievements[1], screens_.achievements[0]);
}

TEST_F(LocalGamesServiceTest, TheBoardScreenShowsTheBestsOfTodayTheWeekAndAllTime) {
    games_->registeredBoards = {{"b", "BEE BOARD"}};
    std::int64_t now = kWednesday - 2 * kDay;  // the Monday of that week
    games_->clock = [&] { return now; };
    SignIn(*games_);
    games_->ReportScore(900, "b", nullptr);
    now = kWednesday;
    games_->ReportScore(300, "b", nullptr);
    Frames(1);
    const struct {
        const char* when;
        std::int64_t at;
        std::optional<std::int64_t> today, week, all;
    } cases[] = {{"the day of the lower score", kWednesday, 300, 900, 900},
                 {"a day later", kWednesday + kDay, std::nullopt, 900, 900},
                 {"the next week", kWednesday + 5 * kDay, std::nullopt, std::nullopt, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        now = c.at;
        games_->ShowLeaderboardUI("b", engine::ScoreTimeScope::Week);
        ASSERT_FALSE(screens_.boards.empty());
        const RecordingServiceScreens::Board& page = screens_.boards.back();
        EXPECT_EQ(page.title, "BEE BOARD");
        EXPECT_EQ(page.userName, ServiceSettings::localUserName);
        EXPECT_EQ(page.today, c.today);
        EXPECT_EQ(page.week, c.week);
        EXPECT_EQ(page.allTime, c.all);
        EXPECT_EQ(page.span, engine::ScoreTimeScope::Week);
    }
    games_->ShowLeaderboardUI("unregistered", std::nullopt);
    EXPECT_EQ(screens_.boards.back().title, "unregistered") << "a board the registration lacks shows its id";
    EXPECT_EQ(screens_.boards.back().allTime, std::nullopt);
}

TEST_F(LocalGamesServiceTest, WithNoScreensInstalledTheDefaultReportsItselfOnceInTheProgramsRun) {
    QORCore::QORSocial::GamesServiceScreenNeighbours::Install(nullptr);
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    games_->ShowAchievementsUI();
    games_->ShowAchievementsUI();
    games_->ShowLeaderboardUI("b", std::nullopt);
    QORCore::ProductRun::End();
    const std::vector<std::string> reported = QORCore::SeamDefault::ReportedHooks();
    QORCore::SeamDefault::ForgetAll();
    EXPECT_THAT(reported, ElementsAre("GamesServiceScreenNeighbours::ShowAchievements",
                                      "GamesServiceScreenNeighbours::ShowBoard"));
    EXPECT_EQ(LogLinesContaining("GamesServiceScreenNeighbours::ShowAchievements"), 1);
    EXPECT_EQ(LogLinesContaining("no screen yet"), 0);
}

TEST_F(LocalGamesServiceTest, ProfilesAreKnownOnlyForTheLocalUser) {
    std::vector<engine::UserProfile> profiles;
    games_->LoadUsers({"someone", ServiceSettings::localUserId},
                      [&](const std::vector<engine::UserProfile>& p) { profiles = p; });
    Frames(1);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].userName, ServiceSettings::localUserName);
}

}  // namespace
}  // namespace helixor::testing
