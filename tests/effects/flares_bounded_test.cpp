// Ten minutes of play at 1/60 s with bursts of effects: every 2 s, 20 "powerup" groups asked for 30
// frames and a near-clipped volume laser for 60. After the first burst's cycle the registries and pools
// keep their size, no frame allocates, and between bursts the flare power is 0 ("_HDR" 1).
#include <gtest/gtest.h>

#include <cstdint>

#include "effects/flares/flare_animation.h"
#include "effects/flares/flare_group.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/flares/flare_mesh.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "render/render_manager.h"
#include "tests/effects/flare_laser_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using Helixor::VolumeLaser;
using Helixor::Flares::FlareGroups;
using Helixor::Flares::FlareManager;
using Helixor::Flares::FlareUpdateSettings;

constexpr int kCycle = 120;
constexpr int kPowerUpFrames = 30;
constexpr int kLaserFrames = 60;
constexpr int kGroups = 20;

class FlaresBounded : public effects_test::FlareLaserTest {
protected:
    void SetUp() override {
        FlareLaserTest::SetUp();
        auto layer = engine::GameObject::Create("ScreenEffectLayer");
        layer->transform().SetParent(&cameraObject->transform(), false);
        auto flares = engine::GameObject::Create("Flares");
        flares->SetActive(false);
        flares->AddComponent<FlareManager>().rootRenderingActiveFlareGroups = &layer->transform();
        flares->SetActive(true);
        // As the start-up warms them; the manager warms its mesh objects when it starts.
        VolumeLaser::Warmup(50);
        Helixor::Flares::FlareAnimation::Warmup(50);
        engine::World::Instance().RunFrame(kTick);
        for (int i = 0; i < kGroups; ++i) {
            requests[i].groupTypeName = "powerup";
            requests[i].groupGlobalScale = 1.0f;
            requests[i].groupBrightness = 1.0f;
            requests[i].camDirectionDotForFading_ONE_No_Fading = 1.0f;
        }
    }
    // One frame of the game's order: requests, the lasers after all movement, both ticks, the materials;
    // then the engine's end of frame (it tidies the lists of enabled components).
    void Frame(int frame) {
        const int inCycle = frame % kCycle;
        if (inCycle < kPowerUpFrames) {
            for (int i = 0; i < kGroups; ++i) {
                const float a = 0.3f * static_cast<float>(i) + 0.01f * static_cast<float>(frame);
                requests[i].wpos =
                    engine::Vector3(4.0f * std::sin(a), 3.0f * std::cos(a), 8.0f + static_cast<float>(i));
                FlareGroups::GetIDOrUpdate(ids[i], requests[i]);
            }
        }
        if (inCycle == 0) laser = VolumeLaser::GetLaser(QORHelpers::ColorSet::Red);
        // A beam from behind the camera straight along its view: clipped, and its flare's bloom (an HDR
        // flare that shows only when the beam points along the view) raises the flare power.
        if (laser != nullptr) laser->SetNewCoords({0.001f, 0.0f, -2.0f}, {0.011f, 0.0f, 20.0f}, 1.0f, 1.0f);
        VolumeLaser::LateRecalculateAllBoneTransforms();
        if (inCycle == kLaserFrames - 1) {
            laser->Recycle();
            laser = nullptr;
        }
        FlareGroups::DoUpdateTickAllGroups(kTick, kTick);
        FlareManager::TickAllFlares(kTick, kTick);
        QORRendering::RenderManager::UpdateAllMaterials(kTick);
        engine::World::Instance().RunFrame(kTick);
    }
    struct Sizes {
        int flaresCapacity, groupsCapacity, liveSpare, meshSpare, meshesMade, groupSpare, elementSpare,
            laserSpare, lasersMade;
        bool operator==(const Sizes&) const = default;
    };
    static Sizes Now() {
        return {FlareManager::RegistryCapacityNow(),
                FlareGroups::RegistryCapacityNow(),
                FlareManager::PooledLiveCount(),
                Helixor::Flares::FlareMesh::PooledCount(),
                Helixor::Flares::FlareMesh::CreatedCount(),
                Helixor::Flares::FlareGroup::PooledCount(),
                Helixor::Flares::FlareAnimation::PooledCount(),
                VolumeLaser::PooledCount(),
                VolumeLaser::CreatedCount()};
    }

    FlareUpdateSettings requests[kGroups];
    int ids[kGroups] = {};
    VolumeLaser* laser = nullptr;
    helixor::testing::LogCapture quiet;
};

TEST_F(FlaresBounded, TenMinutesOfBurstsKeepTheFirstCyclesSizesAndAllocateNothing) {
    constexpr int kFrames = 10 * 60 * 60;
    for (int f = 0; f < kCycle; ++f) Frame(f);
    const Sizes first = Now();
    EXPECT_EQ(FlareManager::RegisteredCount(), 0);
    EXPECT_EQ(FlareGroups::RegisteredCount(), 0);
    std::uint64_t allocatingFrames = 0;
    int hdrFramesBetweenBursts = 0;
    for (int f = kCycle; f < kFrames; ++f) {
        helixor::testing::AllocationScope scope;
        Frame(f);
        if (scope.Count() != 0) ++allocatingFrames;
        const int inCycle = f % kCycle;
        if (inCycle >= kLaserFrames + 1 && FlareManager::BrightnessMultiplier() != 1.0f)
            ++hdrFramesBetweenBursts;
        if (inCycle == kCycle - 1) {
            ASSERT_TRUE(Now() == first) << "frame " << f;
            ASSERT_EQ(FlareManager::RegisteredCount(), 0) << f;
            ASSERT_EQ(FlareGroups::RegisteredCount(), 0) << f;
        }
        // While the laser is clipped its flare shines: the bursts did show.
        if (inCycle == 10) {
            ASSERT_GT(FlareManager::RegisteredCount(), kGroups * 3) << f;
            ASSERT_GT(FlareManager::BrightnessRaw(), 0.0f) << f;
        }
    }
    EXPECT_EQ(allocatingFrames, 0u);
    EXPECT_EQ(hdrFramesBetweenBursts, 0);
}

}  // namespace
