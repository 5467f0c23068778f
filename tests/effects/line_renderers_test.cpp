// Line strips: the screen-space mitre rules of LineGenerator3D (butt ends, joined straight runs, turns of
// 120 degrees, short segments, depth), the CPU renderer's vertex counts and its fixed buffers (one point, a
// line longer than maxQuadCount), the two GPU layouts and the list renderer's short lists; then the
// lightning bolt through its handles and the two baking tools.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/baking/bake_anisotropic_mesh.h"
#include "effects/baking/mesh_tools.h"
#include "effects/lines/lightning_generator.h"
#include "effects/lines/line_generator_3d.h"
#include "effects/lines/line_renderer_2d_gpu.h"
#include "effects/lines/line_renderer_3d_cpu.h"
#include "effects/lines/line_renderer_3d_gpu.h"
#include "effects/lines/line_renderer_3d_gpu_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "maths/spline/spline.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material_setups.h"
#include "tests/render/render_test_support.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Helixor::LineGenerator3D;

// Counts matching lines, not matches: a line holding the text twice adds one. The tests compare
// the result with 1 after repeating the same bad input, which is how they show that a warning is
// logged once and not on every call.
int LinesWith(const helixor::testing::LogCapture& logs, std::string_view text) {
    int count = 0;
    for (const std::string& line : logs.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Compares each component on its own, so a failure names the axis that is off. The checks are
// EXPECTs, so the calling test runs on after a mismatch.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Width is divided by each point's own depth: 10 at depth 2 gives a mitre of 5, at depth 4 one of
// 2.5. The right vector is the direction turned clockwise, so a line along +x has its right at -y.
// Corners are the point plus and minus the mitre: p0 = (0, 0) + (0, -5), p1 = (0, 0) - (0, -5), p3
// = (100, 0) - (0, -2.5). Each corner keeps the depth of its point.
TEST(LineGenerator, TwoPointsGiveButtEndsThatNarrowWithDepth) {
    LineGenerator3D::Line3D line = LineGenerator3D::NewBuildLine({{0, 0, 2}, {100, 0, 4}}, 10.0f);
    ASSERT_EQ(line.segments.size(), 1u);
    const auto& s = line.segments[0];
    ExpectNear(s.dir, {1, 0});
    ExpectNear(s.right, {0, -1});
    ExpectNear(s.miterIn, {0, -5.0f});
    ExpectNear(s.miterOut, {0, -2.5f});
    EXPECT_FALSE(s.inConnected);
    EXPECT_FALSE(s.outConnected);
    Vector3 p0, p1, p2, p3;
    s.GetCornerPoints(p0, p1, p2, p3);
    EXPECT_EQ(p0, Vector3(0, -5, 2));
    EXPECT_EQ(p1, Vector3(0, 5, 2));
    EXPECT_EQ(p3, Vector3(100, 2.5f, 4));
}

// A joint needs both conditions, a turn under 120 degrees and long enough segments. The mitre
// grows with the turn as width / cos(turn / 2): at 119 degrees it is already about 19.7 for a
// width of 10, and it would run off towards infinity near a hairpin, so sharper turns get two butt
// ends instead.
TEST(LineGenerator, JointsAreMitredBelowA120DegreeTurnOnLongEnoughSegments) {
    struct Case {
        const char* what;
        float turnDegrees;
        float firstLength;
        bool mitred;
    };
    // The 119 and 120 degree rows pin the limit from both sides. The last row goes straight on, so
    // only its length of 1.5 can be what keeps it from joining.
    const Case cases[] = {
        {"straight on", 0.0f, 100.0f, true},
        {"a 90 degree turn", 90.0f, 100.0f, true},
        {"just below 120 degrees", 119.0f, 100.0f, true},
        {"120 degrees", 120.0f, 100.0f, false},
        {"a hairpin", 170.0f, 100.0f, false},
        {"a first segment of 1.5 pixels", 0.0f, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float a = c.turnDegrees * 3.14159265f / 180.0f;
        // Depth 1 at every point makes width / depth exactly 10, so the expected lengths below
        // need no scaling.
        const Vector3 mid(c.firstLength, 0, 1);
        const Vector3 last = mid + Vector3(std::cos(a), std::sin(a), 0) * 100.0f;
        LineGenerator3D::Line3D line = LineGenerator3D::NewBuildLine({{0, 0, 1}, mid, last}, 10.0f);
        // The two flags describe the same joint from either side and have to agree; a joint seen
        // by one segment only would share corners on one side and not on the other.
        EXPECT_EQ(line.segments[0].outConnected, c.mitred);
        EXPECT_EQ(line.segments[1].inConnected, c.mitred);
        if (c.mitred) {
            // Shared corners; the mitre keeps the strip 10 wide measured along each segment's right.
            ExpectNear(line.segments[0].miterOut, line.segments[1].miterIn);
            // For the 90 degree turn the rights are (0, -1) and (1, 0) and the mitre is (10, -10):
            // about 14.1 long, yet its part along the first right is still 10.
            EXPECT_NEAR(Vector2::Dot(line.segments[0].miterOut, line.segments[0].right), 10.0f, 1e-3f);
        } else {
            // Unjoined segments each end square on their own right, so the corners at the middle
            // point are not shared and the next segment starts from its own pair.
            ExpectNear(line.segments[0].miterOut, line.segments[0].right * 10.0f);
            ExpectNear(line.segments[1].miterIn, line.segments[1].right * 10.0f);
        }
    }
}

// Draws through a recording backend, so the tests read vertices, UV channels and indices back from
// the mesh instead of looking at pixels. The portrait screen and the camera are fixed here because
// the CPU strip works in screen pixels and its results depend on both.
class LineRenderers : public render_test::RecordingRenderTest {
protected:
    // The base set-up has to come first, since the material is made through its backend. The
    // screen gets its size before any line is projected.
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORRendering::LumoMaterialSetups::Warmup();
        engine::Screen::SetSize(540, 960);
        cameraObject = engine::GameObject::Create("Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
        camera->nearClipPlane = 0.1f;
        material = backend.CreateMaterial("line_strip");
    }
    // The screen size is global and would carry over into later tests, so it is put back before
    // the base tears down.
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        RecordingRenderTest::TearDown();
    }
    // The material is set before the first update. The object's name matters to the GPU strip,
    // which builds its mesh name from it: "Bolt" gives "QuadLineMesh_Bolt".
    template <class T>
    T& Add(const char* name = "Line") {
        T& renderer = engine::GameObject::Create(name)->AddComponent<T>();
        renderer.lineMaterial = material;
        return renderer;
    }
    // Dereferences the cast without a check, so the renderer must already have a mesh. One that
    // has never drawn can return null from DrawnMesh(), and tests of that case ask DrawnMesh()
    // first.
    static engine::RecordingMesh& MeshOf(const Helixor::LineRendererBase& r) {
        return *dynamic_cast<engine::RecordingMesh*>(r.DrawnMesh());
    }
    // S straight segments ahead of the camera, each long on screen.
    static std::vector<Vector3> Straight(int points) {
        // The argument counts points, not segments: Straight(60) gives 59 segments, 0.1 apart,
        // from x = -2 to x = 3.9.
        std::vector<Vector3> out;
        for (int i = 0; i < points; ++i)
            out.push_back(Vector3(-2.0f + 0.1f * static_cast<float>(i), 0.5f, 10.0f));
        return out;
    }
    // The handle is kept for the whole test; the camera pointer below refers to a component on
    // this object.
    engine::Handle<engine::GameObject> cameraObject;
    engine::Camera* camera = nullptr;
    engine::Material* material = nullptr;
};

// A joined straight run shares the two corners at each joint, so the vertex count tells whether
// the joints were made at all.
TEST_F(LineRenderers, TheCpuStripJoinsAStraightRunAndBuildsButtEndsForTwoPoints) {
    for (int segments : {1, 2, 5, 20}) {
        SCOPED_TRACE(segments);
        auto& line = Add<Helixor::LineRenderer3D_CPU>();
        line.UpdateMeshWithWorldPoints(camera, Straight(segments + 1));
        // Four corners for the first segment and two more for each further one: 5 segments use 12
        // vertices, where unjoined ones would use 20.
        EXPECT_EQ(line.UsedVertexCount(), 4 + 2 * (segments - 1));
        const engine::RecordingMesh& mesh = MeshOf(line);
        // The buffers have 50 quads' worth of room whatever the line needs: 50 x 6 = 300 indices
        // and 50 x 4 = 200 vertices.
        ASSERT_EQ(mesh.subMeshes[0].size(), 300u) << "fixed at maxQuadCount x 6";
        EXPECT_EQ(mesh.vertices.size(), 200u);
        // Unused index slots are zeroed.
        for (std::size_t i = 6u * static_cast<std::size_t>(segments); i < 300u; ++i)
            ASSERT_EQ(mesh.subMeshes[0][i], 0);
        // The last index in use must not be zero, or the loop above would also pass for a strip
        // that dropped its final triangle.
        EXPECT_NE(mesh.subMeshes[0][6 * segments - 1], 0);
    }
    // Two points: the four corners sit right x width / depth pixels either side, back in the world.
    auto& two = Add<Helixor::LineRenderer3D_CPU>();
    // The line runs to the right at depth 10, so its right points down the screen. The test sets
    // no width; the renderer's own 100 over depth 10 puts the first corner 10 pixels below the
    // point.
    const std::vector<Vector3> points = {{-1, 0, 10}, {1, 0, 10}};
    two.UpdateMeshWithWorldPoints(camera, points);
    const engine::RecordingMesh& mesh = MeshOf(two);
    // Point and corner are both projected with the same camera, so the offset can be checked in
    // pixels although the mesh holds world positions.
    const Vector3 screen0 = camera->WorldToScreenPoint(points[0]);
    const Vector3 corner = camera->WorldToScreenPoint(mesh.vertices[0]);
    EXPECT_NEAR(corner.x, screen0.x, 1e-2f);
    EXPECT_NEAR(corner.y - screen0.y, -100.0f / 10.0f, 1e-2f);
    EXPECT_EQ(mesh.uvs[0].values[0], Vector4(1, 1, 0, 0));
    EXPECT_EQ(mesh.uvs[0].values[1], Vector4(1, 0, 0, 0));
}

// Both limits are tested on one renderer, so the once-only warnings and the clearing of old
// indices are seen across calls with different lengths.
TEST_F(LineRenderers, TheCpuStripStaysInsideItsBuffers) {
    auto& line = Add<Helixor::LineRenderer3D_CPU>();
    line.UpdateMeshWithWorldPoints(camera, Straight(1));
    // The renderer may have no mesh yet or one that was never uploaded; either counts as having
    // drawn nothing.
    EXPECT_EQ(line.DrawnMesh() != nullptr ? MeshOf(line).uploadCount : 0, 0) << "one point draws nothing";
    // The empty list is the second input that is too short, yet the last check of this test
    // expects a single warning for both.
    line.UpdateMeshWithWorldPoints(camera, {});
    // Sixty points: 59 segments against 50 slots; the first 50 are drawn, once logged.
    line.UpdateMeshWithWorldPoints(camera, Straight(60));
    line.UpdateMeshWithWorldPoints(camera, Straight(60));
    // 50 joined segments use 4 + 2 x 49 = 102 vertices, well inside the 200 there are.
    EXPECT_EQ(line.UsedVertexCount(), 4 + 2 * 49);
    EXPECT_EQ(MeshOf(line).subMeshes[0].size(), 300u);
    EXPECT_EQ(LinesWith(logs, "is cut there"), 1);
    // A shorter line afterwards leaves no triangle of the longer one behind.
    line.UpdateMeshWithWorldPoints(camera, Straight(3));
    // Three points make two segments, which use indices 0 to 11. From 12 on the values of the
    // 50-segment line must be zero again, because the whole fixed buffer is still drawn.
    for (std::size_t i = 12; i < 300u; ++i) ASSERT_EQ(MeshOf(line).subMeshes[0][i], 0) << i;
    EXPECT_EQ(LinesWith(logs, "fewer than two points"), 1);
}

// Here each segment has six vertices of its own and the joint is left to data in the UV channels:
// the offset across the strip and the directions of the neighbouring segments. The right-angle
// turn makes the two directions, (1, 0, 0) and (0, 1, 0), easy to tell apart.
TEST_F(LineRenderers, TheGpuStripCarriesWidthDirectionAndJoints) {
    auto& line = Add<Helixor::LineRenderer3D_GPU>("Bolt");
    const std::vector<Vector3> points = {{0, 0, 5}, {1, 0, 5}, {1, 2, 5}};
    line.UpdateMeshWithWorldPoints(camera, &points);
    const engine::RecordingMesh& mesh = MeshOf(line);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.name(), "QuadLineMesh_Bolt");
    // Vertices 0 and 3 lie on the centre line with offset 0, 1 and 2 on one side with +4, 4 and 5
    // on the other with -4. The second component is 1 in the middle and 0 at both edges.
    const Vector4 widths[6] = {{1, 1, 0, 0}, {1, 0, 4, 0},  {1, 0, 4, 0},
                               {1, 1, 0, 0}, {1, 0, -4, 0}, {1, 0, -4, 0}};
    for (int v = 0; v < 6; ++v) EXPECT_EQ(mesh.uvs[0].values[v], widths[v]);
    EXPECT_EQ(mesh.uvs[0].components, 3);
    // Segment 0: prev is its own direction, next the second segment's; segment 1: the reverse.
    EXPECT_EQ(mesh.uvs[1].values[0], Vector4(1, 0, 0, 0));
    // Vertices 0 and 6 are at a segment's start, 3 and 9 at its end. Where a neighbour exists its
    // direction is stored; the outer ends of the line have none and repeat their own, as vertices
    // 0 and 9 do.
    EXPECT_EQ(mesh.uvs[2].values[0], Vector4(1, 0, 0, 0));
    EXPECT_EQ(mesh.uvs[2].values[3], Vector4(0, 1, 0, 0));
    EXPECT_EQ(mesh.uvs[2].values[6], Vector4(1, 0, 0, 0));
    EXPECT_EQ(mesh.uvs[2].values[9], Vector4(0, 1, 0, 0));
    // Four triangles form two quads, 0-1-2-3 and 0-3-4-5, that share the centre edge from 0 to 3.
    // The second segment starts at vertex 6 and shares none with the first.
    const std::vector<int> first = {0, 1, 2, 2, 3, 0, 4, 5, 0, 0, 3, 4};
    EXPECT_EQ(std::vector<int>(mesh.subMeshes[0].begin(), mesh.subMeshes[0].begin() + 12), first);
    EXPECT_EQ(mesh.subMeshes[0][12], 6);
    // The material wraps the editor's with every automatic update.
    ASSERT_TRUE(line.lumoMaterial);
    EXPECT_EQ(line.lumoMaterial->autoUpdateFlags(0), QORRendering::AutoUpdateFlags::All);
    // A missing array clears the points and draws nothing new.
    line.UpdateMeshWithWorldPoints(camera, nullptr);
    EXPECT_TRUE(line.worldPoints.empty());
    EXPECT_EQ(MeshOf(line).vertices.size(), 12u);
}

// This layout stores a point to look towards instead of directions, with w = 1, so the channel
// needs four components. The offsets swap signs against the other GPU strip: vertex 1 has -4 here
// and +4 there.
TEST_F(LineRenderers, TheScreenStripLooksTowardsTheNextPointWithTheOtherSign) {
    auto& line = Add<Helixor::LineRenderer3D_GPU_2D>();
    const std::vector<Vector3> points = {{0, 0, 5}, {1, 0, 5}};
    line.UpdateMeshWithWorldPoints(camera, &points);
    const engine::RecordingMesh& mesh = MeshOf(line);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.uvs[0].values[1], Vector4(1, 0, -4, 0));
    EXPECT_EQ(mesh.uvs[0].values[4], Vector4(1, 0, 4, 0));
    EXPECT_EQ(mesh.uvs[1].values[0], Vector4(1, 0, 5, 1));
    // The end of the last segment has no next point, so the last step is repeated: (1, 0, 5) + (1,
    // 0, 0) = (2, 0, 5).
    EXPECT_EQ(mesh.uvs[1].values[2], Vector4(2, 0, 5, 1));
    EXPECT_EQ(mesh.uvs[1].components, 4);
}

// The renderer keeps the address of the caller's list rather than a copy, so the list has to live
// as long as the renderer may read it.
TEST_F(LineRenderers, TheListStripDrawsNothingBelowTwoPoints) {
    auto& line = Add<Helixor::LineRenderer2D_GPU>();
    std::vector<Vector3> points = {{0, 0, 5}};
    line.UpdateMeshWithWorldPoints(camera, points);
    EXPECT_TRUE(MeshOf(line).vertices.empty());
    points.push_back({0, 1, 5});
    line.UpdateMeshWithWorldPoints(camera, points);
    EXPECT_EQ(MeshOf(line).vertices.size(), 6u);
    EXPECT_EQ(line.worldPoints, &points);
    points.clear();
    line.UpdateMeshWithWorldPoints(camera, points);
    EXPECT_EQ(MeshOf(line).vertices.size(), 6u) << "the last mesh stays";
}

// Adds a bolt that feeds a GPU and a CPU strip from the same samples, so one update can be checked
// in both.
class Lightning : public LineRenderers {
protected:
    // The handles are children of the generator and placed in its local space, so moving the
    // generator moves the whole bolt. Their order in handlePoints is the order of the line.
    Helixor::LightningGenerator& Bolt(Vector3 a, Vector3 b) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("Lightning");
        auto& bolt = object->AddComponent<Helixor::LightningGenerator>();
        for (Vector3 p : {a, b}) {
            engine::Handle<engine::GameObject> handle = engine::GameObject::Create("Handle");
            handle->transform().SetParent(&object->transform(), false);
            handle->transform().SetLocalPosition(p);
            bolt.handlePoints.push_back(&handle->transform());
        }
        bolt.camToLookAt = camera;
        bolt.lineRendererScreenGPU = &Add<Helixor::LineRenderer3D_GPU>("Gpu");
        bolt.lineRendererScreen = &Add<Helixor::LineRenderer3D_CPU>("Cpu");
        return bolt;
    }
};

// The generator is moved after the handles are placed, which separates the spaces: control points
// stay local, the samples come out shifted by 1 in x.
TEST_F(Lightning, TwoHandlesGiveTwentyOneSamplesOnTheChord) {
    auto& bolt = Bolt({0, 0, 10}, {4, 3, 10});
    bolt.transform().SetPosition(Vector3(1, 0, 0));
    bolt.OnUpdate();
    ASSERT_EQ(bolt.controlPoints.size(), 4u);
    // The chord (4, 3) is 5 long, so its unit direction is (0.8, 0.6). The two outer controls lie
    // 5 beyond the handles along it, at (-4, -3, 10) and (8, 6, 10).
    const Vector3 d(0.8f, 0.6f, 0.0f);
    EXPECT_LT((bolt.controlPoints[0] - (Vector3(0, 0, 10) - d * 5.0f)).magnitude(), 1e-5f);
    EXPECT_LT((bolt.controlPoints[3] - (Vector3(4, 3, 10) + d * 5.0f)).magnitude(), 1e-5f);
    ASSERT_EQ(bolt.worldPoints.size(), 21u);
    for (std::size_t i = 0; i < 21; ++i) {
        // On the line through both handles, in world space (the generator sits at x = 1).
        const Vector3 local = bolt.worldPoints[i] - Vector3(1, 0, 0);
        // This is the distance from the chord: for the far handle 4 x 0.6 - 3 x 0.8 = 0. It says
        // nothing about how the samples are spaced.
        EXPECT_NEAR(local.x * 0.6f - local.y * 0.8f, 0.0f, 1e-4f);
        EXPECT_NEAR(local.z, 10.0f, 1e-4f);
    }
    // The curve starts and ends on the handles; the outer controls only shape it.
    EXPECT_LT((bolt.worldPoints.front() - Vector3(1, 0, 10)).magnitude(), 1e-4f);
    EXPECT_LT((bolt.worldPoints.back() - Vector3(5, 3, 10)).magnitude(), 1e-4f);
    // 21 samples make 20 segments: 20 x 6 = 120 vertices on the GPU strip and 4 + 2 x 19 = 42 on
    // the CPU one.
    EXPECT_EQ(MeshOf(*bolt.lineRendererScreenGPU).vertices.size(), 120u);
    EXPECT_EQ(bolt.lineRendererScreen->UsedVertexCount(), 4 + 2 * 19);
}

// The update writes the clamped value back to the field, so 3 reads as 1 afterwards. At 1 the
// chord's direction no longer counts, and the outer controls lie 5 below the first handle and 5
// above the last, although the chord is only 4 long.
TEST_F(Lightning, TheOrientationIsClampedAndBendsTheEndsTowardsTheHandlesUp) {
    auto& bolt = Bolt({0, 0, 10}, {4, 0, 10});
    bolt.handleOrientationLerp = 3.0f;
    bolt.OnUpdate();
    EXPECT_EQ(bolt.handleOrientationLerp, 1.0f);
    // The end controls follow the handles' up axis (+y) alone.
    EXPECT_LT((bolt.controlPoints[0] - Vector3(0, -5, 10)).magnitude(), 1e-5f);
    EXPECT_LT((bolt.controlPoints[3] - Vector3(4, 5, 10)).magnitude(), 1e-5f);
    // An S between the handles: it leaves the start rising.
    EXPECT_GT(bolt.worldPoints[5].y, 0.1f);
    // Samples 5 and 15 are a quarter and three quarters along. The curve also rises into the last
    // handle, so it has to come up from below it.
    EXPECT_LT(bolt.worldPoints[15].y, -0.1f);
}

// Skipping is decided on each update: a renderer switched off has no mesh, and the first update
// after it is switched on again draws the full bolt.
TEST_F(Lightning, AnInactiveRendererIsSkippedAndTooFewHandlesDrawNothing) {
    auto& bolt = Bolt({0, 0, 10}, {4, 0, 10});
    bolt.lineRendererScreenGPU->gameObject().SetActive(false);
    bolt.OnUpdate();
    EXPECT_EQ(bolt.lineRendererScreenGPU->DrawnMesh(), nullptr);
    bolt.lineRendererScreenGPU->gameObject().SetActive(true);
    bolt.OnUpdate();
    EXPECT_EQ(MeshOf(*bolt.lineRendererScreenGPU).vertices.size(), 120u);
    bolt.handlePoints.pop_back();
    bolt.OnUpdate();
    // One handle is still missing here, so this second short update must add no further log line.
    // Neither update touches the mesh, which keeps its 120 vertices.
    bolt.baseSplineSegments = 0;
    bolt.OnUpdate();
    EXPECT_EQ(LinesWith(logs, "needs at least two handles"), 1);
    EXPECT_EQ(MeshOf(*bolt.lineRendererScreenGPU).vertices.size(), 120u);
}

// The smallest mesh that works, one triangle, serves both tools. The data comes from MeshData's
// own NewMesh and is handed back with Recycle once the edge tool has read it.
TEST_F(LineRenderers, TheAnisotropicBakeReplacesItsCopyAndTheEdgeToolFallsBack) {
    QORMesh::MeshData* source = QORMesh::MeshData::NewMesh();
    source->verts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    source->indices = {0, 1, 2};
    source->subIndices.clear();
    source->uv1_2 = {{0, 0}, {1, 0}, {0, 1}};
    engine::Mesh* mesh = backend.CreateMesh();
    mesh->SetVertices(source->verts);
    mesh->SetUVs(0, std::span<const Vector2>(source->uv1_2));
    mesh->SetTriangles(source->indices, 0);
    auto& bake = engine::GameObject::Create("Aniso")->AddComponent<Helixor::Bake_AnisotropicMesh>();
    bake.Setup(2.0f);
    bake.InitNow(mesh);
    ASSERT_NE(bake.data, nullptr);
    EXPECT_EQ(bake.lumoMat,
              QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::Collectible));
    // The triangle lies in the z = 0 plane, so its normal is along z; either sign is accepted.
    EXPECT_EQ(bake.data->norms[0],
              Vector3(0, 0, 1).normalized() * (bake.data->norms[0].z > 0 ? 1.0f : -1.0f));
    engine::RecordingMesh* drawn =
        dynamic_cast<engine::RecordingMesh*>(bake.umesh->meshHolder()->sharedMesh());
    EXPECT_EQ(drawn->vertices.size(), 3u);
    EXPECT_EQ(drawn->tangents.size(), 3u);
    // Counted after the first bake, so a second bake that kept the old copy would show up as one
    // mesh more.
    const int liveMeshes = backend.LiveMeshCount();
    bake.InitNow(mesh);
    EXPECT_EQ(backend.LiveMeshCount(), liveMeshes) << "the first copy's mesh went";

    QORMesh::EngineMesh* edges = nullptr;
    // The material type None makes the tool fall back to EdgeLaser, which the baker's origLumoMat
    // shows below.
    engine::Transform* made = Helixor::MeshTools::CreateEdgeMesh(
        *source, 0.1f, 0.3f, 0.5f, 2.0f, Helixor::Bake_LaserEdgeMesh::LightningCurve::Laser1,
        QORRendering::LumoMaterialType::None, QORHelpers::ColorSet::Red, edges);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(edges, nullptr);
    const auto* baker = made->gameObject().GetComponent<Helixor::Bake_LaserEdgeMesh>();
    EXPECT_EQ(baker->origLumoMat,
              QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::EdgeLaser));
    EXPECT_FLOAT_EQ(baker->shaderLineWidth, 0.3f);
    EXPECT_EQ(dynamic_cast<engine::RecordingMesh*>(edges->meshHolder()->sharedMesh())->vertices.size(), 36u);
    source->Recycle();
}

}  // namespace
