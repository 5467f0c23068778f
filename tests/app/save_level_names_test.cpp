// The per-level progress of a player is a list keyed by the catalogue's level names. A name the game
// does not know while one of its levels is missing is what a flipped bit in a name leaves: the file
// is damaged, so it is moved aside and the backup is read (and left alone by the next save). Only
// without a whole copy is what the file holds taken, the renamed entry kept under its new name and
// the level it was started fresh. An unknown level beside all the catalogue's (a newer version's)
// and a level merely missing are read as they are.
//
// The damaged files are built here from the stored bytes, by the same encoding as the save layer's
// (bson_walker.h), so the name is changed exactly as a flipped bit changes it on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "tests/app/bson_walker.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using QORCore::QORIO::Json;
using QORPersistent::PlayerManager;
using QORPersistent::PlayerDataPersistent::Player_Helixor;
using QORPersistent::PlayerDataPersistent::PlayerBase;

const std::string kPlayer = "yzsnozqnqhddefault";
const char* const kLevels = "_OBF_persistentLevelData";

// The BSON of a save file with the sub-document key `from` changed in place to `to` (the same
// length), as a flipped bit leaves it. The type byte in front tells the key from a text value.
Bytes RenameLevel(const Bytes& file, const std::string& from, const std::string& to) {
    Bytes bson = DecodeSaveFile(file);
    const std::string pattern = '\x03' + from + '\0';
    const auto at = std::search(bson.begin(), bson.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, bson.end()) << from;
    EXPECT_EQ(from.size(), to.size());
    if (at != bson.end()) std::copy(to.begin(), to.end(), at + 1);
    return EncodeLikeASave(bson);
}

// The file with its level list edited as a document.
Bytes EditLevels(const Bytes& file, const std::function<void(Json&)>& edit) {
    Json document = Json::from_bson(DecodeSaveFile(file));
    edit(document["_OBF_games"]["_OBF_helixor"][kLevels]);
    return EncodeLikeASave(Json::to_bson(document));
}

// A level's best score as the file stores it; none when the file has no such level.
std::optional<int> StoredHiScore(const Bytes& file, const std::string& level) {
    const Json document = Json::from_bson(DecodeSaveFile(file));
    const Json& levels = document["_OBF_games"]["_OBF_helixor"][kLevels];
    if (!levels.is_object() || !levels.contains(level)) return std::nullopt;
    return levels[level]["_OBF_hiScore"].get<int>();
}

int HiScore(const std::string& level) {
    return PlayerManager::Default()->Games().Helixor().GetPersistentLevelData(level).HiScore();
}

// The best scores of the fixture's player: its backup holds the first two, its file the others.
constexpr int kBackupRush = 300, kBackupStage = 40, kRush = 500, kStage = 60;

class LevelNamesInPlayerFile : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        PlayerManager::Init();
        SetScores(kBackupRush, kBackupStage);
        PlayerManager::OnSaveNow();
        SetScores(kRush, kStage);
        PlayerManager::OnSaveNow();
        file_ = ReadBytes(SaveFile(kPlayer));
        backup_ = ReadBytes(Backup());
    }
    static void SetScores(int rush, int stage) {
        Player_Helixor& game = PlayerManager::Default()->Games().Helixor();
        for (const auto& [level, score] : {std::pair{"level_rush", rush}, std::pair{"level_stage", stage}}) {
            Player_Helixor::LevelData data = game.GetPersistentLevelData(level);
            data.HiScore(score);
            game.SetPersistentLevelData(level, data);
        }
    }
    fs::path Backup() const { return SaveFile(kPlayer).string() + ".bak"; }
    fs::path Aside() const { return SaveFile(kPlayer).string() + ".unreadable-1"; }
    void Restart() {
        ResetSaveLayer();
        log_.clear();
        PlayerManager::Init();
    }
    // The next save, after a change the player made.
    static void PlayAndSave() {
        PlayerBase* player = PlayerManager::Default();
        player->Coins(player->Coins() + 1);
        PlayerManager::OnSaveNow();
    }

    Bytes file_, backup_;
};

struct LevelListCase {
    const char* what;
    std::function<Bytes(const Bytes& file)> damage;
    bool withBackup;
    bool damaged;
    int rush, stage;             // the best scores read at the next start
    const char* kept = nullptr;  // a level the game does not know, read with this best score
    int keptScore = 0;
};

void PrintTo(const LevelListCase& c, std::ostream* out) { *out << c.what; }

const LevelListCase kCases[] = {
    {"the list intact", [](const Bytes& f) { return f; }, true, false, kRush, kStage},
    {"rush renamed, backup whole", [](const Bytes& f) { return RenameLevel(f, "level_rush", "level_resh"); },
     true, true, kBackupRush, kBackupStage},
    {"stage renamed, backup whole",
     [](const Bytes& f) { return RenameLevel(f, "level_stage", "level_stagg"); }, true, true, kBackupRush,
     kBackupStage},
    {"both renamed, backup whole",
     [](const Bytes& f) {
         return RenameLevel(RenameLevel(f, "level_rush", "lfvel_rush"), "level_stage", "level_sTage");
     },
     true, true, kBackupRush, kBackupStage},
    {"rush renamed, no backup", [](const Bytes& f) { return RenameLevel(f, "level_rush", "level_resh"); },
     false, true, 0, kStage, "level_resh", kRush},
    {"an unknown level beside both",
     [](const Bytes& f) { return EditLevels(f, [](Json& l) { l["level_boss"] = l["level_rush"]; }); }, true,
     false, kRush, kStage, "level_boss", kRush},
    {"stage missing, nothing unknown",
     [](const Bytes& f) { return EditLevels(f, [](Json& l) { l.erase("level_stage"); }); }, true, false,
     kRush, 0},
    {"the list empty", [](const Bytes& f) { return EditLevels(f, [](Json& l) { l = Json::object(); }); },
     true, false, 0, 0},
    // The rule cannot tell a newer version's level from a renamed one while a level is missing.
    {"an unknown level while stage is missing",
     [](const Bytes& f) {
         return EditLevels(f, [](Json& l) {
             l.erase("level_stage");
             l["level_boss"] = l["level_rush"];
         });
     },
     true, true, kBackupRush, kBackupStage},
};

class LevelListCases : public LevelNamesInPlayerFile, public ::testing::WithParamInterface<LevelListCase> {};

TEST_P(LevelListCases, ReadAsTheRuleSaysAndKeptByTheNextSave) {
    const LevelListCase& c = GetParam();
    const Bytes damaged = c.damage(file_);
    WriteBytes(SaveFile(kPlayer), damaged);
    if (!c.withBackup) fs::remove(Backup());
    Restart();

    EXPECT_EQ(HiScore("level_rush"), c.rush);
    EXPECT_EQ(HiScore("level_stage"), c.stage);
    if (c.kept != nullptr) {
        EXPECT_EQ(HiScore(c.kept), c.keptScore) << c.kept << " is kept";
    }
    if (!c.damaged) {
        EXPECT_TRUE(log_.empty());
        EXPECT_FALSE(fs::exists(Aside()));
    } else {
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(LogLinesContaining("'" + SaveFile(kPlayer).string() + "' is damaged"), 1);
        EXPECT_EQ(LogLinesContaining("' is not a name the game knows, and '"), 1) << log_.front();
        EXPECT_EQ(LogLinesContaining(c.withBackup ? "loaded its backup" : "what it holds was taken"), 1);
        EXPECT_EQ(ReadBytes(Aside()), damaged) << "moved aside as it was";
    }

    PlayAndSave();
    if (c.damaged && c.withBackup) {
        EXPECT_EQ(ReadBytes(Backup()), backup_) << "the backup left alone";
    }
    // The start after that reads the file the save wrote, whole.
    Restart();
    EXPECT_TRUE(log_.empty()) << (log_.empty() ? "" : log_.front());
    EXPECT_EQ(HiScore("level_rush"), c.rush);
    EXPECT_EQ(HiScore("level_stage"), c.stage);
    if (c.kept != nullptr) {
        EXPECT_EQ(HiScore(c.kept), c.keptScore) << c.kept << " is still kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelListCases, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// Without a whole copy the record is stored again at once: the renamed entry under its new name,
// the level it was as never played, so that the next start finds the file whole.
TEST_F(LevelNamesInPlayerFile, WithoutABackupTheRecordIsStoredAgainWithTheLevelFresh) {
    WriteBytes(SaveFile(kPlayer), RenameLevel(file_, "level_rush", "level_resh"));
    fs::remove(Backup());
    Restart();
    const Bytes stored = ReadBytes(SaveFile(kPlayer));
    EXPECT_EQ(StoredHiScore(stored, "level_rush"), 0);
    EXPECT_EQ(StoredHiScore(stored, "level_resh"), kRush);
    EXPECT_EQ(StoredHiScore(stored, "level_stage"), kStage);
    Restart();
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(fs::exists(SaveFile(kPlayer).string() + ".unreadable-2")) << "nothing more moved aside";
}

// Every one-bit flip of the stored name "level_rush" (in the document, as the file carries it once
// decoded) leaves the best score readable at the next start, and the next save keeps it in the backup.
TEST_F(LevelNamesInPlayerFile, EveryFlippedBitOfALevelNameLeavesItsBestScoreReadable) {
    // Both copies hold the best score: a run's end saves more than once.
    PlayAndSave();
    file_ = ReadBytes(SaveFile(kPlayer));
    backup_ = ReadBytes(Backup());
    ASSERT_EQ(StoredHiScore(backup_, "level_rush"), kRush);
    const std::string name = "level_rush";
    for (std::size_t at = 0; at < name.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = name;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            for (const std::string& f : FilesInGameData()) {
                if (f.find(".unreadable-") != std::string::npos) fs::remove(GameData() / f);
            }
            WriteBytes(SaveFile(kPlayer), RenameLevel(file_, name, flipped));
            WriteBytes(Backup(), backup_);
            Restart();
            EXPECT_EQ(HiScore("level_rush"), kRush) << "byte " << at << " bit " << bit;
            EXPECT_EQ(log_.size(), 1u) << "byte " << at << " bit " << bit;
            PlayAndSave();
            EXPECT_EQ(StoredHiScore(ReadBytes(Backup()), "level_rush"), kRush)
                << "byte " << at << " bit " << bit;
            EXPECT_EQ(StoredHiScore(ReadBytes(SaveFile(kPlayer)), "level_rush"), kRush);
        }
    }
}

}  // namespace
}  // namespace helixor::testing
