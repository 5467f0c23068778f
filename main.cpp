// Helixor's entry point: reads the command line, installs the start-up's hooks and the renderer, then
// runs the game from its first loader scene on, in a window (or offscreen when there is no display).
// With --dev NAME it starts in that developer scene instead and exits with 1 unless the scene's own
// check passed. --screenshot DIR (the option of the screens check and of the screen changes scene)
// writes their screens, or the frames of each change, there as PNGs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/startup_assets.h"
#include "core/game_hooks.h"
#include "devtools/dev_scene_check.h"
#include "devtools/dev_scenes.h"
#include "devtools/screen_changes_walk.h"
#include "devtools/screens_walk.h"
#include "engine/platform/app_config.h"
#include "engine/platform/application.h"
#include "engine/scene/resources.h"
#include "scenes/game_program.h"

namespace {

void PrintDevScenes(std::FILE* out) {
    for (const std::string& name : QORxDebugging::DevScenes::Names()) std::fprintf(out, "%s\n", name.c_str());
}

// The two walks through the game's screens script a player's record (coins, shields, stages cleared)
// and expect a new player's first screens; run on the player's own saves they would write over them
// and find other screens. Unless a data folder is named, they get a new one of their own.
void GiveScriptedWalksTheirOwnData(const std::string& dev, engine::AppConfig& config) {
    if (dev != "screens" && dev != "screen_changes") return;
    if (!config.dataFolder.empty()) return;
    if (const char* env = std::getenv("HELIXOR_DATA_DIR"); env != nullptr && *env != '\0') return;
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "helixor-dev-XXXXXX").string();
    if (error || ::mkdtemp(folder.data()) == nullptr) return;  // the system's data folder, then
    config.dataFolder = folder;
    std::printf("dev scene '%s': a new player's data in %s\n", dev.c_str(), folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own run: every seam still on its default reports itself once when reached.
    QORCore::ProductRun::Begin();
    // The screens check's folder is the developer scene's option, not the shell's: taken out first.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--screenshot") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "helixor: --screenshot needs a folder\n");
                return 2;
            }
            QORxDebugging::ScreensWalk::screenshotFolder = argv[++i];
            QORxDebugging::ScreenChangesWalk::screenshotFolder = QORxDebugging::ScreensWalk::screenshotFolder;
            continue;
        }
        arguments.push_back(argument);
    }
    engine::AppConfig config;
    const engine::ParseResult parsed = engine::ParseCommandLine(arguments, config);
    if (!parsed.ok) {
        std::fprintf(stderr, "helixor: %s\n", parsed.error.c_str());
        return 2;
    }
    if (config.showHelp) {
        std::printf("%s", engine::CommandLineUsage());
        return 0;
    }
    const std::string dev = config.devScene;
    if (dev == "list") {
        PrintDevScenes(stdout);
        return 0;
    }
    if (!dev.empty() && !QORxDebugging::DevScenes::Has(dev)) {
        std::fprintf(stderr, "helixor: no developer scene '%s'; the developer scenes are:\n", dev.c_str());
        PrintDevScenes(stderr);
        return 2;
    }
    GiveScriptedWalksTheirOwnData(dev, config);
    // Without its assets the game would start blind, every scene short of its data: a folder that is
    // missing, unreadable or lacks what the start-up reads ends the run as a bad option does.
    if (!config.assetsFolder.empty()) engine::Resources::SetAssetsFolder(config.assetsFolder);
    if (const std::string problem = QORGame::StartupAssets::Problem(); !problem.empty()) {
        std::fprintf(stderr, "helixor: %s\n", problem.c_str());
        return 2;
    }
    helixor_scenes::GameProgram::Install();
    const int code = engine::Application::Run(config, [&dev] {
        if (dev.empty()) {
            helixor_scenes::GameProgram::Start();
        } else {
            helixor_scenes::GameProgram::RegisterScenes();
            QORxDebugging::DevScenes::Start(dev);
        }
    });
    helixor_scenes::GameProgram::Finish();
    // The renderer refused the command line (a window larger than the device draws) and said why.
    if (code == 2) return code;
    std::printf("ran %lld frames, %.3f s of engine time%s\n",
                static_cast<long long>(engine::Application::framesRun()),
                engine::Application::lastFrameRealtime(),
                engine::Application::isHeadless() ? " (headless)" : "");
    // Which seams the run found still on their defaults.
    std::printf("%s\n", QORCore::SeamDefault::SummaryLine().c_str());
    if (code != 0 || dev.empty()) return code;
    using Verdict = QORxDebugging::DevSceneCheck::Verdict;
    const Verdict verdict = QORxDebugging::DevSceneCheck::verdict();
    if (verdict == Verdict::Passed) {
        std::printf("dev scene '%s': its check passed\n", dev.c_str());
        return 0;
    }
    std::fprintf(
        stderr, "dev scene '%s': %s\n", dev.c_str(),
        verdict == Verdict::Failed ? "its check failed (see the log)" : "the run ended before its check ran");
    return 1;
}
