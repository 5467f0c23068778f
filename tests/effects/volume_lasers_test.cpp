// Volume lasers: the shared two-bone mesh, the renderer's bones, the projection (hidden behind the camera,
// the near end clipped onto the safe plane with its flare group, the ends swapped, the far end pulled to
// the near depth, the stretched ends), the floating origin, recycling, and the id table the level objects
// hold their beams by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/flares/flare_groups.h"
#include "effects/volume_lasers/bone_laser_helper.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_ids.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material.h"
#include "tests/effects/flare_laser_fixture.h"

namespace {

using engine::Vector3;
using Helixor::BoneLaserHelper;
using Helixor::BoneLaserRenderer;
using Helixor::VolumeLaser;
using Helixor::VolumeLaserIDs;
using Helixor::VolumeLaserManager;
using Helixor::Flares::FlareGroups;
using Clip = VolumeLaser::ClippingMode;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class VolumeLasers : public effects_test::FlareLaserTest {
protected:
    VolumeLaser* Beam(Vector3 a, Vector3 b, Clip mode = Clip::ClipAll) {
        VolumeLaser* laser = VolumeLaser::GetLaser(QORHelpers::ColorSet::Blue);
        laser->clipMode = mode;
        laser->SetNewCoords(a, b, 1.0f, 1.0f);
        VolumeLaser::LateRecalculateAllBoneTransforms();
        return laser;
    }
    float DepthOf(const engine::Transform& t) { return camera().WorldToViewportPoint(t.position()).z; }
};

TEST_F(VolumeLasers, TheSharedMeshIsTwoHalfDiscsOnTwoIdentityBones) {
    const QORMesh::MeshData& data = BoneLaserHelper::LaserData();
    ASSERT_EQ(data.VertexCount(), 20);
    ASSERT_EQ(data.IndicesCount(), 60);
    ASSERT_EQ(data.bindPoses.size(), 2u);
    for (const auto& pose : data.bindPoses) EXPECT_TRUE(pose == engine::Matrix4x4::identity());
    for (int v = 0; v < 20; ++v) {
        EXPECT_EQ(data.weights[static_cast<std::size_t>(v)].boneIndex0, v < 10 ? 0 : 1) << v;
        EXPECT_EQ(data.weights[static_cast<std::size_t>(v)].weight0, 1.0f) << v;
    }
    EXPECT_NEAR(data.verts[1].y, 1.0f, 1e-6f);
    EXPECT_NEAR(data.verts[5].z, -1.0f, 1e-6f);
    EXPECT_NEAR(data.verts[5].y, 0.0f, 1e-6f);
    EXPECT_NEAR(data.verts[15].z, 1.0f, 1e-6f);
    EXPECT_NEAR(data.verts[19].y, 1.0f, 1e-6f);
    EXPECT_TRUE(data.uv1_2[0] == engine::Vector2(1.0f, 1.0f));
    EXPECT_TRUE(data.uv1_2[3] == engine::Vector2(1.0f, 0.0f));
    // The band joins both centres with the +Y rims, then with the -Y rims.
    const std::vector<int> band(data.indices.end() - 12, data.indices.end());
    EXPECT_EQ(band, (std::vector<int>{0, 10, 1, 1, 10, 19, 0, 9, 10, 9, 11, 10}));
    // Uploaded once with its weights and poses; every laser draws that one mesh.
    auto* mesh = dynamic_cast<engine::RecordingMesh*>(BoneLaserHelper::InstanceMesh());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->boneWeights.size(), 20u);
    EXPECT_EQ(mesh->bindPoses.size(), 2u);
    EXPECT_EQ(BoneLaserHelper::InstanceMesh(), mesh);
}

TEST_F(VolumeLasers, ARendererKeepsItsTwoBonesAndReplacesStrayChildren) {
    auto object = engine::GameObject::Create("laser");
    BoneLaserRenderer renderer;
    renderer.Init(*object, QORHelpers::ColorSet::Red);
    engine::Transform* start = renderer.boneStart.Get();
    engine::Transform* end = renderer.boneEnd.Get();
    ASSERT_NE(start, nullptr);
    renderer.Init(*object, QORHelpers::ColorSet::Green);
    EXPECT_EQ(renderer.boneStart.Get(), start);
    EXPECT_EQ(renderer.boneEnd.Get(), end);
    EXPECT_EQ(object->transform().childCount(), 2);
    EXPECT_EQ(renderer.Color(), QORHelpers::ColorSet::Green);
    auto stray = engine::GameObject::Create("stray");
    stray->transform().SetParent(&object->transform(), false);
    renderer.Init(*object, QORHelpers::ColorSet::Green);
    EXPECT_EQ(object->transform().childCount(), 2);
    EXPECT_FALSE(stray);
    EXPECT_NE(renderer.boneStart.Get(), start);
    // One skinned renderer with the laser's lookup textures on its clones.
    QORMesh::EngineMesh* mesh = renderer.Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->renderType(), QORMesh::EngineMesh::RenderType::Skinned);
    ASSERT_EQ(mesh->ClonedMaterials().size(), 1u);
    EXPECT_NE(mesh->ClonedMaterials()[0]->GetTexture(QORRendering::LumoMaterial::Property_LaserTexture),
              nullptr);
    EXPECT_NE(mesh->ClonedMaterials()[0]->GetTexture(QORRendering::LumoMaterial::Property_LaserTexture2),
              nullptr);
}

TEST_F(VolumeLasers, ALaserWhollyInFrontIsShownWithItsBonesAtItsEndsFacingTheCamera) {
    VolumeLaser* laser = Beam({-2.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 10.0f});
    BoneLaserRenderer& r = *laser->LaserRenderer();
    EXPECT_TRUE(r.IsShown());
    EXPECT_FALSE(laser->WasClippingCameraNearPlane);
    EXPECT_TRUE(r.boneStart->position() == Vector3(-2.0f, 0.0f, 10.0f));
    EXPECT_TRUE(r.boneEnd->position() == Vector3(2.0f, 0.0f, 10.0f));
    // Forward along the beam, up across it on screen: the band lies flat towards the camera.
    EXPECT_NEAR(r.boneStart->forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(r.boneStart->up().y), 1.0f, 1e-4f);
    // A beam across the view does not stretch its ends: lengths of one width.
    EXPECT_NEAR(r.boneStart->localScale().z, 1.0f, 1e-5f);
    EXPECT_NEAR(r.boneEnd->localScale().z, 1.0f, 1e-5f);
    EXPECT_EQ(FlareGroups::RegisteredCount(), 0);
}

TEST_F(VolumeLasers, ClippingByModeHidesOrMovesTheNearEndOntoTheSafePlane) {
    VolumeLaser* noClip = Beam({0.0f, 1.0f, -3.0f}, {0.0f, 1.0f, 10.0f}, Clip::NoClipping);
    VolumeLaser* bothBehind = Beam({0.0f, 0.0f, -3.0f}, {1.0f, 0.0f, -1.0f});
    VolumeLaser* clipped = Beam({0.0f, -1.0f, 10.0f}, {0.0f, -1.0f, -3.0f});  // far end first
    EXPECT_FALSE(noClip->LaserRenderer()->IsShown());
    EXPECT_FALSE(bothBehind->LaserRenderer()->IsShown());
    ASSERT_TRUE(clipped->LaserRenderer()->IsShown());
    EXPECT_TRUE(clipped->WasClippingCameraNearPlane);
    // The ends were swapped: the start bone is the near one, on the plane at near + 0.8.
    EXPECT_NEAR(DepthOf(*clipped->LaserRenderer()->boneStart), 1.0f, 1e-4f);
    EXPECT_NEAR(DepthOf(*clipped->LaserRenderer()->boneEnd), 10.0f, 1e-4f);
    // The "nearcliplaser" group shines there.
    ASSERT_NE(clipped->FlareGroupClip_ID, 0);
    const Helixor::Flares::FlareGroup* group = FlareGroups::AliveGroup(clipped->FlareGroupClip_ID);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->groupName, "nearcliplaser");
    EXPECT_NEAR(clipped->updateClip.wpos.z, 1.0f, 1e-4f);
    // A clipped start end is never longer than 0.8.
    EXPECT_LE(clipped->LaserRenderer()->boneStart->localScale().z, 0.8f + 1e-6f);
}

TEST_F(VolumeLasers, EndsAtOneDepthCloserThanTheSafePlaneBothMoveOntoIt) {
    VolumeLaser* laser = Beam({-1.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 0.5f});
    BoneLaserRenderer& r = *laser->LaserRenderer();
    ASSERT_TRUE(r.IsShown());
    EXPECT_TRUE(laser->WasClippingCameraNearPlane);
    EXPECT_NE(laser->FlareGroupClip_ID, 0);
    for (engine::Transform* bone : {r.boneStart.Get(), r.boneEnd.Get()}) {
        EXPECT_TRUE(Finite(bone->position()));
        EXPECT_TRUE(Finite(bone->localScale()));
        EXPECT_NEAR(DepthOf(*bone), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(r.boneEnd->position().x - r.boneStart->position().x, 2.0f, 1e-4f);
}

TEST_F(VolumeLasers, ABeamAtTheCameraHasItsFarEndPulledToTheNearDepthAndItsEndsStretched) {
    // The two ends within 0.04 of each other on screen (nearly on one ray from the camera): the far end
    // is drawn at the near end's depth.
    VolumeLaser* laser = Beam({0.1f, 0.5f, 5.0f}, {0.81f, 4.0f, 40.0f});
    BoneLaserRenderer& r = *laser->LaserRenderer();
    EXPECT_NEAR(DepthOf(*r.boneEnd), DepthOf(*r.boneStart), 1e-3f);
    EXPECT_TRUE(Finite(r.boneStart->position()) && Finite(r.boneEnd->position()));
    // Beams turning into the screen stretch their ends (this one spans more than 0.3 of the screen, so
    // its far end keeps its depth).
    VolumeLaser* turned = Beam({-3.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 30.0f});
    const float start = turned->LaserRenderer()->boneStart->localScale().z;
    const float end = turned->LaserRenderer()->boneEnd->localScale().z;
    EXPECT_GT(start, 1.0f);
    EXPECT_GT(end, start);
    // The stretch angle: |atan2(dz / 20, screen length)| / pi, to the power 1.4.
    const Vector3 p0 = camera().WorldToViewportPoint({-3.0f, 0.0f, 10.0f});
    Vector3 p1 = camera().WorldToViewportPoint({2.0f, 0.0f, 30.0f});
    const float l = engine::Vector2(p1.x - p0.x, p1.y - p0.y).magnitude();
    const float k = std::pow(std::fabs(std::atan2((p1.z - p0.z) / 20.0f, l)) / 3.14159265f, 1.4f);
    EXPECT_NEAR(start, 4.0f * k + 1.0f, 1e-3f);
    EXPECT_NEAR(end, 30.0f * k + 1.0f, 1e-3f);
}

TEST_F(VolumeLasers, TheEndBrightnessesScaleTheBonesAndWidthScalesBoth) {
    VolumeLaser* laser = VolumeLaser::GetLaser(QORHelpers::ColorSet::Red);
    laser->width = 0.5f;
    laser->SetNewCoords({-2.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 10.0f}, 1.0f, 0.25f);
    VolumeLaser::LateRecalculateAllBoneTransforms();
    EXPECT_TRUE(laser->LaserRenderer()->boneStart->localScale() == Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(laser->LaserRenderer()->boneEnd->localScale() == Vector3(0.125f, 0.125f, 0.125f));
}

TEST_F(VolumeLasers, CameraFacingIsOffByDefaultAndClampedWhenSet) {
    VolumeLaser* laser = Beam({-2.0f, 1.0f, 6.0f}, {3.0f, -1.0f, 20.0f});
    const engine::Quaternion plain = laser->LaserRenderer()->boneStart->localRotation();
    laser->camFacingLerp(3.0f);
    EXPECT_EQ(laser->camFacingLerp(), 1.0f);
    VolumeLaser::LateRecalculateAllBoneTransforms();
    EXPECT_FALSE(laser->LaserRenderer()->boneStart->localRotation() == plain);
    laser->camFacingLerp(-1.0f);
    EXPECT_EQ(laser->camFacingLerp(), 0.0f);
    VolumeLaser::LateRecalculateAllBoneTransforms();
    EXPECT_TRUE(laser->LaserRenderer()->boneStart->localRotation() == plain);
}

TEST_F(VolumeLasers, WithoutAProjectionCameraALaserKeepsItsLastState) {
    VolumeLaser* laser = Beam({-2.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 10.0f});
    VolumeLaserManager::SetProjectionCamera(nullptr);
    laser->SetNewCoords({-2.0f, 0.0f, -10.0f}, {2.0f, 0.0f, -10.0f}, 1.0f, 1.0f);
    VolumeLaser::LateRecalculateAllBoneTransforms();
    EXPECT_TRUE(laser->LaserRenderer()->IsShown());
    EXPECT_TRUE(laser->LaserRenderer()->boneStart->position() == Vector3(-2.0f, 0.0f, 10.0f));
    EXPECT_FLOAT_EQ(VolumeLaser::SafeNearPlane(), 0.8f);
}

TEST_F(VolumeLasers, TheFloatingOriginMovesEveryActiveLasersEnds) {
    VolumeLaser* a = Beam({0.0f, 0.0f, 10.0f}, {1.0f, 0.0f, 12.0f});
    VolumeLaser* b = Beam({0.0f, 2.0f, 10.0f}, {1.0f, 2.0f, 12.0f});
    VolumeLaser::Realign2World({0.0f, 0.0f, -25.0f});
    EXPECT_TRUE(a->lateNew0 == Vector3(0.0f, 0.0f, -15.0f));
    EXPECT_TRUE(b->lateNew1 == Vector3(1.0f, 2.0f, -13.0f));
}

TEST_F(VolumeLasers, RecyclingAClippingLaserReleasesItsGroupAtOnceAndReusesTheLaser) {
    VolumeLaser* laser = Beam({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, -3.0f});
    const int group = laser->FlareGroupClip_ID;
    ASSERT_NE(group, 0);
    VolumeLaserManager::FreeLaserVolume(laser);
    EXPECT_EQ(laser->FlareGroupClip_ID, 0);
    EXPECT_EQ(FlareGroups::AliveGroup(group), nullptr);
    EXPECT_FALSE(laser->LaserRenderer()->IsShown());
    EXPECT_EQ(VolumeLaser::ActiveCount(), 0);
    // Freed twice it is still one laser in the pool.
    const int spare = VolumeLaser::PooledCount();
    laser->Recycle();
    EXPECT_EQ(VolumeLaser::PooledCount(), spare);
    // Taken again (oldest spare first), a laser starts clipping all, hung under the laser root.
    laser->clipMode = Clip::NoClipping;
    VolumeLaser* again = nullptr;
    for (int i = 0; i < spare && again != laser; ++i) {
        engine::GameObject* object =
            VolumeLaserManager::GetRecycledVolumeLaser(again, QORHelpers::ColorSet::Pink);
        EXPECT_EQ(object, again->myGO());
        EXPECT_EQ(object->transform().parent(), &VolumeLaserManager::rootLasers());
    }
    ASSERT_EQ(again, laser);
    EXPECT_EQ(again->clipMode, Clip::ClipAll);
    EXPECT_EQ(again->LaserRenderer()->Color(), QORHelpers::ColorSet::Pink);
}

TEST_F(VolumeLasers, TheWarmUpLeavesFiftyPooledLasersAndNoCamera) {
    // Lasers of earlier tests may wait in the pool already.
    const int spare = VolumeLaser::PooledCount();
    VolumeLaser::Warmup(50);
    VolumeLaserManager::WarmupLasers();
    EXPECT_EQ(VolumeLaser::PooledCount(), std::max(spare, 50));
    // Fifty lasers taken after it make no object.
    const int made = VolumeLaser::CreatedCount();
    std::vector<VolumeLaser*> taken;
    for (int i = 0; i < 50; ++i) taken.push_back(VolumeLaser::GetLaser(QORHelpers::ColorSet::Red));
    EXPECT_EQ(VolumeLaser::CreatedCount(), made);
    for (VolumeLaser* laser : taken) laser->Recycle();
    EXPECT_EQ(VolumeLaser::ActiveCount(), 0);
    EXPECT_EQ(VolumeLaserManager::ProjectionCamera(), nullptr);
    EXPECT_EQ(FlareGroups::RegisteredCount(), 0);
    const engine::GameObject& root = VolumeLaserManager::rootLasers().gameObject();
    EXPECT_EQ(root.layer, engine::Layers::NameToLayer("Ignore"));
    EXPECT_TRUE(root.persistent());
}

TEST_F(VolumeLasers, IdsNameOneTakingAndAStaleIdTouchesNobodysBeam) {
    VolumeLaserIDs ids;
    const std::int32_t first = ids.Take(QORHelpers::ColorSet::Red);
    ASSERT_NE(first, 0);
    VolumeLaser* laser = ids.Find(first);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->LaserRenderer()->Color(), QORHelpers::ColorSet::Red);
    ids.Free(first);
    EXPECT_EQ(ids.Find(first), nullptr);
    EXPECT_EQ(VolumeLaser::ActiveCount(), 0);
    const std::int32_t second = ids.Take(QORHelpers::ColorSet::Aqua);
    EXPECT_NE(second, first);
    ids.Free(first);  // stale: the new beam stays
    EXPECT_NE(ids.Find(second), nullptr);
    EXPECT_EQ(VolumeLaser::ActiveCount(), 1);
    EXPECT_EQ(ids.Find(0), nullptr);
    EXPECT_EQ(ids.Find(-5), nullptr);
}

TEST_F(VolumeLasers, AFullIdTableGivesNoneAndItsOwnerGivesEveryLaserBack) {
    {
        VolumeLaserIDs ids;
        for (int i = 0; i < VolumeLaserIDs::kCapacity; ++i)
            ASSERT_NE(ids.Take(QORHelpers::ColorSet::Gray), 0);
        EXPECT_EQ(ids.Take(QORHelpers::ColorSet::Gray), 0);
        EXPECT_EQ(VolumeLaser::ActiveCount(), VolumeLaserIDs::kCapacity);
    }
    EXPECT_EQ(VolumeLaser::ActiveCount(), 0);
}

}  // namespace
