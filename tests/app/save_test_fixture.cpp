/*
 * Builds and clears the ground that each save test stands on. SetUp picks the data folder and ends
 * in ResetSaveLayer, which a test may call again to play a restart: the folder, log_ and
 * nextDecoy_ carry over, the static state does not. The log sink and the decoy source set there
 * point into the fixture, so TearDown takes them out before the object goes. The free functions at
 * the end read and write whole files.
 */
#include "tests/app/save_test_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/persistent/config_persistent.h"
#include "app/persistent/decoy_numbers.h"
#include "app/persistent/file_io.h"
#include "app/persistent/lzf_codec.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace helixor::testing {

namespace fs = std::filesystem;
using namespace QORPersistent;

void SaveTestFixture::SetUp() {
    if (const char* driverFolder = std::getenv(kDriverFolderVariable); driverFolder != nullptr) {
        folder_ = driverFolder;
        ownsFolder_ = false;
    } else {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests carry a "/"
        // The process id keeps test processes that run side by side apart, the test's name the
        // tests within one process. An id can come round again, hence the clearing first.
        folder_ = fs::temp_directory_path() / ("helixor-save-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ResetSaveLayer();
}

void SaveTestFixture::ResetSaveLayer() {
    engine::Application::SetPersistentDataPath(folder_.string());
    engine::World::Instance().Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    // Delays counted in frames count at 30 fps here.
    fps_.reset();
    fps_.emplace().currentFPS = [] { return 30; };
    QORCore::QORIO::FileIO::ResetForTests();
    QORCore::Compression::LZFHelpers::InitialCompressBufferSizeInBytes = 300;
    ConfigPersistent::ResetForTests();
    PlayerManager::ResetForTests();
    PlayerDataPersistent::PlayerData_Games::NewGameWasInitialized = false;
    PlayerDataPersistent::onCoinsValueChanged.Clear();
    // As the game's static settings leave it: this game's name, the gate open.
    GameRuntimeSetup::ResetForTests();
    GameRuntimeSetup::currentGameName("helixor");
    GameRuntimeSetup::IsGameInitialized(true);
    QORCore::DeviceInfo::ResetForTests();
    // log_ is not emptied here, so a test that restarts clears it itself before it counts lines.
    engine::Log::SetSink(
        [this](engine::LogLevel, engine::LogChannel, std::string_view line) { log_.emplace_back(line); });
    // Not rewound by a reset: if two values were drawn before a restart (100000, 100001), the
    // first one after it is 100002.
    DecoyNumbers::SetSource([this] { return nextDecoy_++; });
}

void SaveTestFixture::TearDown() {
    engine::Log::SetSink(nullptr);
    DecoyNumbers::SetSource(nullptr);
    PlayerManager::ResetForTests();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    engine::World::Instance().Reset();
    fps_.reset();
    QORCore::QORIO::FileIO::ResetForTests();
    engine::Application::SetPersistentDataPath("");
    GameRuntimeSetup::ResetForTests();
    QORCore::DeviceInfo::ResetForTests();
    // A driver's folder belongs to the parent test, which still reads the files once the child has
    // ended.
    if (ownsFolder_) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

std::vector<std::string> SaveTestFixture::FilesInGameData() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a GameData folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(GameData(), error))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SaveTestFixture::AllFilesBelowFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int SaveTestFixture::LogLinesContaining(const std::string& text) const {
    return static_cast<int>(std::count_if(
        log_.begin(), log_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// A file that cannot be opened reads as no bytes, just like an empty one.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file, so shorter content leaves no old tail; an empty vector makes an empty
// file.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace helixor::testing
