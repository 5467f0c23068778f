// A damaged or hand-edited save folder still reaches the menu: unreadable files are set aside with a
// log line (or left in place when they cannot be opened), the backup is used where there is one, and
// whatever could be read is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "core/execution_order_pre.h"
#include "engine/scene/world.h"
#include "tests/app/startup_chain_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;

class DamagedSaves : public StartupChainFixture {
protected:
    // A first start that leaves a player with 55 coins, saved twice (so each file has a backup).
    void FirstStartWithCoins() {
        // Two saves with different values let a test tell which file was read: the main files end
        // with volume 0.25 and 55 coins, the backups with the first save's 0.5 and 50.
        RunChain();
        ASSERT_NE(PlayerManager::Default(), nullptr);
        ConfigPersistent::saved().musicVolume(0.5f);
        PlayerManager::Default()->Coins(50);
        QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);
        ConfigPersistent::saved().musicVolume(0.25f);
        PlayerManager::Default()->Coins(55);
        QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);
    }
    // Overwrites the record's main file with five bytes and leaves its .bak alone, so a test that
    // wants no fallback must remove that itself.
    void Garbage(const std::string& record) { WriteBytes(SaveFile(record), {0x13, 0x37, 0x00, 0xff, 0x42}); }
    void SecondStartReachesTheMenu() {
        // Restart drops what is in memory but keeps the save folder, so the values checked
        // afterwards come from disk.
        Restart();
        const std::vector<FrameSeen> frames = RunChain();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().logic, "mainmenu");
        ASSERT_NE(PlayerManager::Default(), nullptr);
    }
};

TEST_F(DamagedSaves, ADamagedSettingsFileFallsBackToItsBackupAndThePlayersAreKept) {
    FirstStartWithCoins();
    Garbage("mgxxpxfalryl");
    SecondStartReachesTheMenu();
    EXPECT_EQ(LogLinesContaining("mgxxpxfalryl.savegame' is unreadable"), 1);
    EXPECT_EQ(LogLinesContaining("loaded its backup"), 1);
    // The main file held 0.25, so 0.5 can only come from the backup. The 55 coins show that the
    // player's file was not rolled back with it, as its backup holds 50.
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.5f) << "the backup's value";
    EXPECT_EQ(PlayerManager::Default()->Coins(), 55);
}

TEST_F(DamagedSaves, ADamagedPlayerListStillFindsTheDefaultPlayersFile) {
    FirstStartWithCoins();
    Garbage("xuwoqaefdy");
    // With the backup gone the list cannot be recovered, so the 55 coins must be reached through
    // the default player's own file.
    fs::remove(SaveFile("xuwoqaefdy").string() + ".bak");
    SecondStartReachesTheMenu();
    EXPECT_EQ(LogLinesContaining("xuwoqaefdy.savegame' is unreadable"), 1);
    EXPECT_EQ(PlayerManager::Default()->Coins(), 55);
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.25f);
}

TEST_F(DamagedSaves, ADamagedPlayerFileWithoutBackupGivesANewPlayerAndKeepsTheSettings) {
    FirstStartWithCoins();
    Garbage("yzsnozqnqhddefault");
    fs::remove(SaveFile("yzsnozqnqhddefault").string() + ".bak");
    SecondStartReachesTheMenu();
    // Zero means a new player: the damaged file held 55 and the removed backup 50.
    EXPECT_EQ(PlayerManager::Default()->Coins(), 0);
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.25f);
    bool setAside = false;
    // Only the start of the name is compared, since more text follows the last dash; rfind with
    // position 0 matches at the beginning or not at all.
    for (const std::string& file : FilesInGameData())
        setAside = setAside || file.rfind("yzsnozqnqhddefault.savegame.unreadable-", 0) == 0;
    EXPECT_TRUE(setAside) << "the damaged file is kept beside, not overwritten";
}

TEST_F(DamagedSaves, AFolderWhereTheSettingsFileShouldBeIsLeftInPlaceAndNotSavedOver) {
    FirstStartWithCoins();
    // The file has to go first, because a directory cannot be created where a regular file of that
    // name exists.
    fs::remove(SaveFile("mgxxpxfalryl"));
    fs::create_directories(SaveFile("mgxxpxfalryl"));
    SecondStartReachesTheMenu();
    // This is a different message from the "is unreadable" one for damaged bytes: the path cannot
    // be opened as a file, and it is still a directory after the start.
    EXPECT_EQ(LogLinesContaining("cannot be read"), 1);
    EXPECT_TRUE(fs::is_directory(SaveFile("mgxxpxfalryl")));
    EXPECT_EQ(PlayerManager::Default()->Coins(), 55);
}

TEST_F(DamagedSaves, AHandEditedPlayerCountIsKeptToFourViews) {
    FirstStartWithCoins();
    struct Raw {
        Json keys;
        void WriteKeys(Json& d) const { d = keys; }
        bool ReadKeys(const Json&) { return true; }
    };
    // The record is readable but holds a single key, with a count of 9. The chain builds one
    // camera rig per view under Root3DViews, so four children show that 9 was cut to 4.
    ASSERT_TRUE(FileIO::JSONSaveFile("mgxxpxfalryl", Raw{{{"_OBF_localPlayerCount", 9}}}));
    SecondStartReachesTheMenu();
    engine::GameObject* root = engine::World::Instance().Find("Root3DViews");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().childCount(), 4);
}

}  // namespace
}  // namespace helixor::testing
