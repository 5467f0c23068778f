// The game as the demo plays it: offscreen at 540 x 960 on the software GPU with its default thread
// count, a fixed 1/60 s step, unpaced, seeded, over fresh saves; the demo's pilot starts "rush" and
// flies 60 s of it. Measured over the frames of the run (from the frame after the craft's controls
// came on; the start-up and the menu are the warm-up), it prints
//   steady: game_cpu_ms_median=<float> game_cpu_ms_p99=<float> allocs_per_frame=<float>
//   render: fps=<float>
// game_cpu_ms is the main thread's CPU time of a frame from the end of the shell's event pump up to the
// render hooks (the game's whole frame, the UI's rebuild included); allocs are operator new calls on
// the main thread over whole frames, drawing included (the GL driver's mallocs are not ours); fps
// counts frames drawn and finished by the GPU per wall-clock second over the same frames.
// Run it from the source folder (the assets are read from ./assets).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "scenes/game_program.h"
#include "tests/support/allocation_counter.h"
#include "tools/demo/demo_driver.h"

namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct Measure {
    std::vector<double> cpuMs;
    double frameStartMs = 0.0;
    bool inFrame = false;
    std::uint64_t allocations = 0;
    std::int64_t allocFrames = 0;
    helixor::testing::AllocationScope scope;
    std::chrono::steady_clock::time_point firstDrawn;
    std::chrono::steady_clock::time_point lastDrawn;
    std::int64_t drawnFrames = 0;
};

void BM_SteadyFlight(benchmark::State& state) {
    const std::string tag = std::to_string(::getpid());
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("helixor-bench-flight-" + tag);
    std::filesystem::remove_all(data);
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    Measure m;
    m.cpuMs.reserve(5000);
    helixor_demo::DemoSettings settings;
    settings.runSeconds = 60.0;
    helixor_demo::DemoDriver driver(settings);
    for (auto _ : state) {
        helixor_scenes::GameProgram::Install();
        engine::World& world = engine::World::Instance();
        engine::Application::Run(helixor_demo::DemoDriver::Config(24, data.string()), [&] {
            helixor_scenes::GameProgram::Start();
            // After the shell's input hook: the frame's own work starts here.
            world.AddFrameHook(engine::FramePhase::Input, [&] {
                const bool measuring = driver.flying();
                if (m.inFrame && measuring) {
                    m.allocations += m.scope.Count();
                    ++m.allocFrames;
                }
                m.inFrame = measuring;
                m.scope.Reset();
                m.frameStartMs = ThreadCpuMs();
            });
            world.AddFrameHook(engine::FramePhase::CanvasRebuild, [&] {
                if (m.inFrame) m.cpuMs.push_back(ThreadCpuMs() - m.frameStartMs);
            });
            // After the renderer's draw: the frame is finished once the GPU is.
            world.AddFrameHook(engine::FramePhase::Render, [&] {
                if (!m.inFrame) return;
                engine::GraphicsDevice::WaitForGpu();
                const auto now = std::chrono::steady_clock::now();
                if (m.drawnFrames == 0) m.firstDrawn = now;
                m.lastDrawn = now;
                ++m.drawnFrames;
            });
            driver.Attach();
        });
        helixor_scenes::GameProgram::Finish();
    }
    engine::Log::SetSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (m.cpuMs.empty()) {
        state.SkipWithError("no run was flown");
        return;
    }
    std::vector<double> sorted = m.cpuMs;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    const double allocsPerFrame =
        m.allocFrames > 0 ? static_cast<double>(m.allocations) / static_cast<double>(m.allocFrames) : 0.0;
    const double wall = std::chrono::duration<double>(m.lastDrawn - m.firstDrawn).count();
    const double fps = wall > 0.0 ? static_cast<double>(m.drawnFrames - 1) / wall : 0.0;
    state.counters["frames"] = static_cast<double>(m.cpuMs.size());
    std::printf("steady: game_cpu_ms_median=%.3f game_cpu_ms_p99=%.3f allocs_per_frame=%.2f\n", median, p99,
                allocsPerFrame);
    std::printf("render: fps=%.1f\n", fps);
}
BENCHMARK(BM_SteadyFlight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
