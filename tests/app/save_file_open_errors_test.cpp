// A save file that cannot be opened or read is not a damaged one: it stays where it is with its
// backup, its record runs on defaults that are never saved over it in that run, the other
// records load and save as usual, and the next start reads the file again. The cases: every
// descriptor taken, a FIFO, a folder or a device at the path, a file of mode 000 (read by a child
// that gave up root), and a save into a read-only data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "core/execution_order_pre.h"
#include "tests/app/child_test.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::QORIO::FileIO;
using QORCore::QORThreading2::ExecutionOrderPre;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;

constexpr const char* kSettings = "mgxxpxfalryl";
constexpr const char* kList = "xuwoqaefdy";
constexpr const char* kPlayer = "yzsnozqnqhddefault";
constexpr const char* kHeldRecordVariable = "HELIXOR_TEST_HELD_RECORD";
constexpr std::chrono::seconds kChildTimeout{120};

// The good values of the first start: the files hold the second, their backups the first.
constexpr float kBackupSfx = 0.25f;
constexpr int kBackupCoins = 40;
constexpr float kFileSfx = 0.3f;
constexpr int kFileCoins = 45;

class SaveFileOpenErrors : public SaveTestFixture {
protected:
    // Every entry of GameData with what it is and, for a file, its bytes and mode.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (const std::string& name : FilesInGameData()) {
            const fs::path path = GameData() / name;
            const fs::file_status status = fs::symlink_status(path);
            std::string what = std::to_string(static_cast<int>(status.type())) + ":" +
                               std::to_string(static_cast<int>(status.permissions())) + ":";
            if (status.type() == fs::file_type::regular) {
                for (const std::uint8_t byte : ReadBytes(path)) what.push_back(static_cast<char>(byte));
            }
            entries[name] = what;
        }
        return entries;
    }

    // Loads the settings and the players as a start of the game does.
    void Start() {
        ConfigPersistent::LoadGameConfig();
        PlayerManager::Init();
    }
    // The save layer as a new process finds it.
    void Forget() {
        PlayerManager::ResetForTests();
        ConfigPersistent::ResetForTests();
        ExecutionOrderPre::Reset();
        FileIO::ResetForTests();
        log_.clear();
    }
    void Restart() {
        Forget();
        Start();
    }
    // Leaves the three files and their backups, each with its own values.
    void FirstStartWithBackups() {
        Start();
        for (const auto& [sfx, coins] :
             {std::pair{kBackupSfx, kBackupCoins}, std::pair{kFileSfx, kFileCoins}}) {
            ConfigPersistent::saved().sfxVolume(sfx);
            PlayerManager::Default()->Coins(coins);
            ExecutionOrderPre::doAppPause(true);
        }
        for (const char* name : {kSettings, kList, kPlayer}) {
            ASSERT_TRUE(fs::exists(SaveFile(name))) << name;
            ASSERT_TRUE(fs::exists(SaveFile(name).string() + ".bak")) << name;
        }
        Forget();
    }
    void ChangeEverythingAndPause(float sfx, int coins) {
        ConfigPersistent::saved().sfxVolume(sfx);
        PlayerManager::Default()->Coins(coins);
        ExecutionOrderPre::doAppPause(true);
    }
    float Sfx() const { return ConfigPersistent::saved().sfxVolume(); }
    int Coins() const { return PlayerManager::Default()->Coins(); }
};

// Takes every free file descriptor (below a lowered soft limit, so it stays quick) until the
// next open fails with EMFILE, and gives them back.
class AllDescriptorsTaken {
public:
    AllDescriptorsTaken() {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        rlimit lowered = before_;
        if (lowered.rlim_cur > 256) lowered.rlim_cur = 256;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        taken_.reserve(256);
        while (true) {
            const int fd = ::dup(STDERR_FILENO);
            if (fd < 0) {
                exhausted_ = errno == EMFILE;
                break;
            }
            taken_.push_back(fd);
        }
    }
    ~AllDescriptorsTaken() {
        for (const int fd : taken_) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &before_);
    }
    AllDescriptorsTaken(const AllDescriptorsTaken&) = delete;
    AllDescriptorsTaken& operator=(const AllDescriptorsTaken&) = delete;
    bool exhausted() const { return exhausted_; }

private:
    rlimit before_{};
    std::vector<int> taken_;
    bool exhausted_ = false;
};

// An open that blocks would hang the test: after the time the alarm ends the process instead, and
// with it the test.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};
constexpr unsigned kBlockedOpenSeconds = 30;

TEST_F(SaveFileOpenErrors, OutOfDescriptorsEveryRecordKeepsItsFilesAndTheNextStartReadsThem) {
    FirstStartWithBackups();
    const auto before = Snapshot();
    {
        AllDescriptorsTaken taken;
        ASSERT_TRUE(taken.exhausted());
        Start();
    }
    EXPECT_FLOAT_EQ(Sfx(), 1.0f);
    EXPECT_EQ(Coins(), 0);
    for (const char* name : {kSettings, kList, kPlayer}) EXPECT_TRUE(FileIO::IsSaveHeld(name)) << name;
    EXPECT_EQ(LogLinesContaining("Too many open files"), 3);

    // Descriptors are back, but what was not read is still not saved over.
    ChangeEverythingAndPause(0.6f, 7);
    EXPECT_EQ(Snapshot(), before);

    Restart();
    EXPECT_FLOAT_EQ(Sfx(), kFileSfx);
    EXPECT_EQ(Coins(), kFileCoins);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SaveFileOpenErrors, HoldEndsWithALaterLoadThatReadsTheFile) {
    FirstStartWithBackups();
    std::unique_ptr<ConfigPersistent::ConfigPersistentData> settings;
    {
        AllDescriptorsTaken taken;
        EXPECT_FALSE(FileIO::JSONLoadFile(kSettings, settings));
    }
    EXPECT_TRUE(FileIO::IsSaveHeld(kSettings));
    EXPECT_FALSE(FileIO::IsSaveHeld(kPlayer)) << "only the record whose file could not be read";
    ASSERT_TRUE(FileIO::JSONLoadFile(kSettings, settings));
    EXPECT_FALSE(FileIO::IsSaveHeld(kSettings));
    EXPECT_FLOAT_EQ(settings->sfxVolume(), kFileSfx);
    EXPECT_TRUE(FileIO::JSONSaveFile(kSettings, *settings));
}

TEST_F(SaveFileOpenErrors, FifoLeftAtTheTemporaryNameDoesNotStallTheSave) {
    FirstStartWithBackups();
    const fs::path temporary = SaveFile(kSettings).string() + ".tmp";
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0);
    Start();
    ConfigPersistent::saved().sfxVolume(0.6f);
    const Watchdog watchdog(kBlockedOpenSeconds);
    EXPECT_TRUE(ConfigPersistent::saveNOW());  // an open of the FIFO for writing would wait for a reader
    EXPECT_FALSE(fs::exists(temporary));
    Restart();
    EXPECT_FLOAT_EQ(Sfx(), 0.6f);
}

struct NotAFile {
    const char* what;
    void (*make)(const fs::path& path);
};

const NotAFile kNotFiles[] = {
    {"FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
};

std::map<std::string, std::string> SettingsEntries(std::map<std::string, std::string> entries) {
    std::erase_if(entries, [](const auto& entry) { return entry.first.rfind(kSettings, 0) != 0; });
    return entries;
}

class SaveFileOpenErrorsNotAFile : public SaveFileOpenErrors,
                                   public ::testing::WithParamInterface<NotAFile> {};

TEST_P(SaveFileOpenErrorsNotAFile, AtTheSettingsPathIsRefusedAtOnceAndLeftWithTheBackup) {
    FirstStartWithBackups();
    fs::remove(SaveFile(kSettings));
    GetParam().make(SaveFile(kSettings));
    const auto before = Snapshot();

    {
        const Watchdog watchdog(kBlockedOpenSeconds);
        Start();
    }
    EXPECT_FLOAT_EQ(Sfx(), 1.0f);
    EXPECT_TRUE(FileIO::IsSaveHeld(kSettings));
    EXPECT_FALSE(FileIO::IsSaveHeld(kPlayer));
    EXPECT_EQ(Coins(), kFileCoins) << "the other records load as usual";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], ::testing::HasSubstr(SaveFile(kSettings).string()));
    EXPECT_THAT(log_[0], ::testing::HasSubstr("not a regular file"));

    ChangeEverythingAndPause(0.6f, 50);
    EXPECT_EQ(SettingsEntries(Snapshot()), SettingsEntries(before))
        << "the path and the backup are untouched";

    // Once the path is cleared, the next start finds the intact backup.
    fs::remove(SaveFile(kSettings));
    Restart();
    EXPECT_FLOAT_EQ(Sfx(), kBackupSfx);
    EXPECT_EQ(Coins(), 50);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFileOpenErrorsNotAFile, ::testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveFileOpenErrors, DamagedFileIsMovedAsideButABackupThatCannotBeReadStays) {
    FirstStartWithBackups();
    auto bytes = ReadBytes(SaveFile(kPlayer));
    bytes.resize(bytes.size() / 2);
    WriteBytes(SaveFile(kPlayer), bytes);
    const fs::path backup = SaveFile(kPlayer).string() + ".bak";
    fs::remove(backup);
    ASSERT_EQ(::mkfifo(backup.c_str(), 0644), 0);

    {
        const Watchdog watchdog(kBlockedOpenSeconds);
        Start();
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(FileIO::IsSaveHeld(kPlayer));
    EXPECT_TRUE(fs::exists(SaveFile(kPlayer).string() + ".unreadable-1"));
    EXPECT_FALSE(fs::exists(SaveFile(kPlayer)));
    ChangeEverythingAndPause(0.6f, 50);
    EXPECT_FALSE(fs::exists(SaveFile(kPlayer))) << "not saved in this run";
    EXPECT_TRUE(fs::is_fifo(backup));
}

// ---- a file of mode 000, read by a child that is not root ----------------------------------------

struct HeldRecord {
    const char* name;
    float sfxAtNextStart;
    int coinsAtNextStart;
};

// The child changes every record to 0.6 and 50; only the held one keeps its file's values.
const HeldRecord kHeldRecords[] = {
    {kSettings, kFileSfx, 50},
    {kList, 0.6f, 50},
    {kPlayer, 0.6f, kFileCoins},
};

class SaveFileOpenErrorsNoPermission : public SaveFileOpenErrors,
                                       public ::testing::WithParamInterface<HeldRecord> {};

// Gives the folder to the unprivileged user, so it may save everything it is allowed to read.
void HandOver(const fs::path& folder) {
    if (::geteuid() != 0) return;
    ASSERT_EQ(::lchown(folder.c_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
    }
}

TEST_P(SaveFileOpenErrorsNoPermission, FileStaysUnchangedWithItsBackupAndTheNextStartReadsIt) {
    FirstStartWithBackups();
    const fs::path file = SaveFile(GetParam().name);
    HandOver(folder_);
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    const auto before = Snapshot();

    ChildTest child("StartWithoutTheRightToReadOneFile",
                    {{kDriverFolderVariable, folder_.string()}, {kHeldRecordVariable, GetParam().name}},
                    folder_ / "child-output.txt");
    ASSERT_TRUE(child.started());
    const auto status = child.Wait(kChildTimeout);
    ASSERT_TRUE(ChildTest::ExitedCleanly(status)) << child.Output();

    const auto after = Snapshot();
    for (const std::string& name : {file.filename().string(), file.filename().string() + ".bak"}) {
        ASSERT_TRUE(after.count(name)) << name;
        EXPECT_EQ(after.at(name), before.at(name)) << name;
    }
    for (const auto& [name, what] : after) EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;

    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    Restart();
    EXPECT_FLOAT_EQ(Sfx(), GetParam().sfxAtNextStart);
    EXPECT_EQ(Coins(), GetParam().coinsAtNextStart);
}

INSTANTIATE_TEST_SUITE_P(Records, SaveFileOpenErrorsNoPermission, ::testing::ValuesIn(kHeldRecords),
                         [](const auto& info) {
                             return std::string(info.param.name == kSettings ? "settings"
                                                : info.param.name == kList   ? "player_list"
                                                                             : "player");
                         });

TEST_F(SaveFileOpenErrors, ReadOnlyDataFolderReportsWhyTheSaveFolderCannotBeMade) {
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    ChildTest child("SaveIntoAReadOnlyFolder", {{kDriverFolderVariable, data.string()}},
                    folder_ / "child-output.txt");
    ASSERT_TRUE(child.started());
    const auto status = child.Wait(kChildTimeout);
    EXPECT_TRUE(ChildTest::ExitedCleanly(status)) << child.Output();
    EXPECT_TRUE(fs::is_empty(data));
    ::chmod(data.c_str(), 0755);
}

// ---- the drivers, run by the tests above in a child process --------------------------------------

class StartWithoutTheRightToReadOneFile : public SaveFileOpenErrors {
    void TestBody() override {
        ASSERT_TRUE(DropRootForGood());
        const std::string held = std::getenv(kHeldRecordVariable);
        Start();
        for (const char* name : {kSettings, kList, kPlayer})
            EXPECT_EQ(FileIO::IsSaveHeld(name), name == held) << name;
        EXPECT_FLOAT_EQ(Sfx(), held == kSettings ? 1.0f : kFileSfx);
        EXPECT_EQ(Coins(), held == kPlayer ? 0 : kFileCoins);
        EXPECT_EQ(LogLinesContaining("Permission denied"), 1);
        EXPECT_EQ(log_.size(), 1u);
        ChangeEverythingAndPause(0.6f, 50);
    }
};
[[maybe_unused]] const bool kStartWithoutTheRight =
    RegisterDriver<StartWithoutTheRightToReadOneFile>("StartWithoutTheRightToReadOneFile");

class SaveIntoAReadOnlyFolder : public SaveFileOpenErrors {
    void TestBody() override {
        ASSERT_TRUE(DropRootForGood());
        Start();
        EXPECT_FLOAT_EQ(Sfx(), 1.0f);
        EXPECT_GT(
            LogLinesContaining("cannot create the folder '" + GameData().string() + "': Permission denied"),
            0);
        EXPECT_EQ(LogLinesContaining("No such file or directory"), 0);
    }
};
[[maybe_unused]] const bool kSaveIntoAReadOnlyFolder =
    RegisterDriver<SaveIntoAReadOnlyFolder>("SaveIntoAReadOnlyFolder");

}  // namespace
}  // namespace helixor::testing
