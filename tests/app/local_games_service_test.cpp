// The local games service on its own: what it keeps survives a restart, pages honour the day and
// the week, an unreadable file is moved aside, answers come later and never inside a call, and the
// switches make it misbehave on purpose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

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

TEST_F(LocalGamesServiceTest, ScreensGoToThePanelsHooksOrAreLogged) {
    games_->ShowAchievementsUI();
    games_->ShowLeaderboardUI("b", engine::ScoreTimeScope::Week);
    EXPECT_EQ(LogLinesContaining("achievements screen"), 1);
    EXPECT_EQ(LogLinesContaining("leaderboard screen for 'b'"), 1);
    int shown = 0;
    games_->achievementsScreen = [&] { ++shown; };
    games_->ShowAchievementsUI();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(LogLinesContaining("achievements screen"), 1);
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
