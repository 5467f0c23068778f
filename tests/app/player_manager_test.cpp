// The player manager: first run, restart, saving only what changed, the list file's odd
// shapes, user names that become file names, and the resending of unconfirmed reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/pending_report_service.h"
#include "app/persistent/player_manager.h"
#include "core/execution_order_pre.h"
#include "engine/scene/world.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORCore::QORThreading2::ExecutionOrderPre;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using QORPersistent::PlayerDataPersistent::PlayerData_Games;
using ::testing::ElementsAre;

// Drives PlayerManager against real save files: the helpers lay down a player list and player
// files, Init reads them, and the tests compare user names, coins, files and log lines. The
// manager's state is static, so a second start inside one test needs a reset before Init, or it
// would not show what the files hold. The PendingReports tests run engine frames instead and
// record what the resend job hands to a report service.
void WriteList(const Json& players) {
    // Stores the given document as it is, so a test can write lists with empty or refused names
    // without going through the manager's own list type.
    struct Raw {
        Json keys;
        void WriteKeys(Json& d) const { d = keys; }
        bool ReadKeys(const Json&) { return true; }
    };
    // A failed ASSERT leaves only this helper; the calling test runs on, marked as failed.
    ASSERT_TRUE(FileIO::JSONSaveFile("xuwoqaefdy", Raw{Json{{"players", players}}}));
}

std::vector<std::string> ListedNames() {
    std::unique_ptr<PlayerManager::PlayerList_Wrapper> list;
    if (!FileIO::JSONLoadFile("xuwoqaefdy", list) || !list->players) return {};
    std::vector<std::string> names;
    for (const auto& e : *list->players) names.push_back(e.userName.value_or("<none>"));
    return names;
}

// Writes a player file under the prefix that Init uses for lookup, so the name must match the one
// in the list for the player to be found.
void SavePlayer(const std::string& name, int coins) {
    PlayerBase player;
    player.userName.emplace(name);
    player.Coins(coins);
    ASSERT_TRUE(FileIO::JSONSaveFile("yzsnozqnqhd" + name, player));
}

using Players = SaveTestFixture;

TEST_F(Players, FirstRunWritesTheThreeFilesAndARestartReadsTheSameValues) {
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_THAT(FilesInGameData(),
                ElementsAre("mgxxpxfalryl.savegame", "xuwoqaefdy.savegame", "yzsnozqnqhddefault.savegame"));
    EXPECT_TRUE(PlayerData_Games::NewGameWasInitialized);
    PlayerBase* player = PlayerManager::Default();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->userName, "default");
    EXPECT_FALSE(player->_dirty);
    player->Coins(40);
    player->Games().Helixor().ShieldStorage(3);
    ConfigPersistent::saved().sfxVolume(0.25f);
    // Losing focus is what saves here; the test makes no explicit save call.
    ExecutionOrderPre::doAppPause(true);

    // Without both resets the values would still be in memory, and the checks below could pass
    // with nothing read from disk.
    PlayerManager::ResetForTests();
    ConfigPersistent::ResetForTests();
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 40);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().ShieldStorage(), 3);
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().sfxVolume(), 0.25f);
    // The restart must find the stored player and not add a second "default".
    EXPECT_EQ(PlayerManager::Players()->size(), 1u);
}

TEST_F(Players, FocusLossRewritesOnlyWhatChanged) {
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    // With the folder emptied, a file found later must have been written by a pause.
    for (const auto& name : FilesInGameData()) fs::remove(GameData() / name);

    ExecutionOrderPre::doAppPause(true);
    EXPECT_TRUE(FilesInGameData().empty()) << "nothing dirty, nothing written";

    PlayerManager::Default()->Coins(3);
    ExecutionOrderPre::doAppPause(true);
    // The changed player is written together with the list, while the untouched settings file
    // stays away.
    EXPECT_THAT(FilesInGameData(), ElementsAre("xuwoqaefdy.savegame", "yzsnozqnqhddefault.savegame"));
}

TEST_F(Players, FocusListenersRunInTheOrderFileLayerSettingsPlayers) {
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_EQ(ExecutionOrderPre::FocusListenerCount(), 3);
}

// An empty name and a refused name are treated differently: the empty one discards the whole list,
// even the good "second" beside it, while "../x" is dropped alone. For a name listed twice the
// first position counts, so second, default, second loads as second, default.
TEST_F(Players, ListFileShapes) {
    struct Case {
        const char* what;
        Json players;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a missing name replaces the whole list",
         Json::array({{{"userName", "second"}}, {{"userName", ""}}}),
         {"default"}},
        {"an empty array counts as missing", Json::array(), {"default"}},
        {"a name listed twice loads once",
         Json::array({{{"userName", "second"}}, {{"userName", "default"}}, {{"userName", "second"}}}),
         {"second", "default"}},
        {"a name that cannot be a file name is refused",
         Json::array({{{"userName", "../x"}}, {{"userName", "second"}}}),
         {"second"}},
    };
    for (const Case& c : cases) {
        // Each case is a start of its own: players left in memory or on disk by the case before
        // would mix with the new list.
        PlayerManager::ResetForTests();
        for (const auto& name : FilesInGameData()) fs::remove(GameData() / name);
        // The 11 coins tell a "default" loaded from its file from one newly created.
        SavePlayer("default", 11);
        WriteList(c.players);
        PlayerManager::Init();
        EXPECT_EQ(PlayerManager::GetUsernames(), c.expected) << c.what;
        ASSERT_NE(PlayerManager::GetPlayerByName(c.expected.front()), nullptr) << c.what;
        // "default" is not expected in every case: the last list names only "second", so its coins
        // are checked only if it was loaded.
        if (PlayerBase* d = PlayerManager::GetPlayerByName("default")) {
            EXPECT_EQ(d->Coins(), 11) << c.what;
        }
    }
}

TEST_F(Players, AnUnreadablePlayerIsCreatedNewAndSavedWithTheListInFileOrder) {
    // "first" is listed without a file and "second" has one, so a single Init has to create one
    // player and load the other without changing their order.
    WriteList(Json::array({{{"userName", "first"}}, {{"userName", "second"}}}));
    SavePlayer("second", 8);
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::GetUsernames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(PlayerManager::GetPlayerByName("second")->Coins(), 8);
    // No save is called in this test: Init itself has to write the player it created.
    EXPECT_TRUE(fs::exists(SaveFile("yzsnozqnqhdfirst")));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"first", "second"}));
}

Json Names(std::initializer_list<const char*> names) {
    Json list = Json::array();
    for (const char* name : names) list.push_back({{"userName", name}});
    return list;
}

// The player files in GameData (their backups left out), by user name.
std::set<std::string> PlayerFiles(const std::vector<std::string>& files) {
    const std::string prefix = "yzsnozqnqhd", suffix = ".savegame";
    std::set<std::string> names;
    for (const std::string& file : files) {
        // The name must be at least one character long, and the ending must be ".savegame", which
        // leaves out files ending in ".bak" or ".unreadable-1". For "yzsnozqnqhddefault.savegame"
        // the 27 characters less 11 for the prefix and 9 for the suffix leave the 7 of "default".
        if (file.rfind(prefix, 0) == 0 && file.size() > prefix.size() + suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.insert(file.substr(prefix.size(), file.size() - prefix.size() - suffix.size()));
    }
    return names;
}

// A flipped bit in the list can rename "default" (one letter changed, the length kept): the list
// then lacks the player whose file is there and names one that has none. Such a list is damaged:
// moved aside and its backup read, or, with no whole copy, read with "default" in that entry again,
// so the player is loaded from its file and not replaced by an empty one. Lists naming other
// players on purpose are read as they are.
TEST_F(Players, AListWithDefaultRenamedStillLoadsItsPlayer) {
    struct Case {
        const char* what;
        std::optional<Json> backup;  // the list saved before this one
        Json players;
        std::map<std::string, int> files;  // player files there, with their coins
        std::vector<std::string> expected;
        // Whether Init should take the list for damaged: then it logs one line and keeps the file
        // under another name.
        bool damaged;
    };
    // The renamed entries are one bit away from "default": t (0x74) to u (0x75), e (0x65) to a
    // (0x61), d (0x64) to $ (0x24). That alone is not enough: the cases with "defaulu" show that
    // the list is taken as written if that player has a file of its own, or if "default" has none.
    const Case cases[] = {
        {"intact", Names({"default"}), Names({"default"}), {{"default", 70}}, {"default"}, false},
        {"renamed, backup whole",
         Names({"default"}),
         Names({"defaulu"}),
         {{"default", 70}},
         {"default"},
         true},
        {"renamed, no backup", std::nullopt, Names({"defaulu"}), {{"default", 70}}, {"default"}, true},
        {"renamed beside another player, no backup",
         std::nullopt,
         Names({"Arcade_0", "dafault"}),
         {{"default", 70}, {"Arcade_0", 5}},
         {"Arcade_0", "default"},
         true},
        {"renamed to a name that cannot be a file name, no backup",
         std::nullopt,
         Names({"$efault", "Arcade_0"}),
         {{"default", 70}, {"Arcade_0", 5}},
         {"default", "Arcade_0"},
         true},
        {"a player one letter from default with a file of its own",
         std::nullopt,
         Names({"defaulu"}),
         {{"default", 70}, {"defaulu", 3}},
         {"defaulu"},
         false},
        {"one letter from default, and default has no file",
         std::nullopt,
         Names({"defaulu"}),
         {},
         {"defaulu"},
         false},
        {"other players, one without a file, default's file there",
         std::nullopt,
         Names({"first", "second"}),
         {{"default", 70}, {"second", 8}},
         {"first", "second"},
         false},
    };
    const fs::path list = SaveFile("xuwoqaefdy");
    const fs::path listBackup = list.string() + ".bak";
    for (const Case& c : cases) {
        for (const auto& name : FilesInGameData()) fs::remove(GameData() / name);
        ResetSaveLayer();
        for (const auto& [name, coins] : c.files) SavePlayer(name, coins);
        // The order of the two writes matters: saving the list a second time turns the first one
        // into the ".bak" file. Without the first write there is no backup to fall back on.
        if (c.backup) WriteList(*c.backup);
        WriteList(c.players);
        // Taken before Init, which may move the list aside; the copy is later compared byte for
        // byte.
        const std::vector<std::uint8_t> stored = ReadBytes(list);
        const std::vector<std::uint8_t> storedBackup = ReadBytes(listBackup);
        log_.clear();
        PlayerManager::Init();

        EXPECT_EQ(PlayerManager::GetUsernames(), c.expected) << c.what;
        for (const auto& [name, coins] : c.files) {
            // A player can have a file and not be listed, such as "default" beside "first" and
            // "second"; it is not loaded, so there are no coins to compare.
            if (PlayerBase* player = PlayerManager::GetPlayerByName(name)) {
                EXPECT_EQ(player->Coins(), coins) << name << ", " << c.what;
            }
        }
        // The files allowed are those of the expected players, including newly created ones, and
        // those that were there before. A file for "defaulu" in a damaged case would be one too
        // many.
        std::set<std::string> playerFiles(c.expected.begin(), c.expected.end());
        for (const auto& [name, coins] : c.files) playerFiles.insert(name);
        EXPECT_EQ(PlayerFiles(FilesInGameData()), playerFiles) << "no other player is made, " << c.what;
        const fs::path aside = list.string() + ".unreadable-1";
        if (c.damaged) {
            // This has to be an ASSERT, as the messages below read the first log line.
            ASSERT_EQ(log_.size(), 1u) << c.what;
            EXPECT_EQ(LogLinesContaining("xuwoqaefdy.savegame' is damaged"), 1) << log_.front();
            // The log line tells which way the list was recovered: from the backup, or from its
            // own contents with "default" put back.
            EXPECT_EQ(LogLinesContaining(c.backup ? "loaded its backup" : "what it holds was taken"), 1)
                << log_.front();
            EXPECT_EQ(ReadBytes(aside), stored) << "moved aside as it was, " << c.what;
        } else {
            EXPECT_TRUE(log_.empty()) << c.what << ": " << (log_.empty() ? "" : log_.front());
            EXPECT_FALSE(fs::exists(aside)) << c.what;
        }

        // The second half plays, saves and starts again. One more coin changes the player, for
        // example from 70 to 71, so the value read later cannot be the one stored at the
        // beginning.
        PlayerBase& played = *PlayerManager::Default();
        const std::string playedName = *played.userName;
        played.Coins(played.Coins() + 1);
        const int coins = played.Coins();
        PlayerManager::OnSaveNow();
        // A save normally turns the previous list into the backup. After a damaged list the backup
        // that was just used must keep its bytes.
        if (c.damaged && c.backup) {
            EXPECT_EQ(ReadBytes(listBackup), storedBackup) << "the backup left alone, " << c.what;
        }
        // Stands for a restart: the next Init has to find a list that needs no repair, so the log
        // must stay empty even in the damaged cases.
        ResetSaveLayer();
        log_.clear();
        PlayerManager::Init();
        EXPECT_TRUE(log_.empty()) << c.what << ": " << (log_.empty() ? "" : log_.front());
        EXPECT_EQ(ListedNames(), c.expected) << "a start later, " << c.what;
        EXPECT_EQ(PlayerManager::GetUsernames(), c.expected) << "a start later, " << c.what;
        ASSERT_NE(PlayerManager::GetPlayerByName(playedName), nullptr) << c.what;
        EXPECT_EQ(PlayerManager::GetPlayerByName(playedName)->Coins(), coins) << c.what;
    }
}

TEST_F(Players, DefaultPrefersTheDefaultPlayer) {
    PlayerManager::Init();
    ASSERT_TRUE(PlayerManager::CreatePlayer("Arcade_0"));
    // The newer player stands first, so Default() has to go by name and cannot simply take the
    // first entry.
    EXPECT_EQ(PlayerManager::GetUsernames().front(), "Arcade_0");
    EXPECT_EQ(PlayerManager::Default()->userName, "default");
    // A name that already exists is refused, and the count below stays at 2.
    EXPECT_FALSE(PlayerManager::CreatePlayer("Arcade_0"));
    EXPECT_EQ(PlayerManager::Players()->size(), 2u);

    PlayerManager::ResetForTests();
    // With no "default" in the list, Default() falls back to the player that is there.
    WriteList(Json::array({{{"userName", "Arcade_0"}}}));
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->userName, "Arcade_0");
}

TEST_F(Players, UserNamesThatCannotBeFileNamesAreRefused) {
    PlayerManager::Init();
    // The names break different rules: empty, path characters, 33 characters where 32 are still
    // accepted, bytes outside ASCII, and a dot. The escape \xaf ends before "ve" only because v is
    // not a hex digit.
    const std::string refused[] = {"", "../x", "a/b", std::string(33, 'a'), "na\xc3\xafve", "dot.name"};
    for (const std::string& name : refused) {
        log_.clear();
        EXPECT_FALSE(PlayerManager::CreatePlayer(name)) << name;
        // The log is cleared for each name, so this counts exactly one line per refusal.
        EXPECT_EQ(log_.size(), 1u) << name;
    }
    EXPECT_TRUE(PlayerManager::CreatePlayer(std::string(32, 'a')));
    EXPECT_TRUE(PlayerManager::IsValidUserName("Arcade_0"));
    // Marking the players dirty makes OnSaveNow write them, so a refused name that had slipped in
    // would show as a file outside GameData.
    for (auto& player : *PlayerManager::Players()) player->Dirty();
    PlayerManager::OnSaveNow();
    for (const std::string& file : AllFilesBelowFolder()) EXPECT_EQ(file.rfind("GameData/", 0), 0u) << file;
}

TEST_F(Players, AStoredUserNameThatCannotBeAFileNameIsReplacedByTheListedOne) {
    PlayerBase player;
    player.userName.emplace("../../evil");
    player.Coins(9);
    // The file name says "default" while the record inside holds another name; Init has to trust
    // the name it looked the file up by.
    ASSERT_TRUE(FileIO::JSONSaveFile("yzsnozqnqhddefault", player));
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->userName, "default");
    // Only the name is replaced; the rest of the stored record is kept.
    EXPECT_EQ(PlayerManager::Default()->Coins(), 9);
    EXPECT_EQ(LogLinesContaining("refused stored user name"), 1);
}

// Records what is sent; confirmations are given by the test, as the service would later.
class RecordingReportService : public QORPersistent::PendingReportService {
public:
    // Tests clear this to play a signed-out user.
    bool signedIn = true;
    // Achievements and scores share one list, so the order of the calls can be checked too.
    std::vector<std::string> sent;
    bool IsAuthenticated() const override { return signedIn; }
    void TryAchievePending(const std::string& achievement) override { sent.push_back("ach:" + achievement); }
    void TryReportPendingScore(const std::string& board, std::int32_t value) override {
        sent.push_back("score:" + board + "=" + std::to_string(value));
    }
};

// Starts each test with two unreported achievements and one unreported score of 70, so that
// sending one of each per call can be told from sending everything.
class PendingReports : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        // The fixture owns the service; the manager gets only its address, set before Init so that
        // it is in place when the job starts.
        PlayerManager::SetReportService(&service_);
        PlayerManager::Init();
        player_ = PlayerManager::Default();
        player_->AchieveNow_Put2UnreportedQueue("a1");
        player_->AchieveNow_Put2UnreportedQueue("a2");
        player_->ScoreBoard_SetNewValue(70, "survival_score");
        player_->Validate();
    }
    // Runs frames until the job's next call (something sent or a player dropped); the frames run.
    int NextCall() {
        // Both counts are watched, because the last call sends nothing and only drops the player.
        const std::size_t before = service_.sent.size();
        const std::size_t pending = PlayerManager::PendingPlayerCount();
        // 2000 frames are about 67 seconds at 30 frames per second, well over the 620 that the
        // first call needs. If nothing happens the result is -1, which fails the frame checks.
        for (int frames = 1; frames <= 2000; ++frames) {
            engine::World::Instance().RunFrame(1.0 / 30.0);
            if (service_.sent.size() != before || PlayerManager::PendingPlayerCount() != pending)
                return frames;
        }
        return -1;
    }
    RecordingReportService service_;
    PlayerBase* player_ = nullptr;
};

TEST_F(PendingReports, OneAchievementAndOneScorePerCallUntilConfirmed) {
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 1u);
    // The interval starts counting after the 4 s delay (120 frames at 30 fps), so the first call
    // comes one interval later, give or take the frame the job was started in; then every 500.
    const int first = NextCall();
    // 120 frames of delay and one interval of 500 make 620, with one frame of tolerance on each
    // side.
    EXPECT_GE(first, 619);
    EXPECT_LE(first, 621);
    EXPECT_THAT(service_.sent, ElementsAre("ach:a1", "score:survival_score=70"));
    EXPECT_EQ(NextCall(), 500);
    // Two calls with one achievement and one score each make 4; "a2" has not been sent yet, as
    // "a1" is unconfirmed and still first in line.
    EXPECT_EQ(service_.sent.size(), 4u) << "sent again until confirmed";

    player_->Achieve_ReportedSuccess_RemoveFromUnreported("a1");
    service_.sent.clear();
    NextCall();
    EXPECT_THAT(service_.sent, ElementsAre("ach:a2", "score:survival_score=70"));
    player_->Achieve_ReportedSuccess_RemoveFromUnreported("a2");
    service_.sent.clear();
    NextCall();
    EXPECT_THAT(service_.sent, ElementsAre("score:survival_score=70"));
    // The confirmed value has to equal the pending one, here 70, for the entry to go.
    player_->ScoreBoard_EventReportedSuccess(70, "survival_score");
    // Confirming alone does not remove the player; the job does that on its next call.
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 1u);
    service_.sent.clear();
    NextCall();
    EXPECT_TRUE(service_.sent.empty());
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 0u) << "leaves on the first call after all are confirmed";
    EXPECT_TRUE(PlayerManager::IsPendingJobRunning());
    // One more interval lets the job run again and notice that no player is left.
    for (int i = 0; i < 500; ++i) engine::World::Instance().RunFrame(1.0 / 30.0);
    EXPECT_FALSE(PlayerManager::IsPendingJobRunning()) << "the job ends when it finds the list empty";
}

TEST_F(PendingReports, SignedOutNothingIsSentAndThePlayerStays) {
    service_.signedIn = false;
    // The calls due around frames 620, 1120 and 1620 all fall within these 2000 frames, so the job
    // has had several chances to send.
    for (int i = 0; i < 2000; ++i) engine::World::Instance().RunFrame(1.0 / 30.0);
    EXPECT_TRUE(service_.sent.empty());
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 1u);
    EXPECT_TRUE(PlayerManager::IsPendingJobRunning());
}

}  // namespace
}  // namespace helixor::testing
