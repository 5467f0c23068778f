// Helixor's entry point: reads the command line, installs the start-up's hooks, then runs the
// start-up chain from its first loader scene to the main panels scene.
#include <cstdio>

#include "app/startup/startup_seams.h"
#include "core/game_hooks.h"
#include "engine/platform/app_config.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_manager.h"
#include "scenes/startup_scenes.h"

int main(int argc, char** argv) {
    // The program's own run: every seam still on its default reports itself once when reached.
    QORCore::ProductRun::Begin();
    engine::AppConfig config;
    const engine::ParseResult parsed = engine::ParseCommandLine(argc, argv, config);
    if (!parsed.ok) {
        std::fprintf(stderr, "helixor: %s\n", parsed.error.c_str());
        return 2;
    }
    if (config.showHelp) {
        std::printf("%s", engine::CommandLineUsage());
        return 0;
    }
    QORGame::StartupSeams::Install();
    const int code = engine::Application::Run(config, [] {
        QORCore::RegisterAudioListenerTemplate();
        // Said once (the shell says so itself when there is no display to open a window on).
        engine::Log::Info(engine::LogChannel::Game,
                          "helixor: the online services are the local ones; nothing goes over the network");
        helixor_scenes::RegisterStartupScenes();
        engine::SceneManager::LoadScene(helixor_scenes::kFirstScene);
    });
    std::printf("ran %lld frames, %.3f s of engine time%s\n",
                static_cast<long long>(engine::Application::framesRun()),
                engine::Application::lastFrameRealtime(),
                engine::Application::isHeadless() ? " (headless)" : "");
    return code;
}
