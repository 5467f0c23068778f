/*
 * Exercises the triangle mesh that MesherHelper builds inside its SuperMeshData. The fixture
 * supplies five vertices; tests append triangles through the helper, then read indices, pairing
 * and neighbour links from the mesh. Neighbour links and normals are computed in separate passes,
 * so tests that add triangles by hand call BuildNeighborInfo or a normal calculation before
 * reading them. Triangles are addressed in two ways: by position in Indices (0, 3, 6) or by
 * triangle number (0, 1, 2). Further tests cover vertex cloning, triangle defaults and UV scaling.
 */
#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/mesher_helper.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using QORMesh::MesherHelper;
using QORMesh::SuperMeshData;
using QORMesh::SuperTriangle;
using QORMesh::SuperVertex;

class SuperMeshTest : public ::testing::Test {
protected:
    MesherHelper helper;
    // Returns a reference to the helper's own mesh, so whatever the helper writes is visible here
    // without copying.
    SuperMeshData& mesh() { return helper.superMesh; }

    // Vertices are pushed without deduplication, so a vertex's index is its order of insertion:
    // SetUp fills 0 to 4 and the next one a test adds is 5.
    void AddVertex(float x, float y, float z = 0.0f) {
        SuperVertex v;
        v.SetPosition({x, y, z});
        mesh().Verts.push_back(v);
    }
    void SetUp() override {
        // A unit square, clockwise with y up: (0,0), (0,1), (1,1), (1,0).
        AddVertex(0, 0);
        AddVertex(0, 1);
        AddVertex(1, 1);
        AddVertex(1, 0);
        AddVertex(2, 2);  // collinear with 0 and 2
    }
};

TEST_F(SuperMeshTest, WindingTestAddsClockwiseAndCollinearOnly) {
    EXPECT_FALSE(helper.AddTriangle(0, 3, 1));  // counter-clockwise
    // A rejected triangle leaves the index list untouched, so the false result means that nothing
    // was added.
    EXPECT_EQ(mesh().IndexCount(), 0);
    EXPECT_TRUE(helper.AddTriangle(0, 1, 2));
    EXPECT_TRUE(helper.AddTriangle(0, 2, 4));  // collinear
    EXPECT_EQ(mesh().IndexCount(), 6);
    // The same corners that were refused above go in here, because this variant skips the winding
    // test.
    EXPECT_TRUE(helper.AddTriangle_Ignore_CW(0, 3, 1));
    EXPECT_EQ(mesh().TriangleCount(), 3);
}

TEST_F(SuperMeshTest, QuadPairingAndFaceRanges) {
    helper.AddQuad(0, 1, 2, 3);
    // The quad is split along diagonal 0-2, and its halves start at positions 0 and 3. Those start
    // positions are what IsQuad hands back as the pair.
    EXPECT_EQ(mesh().Indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    int pair;
    EXPECT_TRUE(helper.IsQuad(0, pair));
    EXPECT_EQ(pair, 3);
    EXPECT_TRUE(helper.IsQuad(3, pair));
    EXPECT_EQ(pair, 0);
    // A negative position is answered with false and the malformed marker in pair.
    EXPECT_FALSE(helper.IsQuad(-3, pair));
    EXPECT_EQ(pair, MesherHelper::PairIDMalformed);
    int a, b, c, d;
    helper.GetQuadPoints(0, a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 1, 2, 3}));
    int start, end;
    helper.GetFaceIndiceRange(0, start, end);
    EXPECT_EQ(start, 0);
    // The end is exclusive: the quad fills positions 0 to 5, so the range is 0 to 6 and the next
    // face starts at 6.
    EXPECT_EQ(end, 6);
    int p = 0;
    helper.JumpToNextFaceIndice(p);
    EXPECT_EQ(p, 6);
}

TEST_F(SuperMeshTest, FlipLastQuadReversesBothTriangles) {
    helper.AddQuad(0, 1, 2, 3);
    helper.FlipLastQuad();
    // The corners are reversed as one quad 3, 2, 1, 0 and split anew, so the shared diagonal moves
    // from 0-2 to 1-3. Reversing each triangle separately would have kept 0-2.
    EXPECT_EQ(mesh().Indices, (std::vector<int>{3, 2, 1, 3, 1, 0}));
    helper.FlipLastTri();
    // For a single triangle the first index stays and the other two swap: 3, 1, 0 becomes 3, 0, 1.
    // The first triangle is not touched.
    EXPECT_EQ(mesh().Indices, (std::vector<int>{3, 2, 1, 3, 0, 1}));
}

TEST_F(SuperMeshTest, MalformingUnpairsTheQuadAndCutsLinks) {
    helper.AddQuad(0, 1, 2, 3);
    // Links have to exist before the malforming call, since the test is about how that call cuts
    // them.
    mesh().BuildNeighborInfo();
    ASSERT_EQ(mesh().TriangleByNum(1).neighbor0, 0);  // edge 0 -> 2 of the second triangle
    helper.MalformTriangleAtIndice(0);
    // The triangle collapses to three equal indices instead of being erased, so later triangles
    // keep their positions and numbers.
    EXPECT_EQ(mesh().Indices, (std::vector<int>{0, 0, 0, 0, 2, 3}));
    int pair;
    EXPECT_FALSE(helper.IsQuad(3, pair));
    // The surviving half is now an ordinary single triangle, while the collapsed one reports
    // malformed.
    EXPECT_EQ(pair, MesherHelper::PairIDTriangle);
    EXPECT_FALSE(helper.IsQuad(0, pair));
    EXPECT_EQ(pair, MesherHelper::PairIDMalformed);
    EXPECT_EQ(mesh().TriangleByNum(1).neighbor0, SuperTriangle::MALFORMED_EDGE);
    // Edge 1 -> 2 had no neighbour to begin with, yet it is marked as cut too.
    EXPECT_EQ(mesh().TriangleByNum(0).neighbor1, SuperTriangle::MALFORMED_EDGE);
    // Cut links survive a rebuild that is not forced.
    mesh().BuildNeighborInfo();
    EXPECT_EQ(mesh().TriangleByNum(1).neighbor0, SuperTriangle::MALFORMED_EDGE);
    // The forced clear is what turns a cut edge back into an empty one.
    mesh().ClearNeighborInfo(true);
    EXPECT_EQ(mesh().TriangleByNum(1).neighbor0, SuperTriangle::EMPTY_EDGE);
}

TEST_F(SuperMeshTest, LaterNeighbourMatchOverwrites) {
    AddVertex(0.5f, -1);
    AddVertex(0.2f, -2);
    // Edge 0 -> 1 of the first triangle is walked back by both later triangles.
    helper.AddTriangle_Ignore_CW(0, 1, 2);
    helper.AddTriangle_Ignore_CW(1, 0, 5);
    helper.AddTriangle_Ignore_CW(1, 0, 6);
    mesh().BuildNeighborInfo();
    // Links need not be mutual when three triangles share an edge: triangles 1 and 2 both point to
    // 0, but 0 points to 2, the last match found.
    EXPECT_EQ(mesh().TriangleByNum(0).neighbor0, 2);
    EXPECT_EQ(mesh().TriangleByNum(1).neighbor0, 0);
    EXPECT_EQ(mesh().TriangleByNum(2).neighbor0, 0);
}

TEST_F(SuperMeshTest, FrontFaceRunCountsAsOneFace) {
    // Vertex 5 is the centre of the square; three triangles fan out around it and leave the side
    // from 3 to 0 open.
    AddVertex(0.5f, 0.5f);
    for (auto t : {std::array<int, 3>{0, 1, 5}, {1, 2, 5}, {2, 3, 5}}) {
        ASSERT_TRUE(helper.AddTriangle(t[0], t[1], t[2]));
        // Marking applies to the most recently added triangle, so it has to follow each
        // AddTriangle before the next one.
        helper.markLastAsFrontFace();
    }
    EXPECT_TRUE(mesh().TriangleByNum(0).imFlat);
    int start, end;
    EXPECT_TRUE(helper.GetFaceIndiceRange(0, start, end));
    // The three marked triangles form one face, so the range covers their nine indices instead of
    // stopping at 3 or 6.
    EXPECT_EQ(end, 9);
    const auto& edges = mesh().GetAllEdgesRef(helper);
    EXPECT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0], (QORMesh::MeshEdge{0, 1}));
    // The log count is compared as a difference, because entries from earlier calls are still
    // included in it.
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    helper.markLastAsFrontFace();  // already mapped
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);
}

TEST_F(SuperMeshTest, CubeHasFullNeighboursAndSnapshots) {
    helper.CreatePrimitive(MesherHelper::PrimitiveTypes::Cube);
    EXPECT_EQ(mesh().VertexCount(), 8);
    // Six sides of two triangles with three indices each give 36, and the eight corners are shared
    // between the sides.
    EXPECT_EQ(mesh().IndexCount(), 36);
    for (int t = 0; t < mesh().TriangleCount(); ++t) {
        const SuperTriangle& tri = mesh().TriangleByNum(t);
        // The cube is closed, so each of a triangle's three edges must hold a real triangle
        // number, and 0 is a valid one.
        EXPECT_GE(tri.neighbor0, 0) << t;
        EXPECT_GE(tri.neighbor1, 0) << t;
        EXPECT_GE(tri.neighbor2, 0) << t;
        EXPECT_FALSE(tri.imFlat);
    }
    for (auto slot :
         {SuperMeshData::StartCreation, SuperMeshData::FrontFaceCreated, SuperMeshData::BevelCreated}) {
        EXPECT_TRUE(mesh().HasInfo(slot)) << slot;
    }
    EXPECT_EQ(mesh().RestoreInfo(SuperMeshData::BevelCreated).indiceCount, 36);
    EXPECT_EQ(mesh().Verts[3].MyType(), SuperVertex::VertexTypeMode::InsideBevel);
    EXPECT_NEAR(mesh().Verts[0].Normal_Smooth().magnitude(), 1.0f, 1e-5f);
    // Snapshots outlive a clear: the next shape sees the stages of this one.
    helper.ClearAll();
    EXPECT_TRUE(mesh().HasInfo(SuperMeshData::BevelCreated));
    // A slot that building the cube did not fill stays empty, so HasInfo must be asked per stage.
    EXPECT_FALSE(mesh().HasInfo(SuperMeshData::ExtrusionCreated));
}

TEST_F(SuperMeshTest, PrimitiveTables) {
    struct Case {
        MesherHelper::PrimitiveTypes type;
        int vertices, triangles;
    };
    // A closed triangle solid with V vertices and no holes has 2V - 4 triangles: 4 gives 4, 6
    // gives 8 and 12 gives 20. A new row for such a solid should fit this too.
    const Case cases[] = {{MesherHelper::PrimitiveTypes::None, 0, 0},
                          {MesherHelper::PrimitiveTypes::Tetrahedron, 4, 4},
                          {MesherHelper::PrimitiveTypes::Octahedron, 6, 8},
                          {MesherHelper::PrimitiveTypes::Icosahedron, 12, 20}};
    for (const Case& c : cases) {
        // The first pass starts with the five vertices from SetUp and expects 0 for None, so
        // CreatePrimitive must drop earlier content before it builds.
        helper.CreatePrimitive(c.type);
        EXPECT_EQ(mesh().VertexCount(), c.vertices);
        EXPECT_EQ(mesh().TriangleCount(), c.triangles);
        // Closed solids: every edge finds its reversed twin.
        for (int t = 0; t < mesh().TriangleCount(); ++t) EXPECT_GE(mesh().TriangleByNum(t).neighbor2, 0);
    }
    helper.CreatePrimitive(MesherHelper::PrimitiveTypes::Tetrahedron);
    EXPECT_EQ(mesh().Verts[2].Int1(), 2);
    EXPECT_FLOAT_EQ(mesh().Verts[2].LoopAroundLerp, 0.666f);
    EXPECT_EQ(mesh().Verts[1].UV1(), Vector4(1, 0, 0, 0));
}

TEST(SuperVertex, CloneMovesNormalsIntoTheSpareSlots) {
    SuperVertex v;
    v.SetUV2({1, 2, 3, 4});
    v.SetNormal_Smooth({0, 1, 0});
    v.SetNormal_Flat({0, 0, -1});
    v.InsetAroundLerp = 0.7f;
    v.SetInt3(9);
    const SuperVertex c = SuperVertex::Clone(v);
    // The smooth normal replaces the UV2 set above and the flat normal lands in UV3, each with w =
    // 0. A clone therefore does not carry over the source's UV2.
    EXPECT_EQ(c.UV2(), Vector4(0, 1, 0, 0));
    EXPECT_EQ(c.UV3(), Vector4(0, 0, -1, 0));
    // The inset value is reset while Int3 is kept, so Clone is not a plain member-wise copy.
    EXPECT_EQ(c.InsetAroundLerp, 0.0f);
    EXPECT_EQ(c.Int3(), 9);
    EXPECT_EQ(c.Color1(), engine::Color::white());
}

TEST(SuperTriangle, DefaultsAndOrientationStaysAllZero) {
    const SuperTriangle t = SuperTriangle::Default();
    EXPECT_EQ(t.Normal, Vector3(0, 0, 1));
    EXPECT_EQ(t.Right, Vector3(-1, 0, 0));
    EXPECT_EQ(t.orientation.x, 0.0f);
    // An all-zero quaternion is not the identity, whose w is 1, so a default orientation must be
    // calculated before it is used to rotate anything.
    EXPECT_EQ(t.orientation.w, 0.0f);
    SuperTriangle copy;
    SuperTriangle src;
    src.neighbor1 = 7;
    src.imMirrored = true;
    // Identity has w = 1, which makes the skipped field visible: had copy taken it over, the last
    // check would read 1.
    src.orientation = engine::Quaternion::identity();
    copy.copy(src);
    EXPECT_EQ(copy.NeighborTriNum(1), 7);
    EXPECT_TRUE(copy.imMirrored);
    EXPECT_EQ(copy.orientation.w, 0.0f);  // not copied
}

TEST_F(SuperMeshTest, FlippedTriangleNegatesItsFrame) {
    helper.AddTriangle(0, 1, 2);
    // Both triangles use the same corners, so any difference in their frames comes from the flag
    // alone.
    helper.AddTriangle(0, 1, 2);
    // The flag has to be set before the normals are calculated, because it is read during that
    // pass.
    mesh().TriangleByNum(1).imFlipped = true;
    mesh().CalcAllTriangleNormals();
    const SuperTriangle& plain = mesh().TriangleByNum(0);
    const SuperTriangle& flipped = mesh().TriangleByNum(1);
    // The edges from corner 0 are (0, 1, 0) and (1, 1, 0); their cross product is (0, 0, -1).
    EXPECT_EQ(plain.Normal, Vector3(0, 0, -1));  // clockwise in x-y faces -z
    EXPECT_EQ(flipped.Normal, -plain.Normal);
    EXPECT_EQ(flipped.Right, -plain.Right);
    EXPECT_EQ(flipped.Up, -plain.Up);
    // The orientation turns the normal onto +z.
    const Vector3 turned = plain.orientation * plain.Normal;
    EXPECT_NEAR(turned.z, 1.0f, 1e-5f);
}

TEST_F(SuperMeshTest, BadPositionsAreLoggedNotRead) {
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    // No triangle has been added, so all three positions are out of range, and each call must log
    // one entry and return normally.
    EXPECT_FALSE(mesh().IsMalformedByIndice(30));
    helper.MalformTriangleAtIndice(99);
    mesh().CalcTriangleNormal(42);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 3);
    SuperMeshData empty;
    Vector3 mn, mx;
    // With no vertices there are no bounds, so callers must look at the result before using the
    // two outputs.
    EXPECT_FALSE(empty.GetMinMaxXYZ(mn, mx));
    Vector3 lo, hi;
    EXPECT_TRUE(mesh().GetMinMaxXYZ(lo, hi));
    // Bounds come from the vertices, not from triangles: none exist here, and the corner (2, 2) is
    // vertex 4.
    EXPECT_EQ(hi, Vector3(2, 2, 0));
}

TEST_F(SuperMeshTest, RealignMovesPositionsAndTurnsNormals) {
    helper.AddTriangle(0, 1, 2);
    // The normal has to be calculated first, so that the realign has one to turn.
    mesh().CalcTriangleNormal();
    const engine::Quaternion q = engine::Quaternion::Euler(0, 180, 0);
    mesh().RealignMesh(Vector3(1, 0, 0), q, 2.0f);
    const Vector3 p = mesh().Verts[2].Position();  // (1, 1, 0) - (1, 0, 0) = (0, 1, 0) -> (0, 2, 0)
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    // Half a turn about y takes (0, 0, -1) to (0, 0, 1). The length stays 1 although positions are
    // scaled by 2.
    EXPECT_NEAR(mesh().TriangleByNum(0).Normal.z, 1.0f, 1e-5f);
}

}  // namespace

namespace {

TEST(MeshHelpers, ScaleUVMirrorsAboutTheCentre) {
    engine::Vector2 uv(0.2f, 0.9f);
    QORMesh::Mesh_Helpers::ScaleUV(uv, {-1, 1});
    // The offset from the centre is scaled: 0.5 + (0.2 - 0.5) * -1 = 0.8. A factor of 1 leaves y
    // at 0.9.
    EXPECT_NEAR(uv.x, 0.8f, 1e-6f);
    EXPECT_NEAR(uv.y, 0.9f, 1e-6f);
}

}  // namespace
