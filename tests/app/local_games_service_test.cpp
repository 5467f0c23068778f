// The local games service on its own: what it keeps survives a restart, pages honour the day and
// the week, an unreadable file is moved aside, a board renamed in its file is seen, answers come
// later and never inside a call, and the switches make it misbehave on purpose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/persistent/file_io.h"
#include "app/services/games_service_screen_neighbours.h"
#include "app/services/local_games_service.h"
#include "app/services/service_settings.h"
#include "app/services/services_setup.h"
#include "tests/app/bson_walker.h"
#include "tests/app/services_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using QORCore::ServiceSettings;
using QORCore::QORIO::FileIO;
using QORCore::QORSocial::LocalGamesRecord;
using QORCore::QORSocial::LocalGamesService;
using ::testing::ElementsAre;

// The service's clock counts in milliseconds, so an hour is 3,600,000 and a day 86,400,000.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// Wednesday 2025-03-12 10:00 UTC.
constexpr std::int64_t kWednesday = 1741773600000;

// The service answers at a later frame, so both helpers make their call and then run one frame
// before they look at the result. That is enough only while the delay switch is at 0.
class LocalGamesServiceTest : public ServicesTestFixture {
protected:
    void SignIn(LocalGamesService& service) {
        bool answered = false;
        // Stores the answer itself, not merely that one came, so a refused sign-in fails the check
        // below just as silence does.
        service.Authenticate([&](bool ok) { answered = ok; });
        Frames(1);
        ASSERT_TRUE(answered);
    }
    // Asks for board b only. The result is empty both when the span has no score and when no
    // answer came within the frame.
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
        // The inner block destroys this service before the next one is made, so the second can
        // know these values only through what was saved.
        LocalGamesService service;
        SignIn(service);
        service.ReportProgress("a1", 40.0, nullptr);
        service.ReportProgress("a1", 25.0, nullptr);  // only the highest is kept
        // Progress is capped: 150 is stored as 100, which the restarted service shows below.
        service.ReportProgress("a2", 150.0, nullptr);
        service.ReportScore(900, "b", nullptr);
        // A lower score after a higher one changes nothing, so the page later has the single row
        // of 900.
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
    // A board has one row for the local user, the best score, not one for each report.
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].value, 900);
    EXPECT_EQ(page[0].userID, ServiceSettings::localUserId);
    EXPECT_EQ(page[0].rank, 1);
}

TEST_F(LocalGamesServiceTest, PagesShowOnlyTheScoresOfTheirDayAndWeek) {
    std::int64_t now = kWednesday;
    // The clock reads the local variable at every call, so changing now moves the service through
    // time with no waiting.
    games_->clock = [&] { return now; };
    SignIn(*games_);
    games_->ReportScore(800, "b", nullptr);
    now += 2 * kHour;
    // Reported two hours later on the same day and lower than 800, so it must not show on any
    // page.
    games_->ReportScore(500, "b", nullptr);
    Frames(1);
    const struct {
        const char* when;
        std::int64_t at;
        // Thursday is a new day in the same week, so only the day page empties. Five days after
        // Wednesday is Monday, where a new week starts, so the week page empties too and 800 is
        // left on the all-time page.
        std::vector<std::int64_t> day, week, all;
    } cases[] = {{"same day", kWednesday + 3 * kHour, {800}, {800}, {800}},
                 {"a day later", kWednesday + kDay, {}, {800}, {800}},
                 {"next Monday", kWednesday + 5 * kDay, {}, {}, {800}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The pages are worked out from the clock when they are asked for. Looking from next
        // Monday must not drop anything stored, since the checks after the loop go back to
        // Thursday and find the week's 800 again.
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
    // Thursday has no score yet, so 100 becomes its best although it is far below the week's 800.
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
    // An unreadable file gives an empty record, with no exception and no half-read content.
    EXPECT_TRUE(service.record().achievements.empty());
    EXPECT_TRUE(service.record().boards.empty());
    // Only the moved file is there: starting empty does not write a new save by itself.
    EXPECT_THAT(FilesInGameData(),
                ElementsAre(ServiceSettings::localGamesSaveName + ".savegame.unreadable-1"));
    SignIn(service);
    service.ReportScore(10, "b", nullptr);
    // No frame has run since the report, so the save is written within the call and only the
    // answer waits. The file moved aside stays beside the new one.
    EXPECT_THAT(FilesInGameData(),
                ElementsAre(ServiceSettings::localGamesSaveName + ".savegame",
                            ServiceSettings::localGamesSaveName + ".savegame.unreadable-1"));
}

// The service's boards and achievements are keyed lists of the ids the game registered. A flipped
// bit in one leaves an id it did not register while one it did is missing (for the boards, their
// service ids always are: the game reports by reference name), and a renamed list key leaves the
// list missing: the file is damaged, so it is moved aside, the backup is read and left alone by the
// next save. Without a whole copy the renamed board is kept under its id, the registered ones
// missing are made with no best, and the file is stored again so that the next start reads it
// whole. Without a registration, ids are not checked.
struct ServiceFileCase {
    // Names the case in the test's name and in failure messages, so it has to be different for
    // each case.
    const char* what;
    // Whether the service is given the game's ids before it reads the file. Without them a renamed
    // id cannot be told from a real one.
    bool registered;
    // Turns the bytes of the whole file into those the next start will find.
    std::function<Bytes(const Bytes& file)> damage;
    bool withBackup;
    // Whether the start is expected to log the damage and move the file aside. A file can lack an
    // entry and still not count as damaged.
    bool damaged;
    std::optional<std::int64_t> rush, stage;  // the all-time bests at the next start
    const char* kept = nullptr;               // a board the game did not register, with this best
    std::int64_t keptBest = 0;
    double stage5 = 100.0;                  // the progress of the achievement both copies hold
    const char* keptAchievement = nullptr;  // an achievement the game did not register, at 100
};

// GoogleTest finds this by its name and argument type, and prints the case's text where it would
// otherwise dump the struct's bytes.
void PrintTo(const ServiceFileCase& c, std::ostream* out) { *out << c.what; }

// The backup holds the first two bests, the file the others.
constexpr std::int64_t kBackupRush = 300, kBackupStage = 40, kRush = 500, kStage = 60;

// Each renamed id differs from the real one by a single bit and has the same length: e and d, like
// 5 and 4, differ only in the lowest bit. The document's structure therefore stays valid and only
// the check of the ids can notice. The bests tell which copy was read: 300 and 40 from the backup,
// 500 and 60 from the file.
const ServiceFileCase kServiceFileCases[] = {
    {"intact", true, [](const Bytes& f) { return f; }, true, false, kRush, kStage},
    {"rush renamed, backup whole", true,
     [](const Bytes& f) { return RenameListEntry(f, "boards", "survival_score", "survival_scord"); }, true,
     true, kBackupRush, kBackupStage},
    {"rush renamed, no backup", true,
     [](const Bytes& f) { return RenameListEntry(f, "boards", "survival_score", "survival_scord"); }, false,
     true, std::nullopt, kStage, "survival_scord", kRush},
    {"the list's key renamed, backup whole", true,
     [](const Bytes& f) {
         // The key can be found only in the decoded document, so the file is decoded, changed and
         // encoded again like a real save. The damage then lies in the content alone.
         Bytes bson = DecodeSaveFile(f);
         const std::string key = "boards";
         auto at = std::search(bson.begin(), bson.end(), key.begin(), key.end());
         EXPECT_NE(at, bson.end());
         // Turns the key boards into boardr, one bit away, so the whole list is missing under its
         // own name while its entries are untouched.
         if (at != bson.end()) at[5] = 'r';
         return EncodeLikeASave(bson);
     },
     true, true, kBackupRush, kBackupStage},
    {"an achievement renamed, backup whole", true,
     [](const Bytes& f) { return RenameListEntry(f, "achievements", "hlx_stage5", "hlx_stage4"); }, true,
     true, kBackupRush, kBackupStage},
    {"an achievement renamed, no backup", true,
     [](const Bytes& f) { return RenameListEntry(f, "achievements", "hlx_stage5", "hlx_stage4"); }, false,
     true, kRush, kStage, nullptr, 0, 0.0, "hlx_stage4"},
    {"stage missing, nothing unknown", true,
     [](const Bytes& f) {
         QORCore::QORIO::Json document = QORCore::QORIO::Json::from_bson(DecodeSaveFile(f));
         // Removes a registered board and leaves no unknown id in its place. That alone is not
         // damage: the file is kept, the other best stays 500, and this board simply has none.
         document["boards"].erase("star_score");
         return EncodeLikeASave(QORCore::QORIO::Json::to_bson(document));
     },
     true, false, kRush, std::nullopt},
    {"rush renamed, nothing registered", false,
     [](const Bytes& f) { return RenameListEntry(f, "boards", "survival_score", "survival_scord"); }, true,
     false, std::nullopt, kStage, "survival_scord", kRush},
};

// Runs the same test for every case. SetUp leaves a whole file and a whole backup with different
// bests, and the test then damages the file or removes the backup.
class LocalGamesServiceFile : public LocalGamesServiceTest,
                              public ::testing::WithParamInterface<ServiceFileCase> {
protected:
    void SetUp() override {
        LocalGamesServiceTest::SetUp();
        // The game's registration, as the start-up gives it to its service; then the fixture's
        // service is put back.
        QORCore::ServicesSetup::Install();
        achievements_ = QORCore::ServicesSetup::gamesService().registeredAchievements;
        boards_ = QORCore::ServicesSetup::gamesService().registeredBoards;
        QORCore::ServicesSetup::Install(*games_, *ads_);
        // The order matters: the second save turns the first into the backup, so 300 and 40 end up
        // in the backup and 500 and 60 in the file.
        for (const auto& [rush, stage] : {std::pair{kBackupRush, kBackupStage}, std::pair{kRush, kStage}}) {
            LocalGamesRecord record;
            // The same in both copies, so this achievement shows whether its progress was kept,
            // but not which copy it came from.
            record.achievements["hlx_stage5"] = 100.0;
            record.AddScore("survival_score", rush, kWednesday);
            record.AddScore("star_score", stage, kWednesday);
            ASSERT_TRUE(FileIO::JSONSaveFile(ServiceSettings::localGamesSaveName, record));
        }
    }
    fs::path File() const { return SaveFile(ServiceSettings::localGamesSaveName); }
    fs::path Backup() const { return File().string() + ".bak"; }
    // The service as the next start makes it: the file layer as new, the registration first.
    std::unique_ptr<LocalGamesService> Restart(bool registered) {
        // Makes the file layer forget what it knows from the saves before, as a new start of the
        // program would.
        FileIO::ResetForTests();
        // Cleared before the file is read, so the lines counted afterwards come from this start
        // alone.
        log_.clear();
        auto service = std::make_unique<LocalGamesService>();
        service->clock = [] { return kWednesday; };
        // Has to come before the record is read, because the ids in the file are compared with the
        // registration at that moment.
        if (registered) {
            service->registeredAchievements = achievements_;
            service->registeredBoards = boards_;
        }
        // The result is not needed: the call makes sure that the file has been read and any damage
        // logged before the caller looks.
        service->record();
        return service;
    }
    // Gives no value for a missing board and also for one that is there without a best, so the
    // registered boards made anew after damage count as having none.
    static std::optional<std::int64_t> AllTime(LocalGamesService& service, const std::string& board) {
        return service.record().Best(board, engine::ScoreTimeScope::AllTime, kWednesday);
    }

    std::vector<LocalGamesService::Registered> achievements_, boards_;
};

TEST_P(LocalGamesServiceFile, ReadAsTheRuleSaysAndKeptByTheNextSave) {
    const ServiceFileCase& c = GetParam();
    // Kept to compare byte for byte after the next save.
    const Bytes backup = ReadBytes(Backup());
    const Bytes damaged = c.damage(ReadBytes(File()));
    WriteBytes(File(), damaged);
    if (!c.withBackup) fs::remove(Backup());
    // Used after both starts with the same expectations, so whatever the first start recovered
    // must also have been stored.
    const auto expectBests = [&](LocalGamesService& service, const char* when) {
        EXPECT_EQ(AllTime(service, "survival_score"), c.rush) << when;
        EXPECT_EQ(AllTime(service, "star_score"), c.stage) << when;
        if (c.kept != nullptr) {
            EXPECT_EQ(AllTime(service, c.kept), c.keptBest) << c.kept << " is kept, " << when;
        }
        // Tells a missing achievement from one with progress 0. The check of hlx_stage5 treats
        // both as 0, while a kept achievement has to be present.
        const auto progress = [&](const std::string& id) {
            const auto found = service.record().achievements.find(id);
            return found == service.record().achievements.end() ? std::optional<double>() : found->second;
        };
        EXPECT_EQ(progress("hlx_stage5").value_or(0.0), c.stage5) << when;
        if (c.keptAchievement != nullptr) {
            EXPECT_EQ(progress(c.keptAchievement), 100.0) << c.keptAchievement << " is kept, " << when;
        }
    };

    std::unique_ptr<LocalGamesService> service = Restart(c.registered);
    expectBests(*service, "at the next start");
    // The first free number: SetUp leaves no file moved aside, so the suffix is 1.
    const fs::path aside = File().string() + ".unreadable-1";
    if (!c.damaged) {
        EXPECT_TRUE(log_.empty()) << (log_.empty() ? "" : log_.front());
        EXPECT_FALSE(fs::exists(aside));
    } else {
        // Exactly one line, so the two texts looked for below, the damage and where the data came
        // from, must stand together in it. It also has to stop here, as the first line is used in
        // the next message.
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(LogLinesContaining("'" + File().string() + "' is damaged"), 1) << log_.front();
        EXPECT_EQ(LogLinesContaining(c.withBackup ? "loaded its backup" : "what it holds was taken"), 1);
        EXPECT_EQ(ReadBytes(aside), damaged) << "moved aside as it was";
        if (!c.withBackup) {
            // With no backup to fall back on, the recovered content is written back during the
            // start, before any report.
            EXPECT_TRUE(fs::exists(File())) << "what it held is stored again at once";
        }
    }

    // The next report saves.
    SignIn(*service);
    // Reports an achievement that no case looks at, so it forces a save without changing an
    // expected value.
    service->ReportProgress("hlx_stars50", 10.0, nullptr);
    Frames(1);
    if (c.damaged && c.withBackup) {
        // An ordinary save turns the file before it into the backup. After damage that must not
        // happen, or the only whole copy would be lost.
        EXPECT_EQ(ReadBytes(Backup()), backup) << "the backup left alone";
    }
    service = Restart(c.registered);
    // Nothing to report this time: one save after the damage, the file reads as whole, even with a
    // renamed entry still kept in it.
    EXPECT_TRUE(log_.empty()) << (log_.empty() ? "" : log_.front());
    expectBests(*service, "a start later");
}

// GoogleTest allows only letters, digits and underscores in these names, so all else is replaced:
// rush renamed, no backup becomes rush_renamed__no_backup.
INSTANTIATE_TEST_SUITE_P(Cases, LocalGamesServiceFile, ::testing::ValuesIn(kServiceFileCases),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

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
    // A delay of 4 comes on top of the usual one frame, so after four frames the answer is still
    // held back and the fifth brings it.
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
    // Nobody is signed in after the failed sign-in, so the report is refused, and that answer also
    // comes a frame later.
    games_->ReportScore(5, "b", [&](bool ok) { answers.push_back(ok); });
    Frames(1);
    games_->switches.signInFails = false;
    SignIn(*games_);
    // Counts down with each report: of the three below the first two fail and the third succeeds.
    // The helper's sign-in adds nothing to the list, which makes five answers in all.
    games_->switches.failNextReports = 2;
    for (int i = 0; i < 3; ++i) games_->ReportProgress("a", 50.0, [&](bool ok) { answers.push_back(ok); });
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, true))
        << "signed out: refused; then two failures on purpose";
    games_->switches.activationThrows = true;
    // These two throw out of the call itself, so no frame has to run for the exception to be seen.
    EXPECT_THROW(games_->Activate(), std::runtime_error);
    games_->switches.boardScreenThrows = true;
    EXPECT_THROW(games_->ShowLeaderboardUI("b", std::nullopt), std::runtime_error);
}

TEST_F(LocalGamesServiceTest, TheAchievementsScreenListsTheRegistrationWithTheRecordsProgress) {
    // The order here decides the order on the screen. The second one is never reported and must
    // still be listed, with 0.
    games_->registeredAchievements = {{"a1", "FIRST"}, {"a2", "SECOND"}, {"a3", "THIRD"}};
    SignIn(*games_);
    games_->ReportProgress("a3", 100.0, nullptr);
    games_->ReportProgress("a1", 40.0, nullptr);
    games_->ReportProgress("old", 100.0, nullptr);  // an id the registration no longer has
    // No frame has run since the reports: the record is already up to date and the screen gets its
    // lines within the call.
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
    // Monday and Wednesday belong to the same week, so 900 stays the week's best while 300 is the
    // best of its own day.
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
        // No value means that the span holds no score, which the screen has to tell apart from a
        // score of 0. Moving the clock on empties first the day and then the week; the all-time
        // best stays.
        std::optional<std::int64_t> today, week, all;
    } cases[] = {{"the day of the lower score", kWednesday, 300, 900, 900},
                 {"a day later", kWednesday + kDay, std::nullopt, 900, 900},
                 {"the next week", kWednesday + 5 * kDay, std::nullopt, std::nullopt, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        now = c.at;
        // The span asked for reaches the page as the one to show, but all three bests are passed
        // along whichever it is.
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
    // An unknown board still opens a page, with its own id as the title and no best.
    games_->ShowLeaderboardUI("unregistered", std::nullopt);
    EXPECT_EQ(screens_.boards.back().title, "unregistered") << "a board the registration lacks shows its id";
    EXPECT_EQ(screens_.boards.back().allTime, std::nullopt);
}

TEST_F(LocalGamesServiceTest, WithNoScreensInstalledTheDefaultReportsItselfOnceInTheProgramsRun) {
    // Takes away the fixture's recording screens, so that the default behind them answers the
    // calls.
    QORCore::QORSocial::GamesServiceScreenNeighbours::Install(nullptr);
    // Reports are remembered across tests, and a hook reported earlier would stay silent here.
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    games_->ShowAchievementsUI();
    // The second call to the same hook must add neither an entry to the list nor a line to the
    // log.
    games_->ShowAchievementsUI();
    games_->ShowLeaderboardUI("b", std::nullopt);
    QORCore::ProductRun::End();
    // Copied before everything is forgotten again, so the next test starts clean and the checks
    // still have the list.
    const std::vector<std::string> reported = QORCore::SeamDefault::ReportedHooks();
    QORCore::SeamDefault::ForgetAll();
    EXPECT_THAT(reported, ElementsAre("GamesServiceScreenNeighbours::ShowAchievements",
                                      "GamesServiceScreenNeighbours::ShowBoard"));
    EXPECT_EQ(LogLinesContaining("GamesServiceScreenNeighbours::ShowAchievements"), 1);
    EXPECT_EQ(LogLinesContaining("no screen yet"), 0);
}

TEST_F(LocalGamesServiceTest, ProfilesAreKnownOnlyForTheLocalUser) {
    std::vector<engine::UserProfile> profiles;
    // Asks for two ids and gets one profile: an unknown id is left out, not answered with an empty
    // profile. No sign-in is needed for this.
    games_->LoadUsers({"someone", ServiceSettings::localUserId},
                      [&](const std::vector<engine::UserProfile>& p) { profiles = p; });
    Frames(1);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].userName, ServiceSettings::localUserName);
}

}  // namespace
}  // namespace helixor::testing
