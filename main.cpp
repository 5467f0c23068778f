// Helixor's entry point: reads the command line, then runs the app shell.
#include <cstdio>

#include "core/game_hooks.h"
#include "engine/platform/app_config.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "scenes/shell_scenes.h"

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
    std::printf(
        "Helixor is being built. So far this program runs the engine's empty shell: a window (or an\n"
        "offscreen surface with --headless), the frame loop with its clocks, scenes and scheduling,\n"
        "and the focus and pause notices. The game itself is not in place yet.\n");
    const int code = engine::Application::Run(config, [] {
        QORCore::RegisterAudioListenerTemplate();
        helixor_scenes::RegisterShellScenes();
        engine::SceneManager::LoadScene(helixor_scenes::kShellScene);
    });
    std::printf("ran %lld frames, %.3f s of engine time%s\n",
                static_cast<long long>(engine::Application::framesRun()),
                engine::Application::lastFrameRealtime(),
                engine::Application::isHeadless() ? " (headless)" : "");
    return code;
}
