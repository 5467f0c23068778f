// Flare groups: the request protocol and its ids, the group tick's recycling of unrefreshed groups, the
// fog and direction fades, the elements' placements on the line through the screen centre, the shipped
// catalogue, the full-screen burn, and a request that can make nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/flares/flare_animation.h"
#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "maths/geometry/view_services.h"
#include "tests/effects/flare_laser_fixture.h"

namespace {

using engine::Vector3;
using Helixor::Flares::FlareAnimation;
using Helixor::Flares::FlareGroup;
using Helixor::Flares::FlareGroups;
using Helixor::Flares::FlareManager;
using Helixor::Flares::FlareUpdateSettings;

class FlareGroupsTest : public effects_test::FlareLaserTest {
protected:
    FlareUpdateSettings Request(std::string_view name, Vector3 at, float brightness = 1.0f,
                                float dot = 1.0f) {
        FlareUpdateSettings s;
        s.groupTypeName = std::string(name);
        s.wpos = at;
        s.groupGlobalScale = 1.0f;
        s.groupBrightness = brightness;
        s.camDirectionDotForFading_ONE_No_Fading = dot;
        return s;
    }
    // The screen point of an element's live flare this frame.
    Vector3 ScreenPointOf(const FlareAnimation& element) {
        return camera().WorldToViewportPoint(FlareManager::Find(element.flareID)->lastKnownWPos);
    }
    // A light at viewport (x, y), 20 m ahead.
    Vector3 LightAt(float x, float y) { return camera().ViewportToWorldPoint({x, y, 20.0f}); }
};

TEST_F(FlareGroupsTest, TheFirstRequestMakesTheGroupAndASkippedFrameEndsIt) {
    int id = 0;
    const FlareUpdateSettings s = Request("powerup", LightAt(0.5f, 0.5f));
    EXPECT_TRUE(FlareGroups::GetIDOrUpdate(id, s));
    const int first = id;
    EXPECT_NE(first, 0);
    Ticks();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(FlareGroups::GetIDOrUpdate(id, s));
        EXPECT_EQ(id, first);
        Ticks();
    }
    // A frame without a request: that frame's group tick recycles the group.
    Ticks();
    EXPECT_EQ(FlareGroups::AliveGroup(first), nullptr);
    EXPECT_TRUE(FlareGroups::GetIDOrUpdate(id, s));
    EXPECT_NE(id, first);
    EXPECT_NE(id, 0);
}

TEST_F(FlareGroupsTest, AGroupRefreshedInAFrameSurvivesThatFramesTickAndGoesAtTheNext) {
    int id = 0;
    FlareGroups::GetIDOrUpdate(id, Request("powerup", LightAt(0.5f, 0.5f)));
    FlareGroups::DoUpdateTickAllGroups(kTick, kTick);
    EXPECT_NE(FlareGroups::AliveGroup(id), nullptr);
    FlareManager::TickAllFlares(kTick, kTick);
    FlareGroups::DoUpdateTickAllGroups(kTick, kTick);
    EXPECT_EQ(FlareGroups::AliveGroup(id), nullptr);
}

TEST_F(FlareGroupsTest, ReleasingEndsTheLookAndAlwaysClearsTheCallersId) {
    int zero = 0;
    FlareGroups::ReleaseID(zero, true);
    EXPECT_EQ(zero, 0);
    int kept = 0, killed = 0;
    const FlareUpdateSettings s = Request("powerup", LightAt(0.4f, 0.6f));
    FlareGroups::GetIDOrUpdate(kept, s);
    FlareGroups::GetIDOrUpdate(killed, s);
    const int keptId = kept, killedId = killed;
    FlareGroups::ReleaseID(kept, false);
    FlareGroups::ReleaseID(killed, true);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(killed, 0);
    // Without the kill the group lives until the tick finds it stale; with it, it goes now.
    EXPECT_NE(FlareGroups::AliveGroup(keptId), nullptr);
    EXPECT_EQ(FlareGroups::AliveGroup(killedId), nullptr);
    // Releasing an id whose group is gone only resets it; an id never handed out is logged.
    int stale = killedId;
    const int pooled = FlareGroup::PooledCount();
    FlareGroups::ReleaseID(stale, true);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(FlareGroup::PooledCount(), pooled);
    const std::size_t before = logs.Lines().size();
    int never = 1000;
    FlareGroups::ReleaseID(never, true);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(logs.Lines().size(), before + 1);
}

TEST_F(FlareGroupsTest, DeadGroupsLeaveTheRegistryAndTheirIdsStillReadDead) {
    int id = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        int made = 0;
        FlareGroups::GetIDOrUpdate(made, Request("powerup", LightAt(0.5f, 0.5f)));
        if (cycle == 0) id = made;
        Ticks();
        Ticks();
    }
    EXPECT_EQ(FlareGroups::RegisteredCount(), 0);
    EXPECT_LE(FlareGroups::RegistryCapacityNow(), FlareGroups::RegistryCapacity);
    // The first id's entry is long gone: a request with it starts a new group.
    EXPECT_TRUE(FlareGroups::GetIDOrUpdate(id, Request("powerup", LightAt(0.5f, 0.5f))));
    EXPECT_GT(id, 200);
}

TEST_F(FlareGroupsTest, TheBurnSitsAtTheScreenCentreWhateverThePoint) {
    int id = 0;
    FlareGroups::GetIDOrUpdate(id, Request("fullscreenburn", LightAt(0.9f, 0.1f)));
    const FlareAnimation& ring = *FlareGroups::AliveGroup(id)->usedFlareAnimations[0];
    const Vector3 v = ScreenPointOf(ring);
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
}

TEST_F(FlareGroupsTest, ElementsLieOnTheLineThroughTheCentreByTheirMultipliers) {
    int id = 0;
    FlareGroups::GetIDOrUpdate(id, Request("nearcliplaser", LightAt(0.7f, 0.6f)));
    const FlareGroup& group = *FlareGroups::AliveGroup(id);
    ASSERT_EQ(group.usedFlareAnimations.size(), 13u);
    // Offsets from the centre, in units of half the screen: the light is at (0.4, 0.2).
    struct Case {
        int element;
        float multiplier;
    };
    for (const Case& c : {Case{3, 0.1f}, Case{5, -0.4f}, Case{7, -1.4f}, Case{8, -1.9f}, Case{9, 1.48f}}) {
        const Vector3 v = ScreenPointOf(*group.usedFlareAnimations[static_cast<std::size_t>(c.element)]);
        EXPECT_NEAR(v.x, 0.4f * c.multiplier + 0.5f, 1e-4f) << c.element;
        EXPECT_NEAR(v.y, 0.2f * c.multiplier + 0.5f, 1e-4f) << c.element;
    }
    // The streaks sit on the light itself.
    const Vector3 light = ScreenPointOf(*group.usedFlareAnimations[0]);
    EXPECT_NEAR(light.x, 0.7f, 1e-4f);
    EXPECT_NEAR(light.y, 0.6f, 1e-4f);
}

TEST_F(FlareGroupsTest, AtDepth90OrMoreEveryElementIsDarkAndBehindTheNearPlaneNothingFades) {
    int far = 0, near = 0, half = 0;
    FlareGroups::GetIDOrUpdate(far, Request("fullscreenburn", {0.0f, 0.0f, 90.0f}));
    FlareGroups::GetIDOrUpdate(near, Request("fullscreenburn", {0.0f, 0.0f, -3.0f}));
    FlareGroups::GetIDOrUpdate(half, Request("fullscreenburn", {0.0f, 0.0f, 45.1f}));
    auto brightness = [](int id) {
        return FlareGroups::AliveGroup(id)->usedFlareAnimations[0]->lastBrightness;
    };
    EXPECT_EQ(brightness(far), 0.0f);
    EXPECT_FLOAT_EQ(brightness(near), 0.11f);
    EXPECT_NEAR(brightness(half), 0.055f, 1e-5f);
}

TEST_F(FlareGroupsTest, FadeByDirectionTakesThePartOfTheCameraFactorAboveItsThreshold) {
    int id = 0;
    // At the centre, where the distance curves read their first keys.
    FlareGroups::GetIDOrUpdate(id, Request("nearcliplaser", LightAt(0.5f, 0.5f), 1.0f, 0.99995f));
    const FlareGroup& group = *FlareGroups::AliveGroup(id);
    const FlareAnimation& dot = *group.usedFlareAnimations[3];     // 0.51, no direction fade
    const FlareAnimation& bloom = *group.usedFlareAnimations[10];  // 0.7, threshold 0.9999
    const FlareAnimation& ana = *group.usedFlareAnimations[11];    // threshold 0.99995
    ASSERT_GT(dot.lastBrightness, 0.0f);
    EXPECT_NEAR(bloom.lastBrightness / dot.lastBrightness, 0.7f * 0.5f / 0.51f, 2e-3f);
    EXPECT_EQ(ana.lastBrightness, 0.0f);
}

TEST_F(FlareGroupsTest, TheGroupsNoiseStaysWithinTwelvePercent) {
    int id = 0;
    float lowest = 10.0f, highest = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        FlareGroups::GetIDOrUpdate(id, Request("powerup", LightAt(0.5f, 0.5f), 1.0f));
        // Element 3 has no by-distance curve: its brightness is the group's.
        const float b = FlareGroups::AliveGroup(id)->usedFlareAnimations[2]->lastBrightness;
        lowest = std::min(lowest, b);
        highest = std::max(highest, b);
        Ticks();
    }
    const float fog = 1.0f - (20.0f - 0.2f) / (90.0f - 0.2f);
    EXPECT_GE(lowest, 0.88f * fog - 1e-5f);
    EXPECT_LE(highest, 1.12f * fog + 1e-5f);
    EXPECT_GT(highest - lowest, 0.1f * fog);
}

TEST_F(FlareGroupsTest, TheCatalogueTurnsItsSpinningElementsByFortyHalfAnglesAFrame) {
    const float s = Helixor::Flares::FlareGenerator::GetHalfAngleStepBetweenStreaks("star");
    const float f = Helixor::Flares::FlareGenerator::GetHalfAngleStepBetweenStreaks("fogstar");
    int clip = 0, power = 0;
    FlareGroups::GetIDOrUpdate(clip, Request("nearcliplaser", LightAt(0.5f, 0.5f)));
    FlareGroups::GetIDOrUpdate(power, Request("powerup", LightAt(0.5f, 0.5f)));
    FlareAnimation& clipStar = *FlareGroups::AliveGroup(clip)->usedFlareAnimations[2];
    FlareAnimation& powerStar = *FlareGroups::AliveGroup(power)->usedFlareAnimations[2];
    const float clipBefore = clipStar.baseAngle, powerBefore = powerStar.baseAngle;
    Ticks();
    FlareGroups::GetIDOrUpdate(clip, Request("nearcliplaser", LightAt(0.5f, 0.5f)));
    FlareGroups::GetIDOrUpdate(power, Request("powerup", LightAt(0.5f, 0.5f)));
    EXPECT_FLOAT_EQ(clipStar.baseAngle - clipBefore, 40.0f * s);
    EXPECT_FLOAT_EQ(powerStar.baseAngle - powerBefore, 40.0f * f);
    EXPECT_EQ(FlareGroups::Template("powerup")->usedFlareAnimations.size(), 3u);
    EXPECT_EQ(FlareGroups::Template("fullscreenburn")->usedFlareAnimations.size(), 1u);
    // Every template element ends at once.
    for (const char* name : {"nearcliplaser", "powerup", "fullscreenburn"})
        for (const FlareAnimation* e : FlareGroups::Template(name)->usedFlareAnimations)
            EXPECT_EQ(e->killMode, Helixor::Flares::KillMode::Immediate) << name;
}

TEST_F(FlareGroupsTest, HDRFlaresRaiseTheBurnAndItEndsTheTickThePowerIsGone) {
    int id = 0;
    // The near-clip look's bloom is the HDR flare.
    FlareGroups::GetIDOrUpdate(id, Request("nearcliplaser", LightAt(0.5f, 0.5f), 1.0f, 1.0f));
    Ticks();
    EXPECT_GT(FlareManager::BrightnessRaw(), 0.0f);
    EXPECT_EQ(FlareGroups::FullScreenBurnID(), 0);
    FlareGroups::GetIDOrUpdate(id, Request("nearcliplaser", LightAt(0.5f, 0.5f), 1.0f, 1.0f));
    Ticks();
    const int burn = FlareGroups::FullScreenBurnID();
    ASSERT_NE(burn, 0);
    EXPECT_NE(FlareGroups::AliveGroup(burn), nullptr);
    // The look stops: its flares vanish at this tick, the power is 0 after it, and the next tick ends the
    // burn.
    Ticks();
    EXPECT_EQ(FlareManager::BrightnessRaw(), 0.0f);
    Ticks();
    EXPECT_EQ(FlareGroups::AliveGroup(burn), nullptr);
}

TEST_F(FlareGroupsTest, TheShippedCurvesAreCompleteAndSpanTheScreensDistances) {
    ASSERT_NE(FlareGroups::Template("powerup"), nullptr);
    for (int f = 0; f < FlareGroups::CurveFieldCount; ++f) {
        const engine::AnimationCurve* curve =
            FlareGroups::SharedCurve(static_cast<FlareGroups::CurveField>(f));
        ASSERT_NE(curve, nullptr);
        ASSERT_GE(curve->length(), 2) << FlareGroups::CurveFieldNames()[static_cast<std::size_t>(f)];
        // From the centre (or no brightness) to a corner (or full brightness and beyond).
        EXPECT_EQ((*curve)[0].time, 0.0f) << FlareGroups::CurveFieldNames()[static_cast<std::size_t>(f)];
        EXPECT_GE((*curve)[curve->length() - 1].time, 1.2f)
            << FlareGroups::CurveFieldNames()[static_cast<std::size_t>(f)];
    }
    for (const std::string& line : logs.Lines())
        EXPECT_EQ(line.find("flare curves"), std::string::npos) << line;
}

TEST_F(FlareGroupsTest, ARequestThatCanMakeNothingLeavesTheIdAtZeroAndLogsOnce) {
    int id = 0;
    const std::size_t before = logs.Lines().size();
    EXPECT_FALSE(FlareGroups::GetIDOrUpdate(id, Request("nosuchlook", LightAt(0.5f, 0.5f))));
    EXPECT_FALSE(FlareGroups::GetIDOrUpdate(id, Request("nosuchlook", LightAt(0.5f, 0.5f))));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(logs.Lines().size(), before + 1);
    QORMaths::ViewServices::SetGameCamera(nullptr);
    EXPECT_FALSE(FlareGroups::GetIDOrUpdate(id, Request("powerup", {0.0f, 0.0f, 10.0f})));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(FlareGroups::RegisteredCount(), 0);
    EXPECT_EQ(logs.Lines().size(), before + 2);
}

}  // namespace
