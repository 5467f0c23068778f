// libFuzzer target: every input is read as each JSON asset of the game (see json_assets_input.h).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "fuzz/json_assets_input.h"

namespace {
void SetUpOnce() {
    // A private scratch assets folder, in memory when the machine has one.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("helixor-fuzz-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Resources::SetAssetsFolder(folder.string());
    // Millions of bad assets: their log lines are dropped.
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(engine::Resources::assetsFolder(), ignored);
    });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (SetUpOnce(), true);
    static_cast<void>(ready);
    if (!helixor::fuzzing::RunJsonAssetsInput(data, size).consistent) std::abort();
    return 0;
}
