// The start-up chain as the program runs it, headless and unpaced on a fixed 1/60 s step, over a fresh
// data folder (a first run): wall time from process start to the first frame in which the menu logic
// runs, and the main-thread CPU time of each warmer. Prints
//   startup: seconds_to_menu=<s>
//   warmup: <name> cpu_ms=<ms>        (one line per warmer, in the order they ran)
// Until the screens exist the menu is the menu logic flying its tunnel; nothing is drawn.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup/warmup_registry.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/logic/logic.h"
#include "scenes/app_neighbours.h"
#include "scenes/startup_scenes.h"
#include "scenes/startup_seams.h"

namespace {

// Taken while the process starts, before main.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

void BM_StartupToMenu(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("helixor-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::Application::SetPersistentDataPath(data.string());
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    double seconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        engine::Time::UseManualClock(true);
        QORGame::StartupSeams::Install();
        helixor_scenes::RuntimeNeighbours::Install();
        helixor_scenes::AdsNeighbours::Install();
        helixor_scenes::InputNeighbours::Install();
        helixor_scenes::PanelNeighbours::Install();
        helixor_scenes::RegisterStartupScenes();
        engine::SceneManager::LoadScene(helixor_scenes::kFirstScene);
        while (Helixor::Logic::CurrentName() != "mainmenu" && frames < 10000) {
            engine::World::Instance().RunFrame(1.0 / 60.0);
            ++frames;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
    }
    engine::Log::SetSink(nullptr);
    state.counters["frames"] = frames;
    std::printf("startup: seconds_to_menu=%.3f\n", seconds);
    for (const auto& timing : QORCore::QORWarmer::WarmupRegistry::Times())
        std::printf("warmup: %s cpu_ms=%.3f\n", timing.warmer.c_str(), timing.cpuMilliseconds);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
// Once per process: the first start is the one measured.
BENCHMARK(BM_StartupToMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
