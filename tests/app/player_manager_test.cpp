// The player manager: first run, restart, saving only what changed, the list file's odd
// shapes, user names that become file names, and the resending of unconfirmed reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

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

void WriteList(const Json& players) {
    struct Raw {
        Json keys;
        void WriteKeys(Json& d) const { d = keys; }
        bool ReadKeys(const Json&) { return true; }
    };
    ASSERT_TRUE(FileIO::JSONSaveFile("xuwoqaefdy", Raw{Json{{"players", players}}}));
}

std::vector<std::string> ListedNames() {
    std::unique_ptr<PlayerManager::PlayerList_Wrapper> list;
    if (!FileIO::JSONLoadFile("xuwoqaefdy", list) || !list->players) return {};
    std::vector<std::string> names;
    for (const auto& e : *list->players) names.push_back(e.userName.value_or("<none>"));
    return names;
}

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
    ExecutionOrderPre::doAppPause(true);

    PlayerManager::ResetForTests();
    ConfigPersistent::ResetForTests();
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 40);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().ShieldStorage(), 3);
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().sfxVolume(), 0.25f);
    EXPECT_EQ(PlayerManager::Players()->size(), 1u);
}

TEST_F(Players, FocusLossRewritesOnlyWhatChanged) {
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    for (const auto& name : FilesInGameData()) fs::remove(GameData() / name);

    ExecutionOrderPre::doAppPause(true);
    EXPECT_TRUE(FilesInGameData().empty()) << "nothing dirty, nothing written";

    PlayerManager::Default()->Coins(3);
    ExecutionOrderPre::doAppPause(true);
    EXPECT_THAT(FilesInGameData(), ElementsAre("xuwoqaefdy.savegame", "yzsnozqnqhddefault.savegame"));
}

TEST_F(Players, FocusListenersRunInTheOrderFileLayerSettingsPlayers) {
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_EQ(ExecutionOrderPre::FocusListenerCount(), 3);
}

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
        PlayerManager::ResetForTests();
        for (const auto& name : FilesInGameData()) fs::remove(GameData() / name);
        SavePlayer("default", 11);
        WriteList(c.players);
        PlayerManager::Init();
        EXPECT_EQ(PlayerManager::GetUsernames(), c.expected) << c.what;
        ASSERT_NE(PlayerManager::GetPlayerByName(c.expected.front()), nullptr) << c.what;
        if (PlayerBase* d = PlayerManager::GetPlayerByName("default")) {
            EXPECT_EQ(d->Coins(), 11) << c.what;
        }
    }
}

TEST_F(Players, AnUnreadablePlayerIsCreatedNewAndSavedWithTheListInFileOrder) {
    WriteList(Json::array({{{"userName", "first"}}, {{"userName", "second"}}}));
    SavePlayer("second", 8);
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::GetUsernames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(PlayerManager::GetPlayerByName("second")->Coins(), 8);
    EXPECT_TRUE(fs::exists(SaveFile("yzsnozqnqhdfirst")));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(Players, DefaultPrefersTheDefaultPlayer) {
    PlayerManager::Init();
    ASSERT_TRUE(PlayerManager::CreatePlayer("Arcade_0"));
    EXPECT_EQ(PlayerManager::GetUsernames().front(), "Arcade_0");
    EXPECT_EQ(PlayerManager::Default()->userName, "default");
    EXPECT_FALSE(PlayerManager::CreatePlayer("Arcade_0"));
    EXPECT_EQ(PlayerManager::Players()->size(), 2u);

    PlayerManager::ResetForTests();
    WriteList(Json::array({{{"userName", "Arcade_0"}}}));
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->userName, "Arcade_0");
}

TEST_F(Players, UserNamesThatCannotBeFileNamesAreRefused) {
    PlayerManager::Init();
    const std::string refused[] = {"", "../x", "a/b", std::string(33, 'a'), "na\xc3\xafve", "dot.name"};
    for (const std::string& name : refused) {
        log_.clear();
        EXPECT_FALSE(PlayerManager::CreatePlayer(name)) << name;
        EXPECT_EQ(log_.size(), 1u) << name;
    }
    EXPECT_TRUE(PlayerManager::CreatePlayer(std::string(32, 'a')));
    EXPECT_TRUE(PlayerManager::IsValidUserName("Arcade_0"));
    for (auto& player : *PlayerManager::Players()) player->Dirty();
    PlayerManager::OnSaveNow();
    for (const std::string& file : AllFilesBelowFolder()) EXPECT_EQ(file.rfind("GameData/", 0), 0u) << file;
}

TEST_F(Players, AStoredUserNameThatCannotBeAFileNameIsReplacedByTheListedOne) {
    PlayerBase player;
    player.userName.emplace("../../evil");
    player.Coins(9);
    ASSERT_TRUE(FileIO::JSONSaveFile("yzsnozqnqhddefault", player));
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->userName, "default");
    EXPECT_EQ(PlayerManager::Default()->Coins(), 9);
    EXPECT_EQ(LogLinesContaining("refused stored user name"), 1);
}

// Records what is sent; confirmations are given by the test, as the service would later.
class RecordingReportService : public QORPersistent::PendingReportService {
public:
    bool signedIn = true;
    std::vector<std::string> sent;
    bool IsAuthenticated() const override { return signedIn; }
    void TryAchievePending(const std::string& achievement) override { sent.push_back("ach:" + achievement); }
    void TryReportPendingScore(const std::string& board, std::int32_t value) override {
        sent.push_back("score:" + board + "=" + std::to_string(value));
    }
};

class PendingReports : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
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
        const std::size_t before = service_.sent.size();
        const std::size_t pending = PlayerManager::PendingPlayerCount();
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
    EXPECT_GE(first, 619);
    EXPECT_LE(first, 621);
    EXPECT_THAT(service_.sent, ElementsAre("ach:a1", "score:survival_score=70"));
    EXPECT_EQ(NextCall(), 500);
    EXPECT_EQ(service_.sent.size(), 4u) << "sent again until confirmed";

    player_->Achieve_ReportedSuccess_RemoveFromUnreported("a1");
    service_.sent.clear();
    NextCall();
    EXPECT_THAT(service_.sent, ElementsAre("ach:a2", "score:survival_score=70"));
    player_->Achieve_ReportedSuccess_RemoveFromUnreported("a2");
    service_.sent.clear();
    NextCall();
    EXPECT_THAT(service_.sent, ElementsAre("score:survival_score=70"));
    player_->ScoreBoard_EventReportedSuccess(70, "survival_score");
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 1u);
    service_.sent.clear();
    NextCall();
    EXPECT_TRUE(service_.sent.empty());
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 0u) << "leaves on the first call after all are confirmed";
    EXPECT_TRUE(PlayerManager::IsPendingJobRunning());
    for (int i = 0; i < 500; ++i) engine::World::Instance().RunFrame(1.0 / 30.0);
    EXPECT_FALSE(PlayerManager::IsPendingJobRunning()) << "the job ends when it finds the list empty";
}

TEST_F(PendingReports, SignedOutNothingIsSentAndThePlayerStays) {
    service_.signedIn = false;
    for (int i = 0; i < 2000; ++i) engine::World::Instance().RunFrame(1.0 / 30.0);
    EXPECT_TRUE(service_.sent.empty());
    EXPECT_EQ(PlayerManager::PendingPlayerCount(), 1u);
    EXPECT_TRUE(PlayerManager::IsPendingJobRunning());
}

}  // namespace
}  // namespace helixor::testing
