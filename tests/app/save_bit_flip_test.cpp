// Every one-bit flip of a real save file that has a backup (a player's, the local games service's
// and the players list): a flip the reader can see (the document no longer decodes, or its keys
// changed, the names in its keyed lists too: levels, boards, achievements) loads the backup. Only a
// flip inside a value is beyond any check the format allows (it has no checksum), and such a flip
// keeps every key of the document. The players list holds nothing but the player's name, which
// its reader checks against the player files: there no flip may lose the player. The document is
// decoded here independently of the save layer.
#include <gtest/gtest.h>

#include <lzf.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/persistent/save_scrambler.h"
#include "app/services/local_games_service.h"
#include "app/services/service_settings.h"
#include "app/services/services_setup.h"
#include "core/execution_order_pre.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::ServiceSettings;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::SaveScrambler;
using QORCore::QORSocial::LocalGamesRecord;
using QORCore::QORSocial::LocalGamesService;
using QORPersistent::PlayerManager;
using QORPersistent::PlayerDataPersistent::PlayerBase;

bool ReadI32(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end, std::int32_t& v) {
    if (at > end || end - at < 4) return false;
    std::uint32_t raw = 0;
    for (int i = 3; i >= 0; --i) raw = raw << 8 | b[at + static_cast<std::size_t>(i)];
    std::memcpy(&v, &raw, 4);
    return true;
}

// The key paths of the BSON document at `at` ("a/b/c"; array elements are "[]", as their names
// carry nothing), checking every size against its parent. False when the bytes are not one
// well-formed document of the kinds a save holds.
bool KeyPaths(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end, const std::string& prefix,
              bool array, int depth, std::set<std::string>& paths, std::size_t& next) {
    std::int32_t size = 0;
    if (depth > 40 || !ReadI32(b, at, end, size) || size < 5 || static_cast<std::size_t>(size) > end - at)
        return false;
    const std::size_t docEnd = at + static_cast<std::size_t>(size);
    if (b[docEnd - 1] != 0) return false;
    std::size_t pos = at + 4;
    while (pos < docEnd - 1) {
        const std::uint8_t type = b[pos++];
        std::string key;
        while (pos < docEnd - 1 && b[pos] != 0) key.push_back(static_cast<char>(b[pos++]));
        if (pos >= docEnd - 1) return false;
        ++pos;
        const std::string path = prefix + "/" + (array ? std::string("[]") : key);
        paths.insert(path);
        std::int32_t len = 0;
        std::size_t skip = 0;
        switch (type) {
            case 0x01:
            case 0x12:
                skip = 8;
                break;
            case 0x10:
                skip = 4;
                break;
            case 0x08:
                skip = 1;
                break;
            case 0x0A:
                skip = 0;
                break;
            case 0x02:
                if (!ReadI32(b, pos, docEnd - 1, len) || len < 1) return false;
                skip = 4 + static_cast<std::size_t>(len);
                break;
            case 0x05:
                if (!ReadI32(b, pos, docEnd - 1, len) || len < 0) return false;
                skip = 5 + static_cast<std::size_t>(len);
                break;
            case 0x03:
            case 0x04: {
                std::size_t inner = 0;
                if (!KeyPaths(b, pos, docEnd - 1, path, type == 0x04, depth + 1, paths, inner)) return false;
                skip = inner - pos;
                break;
            }
            default:
                return false;
        }
        if (skip > docEnd - 1 - pos) return false;
        pos += skip;
    }
    next = docEnd;
    return pos == docEnd - 1;
}

// The key paths of a save file, or false when it does not decode to one document.
bool DecodeKeyPaths(std::vector<std::uint8_t> file, std::set<std::string>& paths) {
    const std::string trailer = "OMBRAK1N";
    if (file.size() >= 8 && std::string(file.end() - 8, file.end()) == trailer) {
        file.resize(file.size() - 8);
        SaveScrambler::Scramble(file.data(), file.size());
    }
    if (file.empty()) return false;
    std::vector<std::uint8_t> bson(1 << 16);
    const unsigned n = lzf_decompress(file.data(), static_cast<unsigned>(file.size()), bson.data(),
                                      static_cast<unsigned>(bson.size()));
    if (n == 0) return false;
    bson.resize(n);
    std::size_t end = 0;
    return KeyPaths(bson, 0, bson.size(), "", false, 0, paths, end) && end == bson.size();
}

// A save file with its backup: the records saved into both, and the record read back as a start
// reads it, by a value that tells the two copies apart.
struct FlippedFile {
    const char* what;
    std::function<std::string()> name;  // the record's save name
    std::function<void()> saveBackupThenFile;
    std::function<int()> load;  // 0 when nothing loads
    int backupValue;
    // Every value the file holds is a name the reader checks: no flip may load less than the
    // backup's value.
    bool namesOnly = false;
};

constexpr int kBackupCoins = 7, kCoins = 12;
constexpr std::int64_t kBackupBest = 300, kBest = 500;
constexpr std::int64_t kMonday = 1741600800000;  // 2025-03-10 10:00 UTC

const FlippedFile kPlayerFile{"player", [] { return std::string("yzsnozqnqhddefault"); },
                              [] {
                                  PlayerManager::Init();
                                  PlayerBase* player = PlayerManager::Default();
                                  player->Coins(kBackupCoins);
                                  player->AchieveNow_Put2UnreportedQueue("first_flight");
                                  player->Games().Helixor().TutorialsMovementClickCount(2);
                                  // Level progress too: its entries are keyed by the level names, which a
                                  // flip may rename.
                                  for (const char* level : {"level_rush", "level_stage"}) {
                                      auto progress = player->Games().Helixor().GetPersistentLevelData(level);
                                      progress.HiScore(500);
                                      player->Games().Helixor().SetPersistentLevelData(level, progress);
                                  }
                                  // Bests on the boards too, still pending: both lists are keyed by the board
                                  // names.
                                  player->ScoreBoard_SetNewValue(500, "survival_score");
                                  player->ScoreBoard_SetNewValue(60, "star_score");
                                  PlayerManager::OnSaveNow();
                                  player->Coins(kCoins);
                                  player->Games().Helixor().TutorialsMovementClickCount(3);
                                  PlayerManager::OnSaveNow();
                              },
                              [] {
                                  auto slot = std::make_unique<PlayerBase>();
                                  return FileIO::JSONLoadFile("yzsnozqnqhddefault", slot) ? slot->Coins() : 0;
                              },
                              kBackupCoins};

// The local games service's file, read with the game's registration: achievements and boards are
// keyed by their ids, which a flip may rename.
const FlippedFile kGamesServiceFile{
    "games_service", [] { return ServiceSettings::localGamesSaveName; },
    [] {
        for (const std::int64_t best : {kBackupBest, kBest}) {
            LocalGamesRecord record;
            record.achievements["hlx_stage5"] = 100.0;
            record.achievements["hlx_score1000"] = 50.0;
            record.AddScore("survival_score", best, kMonday);
            record.AddScore("star_score", 40, kMonday - 86'400'000);
            ASSERT_TRUE(FileIO::JSONSaveFile(ServiceSettings::localGamesSaveName, record));
        }
    },
    [] {
        QORCore::ServicesSetup::Install();
        LocalGamesService service;
        service.registeredAchievements = QORCore::ServicesSetup::gamesService().registeredAchievements;
        service.registeredBoards = QORCore::ServicesSetup::gamesService().registeredBoards;
        QORCore::ServicesSetup::Uninstall();
        const auto best = service.record().Best("survival_score", engine::ScoreTimeScope::AllTime, kMonday);
        return static_cast<int>(best.value_or(0));
    },
    static_cast<int>(kBackupBest)};

// The players list, with the one player the game makes: a flip in its name must not leave that
// player's file behind for a new empty player. Either list loads the player with its coins.
const FlippedFile kPlayerListFile{
    "players_list",
    [] { return std::string("xuwoqaefdy"); },
    [] {
        PlayerManager::Init();
        PlayerManager::Default()->Coins(kBackupCoins);
        PlayerManager::OnSaveNow();
        PlayerManager::Default()->Coins(kCoins);
        PlayerManager::OnSaveNow();
    },
    [] {
        PlayerManager::ResetForTests();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        const PlayerBase* player = PlayerManager::Default();
        return player != nullptr && player->userName == "default" ? player->Coins() : 0;
    },
    kCoins,
    true};

void PrintTo(const FlippedFile* saved, std::ostream* out) { *out << saved->what; }

class SaveFileBitFlips : public SaveTestFixture, public ::testing::WithParamInterface<const FlippedFile*> {};

TEST_P(SaveFileBitFlips, EveryFlipTheReaderCanSeeLoadsTheBackup) {
    const FlippedFile& saved = *GetParam();
    saved.saveBackupThenFile();
    const fs::path file = SaveFile(saved.name());
    const std::vector<std::uint8_t> good = ReadBytes(file);
    ASSERT_TRUE(fs::exists(file.string() + ".bak"));
    // Every file as saved (the file's backup, and the files of other records it names), restored
    // before each flip.
    std::map<fs::path, std::vector<std::uint8_t>> saves;
    for (const std::string& f : FilesInGameData()) saves[GameData() / f] = ReadBytes(GameData() / f);
    std::set<std::string> goodPaths;
    ASSERT_TRUE(DecodeKeyPaths(good, goodPaths));

    int flips = 0, decoded = 0, keysChanged = 0, fellBack = 0, fewerThanBackup = 0, fewerWithKeysChanged = 0;
    for (std::size_t byte = 0; byte < good.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> flipped = good;
            flipped[byte] ^= static_cast<std::uint8_t>(1u << bit);
            for (const std::string& f : FilesInGameData()) fs::remove(GameData() / f);
            for (const auto& [path, bytes] : saves) WriteBytes(path, bytes);
            WriteBytes(file, flipped);
            log_.clear();

            std::set<std::string> paths;
            const bool decodes = DecodeKeyPaths(flipped, paths);
            const bool sameKeys = decodes && paths == goodPaths;
            const int value = saved.load();
            ++flips;
            decoded += decodes ? 1 : 0;
            keysChanged += decodes && !sameKeys ? 1 : 0;
            fellBack += value == saved.backupValue ? 1 : 0;
            fewerThanBackup += value < saved.backupValue ? 1 : 0;
            fewerWithKeysChanged += value < saved.backupValue && !sameKeys ? 1 : 0;
            if (!sameKeys || saved.namesOnly) {
                EXPECT_EQ(value, saved.backupValue) << "byte " << byte << " bit " << bit
                                                    << (!decodes   ? ": does not decode"
                                                        : sameKeys ? ": a value changed"
                                                                   : ": keys changed");
            }
        }
    }
    std::cout << saved.what << ": flips " << flips << ", decode " << decoded << ", keys changed "
              << keysChanged << ", loaded the backup " << fellBack << ", less than the backup's "
              << fewerThanBackup << " (with keys changed or not decoding: " << fewerWithKeysChanged << ")\n";
    EXPECT_EQ(fewerWithKeysChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileBitFlips,
                         ::testing::Values(&kPlayerFile, &kGamesServiceFile, &kPlayerListFile),
                         [](const auto& info) { return std::string(info.param->what); });

}  // namespace
}  // namespace helixor::testing
