// The UI periphery's per-frame cost on the CPU (no GPU: meshes are written and batched, nothing is
// drawn), at 1280 x 720 and a fixed 1/60 s:
//   BM_PeripheryFrame     a whole engine frame of the periphery scene: 500 sprites of a
//                         DynamicPositions layer moved and rewritten, every small animation component
//                         running, and a rounded glow rebuilt by the canvas;
//   BM_SpriteLayerRewrite the scene's animation step (the sprites moved, the glow's rect resized) and
//                         the sprite updator's Last-phase step, no engine frame.
// Each counts operator new calls per iteration (allocs) on the main thread.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/uikit/periphery_scene.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animations/gyro_tilter.h"

namespace {

struct Bench {
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    uikit_test::PeripheryScene scene;
    engine::Log::Sink previousSink;

    Bench() {
        // The credits' labels have no font here and say so, 82 lines a scene.
        previousSink = engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        ResetLoop();
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 0.1;
        QORAnimation::GyroTilter::ResetForTests();
        Helixor::GUISetups::ResetStore();
        previous = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        engine::Screen::SetSize(1280, 720);
        {
            auto object = engine::GameObject::Create("GUISetups");
            auto& setups = object->AddComponent<Helixor::GUISetups>();
            // The fixture square, read here: the benchmarks link no test framework.
            auto data = QORMaths::QORShape::ShapeDataReader::Read(
                uikit_test::SquareShapeJson("Square", {"square"}), "Square");
            if (data)
                setups.allShapes.push_back(std::make_unique<Helixor::GUISetup_Generic>(std::move(data)));
            setups.initSingleton();
        }
        engine::Camera& camera = ui_test::MakeGuiCamera();
        engine::Canvas& canvas = ui_test::MakeCanvas(&camera);
        scene.Build(static_cast<engine::RectTransform&>(canvas.transform()));
        for (int i = 0; i < 120; ++i) Step();
    }
    ~Bench() {
        engine::World::Instance().Reset();
        QORAnimation::GyroTilter::ResetForTests();
        Helixor::GUISetups::ResetStore();
        ResetLoop();
        engine::MeshBackend::SetCurrent(previous);
        engine::Time::UseManualClock(false);
        engine::Log::SetSink(std::move(previousSink));
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
    }
    static void ResetLoop() {
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
    }
    void Step() {
        scene.Animate();
        engine::World::Instance().RunFrame(1.0 / 60.0);
    }
};

void Report(benchmark::State& state, const helixor::testing::AllocationScope& allocs, std::int64_t n) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs.Count()) / static_cast<double>(n > 0 ? n : 1));
}

void BM_PeripheryFrame(benchmark::State& state) {
    Bench bench;
    helixor::testing::AllocationScope allocs;
    std::int64_t frames = 0;
    for (auto _ : state) {
        bench.Step();
        ++frames;
    }
    Report(state, allocs, frames);
}
BENCHMARK(BM_PeripheryFrame)->Unit(benchmark::kMicrosecond);

void BM_SpriteLayerRewrite(benchmark::State& state) {
    Bench bench;
    if (bench.scene.layer == nullptr) {
        state.SkipWithError("no sprite updator");
        return;
    }
    helixor::testing::AllocationScope allocs;
    std::int64_t n = 0;
    for (auto _ : state) {
        bench.scene.Animate();
        bench.scene.updator->OnLastUpdate();
        ++n;
    }
    Report(state, allocs, n);
}
BENCHMARK(BM_SpriteLayerRewrite)->Unit(benchmark::kMicrosecond);

}  // namespace
