// The renderer's meshes: every channel and sub-mesh reaches the GPU as given, only what changed is
// sent again, bad input is refused without touching the mesh, and what a frame changes is what
// that frame shows.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_mesh_backend.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::GLMesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using helixor::testing::RenderTest;

// Runs each case on a real graphics device, once for each API the suite is instantiated with. A
// case fills a mesh through its setters, hands it over with UploadMeshData, and has it sent either
// by calling Prepare itself or by running whole frames. It then judges the result by the
// per-channel upload counts, by data read back from the GPU, by pixels of the screen, or by how
// many log lines the refusals added.
class MeshTest : public RenderTest {};

// A strip of `count` vertices along x with normals, tangents and UV0, and triangles over it.
struct Strip {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // The shift moves only x and u. Two strips of equal count therefore share normals, tangents
    // and triangles, and swapping one for the other changes just the two streamed channels.
    explicit Strip(int count, float shift = 0.0f) {
        for (int i = 0; i < count; ++i) {
            // Vertices come in pairs that share an x: 0 is (0, 0), 1 is (0, 1), 2 is (1, 0), 3 is
            // (1, 1).
            vertices.emplace_back(static_cast<float>(i / 2) + shift, static_cast<float>(i % 2), 0.0f);
            normals.emplace_back(0.0f, 0.0f, -1.0f);
            tangents.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
            uvs.emplace_back(static_cast<float>(i) / static_cast<float>(count) + shift, 1.0f);
        }
        // A window of three slides along the strip, giving count - 2 triangles: 1120 vertices make
        // 1118 triangles, or 3354 indices. A count below 3 gives none.
        for (int i = 0; i + 2 < count; ++i) {
            triangles.insert(triangles.end(), {i, i + 1, i + 2});
        }
    }
};

TEST_P(MeshTest, TheDeviceInstallsItsMeshBackend) {
    EXPECT_EQ(engine::MeshBackend::Current(), &engine::GLMeshBackend::Instance());
    engine::Mesh* mesh = engine::MeshBackend::Current()->CreateMesh();
    ASSERT_NE(dynamic_cast<GLMesh*>(mesh), nullptr);
    // The handle is taken while the mesh is alive, because the raw pointer must not be used after
    // DestroyMesh.
    engine::Handle<engine::Mesh> handle = engine::HandleOf(mesh);
    engine::MeshBackend::Current()->DestroyMesh(mesh);
    EXPECT_TRUE(handle.IsDestroyed());
}

TEST_P(MeshTest, StreamedUpdatesMovePositionsAndUV0Only) {
    GLMesh& mesh = *GLMesh::Create();
    const Strip first(1120);
    // The channels a first rim upload writes, in its order.
    mesh.ClearTriangles();
    // Positions go first because they set the vertex count, which the lengths of the other
    // channels and the triangle indices are checked against.
    mesh.SetVertices(first.vertices);
    mesh.SetNormals(first.normals);
    mesh.SetTangents(first.tangents);
    mesh.SetUVs(0, std::span<const Vector2>(first.uvs));
    mesh.SetTriangles(first.triangles, 0);
    mesh.SetBounds(engine::Bounds({0, 0, 0}, {1000, 1000, 1000}));
    // Each round is a frame: the mesh is built and handed over, then drawn (Prepare sends it).
    mesh.UploadMeshData(false);
    ASSERT_TRUE(mesh.Prepare());
    for (int round = 1; round <= 100; ++round) {
        const Strip moved(1120, 0.01f * static_cast<float>(round));
        mesh.SetVertices(moved.vertices);
        // The explicit span selects the two-component overload, since SetUVs also takes Vector3
        // and Vector4 spans.
        mesh.SetUVs(0, std::span<const Vector2>(moved.uvs));
        mesh.UploadMeshData(false);
        ASSERT_TRUE(mesh.Prepare());
    }
    // One send for the first build and one for each of the 100 rounds. A channel that was not set
    // again stays at 1.
    EXPECT_EQ(mesh.uploadCount(GLMesh::Positions), 101);
    EXPECT_EQ(mesh.uploadCount(GLMesh::UV0), 101);
    EXPECT_EQ(mesh.uploadCount(GLMesh::Normals), 1);
    EXPECT_EQ(mesh.uploadCount(GLMesh::Tangents), 1);
    EXPECT_EQ(mesh.uploadCount(GLMesh::kIndices), 1);

    std::vector<std::uint32_t> indices;
    ASSERT_TRUE(mesh.ReadGpuIndices(indices));
    // The four-iterator form also compares lengths, and it allows the unsigned GPU indices to be
    // matched against the strip's int ones.
    EXPECT_TRUE(std::equal(indices.begin(), indices.end(), first.triangles.begin(), first.triangles.end()));
    std::vector<float> normals;
    ASSERT_TRUE(mesh.ReadGpuFloats(GLMesh::Normals, normals));
    // Three floats for each vertex. This has to hold before the loop below, which reads i + 2 in
    // steps of 3.
    ASSERT_EQ(normals.size(), 1120u * 3u);
    for (std::size_t i = 0; i < normals.size(); i += 3) ASSERT_EQ(normals[i + 2], -1.0f) << i;
    std::vector<float> positions;
    ASSERT_TRUE(mesh.ReadGpuFloats(GLMesh::Positions, positions));
    EXPECT_FLOAT_EQ(positions[0], 1.0f);  // the last round's shift of 0.01 x 100
}

TEST_P(MeshTest, ReadableMeshIsSentOnceAtItsNextDrawWithItsLatestData) {
    GLMesh& mesh = *GLMesh::Create();
    const Strip first(64);
    mesh.SetVertices(first.vertices);
    mesh.SetTriangles(first.triangles, 0);
    mesh.UploadMeshData(false);
    const Strip moved(64, 0.5f);
    mesh.SetVertices(moved.vertices);
    // This is a second hand-over with no draw in between, so both must end up as a single send.
    mesh.UploadMeshData(false);
    EXPECT_EQ(mesh.uploadCount(GLMesh::Positions), 0) << "handing over a readable mesh sends nothing yet";
    ASSERT_TRUE(mesh.Prepare());
    EXPECT_EQ(mesh.uploadCount(GLMesh::Positions), 1);
    std::vector<float> positions;
    ASSERT_TRUE(mesh.ReadGpuFloats(GLMesh::Positions, positions));
    // The first strip starts at x = 0 and the moved one at 0.5, so this value tells which of the
    // two was sent.
    EXPECT_FLOAT_EQ(positions[0], moved.vertices[0].x);
    ASSERT_TRUE(mesh.Prepare());
    EXPECT_EQ(mesh.uploadCount(GLMesh::Positions), 1) << "an unchanged mesh is not sent again";

    // Giving up the CPU copy sends at once: there is nothing left to send later.
    mesh.SetVertices(first.vertices);
    mesh.UploadMeshData(true);
    // No Prepare ran since the last check, so the step from 1 to 2 comes from UploadMeshData(true)
    // itself.
    EXPECT_EQ(mesh.uploadCount(GLMesh::Positions), 2);
    EXPECT_FALSE(mesh.isReadable());
}

TEST_P(MeshTest, UVChannelsKeepTwoThreeOrFourComponents) {
    // The quad has four vertices, so each array below needs exactly four entries to be accepted.
    GLMesh& mesh = render_test::MakeQuadMesh();
    const Vector3 three[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    const Vector4 four[] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    const Vector2 two[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    // The span's element type decides how many components the channel keeps.
    mesh.SetUVs(1, std::span<const Vector3>(three));
    mesh.SetUVs(2, std::span<const Vector4>(four));
    mesh.SetUVs(3, std::span<const Vector2>(two));
    ASSERT_TRUE(mesh.Prepare());
    struct Case {
        GLMesh::Channel channel;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {GLMesh::UV1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {GLMesh::UV2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {GLMesh::UV3, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        std::vector<float> held;
        // The floats come back tightly packed, so four vertices give 12 floats for UV1, 16 for UV2
        // and 8 for UV3.
        ASSERT_TRUE(mesh.ReadGpuFloats(c.channel, held));
        EXPECT_EQ(held, c.expected) << "channel " << c.channel;
    }
    std::vector<Vector2> read;
    mesh.GetUVs(2, read);
    ASSERT_EQ(read.size(), 4u);
    // Reading a four-component channel as Vector2 keeps the first two of each entry: {5, 6, 7, 8}
    // gives (5, 6).
    EXPECT_EQ(read[1], Vector2(5, 6));
}

TEST_P(MeshTest, SubMeshesShareOneIndexBufferWith32BitIndices) {
    GLMesh& mesh = *GLMesh::Create();
    // 16-bit indices end at 65535. Cut to 16 bits, 69997 would become 4461 and 65536 would become
    // 0, so the comparison below would fail.
    std::vector<Vector3> vertices(70000, Vector3(0, 0, 0));
    mesh.SetVertices(vertices);
    // The second sub-mesh must exist before its triangles are set, because a sub-mesh index out of
    // range is refused.
    mesh.SetSubMeshCount(2);
    const int low[] = {0, 1, 2};
    const int high[] = {69997, 69998, 69999, 65536, 65537, 65538};
    mesh.SetTriangles(low, 0);
    mesh.SetTriangles(high, 1);
    ASSERT_TRUE(mesh.Prepare());
    std::vector<std::uint32_t> indices;
    ASSERT_TRUE(mesh.ReadGpuIndices(indices));
    EXPECT_EQ(indices, (std::vector<std::uint32_t>{0, 1, 2, 69997, 69998, 69999, 65536, 65537, 65538}));
    // The range counts indices, not triangles or bytes: sub-mesh 1 starts after the three indices
    // of sub-mesh 0.
    EXPECT_EQ(mesh.subMeshRange(1).first, 3u);
    EXPECT_EQ(mesh.subMeshRange(1).count, 6u);
    // Asking for a sub-mesh past the last one gives an empty range.
    EXPECT_EQ(mesh.subMeshRange(2).count, 0u);
}

TEST_P(MeshTest, BoundsAreOnlyWhatWasGiven) {
    GLMesh& mesh = *GLMesh::Create();
    const engine::Bounds given({5, 5, 5}, {1, 1, 1});
    // Bounds are set first so that each later call has the chance to overwrite them. The strip
    // spans x 0 to 19 and y 0 to 1, so bounds worked out from its vertices would differ.
    mesh.SetBounds(given);
    const Strip strip(40);
    mesh.SetVertices(strip.vertices);
    mesh.SetTriangles(strip.triangles, 0);
    mesh.UploadMeshData(false);
    EXPECT_EQ(mesh.bounds(), given);
}

TEST_P(MeshTest, SettersCopyWhatTheyAreGiven) {
    GLMesh& mesh = *GLMesh::Create();
    std::vector<Vector3> buffer = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(buffer);
    buffer.assign(3, Vector3(9, 9, 9));  // the caller reuses its storage at once
    std::vector<Vector3> read;
    mesh.GetVertices(read);
    // A mesh that only kept a view of the caller's buffer would return (9, 9, 9) here.
    EXPECT_EQ(read[1], Vector3(1, 0, 0));
}

TEST_P(MeshTest, BadInputIsRefusedWithALineAndChangesNothing) {
    GLMesh& mesh = render_test::MakeQuadMesh();
    // Counting starts after the quad is built, so only lines from the refused calls enter the sum.
    const std::size_t linesBefore = logLines.size();
    const Vector3 three[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector2 five[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    const int pastTheEnd[] = {0, 1, 4};
    const int notWhole[] = {0, 1};
    mesh.SetNormals(three);                          // wrong length
    mesh.SetUVs(0, std::span<const Vector2>(five));  // wrong length
    mesh.SetUVs(4, std::span<const Vector2>(five));  // no such channel
    mesh.SetTriangles(pastTheEnd, 0);                // index past the vertex count
    mesh.SetTriangles(notWhole, 0);                  // not whole triangles
    mesh.SetTriangles(pastTheEnd, 3);                // no such sub-mesh
    mesh.SetVertices(three);                         // the triangles name vertex 3
    mesh.SetSubMeshCount(0);
    // Eight refused calls, one line each.
    EXPECT_EQ(logLines.size() - linesBefore, 8u);
    EXPECT_EQ(mesh.vertexCount(), 4);
    std::vector<int> triangles;
    mesh.GetTriangles(0, triangles);
    // These are the quad's own triangles, so neither the bad indices nor the incomplete triangle
    // replaced any part of them.
    EXPECT_EQ(triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    std::vector<Vector2> uvs;
    mesh.GetUVs(0, uvs);
    EXPECT_EQ(uvs.size(), 4u);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    // After clearing the triangles a new vertex count is taken.
    mesh.ClearTriangles();
    // The same call was refused above while a triangle named vertex 3. With no triangles left,
    // nothing refers past the new count of 3.
    mesh.SetVertices(three);
    EXPECT_EQ(mesh.vertexCount(), 3);
}

TEST_P(MeshTest, AnUnreadableMeshKeepsDrawingAndRefusesReadsAndWrites) {
    GLMesh& mesh = render_test::MakeQuadMesh(4.0f);
    mesh.UploadMeshData(true);
    EXPECT_FALSE(mesh.isReadable());
    std::vector<Vector3> read;
    mesh.GetVertices(read);
    EXPECT_TRUE(read.empty());
    const std::size_t linesBefore = logLines.size();
    // Four vertices is the right length for this mesh, so the missing CPU copy is the only reason
    // to refuse them.
    const Vector3 more[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.SetVertices(more);
    EXPECT_EQ(logLines.size(), linesBefore + 1);
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    render_test::MakeQuad("quad", mesh, render_test::MakeMaterial(engine::Color(1, 0, 0, 1)), {0, 0, 0});
    Frames(1);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), (std::vector<int>{255, 0, 0, 255}));
}

// Moves its quad's corners in Update: the frame of that Update shows them.
struct CornerMover : engine::Component {
    // Not owned, and Update uses it without a null check, so it must be set before the first frame
    // runs.
    engine::GLMesh* mesh = nullptr;
    float half = 0.5f;
    void Update() override {
        // The side grows before the corners are written, so the first Update shows 1.5 and not the
        // initial 0.5.
        half += 1.0f;
        // The count stays at four, so the quad's existing triangles remain valid and the new
        // positions are accepted.
        const Vector3 vertices[] = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
        mesh->SetVertices(vertices);
    }
};

TEST_P(MeshTest, AChangeMadeInAFramesPhasesShowsInThatFrame) {
    GLMesh& mesh = render_test::MakeQuadMesh(1.0f);
    // Setting vertices leaves the bounds alone, so they are made large enough beforehand for the
    // corners the mover will reach.
    mesh.SetBounds(engine::Bounds({0, 0, 0}, {100, 100, 1}));
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    engine::GameObject& quad =
        render_test::MakeQuad("quad", mesh, render_test::MakeMaterial(engine::Color(0, 1, 0, 1)), {0, 0, 0});
    quad.AddComponent<CornerMover>().mesh = &mesh;
    // The mover starts and first moves in frame 1 (a half side of 1.5), then 2.5 in frame 2.
    Frames(1);
    // At 10 units a 60-degree view spans 11.55 units over 64 pixels: 1.5 units is 8.3 pixels.
    EXPECT_EQ(PixelAt(32 + 6, 32), (std::vector<int>{0, 255, 0, 255}));
    // Pixel 12 lies about 2.2 units from the centre: outside the half side of 1.5 in frame 1,
    // inside the 2.5 of frame 2.
    EXPECT_EQ(PixelAt(32 + 12, 32), (std::vector<int>{0, 0, 0, 255}));
    Frames(1);
    EXPECT_EQ(PixelAt(32 + 12, 32), (std::vector<int>{0, 255, 0, 255}));
}

TEST_P(MeshTest, InstantiatedCopiesShareTheMesh) {
    GLMesh& mesh = render_test::MakeQuadMesh(2.0f);
    engine::GameObject& original =
        render_test::MakeQuad("quad", mesh, render_test::MakeMaterial(engine::Color(0, 0, 1, 1)), {-3, 0, 0});
    engine::GameObject& copy = *engine::World::Instance().Instantiate(original);
    copy.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(copy.GetComponent<engine::MeshFilter>()->sharedMesh(), &mesh);
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    Frames(1);
    // 3 units to the side is 16.6 pixels from the centre.
    EXPECT_EQ(PixelAt(32 - 17, 32), (std::vector<int>{0, 0, 255, 255}));
    // The copy covers 2 to 4 units from the centre, which is about pixels 11 to 22, so 16 falls
    // well inside it.
    EXPECT_EQ(PixelAt(32 + 16, 32), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(32, 32), (std::vector<int>{0, 0, 0, 255}));
}

TEST_P(MeshTest, ADestroyedMeshDrawsNothingAndIsReleasedAtTheEndOfTheFrame) {
    GLMesh& mesh = render_test::MakeQuadMesh(4.0f);
    engine::Handle<engine::Mesh> handle = engine::HandleOf(static_cast<engine::Mesh*>(&mesh));
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    render_test::MakeQuad("quad", mesh, render_test::MakeMaterial(engine::Color(1, 1, 1, 1)), {0, 0, 0});
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32), (std::vector<int>{255, 255, 255, 255}));
    struct Destroyer : engine::Component {
        engine::Mesh* mesh = nullptr;
        void Update() override {
            // The pointer is cleared after the first call, so the Update of the second frame does
            // not destroy the mesh again.
            if (mesh != nullptr) engine::MeshBackend::Current()->DestroyMesh(mesh);
            mesh = nullptr;
        }
    };
    engine::GameObject::Create("destroyer")->AddComponent<Destroyer>().mesh = &mesh;
    // The first frame's Update destroys the mesh. The second frame runs with the quad object still
    // in the scene but its mesh gone.
    Frames(2);
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_EQ(PixelAt(32, 32), (std::vector<int>{0, 0, 0, 255}));
}

// GoogleTest runs TEST_P cases only through an instantiation, so the cases above depend on this
// line.
HELIXOR_RENDER_TEST_APIS(MeshTest);

}  // namespace
