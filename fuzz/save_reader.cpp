// libFuzzer target: every input is read as each kind of save file (see save_reader_input.h).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/startup/game_runtime_setup.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "fuzz/save_reader_input.h"

namespace {
void SetUpOnce() {
    // A private scratch data folder, in memory when the machine has one.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("helixor-fuzz-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    QORPersistent::GameRuntimeSetup::currentGameName("helixor");
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    engine::Log::SetSink(
        [](engine::LogLevel, engine::LogChannel, std::string_view) {});  // millions of bad files
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(engine::Application::persistentDataPath(), ignored);
    });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (SetUpOnce(), true);
    static_cast<void>(ready);
    if (!helixor::fuzzing::RunSaveReaderInput(data, size)) std::abort();
    return 0;
}
