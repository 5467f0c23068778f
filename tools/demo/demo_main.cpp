// helixor-demo: the game itself, played by a script. Offscreen at 540 x 960 on a fixed 1/60 s step,
// seeded and unpaced, over a fresh save folder; the driver starts "rush" from the main menu, flies it
// and prints one summary line (demo_driver.h), after the line of the seams still on their defaults
// ("seams: defaults_reached=N name,...") and the line of what the GPU driver met for the first time after
// the start-up's warm-up ("warmup: late_programs=N late_variants=N", then one "warmup: late ..." each). Exit
// code 0 when a run was flown, 1 when none started or the program could not run, 2 for a bad command line or
// an assets folder without what the start-up reads (StartupAssets).
//   --seconds S       game seconds of the run to fly (default 60)
//   --screenshots D   the folder for the PNGs (default: a new one in the system's temporary folder)
//   --seed N          the engine's random seed, an integer of 32 bits (default 24)
//   --level L         the level the menu starts: rush (default) or stage
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup/startup_assets.h"
#include "core/game_hooks.h"
#include "engine/platform/app_config.h"
#include "engine/platform/application.h"
#include "engine/render/draw_variants.h"
#include "engine/scene/log.h"
#include "scenes/game_program.h"
#include "tools/demo/demo_driver.h"

namespace {

// The seed is the engine's 32-bit one (--seed of the program): integer text in that range only.
bool ReadSeed(const char* text, std::int64_t& out) {
    return engine::ReadWholeNumber(text, out) && out >= INT32_MIN && out <= INT32_MAX;
}

}  // namespace

int main(int argc, char** argv) {
    QORCore::ProductRun::Begin();
    helixor_demo::DemoSettings settings;
    std::int64_t seed = 24;
    for (int i = 1; i < argc; i += 2) {  // every option takes a value
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0.0;
        std::int64_t whole = 0;
        if (flag == "--seconds" && hasValue && engine::ReadDecimalNumber(argv[i + 1], value) && value > 0.0) {
            settings.runSeconds = value;
        } else if (flag == "--seed" && hasValue && ReadSeed(argv[i + 1], whole)) {
            seed = whole;
        } else if (flag == "--level" && hasValue &&
                   (std::string(argv[i + 1]) == "rush" || std::string(argv[i + 1]) == "stage")) {
            settings.level = argv[i + 1];
        } else if (flag == "--screenshots" && hasValue) {
            settings.screenshotFolder = argv[i + 1];
        } else {
            std::fprintf(stderr,
                         "helixor-demo: bad option '%s%s%s' (--seconds S, --screenshots DIR, --seed N from "
                         "-2147483648 to 2147483647, --level rush|stage)\n",
                         flag.c_str(), hasValue ? " " : "", hasValue ? argv[i + 1] : "");
            return 2;
        }
    }
    if (const std::string problem = QORGame::StartupAssets::Problem(); !problem.empty()) {
        std::fprintf(stderr, "helixor-demo: %s\n", problem.c_str());
        return 2;
    }
    const std::string tag = std::to_string(::getpid());
    if (settings.screenshotFolder.empty())
        settings.screenshotFolder =
            (std::filesystem::temp_directory_path() / ("helixor-demo-" + tag)).string();
    std::error_code error;
    std::filesystem::create_directories(settings.screenshotFolder, error);
    for (const auto& entry : std::filesystem::directory_iterator(settings.screenshotFolder, error))
        if (entry.path().extension() == ".png") std::filesystem::remove(entry.path(), error);
    // A first run every time: the same saves, so the same course and the same figures.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("helixor-demo-saves-" + tag);
    std::filesystem::remove_all(data, error);

    const engine::AppConfig config = helixor_demo::DemoDriver::Config(seed, data.string());

    helixor_demo::DemoDriver driver(settings);
    helixor_scenes::GameProgram::Install();
    const auto start = std::chrono::steady_clock::now();
    const int code = engine::Application::Run(config, [&driver] {
        helixor_scenes::GameProgram::Start();
        driver.Attach();
    });
    helixor_scenes::GameProgram::Finish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(data, error);
    std::printf("%s\n", driver.look().Line().c_str());
    std::printf("%s\n", driver.hitch().Line().c_str());
    // What the GPU driver met for the first time after the start-up's warm-up (each a possible hitch).
    std::printf("warmup: late_programs=%llu late_variants=%llu\n",
                static_cast<unsigned long long>(engine::DrawVariants::lateProgramsBuilt()),
                static_cast<unsigned long long>(engine::DrawVariants::lateVariants()));
    for (const std::string& late : engine::DrawVariants::lateDescriptions())
        std::printf("warmup: late %s\n", late.c_str());
    // Which seams the run found still on their defaults (tests/app/demo_seam_check.sh reads it).
    std::printf("%s\n", QORCore::SeamDefault::SummaryLine().c_str());
    std::printf("%s\n", driver.SummaryLine(engine::Application::framesRun(), seconds).c_str());
    if (code != 0) return 1;
    return driver.end() == helixor_demo::DemoDriver::End::Error ||
                   driver.end() == helixor_demo::DemoDriver::End::None
               ? 1
               : 0;
}
