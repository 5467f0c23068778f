// A steady drawn frame allocates nothing: streamed meshes, per-frame material values, static and
// skinned renderers, a refilled canvas batch and immediate lines, over two cameras.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/canvas_batch.h"
#include "engine/render/graphics.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::Vector3;
using helixor::testing::RenderTest;

// What a game object does every frame: moves its mesh's corners and writes its material values.
struct Streamer : engine::Component {
    // The test fills in these pointers before the first frame; Update uses them without a null
    // check.
    engine::GLMesh* mesh = nullptr;
    engine::GLMaterial* material = nullptr;
    engine::CanvasBatch* batch = nullptr;
    engine::GLMesh* quad = nullptr;
    // Sized to four from the start, so that assigning four corners in Update reuses the storage.
    std::vector<Vector3> corners = std::vector<Vector3>(4);
    float t = 0.0f;
    void Update() override {
        // Grows on every frame, so the corners, material values and quad positions really change
        // and no step can pass by being skipped as unchanged.
        t += 0.01f;
        corners = {{-1, -1, t}, {-1, 1, t}, {1, 1, t}, {1, -1, t}};
        mesh->SetVertices(corners);
        // The argument false keeps the mesh open for writing, which the next frame's corners need.
        mesh->UploadMeshData(false);
        material->SetFloat("_Power", t);
        material->SetVector("_FrameSign", engine::Vector4(t, -t, 1, 1));
        // The batch is emptied and refilled with the same number of entries each frame, so it can
        // keep the storage it has.
        batch->Clear();
        // Moving: the merged buffer of the twenty quads is built again every frame.
        for (int i = 0; i < 20; ++i)
            batch->Add(quad, material,
                       engine::Matrix4x4::Translate({static_cast<float>(i) * 0.1f + t, 0, 0}));
    }
};

class FrameAllocationTest : public RenderTest {};

TEST_P(FrameAllocationTest, SteadyFramesAllocateNothing) {
    engine::Camera& world = render_test::MakeCamera("world", Color(0, 0, 0, 1));
    engine::Camera& ui = render_test::MakeCamera("ui", Color(0, 0, 0, 1), 1.0f);
    // Clears nothing, so what is already in the target stays.
    ui.clearFlags = engine::CameraClearFlags::Nothing;
    engine::GLMaterial& lines = *engine::GLMaterial::Create("lines_colored");
    // The material is captured by reference; the callback runs after each draw of this camera
    // only, and the two vertices make one line.
    world.onPostRender.Add([&lines](engine::Camera&) {
        engine::Graphics::SetPass(lines);
        engine::Lines::Begin();
        engine::Lines::Vertex(Vector3(0, 0, 0));
        engine::Lines::Vertex(Vector3(1, 1, 0));
        engine::Lines::End();
    });
    engine::GLMaterial& shared = render_test::MakeMaterial(Color(1, 0, 0, 0.5f));
    engine::GLMaterial& second = render_test::MakeMaterial(Color(0, 1, 0, 1), "unlit_texture");
    engine::GLMesh& mesh = render_test::MakeQuadMesh(2.0f);
    // The second submesh uses the same four corners, so each object draws twice, once with each of
    // its two materials.
    mesh.SetSubMeshCount(2);
    const int triangles[] = {0, 1, 2, 2, 3, 0};
    mesh.SetTriangles(triangles, 1);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& object =
            render_test::MakeQuad("object", mesh, shared, {static_cast<float>(i), 0, 0});
        engine::Material* both[] = {&shared, &second};
        object.GetComponent<engine::MeshRenderer>()->SetSharedMaterials(both);
    }
    engine::GLMesh& skinnedMesh = render_test::MakeQuadMesh(2.0f);
    engine::BoneWeight weight;
    // All the weight is on one bone, so every corner follows that bone alone. With an identity
    // bind pose and the object's own transform as the bone, the skinned path runs without bending
    // the quad.
    weight.weight0 = 1.0f;
    const engine::BoneWeight weights[] = {weight, weight, weight, weight};
    skinnedMesh.SetBoneWeights(weights);
    const engine::Matrix4x4 pose[] = {engine::Matrix4x4::identity()};
    skinnedMesh.SetBindPoses(pose);
    auto skinned = engine::GameObject::Create("skinned");
    auto& renderer = skinned->AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(&skinnedMesh);
    engine::Material* one[] = {&shared};
    renderer.SetSharedMaterials(one);
    engine::Transform* bones[] = {&skinned->transform()};
    renderer.SetBones(bones);
    engine::CanvasBatch batch;
    // Room for more than the twenty quads added per frame, so filling the batch never makes it
    // grow.
    batch.Reserve(32);
    batch.layer = 0;
    batch.SetEnabled(true);
    auto& streamer = engine::GameObject::Create("streamer")->AddComponent<Streamer>();
    streamer.mesh = &render_test::MakeQuadMesh(2.0f);
    streamer.material = &shared;
    streamer.batch = &batch;
    streamer.quad = &render_test::MakeQuadMesh(0.5f);
    // The first frames may allocate while programs are built and buffers reach their size, so they
    // run before the counting starts.
    Frames(5);
    // Counting starts when this is constructed. Nothing but the frames may stand between here and
    // the check, since creating an object or a string would be counted too.
    helixor::testing::AllocationScope scope;
    Frames(20);
    EXPECT_EQ(scope.Count(), 0u);
    // Ten objects of two materials, the skinned one, the lines and the canvas's quads in one draw.
    EXPECT_GT(engine::GraphicsDevice::lastFrameStats().draws, 30);
    // At least one build for each of the twenty counted frames: the zero above was reached while
    // the merged buffer was being rebuilt, not because it was reused.
    EXPECT_GE(batch.drawRuns().buildCount(), 20);
    EXPECT_GT(engine::GraphicsDevice::lastFrameStats().uploadBytes, 0);
    // The batch is a local of this test, so it is taken out of drawing before it is destroyed.
    batch.SetEnabled(false);
}

HELIXOR_RENDER_TEST_APIS(FrameAllocationTest);

}  // namespace
