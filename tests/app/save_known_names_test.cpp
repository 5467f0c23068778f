// The keyed lists of a player record whose names the game knows: the per-level progress (by the
// catalogue's level names), the local score boards (by the game's board names) and the scores the
// games service has not confirmed yet (by board, each one also a best of that board). A flipped bit
// in a name leaves a name the game does not know while one of its own is missing, or a pending score
// for a board the record holds no best for: the file is damaged, so it is moved aside and the backup
// is read (and left alone by the next save). Only without a whole copy is what the file holds taken:
// the renamed entry kept under its new name, the entry it was started fresh. A newer version's entry
// beside all the game's names, and an entry merely missing, are read as they are.
//
// The damaged files are built here from the stored bytes, by the same encoding as the save layer's
// (bson_walker.h), so a name is changed exactly as a flipped bit changes it on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/persistent/board_names.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/services/game_ids_game_center.h"
#include "app/services/services_setup.h"
#include "game/level/level_setups.h"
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

PlayerBase& Player() { return *PlayerManager::Default(); }

// The fixture's player: its backup holds the first two values in every list, its file the others.
constexpr int kBackupRush = 300, kBackupStage = 40, kRush = 500, kStage = 60;

// One keyed list of the player record, with the two entries the fixture stores in it: the rush's
// and the stage's.
struct KeyedList {
    const char* what;
    std::vector<std::string> path;  // the keys from the record's root to the list
    std::string rush, stage;        // the names the game knows
    std::string rushFlipped, stageFlipped;
    std::string newer;  // a name of a later version's entry
    // The value the running game reads for an entry; 0 when it has none.
    std::function<int(const std::string& name)> read;
    // The value a stored entry holds.
    std::function<int(const Json& entry)> stored;
    // The entry a later version writes under `newer`, with the rush entry's value.
    std::function<void(Json& record)> addNewer;
    // The record as it is without that entry (a level never played, a board never reported to, a
    // score the service confirmed).
    std::function<void(Json& record, const std::string& name)> erase;
    // What the record stored again without a whole copy holds for the entry a rename took away.
    std::optional<int> storedFresh;
};

Json& At(Json& record, const std::vector<std::string>& path) {
    Json* node = &record;
    for (const std::string& key : path) node = &(*node)[key];
    return *node;
}

int PendingScore(const std::string& board) {
    const auto& pending = Player().getUnreportedBoards();
    if (!pending) return 0;
    const auto found = pending->find(board);
    return found == pending->end() ? 0 : found->second;
}

const KeyedList kLevels{"levels",
                        {"_OBF_games", "_OBF_helixor", "_OBF_persistentLevelData"},
                        "level_rush",
                        "level_stage",
                        "level_resh",
                        "level_stagg",
                        "level_boss",
                        [](const std::string& level) {
                            return Player().Games().Helixor().GetPersistentLevelData(level).HiScore();
                        },
                        [](const Json& entry) { return entry["_OBF_hiScore"].get<int>(); },
                        [](Json& record) {
                            Json& levels = At(record, kLevels.path);
                            levels["level_boss"] = levels["level_rush"];
                        },
                        [](Json& record, const std::string& level) { At(record, kLevels.path).erase(level); },
                        0};

const KeyedList kBoards{"boards",
                        {"_OBF_scoreBoards"},
                        "survival_score",
                        "star_score",
                        "survival_scord",
                        "stas_score",
                        "boss_score",
                        [](const std::string& board) { return Player().ScoreBoard_GetValue(board); },
                        [](const Json& entry) { return entry.get<int>(); },
                        [](Json& record) { record["_OBF_scoreBoards"]["boss_score"] = kRush; },
                        // Nothing is pending for a board without a best.
                        [](Json& record, const std::string& board) {
                            record["_OBF_scoreBoards"].erase(board);
                            record["_OBF_unreportedBoards"].erase(board);
                        },
                        0};

// A later version's pending score is a best of its board too, as every pending score is.
const KeyedList kPending{
    "pending",
    {"_OBF_unreportedBoards"},
    "survival_score",
    "star_score",
    "survival_scord",
    "stas_score",
    "boss_score",
    PendingScore,
    [](const Json& entry) { return entry.get<int>(); },
    [](Json& record) {
        record["_OBF_scoreBoards"]["boss_score"] = kRush;
        record["_OBF_unreportedBoards"]["boss_score"] = kRush;
    },
    [](Json& record, const std::string& board) { record["_OBF_unreportedBoards"].erase(board); },
    std::nullopt};

// The file with its record edited as a document.
Bytes EditRecord(const Bytes& file, const std::function<void(Json&)>& edit) {
    Json document = Json::from_bson(DecodeSaveFile(file));
    edit(document);
    return EncodeLikeASave(Json::to_bson(document));
}

Bytes Rename(const KeyedList& list, const Bytes& file, const std::string& from, const std::string& to) {
    return RenameListEntry(file, list.path.back(), from, to);
}

// An entry's value as the file stores it; none when the file has no such entry.
std::optional<int> StoredValue(const KeyedList& list, const Bytes& file, const std::string& name) {
    Json document = Json::from_bson(DecodeSaveFile(file));
    const Json& entries = At(document, list.path);
    if (!entries.is_object() || !entries.contains(name)) return std::nullopt;
    return list.stored(entries[name]);
}

class KnownNamesInPlayerFile : public SaveTestFixture {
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
    // As the score screen does after a run of each level: its best score, reported to its board
    // (the report stays pending, as no games service answers here).
    static void SetScores(int rush, int stage) {
        Player_Helixor& game = Player().Games().Helixor();
        for (const auto& [level, board, score] : {std::tuple{"level_rush", "survival_score", rush},
                                                  std::tuple{"level_stage", "star_score", stage}}) {
            Player_Helixor::LevelData data = game.GetPersistentLevelData(level);
            data.HiScore(score);
            game.SetPersistentLevelData(level, data);
            Player().ScoreBoard_SetNewValue(score, board);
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
        Player().Coins(Player().Coins() + 1);
        PlayerManager::OnSaveNow();
    }

    Bytes file_, backup_;
};

// What is done to one list of the file, and what the next start reads from it.
struct Shape {
    const char* what;
    std::function<Bytes(const KeyedList&, const Bytes&)> damage;
    bool withBackup;
    bool damaged;
    int rush, stage;  // the values read for the game's two names
    enum class Kept { None, RushRenamed, Newer } kept = Kept::None;
    int keptValue = 0;
};

// The shapes every list shares.
const Shape kShapes[] = {
    {"intact", [](const KeyedList&, const Bytes& f) { return f; }, true, false, kRush, kStage},
    {"rush renamed, backup whole",
     [](const KeyedList& l, const Bytes& f) { return Rename(l, f, l.rush, l.rushFlipped); }, true, true,
     kBackupRush, kBackupStage},
    {"stage renamed, backup whole",
     [](const KeyedList& l, const Bytes& f) { return Rename(l, f, l.stage, l.stageFlipped); }, true, true,
     kBackupRush, kBackupStage},
    {"both renamed, backup whole",
     [](const KeyedList& l, const Bytes& f) {
         return Rename(l, Rename(l, f, l.rush, l.rushFlipped), l.stage, l.stageFlipped);
     },
     true, true, kBackupRush, kBackupStage},
    {"rush renamed, no backup",
     [](const KeyedList& l, const Bytes& f) { return Rename(l, f, l.rush, l.rushFlipped); }, false, true, 0,
     kStage, Shape::Kept::RushRenamed, kRush},
    {"a newer entry beside both",
     [](const KeyedList& l, const Bytes& f) { return EditRecord(f, l.addNewer); }, true, false, kRush, kStage,
     Shape::Kept::Newer, kRush},
    {"stage missing, nothing unknown",
     [](const KeyedList& l, const Bytes& f) { return EditRecord(f, [&](Json& r) { l.erase(r, l.stage); }); },
     true, false, kRush, 0},
    {"the list empty",
     [](const KeyedList& l, const Bytes& f) {
         return EditRecord(f, [&](Json& r) {
             l.erase(r, l.rush);
             l.erase(r, l.stage);
         });
     },
     true, false, 0, 0},
};

// The rule cannot tell a newer version's level or board from a renamed one while one of the game's
// is missing.
const Shape kNewerWhileStageMissing{"a newer entry while stage is missing",
                                    [](const KeyedList& l, const Bytes& f) {
                                        return EditRecord(f, [&](Json& record) {
                                            l.addNewer(record);
                                            l.erase(record, l.stage);
                                        });
                                    },
                                    true,
                                    true,
                                    kBackupRush,
                                    kBackupStage};
// A pending score is always a best of its board too, a newer version's as well: one for a board the
// record holds no best for has had its name changed.
const Shape kPendingWithoutABest{"a pending board without a best",
                                 [](const KeyedList& l, const Bytes& f) {
                                     return EditRecord(f, [&](Json& r) { At(r, l.path)[l.newer] = kRush; });
                                 },
                                 true,
                                 true,
                                 kBackupRush,
                                 kBackupStage};

// The board a pending score was renamed from is known once it is kept as a best: the game's other
// boards are made then, with no best, or the record stored again would not read whole.
const Shape kPendingRenamedWithoutStage{"rush renamed, no backup, stage never reported",
                                        [](const KeyedList& l, const Bytes& f) {
                                            const Bytes edited = EditRecord(
                                                f, [&](Json& record) { kBoards.erase(record, l.stage); });
                                            return Rename(l, edited, l.rush, l.rushFlipped);
                                        },
                                        false,
                                        true,
                                        0,
                                        0,
                                        Shape::Kept::RushRenamed,
                                        kRush};

struct ListCase {
    const KeyedList* list;
    Shape shape;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.list->what << ": " << c.shape.what; }

std::vector<ListCase> AllCases() {
    std::vector<ListCase> cases;
    for (const KeyedList* list : {&kLevels, &kBoards, &kPending}) {
        for (const Shape& shape : kShapes) cases.push_back({list, shape});
    }
    cases.push_back({&kLevels, kNewerWhileStageMissing});
    cases.push_back({&kBoards, kNewerWhileStageMissing});
    cases.push_back({&kPending, kNewerWhileStageMissing});
    cases.back().shape.damaged = false;  // its newer board holds a best: whole
    cases.back().shape.rush = kRush;
    cases.back().shape.stage = 0;
    cases.back().shape.kept = Shape::Kept::Newer;
    cases.back().shape.keptValue = kRush;
    cases.push_back({&kPending, kPendingWithoutABest});
    cases.push_back({&kPending, kPendingRenamedWithoutStage});
    return cases;
}

std::string TestName(const std::string& text) {
    std::string name = text;
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

class KnownNameCases : public KnownNamesInPlayerFile, public ::testing::WithParamInterface<ListCase> {};

TEST_P(KnownNameCases, ReadAsTheRuleSaysAndKeptByTheNextSave) {
    const KeyedList& list = *GetParam().list;
    const Shape& c = GetParam().shape;
    const Bytes damaged = c.damage(list, file_);
    WriteBytes(SaveFile(kPlayer), damaged);
    if (!c.withBackup) fs::remove(Backup());
    Restart();

    const std::string kept = c.kept == Shape::Kept::RushRenamed ? list.rushFlipped
                             : c.kept == Shape::Kept::Newer     ? list.newer
                                                                : "";
    const auto expectValues = [&](const char* when) {
        EXPECT_EQ(list.read(list.rush), c.rush) << when;
        EXPECT_EQ(list.read(list.stage), c.stage) << when;
        if (!kept.empty()) {
            EXPECT_EQ(list.read(kept), c.keptValue) << kept << " is kept, " << when;
        }
    };
    expectValues("at the next start");
    if (!c.damaged) {
        EXPECT_TRUE(log_.empty()) << (log_.empty() ? "" : log_.front());
        EXPECT_FALSE(fs::exists(Aside()));
    } else {
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(LogLinesContaining("'" + SaveFile(kPlayer).string() + "' is damaged"), 1);
        EXPECT_EQ(LogLinesContaining(list.path.back() + "/"), 1) << log_.front();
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
    expectValues("a start later");
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownNameCases, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return TestName(std::string(info.param.list->what) + " " + info.param.shape.what);
});

void PrintTo(const KeyedList* list, std::ostream* out) { *out << list->what; }

class KnownNameLists : public KnownNamesInPlayerFile,
                       public ::testing::WithParamInterface<const KeyedList*> {};

// Without a whole copy the record is stored again at once: the renamed entry under its new name,
// the entry it was fresh, so that the next start finds the file whole.
TEST_P(KnownNameLists, WithoutABackupTheRecordIsStoredAgainWithTheEntryFresh) {
    const KeyedList& list = *GetParam();
    WriteBytes(SaveFile(kPlayer), Rename(list, file_, list.rush, list.rushFlipped));
    fs::remove(Backup());
    Restart();
    const Bytes stored = ReadBytes(SaveFile(kPlayer));
    EXPECT_EQ(StoredValue(list, stored, list.rush), list.storedFresh);
    EXPECT_EQ(StoredValue(list, stored, list.rushFlipped), kRush);
    EXPECT_EQ(StoredValue(list, stored, list.stage), kStage);
    Restart();
    EXPECT_TRUE(log_.empty()) << (log_.empty() ? "" : log_.front());
    EXPECT_FALSE(fs::exists(SaveFile(kPlayer).string() + ".unreadable-2")) << "nothing more moved aside";
}

// Every one-bit flip of the rush's name in the list (in the document, as the file carries it once
// decoded) leaves its value readable at the next start, and the next save keeps it in the backup.
TEST_P(KnownNameLists, EveryFlippedBitOfANameLeavesItsValueReadable) {
    const KeyedList& list = *GetParam();
    // Both copies hold the same values: a run's end saves more than once.
    PlayAndSave();
    file_ = ReadBytes(SaveFile(kPlayer));
    backup_ = ReadBytes(Backup());
    ASSERT_EQ(StoredValue(list, backup_, list.rush), kRush);
    const std::string& name = list.rush;
    for (std::size_t at = 0; at < name.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = name;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            for (const std::string& f : FilesInGameData()) {
                if (f.find(".unreadable-") != std::string::npos) fs::remove(GameData() / f);
            }
            WriteBytes(SaveFile(kPlayer), Rename(list, file_, name, flipped));
            WriteBytes(Backup(), backup_);
            Restart();
            EXPECT_EQ(list.read(name), kRush) << "byte " << at << " bit " << bit;
            EXPECT_EQ(log_.size(), 1u) << "byte " << at << " bit " << bit;
            PlayAndSave();
            EXPECT_EQ(StoredValue(list, ReadBytes(Backup()), name), kRush) << "byte " << at << " bit " << bit;
            EXPECT_EQ(StoredValue(list, ReadBytes(SaveFile(kPlayer)), name), kRush);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, KnownNameLists, ::testing::Values(&kLevels, &kBoards, &kPending),
                         [](const auto& info) { return TestName(info.param->what); });

// The save layer's board names are those the levels report their scores under, and those the game
// registers with the games service by reference name: no other.
TEST(SaveLayerBoardNames, AreTheBoardsOfTheLevelsAndOfTheRegistration) {
    const std::set<std::string> saveLayer(QORPersistent::kKnownBoardNames.begin(),
                                          QORPersistent::kKnownBoardNames.end());
    EXPECT_EQ(saveLayer.size(), QORPersistent::kKnownBoardNames.size());
    std::set<std::string> levels;
    for (const std::string& level : Helixor::LevelSetups::RefNames()) {
        const std::string& board = Helixor::LevelSetups::GetLevelStaticData(level)->GetMappedScoreboardName();
        if (!board.empty()) levels.insert(board);
    }
    EXPECT_EQ(levels, saveLayer);
    QORCore::ServicesSetup::Install();
    std::set<std::string> registered;
    const auto& references = QORCore::QORSocial::GameIDs_GameCenter::maps_Helixor();
    for (const auto& board : QORCore::ServicesSetup::gamesService().registeredBoards) {
        if (references.contains(board.id)) registered.insert(board.id);
    }
    QORCore::ServicesSetup::Uninstall();
    EXPECT_EQ(registered, saveLayer);
}

}  // namespace
}  // namespace helixor::testing
