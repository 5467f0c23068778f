// Files that still decode but that no intact save holds (a renamed key, a value of another kind,
// text that is not UTF-8, another record's file) cost nothing beyond the backup's progress: the
// file is moved aside with one log line, the backup is loaded, and the next save keeps that
// backup. Only when no whole copy is left is what the file holds taken, and it is stored again
// under the record's own keys. A key that is merely missing is read as before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "tests/app/bson_walker.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;
using QORPersistent::PlayerDataPersistent::PlayerBase;

const std::string kPlayer = "yzsnozqnqhddefault";
const std::string kSettings = "mgxxpxfalryl";
const std::string kList = "xuwoqaefdy";

// The BSON of a save file with one key's name changed in place (the first one), as a flipped bit
// in the name leaves it: same length, same structure.
Bytes RenameKey(const Bytes& file, const std::string& from, const std::string& to) {
    Bytes bson = DecodeSaveFile(file);
    const std::string pattern = from + '\0';
    const auto at = std::search(bson.begin(), bson.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, bson.end()) << from;
    if (at != bson.end()) std::copy(to.begin(), to.end(), at);
    return EncodeLikeASave(bson);
}

Bytes EditDocument(const Bytes& file, const std::function<void(Json&)>& edit) {
    Json document = Json::from_bson(DecodeSaveFile(file));
    edit(document);
    return EncodeLikeASave(Json::to_bson(document));
}

// What a damage does to the player file; the fixture's other files are at hand.
struct Damage {
    const char* what;
    bool damaged;  // false: the file is read as it is
    std::function<Bytes(const Bytes& player, const std::filesystem::path& gameData)> apply;
};

const Damage kPlayerDamages[] = {
    {"renamed coins key", true,
     [](const Bytes& f, const fs::path&) { return RenameKey(f, "_OBF_coins", "_OBF_coinr"); }},
    {"renamed key of this game's record", true,
     [](const Bytes& f, const fs::path&) {
         return RenameKey(f, "_OBF_tutorialMovementClicker", "_OBF_tutorialMovementclicker");
     }},
    {"renamed key of a date stamp", true,
     [](const Bytes& f, const fs::path&) { return RenameKey(f, "minute", "minutu"); }},
    {"renamed decoy key", true,
     [](const Bytes& f, const fs::path&) { return RenameKey(f, "RandomSeedSkys", "RandomSeedSkyr"); }},
    {"renamed user name key", true,
     [](const Bytes& f, const fs::path&) { return RenameKey(f, "userName", "userNamd"); }},
    {"dropped key alone", false,
     [](const Bytes& f, const fs::path&) {
         return EditDocument(f, [](Json& d) { d.erase("_OBF_coinsUsed2BuySomething"); });
     }},
    {"text where a number belongs", true,
     [](const Bytes& f, const fs::path&) {
         return EditDocument(f, [](Json& d) { d["_OBF_coins"] = "12"; });
     }},
    {"number where a sub-record belongs", true,
     [](const Bytes& f, const fs::path&) { return EditDocument(f, [](Json& d) { d["_OBF_games"] = 3; }); }},
    {"key that is not UTF-8", true,
     [](const Bytes& f, const fs::path&) {
         // Nothing is missing: only the bytes of the extra key show the damage.
         return EditDocument(f, [](Json& d) { d[std::string("_OBF_x\xC3", 7)] = 1; });
     }},
    {"text value that is not UTF-8", true,
     [](const Bytes& f, const fs::path&) {
         // An overlong form of "/".
         return EditDocument(f, [](Json& d) { d["userName"] = std::string("defa\xC0\xAFlt"); });
     }},
    {"the settings file copied over it", true,
     [](const Bytes&, const fs::path& g) { return ReadBytes(g / (kSettings + ".savegame")); }},
    {"the player list copied over it", true,
     [](const Bytes&, const fs::path& g) { return ReadBytes(g / (kList + ".savegame")); }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

std::string CaseName(const char* what) {
    std::string name = what;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class DamagedPlayerKeys : public SaveTestFixture, public ::testing::WithParamInterface<Damage> {
protected:
    // A player saved with 7 coins and then 12 (the 7-coin file is the backup), and the settings.
    void SetUp() override {
        SaveTestFixture::SetUp();
        ConfigPersistent::LoadGameConfig();
        PlayerManager::Init();
        PlayerBase* player = PlayerManager::Default();
        player->Coins(7);
        player->Games().Helixor().TutorialsMovementClickCount(2);
        PlayerManager::OnSaveNow();
        player->Coins(12);
        player->Games().Helixor().TutorialsMovementClickCount(3);
        PlayerManager::OnSaveNow();
        backup_ = ReadBytes(Backup());
    }
    fs::path Backup() const { return SaveFile(kPlayer).string() + ".bak"; }
    void Restart() {
        ResetSaveLayer();
        log_.clear();
        ConfigPersistent::LoadGameConfig();
        PlayerManager::Init();
    }
    Bytes backup_;
};

TEST_P(DamagedPlayerKeys, LoadsTheBackupWithOneLineAndTheNextSaveKeepsIt) {
    const Damage& damage = GetParam();
    const Bytes damaged = damage.apply(ReadBytes(SaveFile(kPlayer)), GameData());
    WriteBytes(SaveFile(kPlayer), damaged);
    Restart();

    PlayerBase* player = PlayerManager::Default();
    ASSERT_NE(player, nullptr);
    if (!damage.damaged) {
        EXPECT_EQ(player->Coins(), 12) << "read as before";
        EXPECT_EQ(player->Games().Helixor().TutorialsMovementClickCount(), 3);
        EXPECT_TRUE(log_.empty());
        return;
    }
    EXPECT_EQ(player->Coins(), 7) << "the backup's coins";
    EXPECT_EQ(player->Games().Helixor().TutorialsMovementClickCount(), 2);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(LogLinesContaining("'" + SaveFile(kPlayer).string() + "'"), 1);
    EXPECT_EQ(ReadBytes(SaveFile(kPlayer).string() + ".unreadable-1"), damaged) << "kept beside";

    // The next save writes a new file and leaves the backup as it was.
    player->Games().Helixor().TutorialsMovementClickCount(4);
    PlayerManager::OnSaveNow();
    EXPECT_EQ(ReadBytes(Backup()), backup_);
    // And the start after that reads the new file with the backup's coins.
    Restart();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 7);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().TutorialsMovementClickCount(), 4);
    EXPECT_TRUE(log_.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPlayerKeys, ::testing::ValuesIn(kPlayerDamages),
                         [](const auto& info) { return CaseName(info.param.what); });

using DamagedKeysWithoutBackup = DamagedPlayerKeys;

TEST_P(DamagedKeysWithoutBackup, TakesWhatTheFileHoldsAndStoresTheRecordsOwnKeys) {
    const Damage& damage = GetParam();
    WriteBytes(SaveFile(kPlayer), damage.apply(ReadBytes(SaveFile(kPlayer)), GameData()));
    fs::remove(Backup());
    Restart();

    PlayerBase* player = PlayerManager::Default();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Games().Helixor().TutorialsMovementClickCount(), 3) << "the rest of the file is kept";
    EXPECT_EQ(player->Coins(), 0) << "the damaged key keeps its default";
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(LogLinesContaining("'" + SaveFile(kPlayer).string() + "' is damaged"), 1);
    EXPECT_TRUE(fs::exists(SaveFile(kPlayer).string() + ".unreadable-1"));

    // Stored again at once, with the record's own keys only.
    ASSERT_TRUE(fs::exists(SaveFile(kPlayer)));
    const auto keys = Keys(WalkDocument(DecodeSaveFile(ReadBytes(SaveFile(kPlayer)))));
    EXPECT_THAT(keys, ::testing::Contains("_OBF_coins"));
    EXPECT_THAT(keys, ::testing::Not(::testing::Contains("_OBF_coinr")));
    PlayerBase fresh;
    fresh.userName.emplace("default");
    fresh.Validate();
    fresh.Analytics();
    Json own = Json::object();
    fresh.WriteKeys(own);
    std::vector<std::string> ownKeys;
    for (const auto& item : own.items()) ownKeys.push_back(item.key());
    EXPECT_EQ(keys, ownKeys);
    EXPECT_FALSE(fs::exists(Backup())) << "no damaged copy became the backup";
    Restart();
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().TutorialsMovementClickCount(), 3);
    EXPECT_TRUE(log_.empty());
}

const Damage kWithoutBackup[] = {kPlayerDamages[0], kPlayerDamages[6]};
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedKeysWithoutBackup, ::testing::ValuesIn(kWithoutBackup),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(DamagedPlayerKeys, WithBothCopiesDamagedTheNewerOneIsTaken) {
    WriteBytes(SaveFile(kPlayer), RenameKey(ReadBytes(SaveFile(kPlayer)), "_OBF_coins", "_OBF_coinr"));
    WriteBytes(Backup(), EditDocument(backup_, [](Json& d) { d["local"] = "yes"; }));
    Restart();
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().TutorialsMovementClickCount(), 3);
    EXPECT_EQ(PlayerManager::Default()->Coins(), 0);
    EXPECT_EQ(LogLinesContaining("' is damaged"), 2) << "one line for each copy";
    EXPECT_EQ(LogLinesContaining("what it holds was taken"), 1);
    EXPECT_TRUE(fs::exists(Backup().string() + ".unreadable-1"));
}

TEST_F(DamagedPlayerKeys, ADamagedFileThatCannotBeMovedAsideIsNotKeptAsTheBackup) {
    const Bytes damaged = RenameKey(ReadBytes(SaveFile(kPlayer)), "_OBF_coins", "_OBF_coinr");
    WriteBytes(SaveFile(kPlayer), damaged);
    ResetSaveLayer();
    log_.clear();
    FileIO::failMoveAsideForTests = true;
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 7);
    EXPECT_EQ(LogLinesContaining("could not be moved aside"), 1);
    EXPECT_EQ(ReadBytes(SaveFile(kPlayer)), damaged) << "left in place";

    PlayerManager::Default()->Coins(8);
    PlayerManager::OnSaveNow();
    EXPECT_EQ(ReadBytes(Backup()), backup_) << "the damaged file was replaced, not kept";
    // Once replaced, the file is an ordinary one again: the save after keeps it as the backup.
    PlayerManager::Default()->Coins(9);
    PlayerManager::OnSaveNow();
    Restart();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 9);
    fs::remove(SaveFile(kPlayer));
    Restart();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 8);
}

// The settings record: 0.5 music volume in the backup, 0.25 in the file.
class DamagedSettingsKeys : public SaveTestFixture, public ::testing::WithParamInterface<Damage> {};

const Damage kSettingsDamages[] = {
    {"renamed volume key", true,
     [](const Bytes& f, const fs::path&) { return RenameKey(f, "_OBF_musicVolume", "_OBF_musicVolumd"); }},
    {"key that is not UTF-8", true,
     [](const Bytes& f, const fs::path&) {
         return EditDocument(f, [](Json& d) { d[std::string("RandomSeed\xFF", 11)] = 5; });
     }},
    {"language that is not UTF-8", true,
     [](const Bytes& f, const fs::path&) {
         return EditDocument(f, [](Json& d) { d["_OBF_language"] = std::string("e\xE2\x82g"); });
     }},
    {"the player file copied over it", true,
     [](const Bytes&, const fs::path& g) { return ReadBytes(g / (kPlayer + ".savegame")); }},
    {"dropped key alone", false,
     [](const Bytes& f, const fs::path&) {
         return EditDocument(f, [](Json& d) { d.erase("_OBF_gyroEffects"); });
     }},
};

TEST_P(DamagedSettingsKeys, LoadsTheBackupWithOneLineAndTheNextSaveKeepsIt) {
    const Damage& damage = GetParam();
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    ConfigPersistent::saved().musicVolume(0.5f);
    ConfigPersistent::saveNOW();
    ConfigPersistent::saved().musicVolume(0.25f);
    ConfigPersistent::saveNOW();
    const fs::path backup = SaveFile(kSettings).string() + ".bak";
    const Bytes goodBackup = ReadBytes(backup);
    WriteBytes(SaveFile(kSettings), damage.apply(ReadBytes(SaveFile(kSettings)), GameData()));
    ResetSaveLayer();
    log_.clear();

    ConfigPersistent::LoadGameConfig();
    if (!damage.damaged) {
        EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.25f);
        EXPECT_TRUE(log_.empty());
        return;
    }
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.5f) << "the backup's volume";
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(LogLinesContaining("'" + SaveFile(kSettings).string() + "'"), 1);
    ConfigPersistent::saved().sfxVolume(0.125f);
    ConfigPersistent::saveNOW();
    EXPECT_EQ(ReadBytes(backup), goodBackup);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettingsKeys, ::testing::ValuesIn(kSettingsDamages),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace helixor::testing
