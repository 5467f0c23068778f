// Skinned renderers: vertices follow the bones they are bound to, through the bind poses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Vector3;
using helixor::testing::RenderTest;

class SkinningTest : public RenderTest {
protected:
    // A unit quad whose bottom edge is bound to the first bone and top edge to the second.
    engine::SkinnedMeshRenderer& MakeTwoBoneQuad(engine::Transform*& start, engine::Transform*& end,
                                                 bool oneBone = false) {
        engine::GLMesh& mesh = render_test::MakeQuadMesh(2.0f);
        engine::BoneWeight bottom;
        bottom.weight0 = 1.0f;
        engine::BoneWeight top;
        top.boneIndex0 = 1;
        top.weight0 = oneBone ? 0.6f : 1.0f;
        top.weight1 = oneBone ? 0.4f : 0.0f;
        const engine::BoneWeight weights[] = {bottom, top, top, bottom};
        mesh.SetBoneWeights(weights);
        const engine::Matrix4x4 poses[] = {engine::Matrix4x4::identity(), engine::Matrix4x4::identity()};
        mesh.SetBindPoses(poses);
        auto laser = engine::GameObject::Create("laser");
        auto first = engine::GameObject::Create("start");
        auto second = engine::GameObject::Create("end");
        first->transform().SetParent(&laser->transform(), false);
        second->transform().SetParent(&laser->transform(), false);
        start = &first->transform();
        end = &second->transform();
        auto& renderer = laser->AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(&mesh);
        engine::Material* material = &render_test::MakeMaterial(engine::Color(1, 1, 0, 1));
        renderer.SetSharedMaterials(std::span<engine::Material* const>(&material, 1));
        engine::Transform* bones[] = {start, end};
        renderer.SetBones(bones);
        renderer.SetLocalBounds(engine::Bounds({0, 0, 0}, {100, 100, 100}));
        return renderer;
    }
};

TEST_P(SkinningTest, ATwoBoneQuadStretchesWhenItsEndBoneMoves) {
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    MakeTwoBoneQuad(start, end);
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    Frames(1);
    // The unit half side is 5.5 pixels at 10 units: 3 units up is outside.
    const std::vector<int> yellow{255, 255, 0, 255};
    const std::vector<int> black{0, 0, 0, 255};
    EXPECT_EQ(PixelAt(32, 32 + 3), yellow);
    EXPECT_EQ(PixelAt(32, 32 + 16), black);
    end->SetLocalPosition({0.0f, 2.0f, 0.0f});
    Frames(1);
    // The top edge moved 2 units (11 pixels) up; the bottom edge stayed.
    EXPECT_EQ(PixelAt(32, 32 + 14), yellow);
    EXPECT_EQ(PixelAt(32, 32 - 4), yellow);
    EXPECT_EQ(PixelAt(32, 32 - 8), black);
}

TEST_P(SkinningTest, BindPosesTakeTheBonesRestPoseOut) {
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    engine::SkinnedMeshRenderer& renderer = MakeTwoBoneQuad(start, end);
    // Both bones rest 4 units to the right; the bind poses undo that, so the quad stays centred.
    start->SetLocalPosition({4.0f, 0.0f, 0.0f});
    end->SetLocalPosition({4.0f, 0.0f, 0.0f});
    auto* mesh = static_cast<engine::GLMesh*>(renderer.sharedMesh());
    const engine::Matrix4x4 poses[] = {engine::Matrix4x4::Translate({-4, 0, 0}),
                                       engine::Matrix4x4::Translate({-4, 0, 0})};
    mesh->SetBindPoses(poses);
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32), (std::vector<int>{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(32 + 20, 32), (std::vector<int>{0, 0, 0, 255}));
}

TEST_P(SkinningTest, OneBoneQualityFollowsOnlyTheFirstBone) {
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    engine::SkinnedMeshRenderer& renderer = MakeTwoBoneQuad(start, end, true);
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    start->SetLocalPosition({0.0f, -2.0f, 0.0f});
    // Four influences: the top edge sits at 1 - 0.4 x 2 = 0.2; with one bone it stays at 1.
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32 + 3), (std::vector<int>{0, 0, 0, 255}));
    renderer.SetOneBoneQuality();
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32 + 3), (std::vector<int>{255, 255, 0, 255}));
}

HELIXOR_RENDER_TEST_APIS(SkinningTest);

}  // namespace
