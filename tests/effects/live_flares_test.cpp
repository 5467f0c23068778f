// Live flares and the flare tick at 1/60 s: fading in and out by kill mode, the 1/255 threshold, the
// mesh object's placement in front of the near plane, the global flare power of the HDR flares and its
// "_HDR" in the same frame, and released flares leaving the registry for reuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/flares/flare_manager.h"
#include "effects/flares/flare_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/transform.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "tests/effects/flare_laser_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Helixor::Flares::BrightnessMode;
using Helixor::Flares::FlareLive;
using Helixor::Flares::FlareManager;
using Helixor::Flares::FlareMesh;
using Helixor::Flares::KillMode;
using LT = QORRendering::LightningCurveType;

// Each test drives flares the way a caller does: refresh, then tick. A flare that is not refreshed
// before a tick counts as gone for that tick and goes out by its kill mode.
class LiveFlares : public effects_test::FlareLaserTest {
protected:
    // One frame's refresh of a live flare (made when id is 0) at a point 10 m ahead.
    void Refresh(int& id, float brightness, KillMode kill = KillMode::KeepWorldPos,
                 BrightnessMode mode = BrightnessMode::EffectOnly, Vector3 at = {1.0f, 0.5f, 10.0f}) {
        // The id is passed by reference and filled in by the first call, so a test must keep the
        // same variable to refresh the same flare.
        FlareManager::setupUpdateHelper(id, "dot", QORHelpers::ColorSet::Aqua, LT::GlowWide, mode, kill, at,
                                        0.5f, 30.0f, brightness, Vector2(0.0f, 0.0f));
    }
    // Valid only while the flare is registered: Find returns null once a released flare has left,
    // and this dereferences it unchecked.
    static FlareLive& Live(int id) { return *FlareManager::Find(id); }
};

// A quarter of a second is 15 ticks at 1/60 s, so brightness rises by 1/15 a tick.
TEST_F(LiveFlares, ARefreshedFlareFadesInOverAQuarterSecondUnlessItIsImmediate) {
    int fading = 0;
    int immediate = 0;
    for (int tick = 1; tick <= 15; ++tick) {
        Refresh(fading, 1.0f, KillMode::KeepWorldPos);
        Refresh(immediate, 1.0f, KillMode::Immediate);
        Ticks();
        EXPECT_FLOAT_EQ(Live(immediate).curBrightness, 1.0f);
        // The 15th tick is left out because that is where the fade arrives at 1; one that arrived
        // any earlier fails here.
        if (tick < 15) {
            EXPECT_LT(Live(fading).curBrightness, 1.0f) << tick;
        }
    }
    EXPECT_FLOAT_EQ(Live(fading).curBrightness, 1.0f);
}

// All three are brought to full brightness first, so the ticks after the last refresh measure the
// fade out alone.
TEST_F(LiveFlares, AnUnrefreshedFlareVanishesOrFadesByItsKillMode) {
    int keepView = 0, keepWorld = 0, immediate = 0;
    for (int tick = 0; tick < 15; ++tick) {
        Refresh(keepView, 1.0f, KillMode::KeepViewPos);
        Refresh(keepWorld, 1.0f, KillMode::KeepWorldPos);
        Refresh(immediate, 1.0f, KillMode::Immediate);
        Ticks();
    }
    ASSERT_NE(Live(keepView).flareMesh, nullptr);
    const Vector3 keptAt = Live(keepView).flareMesh->myGO->transform().position();
    // Both positions are taken before the camera moves; the checks in the loop compare with these.
    const Vector3 worldAt = Live(keepWorld).flareMesh->myGO->transform().position();
    // The camera moves: a KeepWorldPos flare follows its last world point, a KeepViewPos one stays put.
    cameraObject->transform().SetPosition({0.0f, 0.0f, 1.0f});
    // Read before the first tick without a refresh, so the objects given back can be counted from
    // here.
    const int spare = FlareMesh::PooledCount();
    // Falling by 1/15 a tick, brightness is still 1/15 after 14 ticks, above the drawing
    // threshold, so both fading flares must keep their objects throughout the loop.
    for (int unrefreshed = 1; unrefreshed <= 14; ++unrefreshed) {
        Ticks();
        EXPECT_EQ(Live(immediate).flareMesh, nullptr);
        ASSERT_NE(Live(keepView).flareMesh, nullptr) << unrefreshed;
        EXPECT_TRUE(Live(keepView).flareMesh->myGO->transform().position() == keptAt);
        EXPECT_FALSE(Live(keepWorld).flareMesh->myGO->transform().position() == worldAt);
    }
    EXPECT_EQ(FlareMesh::PooledCount(), spare + 1);  // the immediate one's object went back at once
    EXPECT_NEAR(Live(keepView).curBrightness, 1.0f / 15.0f, 1e-5f);
    Ticks();  // the 15th tick after the last refresh
    EXPECT_EQ(Live(keepView).flareMesh, nullptr);
    EXPECT_EQ(Live(keepWorld).flareMesh, nullptr);
    // The two faded flares have given back their objects as well: one for the immediate flare plus
    // two makes three.
    EXPECT_EQ(FlareMesh::PooledCount(), spare + 3);
}

// Six ticks bring the fading flare to about 0.4. A step of zero seconds moves a fade by nothing
// even with a target of 0, while Immediate takes its target without looking at the time step.
TEST_F(LiveFlares, WhilePausedFadingFlaresKeepTheirBrightnessButImmediateOnesJump) {
    int fading = 0, immediate = 0;
    for (int tick = 0; tick < 6; ++tick) {
        Refresh(fading, 1.0f);
        Refresh(immediate, 1.0f, KillMode::Immediate);
        Ticks();
    }
    const float kept = Live(fading).curBrightness;
    Refresh(fading, 0.0f);
    Refresh(immediate, 0.0f, KillMode::Immediate);
    Ticks(0.0f);
    EXPECT_EQ(Live(fading).curBrightness, kept);
    EXPECT_EQ(Live(immediate).curBrightness, 0.0f);
}

// Going from 1.5 to a target of 1.2, a single tick lands on exactly 1.0 and not on a value between
// the two. That is under the target, so the next refresh fades in again.
TEST_F(LiveFlares, AFadeNeverEndsAboveOneAndARefreshFadesBackIn) {
    int id = 0;
    for (int tick = 0; tick < 30; ++tick) {
        Refresh(id, 1.5f);
        Ticks();
    }
    ASSERT_FLOAT_EQ(Live(id).curBrightness, 1.5f);
    Refresh(id, 1.2f);
    Ticks();
    EXPECT_FLOAT_EQ(Live(id).curBrightness, 1.0f);  // below its target: the fade out stops at 1
    Refresh(id, 1.2f);
    Ticks();
    EXPECT_GT(Live(id).curBrightness, 1.0f);
}

// The limit itself counts as dark. The flare stays registered without a mesh object, which is why
// Live still works for it; Immediate brings both to their target in one tick.
TEST_F(LiveFlares, ABrightnessOfOne255thIsNotDrawn) {
    int dim = 0, lit = 0;
    Refresh(dim, 1.0f / 255.0f, KillMode::Immediate);
    Refresh(lit, 1.01f / 255.0f, KillMode::Immediate);
    Ticks();
    EXPECT_EQ(Live(dim).flareMesh, nullptr);
    EXPECT_NE(Live(lit).flareMesh, nullptr);
}

// The object is not placed at the light but on the line of sight to it, close to the camera, so
// what matters is that the viewport x and y are the same.
TEST_F(LiveFlares, TheMeshObjectSitsJustBeyondTheNearPlaneAtTheLightsScreenPointTurnedAndScaled) {
    int id = 0;
    const Vector3 light(3.0f, -2.0f, 25.0f);
    Refresh(id, 0.7f, KillMode::Immediate, BrightnessMode::EffectOnly, light);
    Ticks();
    FlareMesh* mesh = Live(id).flareMesh;
    ASSERT_NE(mesh, nullptr);
    const Vector3 v = camera().WorldToViewportPoint(light);
    // The light's own depth of 25 is replaced by 0.26. The camera sits at the origin looking along
    // +z, so that depth is also the expected world z.
    const Vector3 expected = camera().ViewportToWorldPoint({v.x, v.y, 0.2f + 0.06f});
    const Vector3 at = mesh->myGO->transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-5f);
    EXPECT_NEAR(at.y, expected.y, 1e-5f);
    EXPECT_NEAR(at.z, 0.26f, 1e-5f);
    // The 30 degrees and the scale of 0.5 are the fixed values that Refresh passes.
    EXPECT_NEAR(mesh->myGO->transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_TRUE(mesh->myGO->transform().localScale() == Vector3(0.5f, 0.5f, 0.5f));
    // Its clones take the brightness and the vignette; the lookup texture of (Aqua, GlowWide).
    const auto& clones = mesh->umesh->mesh().ClonedMaterials();
    // The clones belong to this one object, so its brightness can be set without changing other
    // flares of the same material.
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_FLOAT_EQ(clones[0]->GetFloat(QORRendering::LumoMaterial::Property_LightingScale), 0.7f);
    EXPECT_TRUE(clones[0]->GetVector(QORRendering::LumoMaterial::Property_FlareVignet) ==
                engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh->umesh->mesh().renderer()->enabled(), true);
}

// Only SuperBright selects the other material. HDRFlare draws like EffectOnly and differs in its
// effect on the global power.
TEST_F(LiveFlares, TheBrightKindDrawsWithTheBrightMaterialAndTheOthersWithTheSimpleOne) {
    int bright = 0, simple = 0, hdr = 0;
    Refresh(bright, 1.0f, KillMode::Immediate, BrightnessMode::SuperBright);
    Refresh(simple, 1.0f, KillMode::Immediate, BrightnessMode::EffectOnly);
    Refresh(hdr, 1.0f, KillMode::Immediate, BrightnessMode::HDRFlare);
    Ticks();
    auto* brightStore =
        QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::ScreenFlareBright);
    auto* simpleStore =
        QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::ScreenFlareSimple);
    ASSERT_NE(brightStore, nullptr);
    EXPECT_FALSE(Live(bright).flareMesh->umesh->mesh().IsMaterialDif(brightStore));
    EXPECT_FALSE(Live(simple).flareMesh->umesh->mesh().IsMaterialDif(simpleStore));
    EXPECT_FALSE(Live(hdr).flareMesh->umesh->mesh().IsMaterialDif(simpleStore));
}

TEST_F(LiveFlares, TheLastVisibleHDRFlareInIdOrderSetsThePowerAndTheSameFramesHDR) {
    int low = 0, high = 0;
    Refresh(low, 0.9f, KillMode::Immediate, BrightnessMode::HDRFlare);
    Refresh(high, 0.5f, KillMode::Immediate, BrightnessMode::HDRFlare);
    // These clones belong to no flare. They show that the new value reaches other registered
    // materials too, and being made by hand they are freed at the end of the test.
    std::vector<engine::Material*> rim;
    QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::RimAdd)
        ->CreateCloneMaterials(rim);
    Ticks();
    EXPECT_FLOAT_EQ(FlareManager::BrightnessRaw(), 0.5f);  // the higher id, not the sum nor the brighter
    // A raw power of 0.5 gives a multiplier of 0.75, and a power of 0 gives 1.
    EXPECT_FLOAT_EQ(FlareManager::BrightnessMultiplier(), 0.75f);
    std::vector<engine::Material*> clones = rim;
    // Collected while both flares are lit; after the next tick without a refresh they have no mesh
    // object to ask.
    for (int id : {low, high})
        for (engine::Material* m : Live(id).flareMesh->umesh->mesh().ClonedMaterials()) clones.push_back(m);
    for (engine::Material* m : clones) {
        ASSERT_TRUE(QORRendering::RenderManager::IsRegistered(m));
        EXPECT_FLOAT_EQ(m->GetFloat(QORRendering::LumoMaterial::Property_HDR), 0.75f);
    }
    // Without a visible HDR flare the power is 0 again and every clone takes 1.
    Ticks();
    // Only the rim clones are checked now, since the flares' own objects went back with this tick.
    EXPECT_EQ(FlareManager::BrightnessRaw(), 0.0f);
    for (engine::Material* m : rim)
        EXPECT_FLOAT_EQ(m->GetFloat(QORRendering::LumoMaterial::Property_HDR), 1.0f);
    QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::RimAdd)
        ->FreeClonedMaterials(rim);
}

TEST_F(LiveFlares, AReleasedFlareLeavesTheRegistryOnceFadedAndItsRecordIsReused) {
    // Records of earlier tests may wait in the pool already.
    const int spareAtStart = FlareManager::PooledLiveCount();
    int killed = 0, fading = 0;
    for (int tick = 0; tick < 15; ++tick) {
        Refresh(killed, 1.0f);
        Refresh(fading, 1.0f);
        Ticks();
    }
    EXPECT_EQ(FlareManager::RegisteredCount(), 2);
    // ReleaseID sets the caller's variable to 0, so the number is saved first to look the flare up
    // afterwards.
    const int killedId = killed;
    FlareManager::ReleaseID(killed, true);
    FlareManager::ReleaseID(fading, false);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(fading, 0);
    Ticks();
    // The killed one jumped to 0 and left; the other fades by its own mode.
    EXPECT_EQ(FlareManager::Find(killedId), nullptr);
    EXPECT_EQ(FlareManager::RegisteredCount(), 1);
    // With the tick above this makes 16 since the release, enough for the 15-tick fade to end and
    // the record to leave.
    for (int tick = 0; tick < 15; ++tick) Ticks();
    EXPECT_EQ(FlareManager::RegisteredCount(), 0);
    const int spare = FlareManager::PooledLiveCount();
    // Two records were in use at once. A pool that began with 5 lent two and has 5 again; an empty
    // one had to make two and now has 2.
    EXPECT_EQ(spare, std::max(spareAtStart, 2));
    // Many short-lived flares later the registry and the pool keep their size.
    for (int cycle = 0; cycle < 50; ++cycle) {
        // Fresh ids in each cycle make new flares, but never more than two at a time, so the
        // records already pooled are enough.
        int a = 0, b = 0;
        Refresh(a, 1.0f, KillMode::Immediate);
        Refresh(b, 1.0f, KillMode::Immediate);
        Ticks();
        FlareManager::ReleaseID(a, true);
        FlareManager::ReleaseID(b, false);
        // One tick is enough for both, because an Immediate flare goes dark at once even when
        // released without the kill flag.
        Ticks();
    }
    EXPECT_EQ(FlareManager::RegisteredCount(), 0);
    EXPECT_EQ(FlareManager::PooledLiveCount(), spare);
}

// The two releases use different unknown ids and still add one line together, so the warning is
// limited as a whole and not per id. The caller's variable is set to 0 even when nothing was
// found.
TEST_F(LiveFlares, AnUnknownIdIsIgnoredByTheUpdateAndLoggedOnceByTheRelease) {
    FlareManager::updateThisFrameClipPoint(99, Vector3::zero(), 1.0f, 0.0f, 1.0f, Vector2());
    EXPECT_EQ(FlareManager::RegisteredCount(), 0);
    const std::size_t before = logs.Lines().size();
    int id = 99;
    FlareManager::ReleaseID(id, true);
    EXPECT_EQ(id, 0);
    id = 98;
    FlareManager::ReleaseID(id, true);
    EXPECT_EQ(logs.Lines().size(), before + 1);
}

// The object stays inactive while the component is added, so the root is already set when the
// manager is activated and later starts.
TEST_F(LiveFlares, TheManagersStartWarmsOneMeshObjectPerFlareName) {
    auto object = engine::GameObject::Create("Flares");
    auto root = engine::GameObject::Create("ScreenEffects");
    root->transform().SetParent(&cameraObject->transform(), false);
    object->SetActive(false);
    object->AddComponent<FlareManager>().rootRenderingActiveFlareGroups = &root->transform();
    object->SetActive(true);
    // Read after activation and just before the frame, so the difference covers what that frame
    // makes. The pool may hold objects of earlier tests, hence the check for at least 18 there.
    const int made = FlareMesh::CreatedCount();
    engine::World::Instance().RunFrame(0.0);  // Start runs
    EXPECT_EQ(FlareMesh::CreatedCount() - made, 18);
    EXPECT_GE(FlareMesh::PooledCount(), 18);
    EXPECT_EQ(FlareManager::rootScreenEffectLayer(), &root->transform());
    EXPECT_GE(root->transform().hierarchyCapacity(), 270);
    // The warmed objects wait as children of the effect root, which is new in this test and so has
    // exactly these 18.
    EXPECT_EQ(root->transform().childCount(), 18);
}

}  // namespace
