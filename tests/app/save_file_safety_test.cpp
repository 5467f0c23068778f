// Crash safety and damaged files: a complete copy always survives, bad files are moved aside
// and their backup is tried, and nothing reaches the caller but false.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "tests/app/bson_walker.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORPersistent::PlayerManager;
using QORPersistent::PlayerDataPersistent::PlayerBase;

// One way of damaging a save. The maker gets the bytes of a good file and returns those to write
// in its place, so a case can cut or change a real file or ignore it and build its own.
struct BadFile {
    // Shown when an expectation fails and also turned into the test's name, so it must stay
    // distinct once everything but letters and digits has become an underscore.
    const char* what;
    std::vector<std::uint8_t> (*make)(const std::vector<std::uint8_t>& good);
};

// The truncated case needs a good file of at least 20 bytes, since it steps back that far from the
// end. The last case declares a size of 0x40, that is 64 bytes, but supplies only 12.
const BadFile kBadFiles[] = {
    {"truncated",
     [](const std::vector<std::uint8_t>& g) { return std::vector<std::uint8_t>(g.begin(), g.end() - 20); }},
    {"trailer only",
     [](const std::vector<std::uint8_t>&) {
         return std::vector<std::uint8_t>{'O', 'M', 'B', 'R', 'A', 'K', '1', 'N'};
     }},
    {"empty", [](const std::vector<std::uint8_t>&) { return std::vector<std::uint8_t>{}; }},
    {"garbage",
     [](const std::vector<std::uint8_t>& g) {
         std::vector<std::uint8_t> bytes(g.size());
         // The cast wraps at 256, which gives the same bytes on every run: 7 at index 0, 38 at
         // index 1, 255 at index 8 and 30 at index 9.
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
         return bytes;
     }},
    {"wrongly scrambled",
     [](const std::vector<std::uint8_t>& g) {
         auto bytes = g;
         // Stops eight bytes short of the end, the length of the trailer-only case, so the file's
         // tail stays as saved and only what precedes it is changed.
         for (std::size_t i = 0; i + 8 < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(i * 13 + 1);
         return bytes;
     }},
    {"root not a document",
     [](const std::vector<std::uint8_t>&) {
         // A document whose declared size runs past its end.
         return EncodeLikeASave({0x40, 0, 0, 0, 0x10, 'a', 0, 1, 0, 0, 0, 0});
     }},
};

class DamagedPlayerFile : public SaveTestFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedPlayerFile, LoadFailsLeavesTheSlotMovesTheFileAsideAndTriesTheBackup) {
    PlayerBase good;
    good.userName.emplace("p");
    good.Coins(42);
    ASSERT_TRUE(FileIO::JSONSaveFile("p", good));
    WriteBytes(SaveFile("p"), GetParam().make(ReadBytes(SaveFile("p"))));
    // Drops whatever the save logged, so that the count below covers the load alone.
    log_.clear();

    // The slot starts filled, not null, so that a failed load which swapped or cleared the
    // caller's object would show up.
    auto slot = std::make_unique<PlayerBase>();
    PlayerBase* before = slot.get();
    EXPECT_FALSE(FileIO::JSONLoadFile("p", slot)) << GetParam().what;
    EXPECT_EQ(slot.get(), before);
    EXPECT_EQ(slot->Coins(), 0);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(LogLinesContaining(SaveFile("p").string()), 1);
    // The match is exact: the damaged file has left its old name, and no temporary file or backup
    // remains. One save makes no backup, as there was no earlier file to keep.
    EXPECT_THAT(FilesInGameData(), ::testing::ElementsAre("p.savegame.unreadable-1"));

    // With a backup beside it, the same damage loads the backup.
    ASSERT_TRUE(FileIO::JSONSaveFile("p", good));
    good.Coins(43);
    ASSERT_TRUE(FileIO::JSONSaveFile("p", good));  // the 42 file is now the backup
    // Only the 43 file is damaged, so reading 42 afterwards proves that the value came from the
    // backup.
    WriteBytes(SaveFile("p"), GetParam().make(ReadBytes(SaveFile("p"))));
    ASSERT_TRUE(FileIO::JSONLoadFile("p", slot)) << GetParam().what;
    EXPECT_EQ(slot->Coins(), 42);
    EXPECT_TRUE(fs::exists(GameData() / "p.savegame.unreadable-2")) << "never over an earlier one";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPlayerFile, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name = info.param.what;
    // Test names may not hold spaces, so "trailer only" becomes "trailer_only". The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

using SaveFileSafety = SaveTestFixture;

// A missing file is an ordinary case, unlike a damaged one: the load returns false, but logs
// nothing and moves nothing aside.
TEST_F(SaveFileSafety, ReadingAMissingFileCreatesNothing) {
    std::unique_ptr<PlayerBase> slot;
    EXPECT_FALSE(FileIO::JSONLoadFile("nothing", slot));
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(FilesInGameData().empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(SaveFileSafety, SaveStoppedBeforeTheRenameLeavesTheOldFileLoading) {
    PlayerBase player;
    player.userName.emplace("crash");
    player.Coins(10);
    ASSERT_TRUE(FileIO::JSONSaveFile("crash", player));
    player.Coins(99);
    FileIO::stopBeforeRenameForTests = true;
    EXPECT_FALSE(FileIO::JSONSaveFile("crash", player));
    // The flag is static and outlives this test, so it must be cleared before any further save.
    // The check above is an EXPECT, which doesn't return on failure, so this line is still
    // reached.
    FileIO::stopBeforeRenameForTests = false;
    EXPECT_TRUE(fs::exists(GameData() / "crash.savegame.tmp"));

    std::unique_ptr<PlayerBase> read;
    ASSERT_TRUE(FileIO::JSONLoadFile("crash", read));
    // 10 and not 99: the new record got only as far as the temporary file, which a load doesn't
    // read.
    EXPECT_EQ(read->Coins(), 10);
    // The next save goes through over the stale temporary file.
    ASSERT_TRUE(FileIO::JSONSaveFile("crash", player));
    ASSERT_TRUE(FileIO::JSONLoadFile("crash", read));
    EXPECT_EQ(read->Coins(), 99);
}

TEST_F(SaveFileSafety, PlayerFileWithItsLastByteCutLoadsTheBackupWithItsCoins) {
    PlayerManager::Init();
    PlayerManager::Default()->Coins(25);
    PlayerManager::OnSaveNow();
    PlayerManager::Default()->Coins(30);
    PlayerManager::OnSaveNow();  // the 25-coin file becomes the backup
    auto bytes = ReadBytes(SaveFile("yzsnozqnqhddefault"));
    bytes.pop_back();
    WriteBytes(SaveFile("yzsnozqnqhddefault"), bytes);

    // Forgets the player held in memory, which has 30 coins, so that Init has to read the files as
    // a fresh start would.
    PlayerManager::ResetForTests();
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 25);
    EXPECT_TRUE(fs::exists(GameData() / "yzsnozqnqhddefault.savegame.unreadable-1"));
}

TEST_F(SaveFileSafety, WithFileAndBackupBrokenDefaultsLoadAndBothFilesRemain) {
    PlayerManager::Init();
    PlayerManager::Default()->Coins(25);
    PlayerManager::OnSaveNow();
    PlayerManager::Default()->Coins(30);
    PlayerManager::OnSaveNow();
    for (const char* name : {"yzsnozqnqhddefault.savegame", "yzsnozqnqhddefault.savegame.bak"}) {
        auto bytes = ReadBytes(GameData() / name);
        // Halving each file cuts off its end, so neither copy can be loaded and the fallback has
        // nothing left to read.
        bytes.resize(bytes.size() / 2);
        WriteBytes(GameData() / name, bytes);
    }

    PlayerManager::ResetForTests();
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::Default()->Coins(), 0);
    EXPECT_TRUE(fs::exists(GameData() / "yzsnozqnqhddefault.savegame.unreadable-1"));
    // The backup is moved aside under its own full name, so the two damaged files can't overwrite
    // each other.
    EXPECT_TRUE(fs::exists(GameData() / "yzsnozqnqhddefault.savegame.bak.unreadable-1"));
    EXPECT_TRUE(fs::exists(SaveFile("yzsnozqnqhddefault"))) << "the new default player is saved at once";
}

TEST_F(SaveFileSafety, RefusedWriteReportsFalseKeepsTheRecordDirtyAndBothCopies) {
    PlayerManager::Init();
    PlayerBase& player = *PlayerManager::Default();
    player.Coins(5);
    PlayerManager::OnSaveNow();
    player.Coins(6);
    PlayerManager::OnSaveNow();
    // At this point the file holds 6 coins and the backup 5. Both are kept as bytes, to show that
    // the refused save changes neither.
    const auto file = ReadBytes(SaveFile("yzsnozqnqhddefault"));
    const auto backup = ReadBytes(GameData() / "yzsnozqnqhddefault.savegame.bak");
    // A folder where the temporary file would go: the write is refused even for root.
    fs::create_directories(GameData() / "yzsnozqnqhddefault.savegame.tmp");
    log_.clear();

    player.Coins(7);
    PlayerManager::OnSaveNow();
    // The record must stay marked as changed, because the 7 coins exist only in memory after the
    // refusal.
    EXPECT_TRUE(player._dirty);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(ReadBytes(SaveFile("yzsnozqnqhddefault")), file);
    // A save that replaced the backup before it had written the new data would leave 6 here
    // instead of 5.
    EXPECT_EQ(ReadBytes(GameData() / "yzsnozqnqhddefault.savegame.bak"), backup);
}

TEST_F(SaveFileSafety, ARecordTheWriterCannotStoreFailsWithoutTouchingTheFile) {
    // A minimal record: the save layer accepts a type by its WriteKeys and ReadKeys, so one flag
    // is enough to switch between a storable and an unstorable document.
    struct Unstorable {
        bool broken = false;
        void WriteKeys(Json& d) const {
            d["fine"] = 1;
            // The explicit length of 13 keeps the zero byte and the text after it. Without it the
            // string would end at "key" and could be stored.
            if (broken) d[std::string("key\0with zero", 13)] = 2;  // BSON keys end at a zero byte
        }
        bool ReadKeys(const Json&) { return true; }
    };
    ASSERT_TRUE(FileIO::JSONSaveFile("unstorable", Unstorable{}));
    const auto before = ReadBytes(SaveFile("unstorable"));
    log_.clear();
    EXPECT_FALSE(FileIO::JSONSaveFile("unstorable", Unstorable{true}));
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(ReadBytes(SaveFile("unstorable")), before);
    // The first save had no earlier file to back up, so a backup here could only come from the
    // failed save.
    EXPECT_FALSE(fs::exists(GameData() / "unstorable.savegame.bak"));
}

TEST_F(SaveFileSafety, SavesMakeTheFolderAgainWhenItWasRemoved) {
    PlayerBase player;
    ASSERT_TRUE(FileIO::JSONSaveFile("again", player));
    fs::remove_all(GameData());
    EXPECT_TRUE(FileIO::JSONSaveFile("again", player));
    EXPECT_TRUE(fs::exists(SaveFile("again")));
}

TEST_F(SaveFileSafety, OversizedFileIsRefusedWithoutReadingIt) {
    // 1,048,577 bytes, one more than 1 MiB. The content is no valid save either, so the log text
    // is checked to show that the size was the reason for the refusal.
    std::vector<std::uint8_t> huge((1u << 20) + 1, 0x20);
    WriteBytes(SaveFile("huge"), huge);
    std::unique_ptr<PlayerBase> slot;
    EXPECT_FALSE(FileIO::JSONLoadFile("huge", slot));
    EXPECT_EQ(LogLinesContaining("larger than"), 1);
}

TEST_F(SaveFileSafety, DocumentThatDecompressesBeyondTheCapIsRefused) {
    // 2 MiB of one byte compresses to a few KiB.
    std::vector<std::uint8_t> bson(2u << 20, 'a');
    // The output buffer is as large as the input. lzf_compress returns the packed length, or 0 if
    // the result doesn't fit, which the assertion below catches before an empty file is written.
    std::vector<std::uint8_t> packed(bson.size());
    packed.resize(lzf_compress(bson.data(), static_cast<unsigned>(bson.size()), packed.data(),
                               static_cast<unsigned>(packed.size())));
    ASSERT_GT(packed.size(), 0u);
    // The packed file is far smaller than 1 MiB, so the limit on file size doesn't stop it; the
    // refusal has to come when it is decompressed.
    WriteBytes(SaveFile("bomb"), packed);
    std::unique_ptr<PlayerBase> slot;
    EXPECT_FALSE(FileIO::JSONLoadFile("bomb", slot));
    EXPECT_EQ(LogLinesContaining("not a compressed save"), 1);
}

TEST_F(SaveFileSafety, NamesThatAreNotRecordNamesTouchNoFile) {
    PlayerBase player;
    // Covers a step to the parent folder, a subfolder, an empty name and a dot, which would mix
    // with the suffixes the save files carry.
    for (const char* name : {"../escape", "a/b", "", "dot.name"}) {
        EXPECT_FALSE(FileIO::JSONSaveFile(name, player)) << name;
    }
    // This call takes a file name with its extension, so a dot is allowed here and the path has to
    // be refused for itself.
    EXPECT_FALSE(FileIO::WritePersistent("../outside.txt", reinterpret_cast<const std::uint8_t*>("x"), 1));
    EXPECT_TRUE(AllFilesBelowFolder().empty());
    // A listing of what lies below the folder can't show a file written above it, so the parent is
    // checked separately.
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "outside.txt"));
}

}  // namespace
}  // namespace helixor::testing
