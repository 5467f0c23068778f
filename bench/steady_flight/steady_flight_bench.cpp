// The game as the demo plays it: offscreen on the software GPU with its default thread count (540 x 960
// unless --size WxH says otherwise), a fixed 1/60 s step, unpaced, seeded, over fresh saves; the demo's
// pilot starts "rush" and flies 60 s of it. Measured over the frames of the run (from the frame after
// the craft's controls came on to the last one flown; the start-up and the menu are the warm-up), it
// prints
//   steady: game_cpu_ms_median=… ui_cpu_ms_median=… submit_cpu_ms_median=… frame_cpu_ms_median=…
//           game_cpu_ms_p99=… allocs_per_frame=… searches_per_frame=… gpu_wait_ms_median=…
//           present_cpu_ms_median=…
//   render: fps=… ceiling_fps=… ratio=… rss_mb=…
// The frame is timed whole, by its parts (the World's frame marks), in the main thread's CPU time:
//   game    from the frame's start (input included) to the canvas rebuild, the UI rebuild included:
//           all the game's own work of a frame;
//   ui      the canvas rebuild alone (layout, graphics, the canvases' batches);
//   submit  the render hooks: the cameras' culling, sorting and draw calls (and the demo pilot's step);
//   present after the GPU finished: the end-of-frame hooks (the swap), destroys and scene steps;
//   frame   all of it.
// gpu_wait is the wall time the main thread then waits for the GPU to finish the frame (glFinish).
// allocs are operator new calls on the main thread over whole frames (the GL driver's mallocs are not
// ours); searches are scene-graph searches (engine/scene/scene_searches.h) over the same frames.
// fps is 1 / the mean wall time of a flown frame, the GPU's work included. The ceiling is what the
// same device does with nearly nothing to draw: a frame of a clear, one alpha-blended quad over the
// whole screen, the wait for the GPU and the swap, at the same size; one such frame runs after every
// fourth flown frame, so both sides see the same machine load. ratio = fps / ceiling_fps. rss_mb is the
// process's peak resident memory at the end of the run.
//
//   --size WxH     the window's size (default 540x960)
//   --seconds S    game seconds of the run to fly (default 60; shorter runs are for profilers)
//   --alloc-sites  records the stack of every allocation in the measured frames and prints the top
//                  sites (slower; the figures are then only for reading the sites)
// Run it from the source folder, or anywhere with HELIXOR_SOURCE_DIR naming it (tools/run-benchmarks.sh
// does): without the assets it refuses (exit 2) before it measures.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "bench/support/bench_assets.h"
#include "engine/math/color.h"
#include "engine/platform/application.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_searches.h"
#include "engine/scene/world.h"
#include "scenes/game_program.h"
#include "tests/support/allocation_counter.h"
#include "tools/demo/demo_driver.h"

namespace {

int gWidth = 540;
int gHeight = 960;
bool gAllocSites = false;
double gRunSeconds = 60.0;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

double Mean(const std::vector<double>& values) {
    return values.empty()
               ? 0.0
               : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The ceiling frame: a clear, one blended quad over the whole screen, the wait, the swap.
class CeilingProbe {
public:
    void Prepare() {
        engine::GLMesh& quad = *engine::GLMesh::Create();
        const engine::Vector3 corners[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        const engine::Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const engine::Color32 colors[] = {
            {255, 255, 255, 128}, {255, 255, 255, 128}, {255, 255, 255, 128}, {255, 255, 255, 128}};
        const int triangles[] = {0, 1, 2, 0, 2, 3};
        quad.SetVertices(corners);
        quad.SetUVs(0, std::span<const engine::Vector2>(uvs));
        quad.SetColors(colors);
        quad.SetTriangles(triangles, 0);
        quad.UploadMeshData(false);
        mesh_ = engine::HandleOf(&quad);
        // Alpha blended over what is there, no depth test: the UI's own shader kind.
        material_ = engine::GLMaterial::Create("ui_default");
    }

    // Wall milliseconds of one ceiling frame.
    double Frame() {
        engine::GLMesh* mesh = mesh_.Get();
        engine::GLMaterial* material = material_.Get();
        if (mesh == nullptr || material == nullptr) return 0.0;
        const double start = WallMs();
        engine::Graphics::Clear(true, true, engine::Color(0.1f, 0.1f, 0.2f, 1.0f));
        engine::Graphics::PushMatrix();
        engine::Graphics::LoadOrtho();
        engine::Graphics::SetPass(*material);
        engine::Graphics::DrawMeshNow(*mesh, engine::Matrix4x4::identity());
        engine::Graphics::PopMatrix();
        engine::GraphicsDevice::WaitForGpu();
        engine::GraphicsDevice::Present();
        return WallMs() - start;
    }

private:
    engine::Handle<engine::GLMesh> mesh_;
    engine::Handle<engine::GLMaterial> material_;
};

class FlightProbe final : public engine::FrameProbe {
public:
    explicit FlightProbe(helixor_demo::DemoDriver& driver) : driver_(driver) {
        for (auto* list : {&game, &ui, &submit, &gpuWait, &present, &frame, &frameWall, &ceilingWall})
            list->reserve(8192);
    }

    void OnFrameMark(engine::FrameMark mark) override {
        switch (mark) {
            case engine::FrameMark::FrameBegin:
                measuring_ = driver_.flying();
                if (measuring_ && gAllocSites) {
                    if (!helixor::testing::AllocationSites::recording())
                        helixor::testing::AllocationSites::Start();
                    helixor::testing::AllocationSites::Checkpoint();
                }
                allocations_.Reset();
                searchesAtBegin_ = engine::SceneSearches::count();
                wallBegin_ = WallMs();
                cpuBegin_ = ThreadCpuMs();
                break;
            case engine::FrameMark::CanvasBegin:
                cpuCanvas_ = ThreadCpuMs();
                break;
            case engine::FrameMark::RenderBegin:
                cpuRender_ = ThreadCpuMs();
                break;
            case engine::FrameMark::RenderEnd: {
                cpuRenderEnd_ = ThreadCpuMs();
                const double wait = WallMs();
                engine::GraphicsDevice::WaitForGpu();
                waitMs_ = WallMs() - wait;
                cpuAfterWait_ = ThreadCpuMs();
                break;
            }
            case engine::FrameMark::FrameEnd:
                FrameEnded();
                break;
        }
    }

    void Prepare() { ceiling_.Prepare(); }

    std::vector<double> game, ui, submit, gpuWait, present, frame, frameWall, ceilingWall;
    std::uint64_t allocations = 0;
    std::uint64_t searches = 0;

private:
    void FrameEnded() {
        const double cpuEnd = ThreadCpuMs();
        const double wallEnd = WallMs();
        // Only frames flown from their start to their end: the run's last frame ends it.
        if (!measuring_ || !driver_.flying()) {
            if (gAllocSites && helixor::testing::AllocationSites::recording()) {
                helixor::testing::AllocationSites::DiscardSinceCheckpoint();
                helixor::testing::AllocationSites::Stop();
            }
            return;
        }
        allocations += allocations_.Count();
        searches += engine::SceneSearches::count() - searchesAtBegin_;
        game.push_back(cpuRender_ - cpuBegin_);
        ui.push_back(cpuRender_ - cpuCanvas_);
        submit.push_back(cpuRenderEnd_ - cpuRender_);
        gpuWait.push_back(waitMs_);
        present.push_back(cpuEnd - cpuAfterWait_);
        frame.push_back(cpuEnd - cpuBegin_);
        frameWall.push_back(wallEnd - wallBegin_);
        if (frameWall.size() % 4 == 0) {
            // Not the game's: whatever it allocates is neither counted nor attributed.
            helixor::testing::AllocationSites::Checkpoint();
            ceilingWall.push_back(ceiling_.Frame());
            helixor::testing::AllocationSites::DiscardSinceCheckpoint();
        }
    }

    helixor_demo::DemoDriver& driver_;
    CeilingProbe ceiling_;
    helixor::testing::AllocationScope allocations_;
    bool measuring_ = false;
    std::uint64_t searchesAtBegin_ = 0;
    double wallBegin_ = 0.0;
    double cpuBegin_ = 0.0;
    double cpuCanvas_ = 0.0;
    double cpuRender_ = 0.0;
    double cpuRenderEnd_ = 0.0;
    double cpuAfterWait_ = 0.0;
    double waitMs_ = 0.0;
};

void BM_SteadyFlight(benchmark::State& state) {
    const std::string tag = std::to_string(::getpid());
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("helixor-bench-flight-" + tag);
    std::filesystem::remove_all(data);
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    helixor_demo::DemoSettings settings;
    settings.runSeconds = gRunSeconds;
    helixor_demo::DemoDriver driver(settings);
    FlightProbe probe(driver);
    for (auto _ : state) {
        helixor_scenes::GameProgram::Install();
        engine::World& world = engine::World::Instance();
        engine::AppConfig config = helixor_demo::DemoDriver::Config(24, data.string());
        config.width = gWidth;
        config.height = gHeight;
        engine::Application::Run(config, [&] {
            helixor_scenes::GameProgram::Start();
            probe.Prepare();
            world.SetFrameProbe(&probe);
            driver.Attach();
        });
        world.SetFrameProbe(nullptr);
        helixor_scenes::GameProgram::Finish();
    }
    helixor::testing::AllocationSites::Stop();
    engine::Log::SetSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (probe.frame.empty()) {
        state.SkipWithError("no run was flown");
        return;
    }
    const double frames = static_cast<double>(probe.frame.size());
    const double fps = 1000.0 / Mean(probe.frameWall);
    const double ceilingFps = probe.ceilingWall.empty() ? 0.0 : 1000.0 / Mean(probe.ceilingWall);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double rssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["frames"] = frames;
    std::printf(
        "steady: game_cpu_ms_median=%.3f ui_cpu_ms_median=%.3f submit_cpu_ms_median=%.3f "
        "frame_cpu_ms_median=%.3f game_cpu_ms_p99=%.3f allocs_per_frame=%.2f searches_per_frame=%.2f "
        "gpu_wait_ms_median=%.3f present_cpu_ms_median=%.3f\n",
        Median(probe.game), Median(probe.ui), Median(probe.submit), Median(probe.frame),
        Percentile99(probe.game), static_cast<double>(probe.allocations) / frames,
        static_cast<double>(probe.searches) / frames, Median(probe.gpuWait), Median(probe.present));
    std::printf("render: fps=%.1f ceiling_fps=%.1f ratio=%.3f rss_mb=%.0f size=%dx%d frames=%zu\n", fps,
                ceilingFps, ceilingFps > 0.0 ? fps / ceilingFps : 0.0, rssMb, gWidth, gHeight,
                probe.frame.size());
    if (gAllocSites) helixor::testing::AllocationSites::PrintTop(stdout, 12, 14);
}
BENCHMARK(BM_SteadyFlight)->Iterations(1)->Unit(benchmark::kMillisecond);

// Takes this benchmark's own options out of the command line before Google Benchmark reads it.
bool TakeOwnOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[i + 1], "%dx%d", &gWidth, &gHeight) != 2 || gWidth <= 0 || gHeight <= 0) {
                std::fprintf(stderr, "bench_steady_flight: --size wants WxH, not '%s'\n", argv[i + 1]);
                return false;
            }
            ++i;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            gRunSeconds = std::atof(argv[++i]);
            if (!(gRunSeconds > 0.0)) {
                std::fprintf(stderr, "bench_steady_flight: --seconds wants a positive number\n");
                return false;
            }
        } else if (std::strcmp(argv[i], "--alloc-sites") == 0) {
            gAllocSites = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!helixor_bench::AssetsServe(argv[0])) return 2;
    if (!TakeOwnOptions(argc, argv)) return 2;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
