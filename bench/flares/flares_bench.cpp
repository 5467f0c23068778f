// The effects' share of a frame: 50 "powerup" flare groups asked for every frame at moving lights, and 50
// volume lasers across the view given new end points every frame, on the software GPU at 540 x 960 with
// the shipped flare records, curves and shaders. Every frame runs in the game's order (the groups'
// requests, the laser projection after all movement, the group tick, the flare tick, the material
// update) and is drawn; the three parts are timed on the main thread.
//
// After a warm-up it prints
//   flares: group_tick_us=<float> flare_tick_us=<float> laser_projection_us=<float> allocs_per_frame=<float>
// group_tick_us: the 50 requests and the group tick; flare_tick_us: the live-flare tick; laser_projection_us:
// the projection of every active laser. Medians over the measured frames, in microseconds of the main
// thread's CPU time (what the parts cost whatever else the machine runs); allocations are operator new
// calls on the main thread over the whole frames, drawing included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "effects/flares/flare_animation.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "maths/geometry/view_services.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector3;
using Helixor::VolumeLaser;
using Helixor::Flares::FlareGroups;
using Helixor::Flares::FlareManager;
using Helixor::Flares::FlareUpdateSettings;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kGroups = 50;
constexpr int kLasers = 50;
constexpr int kWarmupFrames = 60;
constexpr int kMeasuredFrames = 300;
constexpr float kTick = 1.0f / 60.0f;

// The calling thread's CPU time in microseconds.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_Flares(benchmark::State& state) {
    engine::World::Instance().Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    engine::Random::InitState(9);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::GraphicsSettings settings = engine::GraphicsSettings::FromEnvironment();
    settings.width = kWidth;
    settings.height = kHeight;
    if (!engine::GraphicsDevice::Start(settings)) {
        state.SkipWithError("no graphics device");
        return;
    }
    helixor_scenes::RenderHooks::Install();
    QORRendering::LumoMaterialSetups::Warmup();
    auto cameraObject = engine::GameObject::Create("ViewCamera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 80.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 500.0f;
    QORMaths::ViewServices::SetGameCamera(&camera);
    Helixor::VolumeLaserManager::SetProjectionCamera(&camera);
    auto layer = engine::GameObject::Create("ScreenEffectLayer");
    layer->transform().SetParent(&cameraObject->transform(), false);
    auto flares = engine::GameObject::Create("Flares");
    flares->SetActive(false);
    flares->AddComponent<FlareManager>().rootRenderingActiveFlareGroups = &layer->transform();
    flares->SetActive(true);
    // The start-up's warm-up; the manager warms its mesh objects when it starts (the first frame).
    VolumeLaser::Warmup(50);
    Helixor::Flares::FlareAnimation::Warmup(50);

    std::vector<FlareUpdateSettings> requests(kGroups);
    std::vector<int> ids(kGroups, 0);
    for (FlareUpdateSettings& r : requests) {
        r.groupTypeName = "powerup";
        r.groupGlobalScale = 1.0f;
        r.groupBrightness = 1.0f;
        r.camDirectionDotForFading_ONE_No_Fading = 1.0f;
    }
    std::vector<VolumeLaser*> lasers;
    for (int i = 0; i < kLasers; ++i)
        lasers.push_back(VolumeLaser::GetLaser(static_cast<QORHelpers::ColorSet>(i % 12)));

    std::vector<double> groupUs, flareUs, laserUs;
    groupUs.reserve(kMeasuredFrames + kWarmupFrames);
    flareUs.reserve(kMeasuredFrames + kWarmupFrames);
    laserUs.reserve(kMeasuredFrames + kWarmupFrames);
    float time = 0.0f;
    auto frame = [&](bool measured) {
        time += kTick;
        for (int i = 0; i < kLasers; ++i) {
            const float y = -6.0f + 0.25f * static_cast<float>(i);
            const float z = 12.0f + 0.4f * static_cast<float>(i);
            const float swing = 3.0f * std::sin(time + 0.1f * static_cast<float>(i));
            lasers[static_cast<std::size_t>(i)]->SetNewCoords({-4.0f + swing, y, z},
                                                              {4.0f + swing, y + 0.5f, z + 6.0f}, 1.0f, 1.0f);
        }
        const double t0 = Now();
        for (int i = 0; i < kGroups; ++i) {
            const float a = 0.3f * static_cast<float>(i) + time;
            requests[static_cast<std::size_t>(i)].wpos =
                Vector3(4.0f * std::sin(a), 6.0f * std::cos(a * 0.7f), 10.0f + 0.5f * static_cast<float>(i));
            FlareGroups::GetIDOrUpdate(ids[static_cast<std::size_t>(i)],
                                       requests[static_cast<std::size_t>(i)]);
        }
        const double t1 = Now();
        VolumeLaser::LateRecalculateAllBoneTransforms();
        const double t2 = Now();
        FlareGroups::DoUpdateTickAllGroups(kTick, kTick);
        const double t3 = Now();
        FlareManager::TickAllFlares(kTick, kTick);
        const double t4 = Now();
        QORRendering::RenderManager::UpdateAllMaterials(kTick);
        engine::World::Instance().RunFrame(kTick);
        engine::GraphicsDevice::WaitForGpu();
        if (measured) {
            groupUs.push_back((t1 - t0) + (t3 - t2));
            laserUs.push_back(t2 - t1);
            flareUs.push_back(t4 - t3);
        }
    };

    for (int i = 0; i < kWarmupFrames; ++i) frame(false);
    helixor::testing::AllocationScope allocations;
    int frames = 0;
    for (auto _ : state) {
        frame(true);
        ++frames;
    }
    const double allocsPerFrame = static_cast<double>(allocations.Count()) / frames;
    state.counters["group_tick_us"] = Median(groupUs);
    state.counters["flare_tick_us"] = Median(flareUs);
    state.counters["laser_projection_us"] = Median(laserUs);
    state.counters["allocs_per_frame"] = allocsPerFrame;
    std::printf(
        "flares: group_tick_us=%.1f flare_tick_us=%.1f laser_projection_us=%.1f allocs_per_frame=%.2f\n",
        Median(groupUs), Median(flareUs), Median(laserUs), allocsPerFrame);
    std::fflush(stdout);

    for (VolumeLaser* laser : lasers) laser->Recycle();
    Helixor::Flares::FlareGroups::ResetForTests();
    Helixor::Flares::FlareManager::ResetForTests();
    engine::World::Instance().Reset();
    helixor_scenes::RenderHooks::Uninstall();
    engine::GraphicsDevice::Stop();
}
BENCHMARK(BM_Flares)->Iterations(kMeasuredFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
