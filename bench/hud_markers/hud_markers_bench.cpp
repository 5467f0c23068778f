// The 3D marker HUD's frame: 40 level objects ask for their target marker while they move, and every 8th
// frame one of them hands over to another (its marker goes back to the pool and is taken again); the
// crosshair is placed; a beam of 14 dots is set and removed; then the marker update places, ages and
// recycles them. With the shipped marker shapes on the recording renderer (the HUD's own work, no GPU).
//
// After a warm-up it prints
//   hud_markers: update_ms_median=<float> allocs_per_frame=<float>
// update_ms: the requests, the crosshair, the beam and the marker update of one frame, in milliseconds of
// the main thread's CPU time (the median over the measured frames); allocs are operator new calls on the
// main thread over those frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "core/tick.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "gui/hud/hud_control_root.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_setups.h"
#include "objects/level_object.h"
#include "render/lumo_material_setups.h"
#include "scenes/render_hooks.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector3;
using Helixor::HUDController;

constexpr int kOwners = 40;
constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 1200;
constexpr float kTick = 1.0f / 60.0f;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void BM_HudMarkers(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    engine::World::Instance().Reset();
    engine::Time::Reset();
    QORCore::Tick::Reset();
    engine::Screen::SetSize(540, 960);
    engine::RecordingMeshBackend backend;
    engine::MeshBackend::SetCurrent(&backend);
    helixor_scenes::RenderHooks::Install();
    QORRendering::LumoMaterialSetups::Warmup();
    Helixor::HUDSetups::Warmup();
    auto cameraObject = engine::GameObject::Create("ViewCamera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 80.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 500.0f;
    auto root = engine::GameObject::Create("HUDControlRoot");
    root->transform().SetParent(&cameraObject->transform(), false);
    root->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    root->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    root->AddComponent<Helixor::HUDControlRoot>();

    // More objects than ask at once: a window of 40 slides round a ring of 60, one object in and one out
    // every 8th frame, so markers keep going back to the pool and being taken again.
    constexpr int kRing = kOwners + 20;
    std::vector<std::unique_ptr<Helixor::LevelObject>> owners;
    for (int i = 0; i < kRing; ++i) owners.push_back(std::make_unique<Helixor::LevelObject>());
    auto owner = [&](int first, int i) {
        return owners[static_cast<std::size_t>((first + i) % kRing)].get();
    };
    std::vector<double> ms;
    ms.reserve(kMeasuredFrames);
    std::uint64_t allocations = 0;
    helixor::testing::AllocationScope scope;
    int frameIndex = 0;
    auto frame = [&](bool measured) {
        ++frameIndex;
        QORCore::Tick::OnTimeUpdate();
        const float time = static_cast<float>(frameIndex) * kTick;
        const int first = (frameIndex / 8) % kRing;
        for (int i = 0; i < kOwners; ++i) {
            Helixor::LevelObject& o = *owner(first, i);
            Helixor::LevelObjectBase::PreviousFrameData at;
            at.frameNum = QORCore::Tick::FrameNumber();
            const float a = 0.4f * static_cast<float>(i) + time;
            at.lastEvaluatedWPos =
                Vector3(6.0f * std::sin(a), 8.0f * std::cos(0.7f * a), 20.0f + static_cast<float>(i));
            at.lastOrientation = engine::Quaternion::identity();
            o.previousLocations.Set(at);
        }
        scope.Reset();
        const double t0 = NowMs();
        for (int i = 0; i < kOwners; ++i) HUDController::IamTargetable(owner(first, i));
        HUDController::UpdateCrosshair({0.0f, -0.4f, 0.0f}, {0.0f, -0.4f, 0.0f});
        HUDController::SetParticleBeam(0, {-2.0f, -3.0f, 5.0f}, {4.0f, 3.0f, 60.0f});
        HUDController::UpdateAllHUDIcons(kTick, kTick);
        HUDController::RemoveParticleBeam();
        const double t1 = NowMs();
        if (measured) {
            allocations += scope.Count();
            ms.push_back(t1 - t0);
        }
    };
    for (auto _ : state) {
        for (int f = 0; f < kWarmupFrames; ++f) frame(false);
        for (int f = 0; f < kMeasuredFrames; ++f) frame(true);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0.0 : ms[ms.size() / 2];
    const double perFrame =
        ms.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(ms.size());
    state.counters["active"] = HUDController::ActiveCount(Helixor::HUDSetups::Name_LockableTarget);
    std::printf("hud_markers: update_ms_median=%.4f allocs_per_frame=%.2f\n", median, perFrame);

    owners.clear();
    engine::World::Instance().Reset();
    HUDController::ResetForTests();
    Helixor::HUDSetups::ResetStore();
    helixor_scenes::RenderHooks::Uninstall();
    QORRendering::LumoMaterialSetups::ResetForTests();
    engine::MeshBackend::SetCurrent(nullptr);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_HudMarkers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
