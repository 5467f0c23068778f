// A rush flight as the game draws it, offscreen at 540 x 960 on the software GPU with its default thread
// count (LP_NUM_THREADS left unset): the real logics and course from the main menu, the tube decoration,
// rims streamed every frame, walls and coins from the object mesh pool with their material clones, the
// ambient texture and the per-frame material values; a fixed 1/60 s step. After the warm-up (the seven
// warm-ups, then 20 s of flight) it measures 60 s of frames and prints
//   tunnel_render: fps=<float> cpu_ms_median=<float> allocs_per_frame=<float> built_after_warmup=<int>
// fps counts whole frames (the GPU finished) per wall-clock second; cpu_ms_median is the median main-thread
// CPU time of a frame; allocations are operator new calls on the main thread; built_after_warmup counts
// texture families, mesh masters, mesh copies and rim groups made during the measured flight.
// The game's authored curve stores and shapes are used when the assets hold them; otherwise the tests'
// fixture data stands in (said on a line before the figures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "core/jobs/task_queue.h"
#include "core/tick.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/decoration/texture_generator.h"
#include "game/level/level_setups.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/lerper.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "objects/level_object_base.h"
#include "objects/level_object_neighbours.h"
#include "render/mesh_pool.h"
#include "render/mesh_setup_families.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "scenes/play_tunnel.h"
#include "scenes/render_hooks.h"
#include "scenes/warmers.h"
#include "tests/render/fixture_data.h"
#include "tests/render/fixture_shapes.h"
#include "tests/support/allocation_counter.h"

// Called where the measured flight begins and ends: break points for finding allocation sites under a
// debugger (break on operator new between the two).
extern "C" __attribute__((noinline)) void BenchMeasureBegins() { asm volatile(""); }
extern "C" __attribute__((noinline)) void BenchMeasureEnds() { asm volatile(""); }
namespace {

using namespace Helixor;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kTick = 1.0 / 60.0;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The player as the level objects see it: the tunnel's player cursor.
class BenchGame : public LevelObjectNeighbours {
public:
    void Follow(const Lerper& player) {
        prev = now;
        now = player.Pos();
        lerper = const_cast<Lerper*>(&player);
    }
    void PositionsCollision(engine::Vector3& p, engine::Vector3& n) override {
        p = prev;
        n = now;
    }
    engine::Vector3 PlayerCollisionCenter() override { return now; }
    engine::Vector3 PlayerPosition() override { return now; }
    Lerper* PlayerLerper() override { return lerper; }
    engine::Vector3 prev, now;
    Lerper* lerper = nullptr;
};

// The built objects of the measured stretch.
int BuiltSoFar() {
    return QORRendering::TextureGenerator::FamiliesBuilt() + ObjectMeshPool::BuildsRun() +
           ObjectMeshPool::CopiesMade() + RimGroupTransform::GroupsMade();
}

void BM_TunnelRender(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const engine::Log::Sink previousSink =
        engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    render_test::ResetRendering();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::GraphicsSettings settings = engine::GraphicsSettings::FromEnvironment();
    settings.width = kWidth;
    settings.height = kHeight;
    if (!engine::GraphicsDevice::Start(settings)) {
        engine::Log::SetSink(previousSink);
        state.SkipWithError("no graphics device");
        return;
    }
    const bool authored = engine::Resources::ResolveFile("Helixor/CurveRimStripesStore").has_value() &&
                          engine::Resources::ResolveFile("Helixor/MeshSetups_Walls").has_value();
    if (!authored) {
        render_test::RegisterFixtureCurves();
        render_test::RegisterFixtureFamilies();
    }
    helixor_scenes::RenderHooks::Install();
    helixor_scenes::PlayTunnel::Install();
    RunAllWarmers();

    BenchGame game;
    LevelObjectNeighbours::Install(&game);
    QORCore::QORThreading2::TaskQueue::PreWarmup();
    TunnelManager::StopTheTunnelSystem();
    Logic::Shutdown();
    Logic::InstallIntoTunnel();
    auto manager = std::make_unique<TunnelManager>();
    TunnelManager::set_instance(manager.get());
    manager->Init();
    QORRendering::RenderManager::SetWorldColor(WorldCreator::WorldColor());

    auto cameraObject = engine::GameObject::Create("view");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 80.0f;
    camera.nearClipPlane = WorldCreator::CAMERA_NEAR_PLANE;
    camera.farClipPlane = WorldCreator::CAMERA_FAR_PLANE;
    camera.backgroundColor = WorldCreator::WorldColor();

    auto frame = [&](bool draw) {
        QORCore::Tick::OnTimeUpdate();
        manager->StepFrame(kTick);
        Logic::UpdateTickCurrentLogic(static_cast<float>(kTick));
        const Lerper* player = WorldCreator::world != nullptr ? WorldCreator::world->PlayerLerper() : nullptr;
        if (player != nullptr) {
            game.Follow(*player);
            cameraObject->transform().SetPosition(player->Pos());
            cameraObject->transform().SetRotation(player->Rot());
        }
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelObjectBase::UpdateAndDestroy_GameManager(static_cast<float>(kTick));
        LevelObjectBase::UpdateHUDAndCalcLineOfSights();
        QORRendering::RenderManager::UpdateAllMaterials(static_cast<float>(kTick));
        if (draw) {
            engine::GraphicsDevice::RenderFrame();
            engine::GraphicsDevice::WaitForGpu();
        }
    };

    for (int f = 0; f < 1200 && Logic::CurrentName() != Logic::LogicName_Mainmenu; ++f) frame(false);
    const LevelSetup* level = LevelSetups::GetLevelStaticData("level_rush");
    Logic::SetNextStartingLevelSettings("level_rush", level, 0, static_cast<float>(level->logicPar1));
    Logic::SwitchLogic("level_rush");
    for (int f = 0; f < 60 * 20; ++f) frame(true);  // lead-in: pools, copies and groups reach their size

    const int frames = 60 * 60;
    std::vector<double> cpuMs;
    cpuMs.reserve(static_cast<std::size_t>(frames));
    double fps = 0.0;
    double allocsPerFrame = 0.0;
    int built = 0;
    for (auto _ : state) {
        const int builtBefore = BuiltSoFar();
        BenchMeasureBegins();
        helixor::testing::AllocationScope allocations;
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            const double c0 = ThreadCpuSeconds();
            frame(true);
            cpuMs.push_back((ThreadCpuSeconds() - c0) * 1000.0);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocsPerFrame = static_cast<double>(allocations.Count()) / frames;
        BenchMeasureEnds();
        fps = frames / seconds;
        built = BuiltSoFar() - builtBefore;
    }
    std::nth_element(cpuMs.begin(), cpuMs.begin() + static_cast<std::ptrdiff_t>(cpuMs.size() / 2),
                     cpuMs.end());
    const double median = cpuMs.empty() ? 0.0 : cpuMs[cpuMs.size() / 2];
    state.counters["fps"] = fps;
    state.counters["cpu_ms_median"] = median;
    state.counters["allocs_per_frame"] = allocsPerFrame;
    state.counters["built_after_warmup"] = built;
    if (!authored)
        std::printf("tunnel_render: the assets hold no authored curves or shapes; fixture data stands in\n");
    std::printf("tunnel_render: fps=%.2f cpu_ms_median=%.3f allocs_per_frame=%.4f built_after_warmup=%d\n",
                fps, median, allocsPerFrame, built);

    LevelObjectBase::ForceTerminateAllObjects();
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    manager.reset();
    TunnelManager::StopTheTunnelSystem();
    Logic::Shutdown();
    TunnelLogicNeighbours::Install(nullptr);
    LevelObjectNeighbours::Install(nullptr);
    engine::World::Instance().DestroyImmediate(cameraObject.Get());
    render_test::ResetRendering();
    helixor_scenes::RenderHooks::Uninstall();
    TunnelNeighbours::Install(nullptr);
    engine::GraphicsDevice::Stop();
    engine::Time::UseManualClock(false);
    engine::Log::SetSink(previousSink);
}

BENCHMARK(BM_TunnelRender)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
