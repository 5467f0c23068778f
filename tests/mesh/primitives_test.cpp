/*
 * Checks the procedural mesh builders against exact vertices, indices, UVs, bounds and edge lists.
 * The builder tests pass a MeshData to a static MeshPrimitives function, which fills it in place,
 * and then read the buffers back. The flags argument selects what gets built, and whether the
 * optional cachedEdgeList is set is itself part of the result. Vertex and edge order are compared
 * literally, so reordering a builder's output fails here even if the shape stays the same.
 */
#include "mesh/primitives/mesh_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"

namespace {

using engine::Vector3;
using QORMesh::MeshData;
using QORMesh::MeshPrimitives;

// Dereferences the optional unchecked, so the mesh must carry an edge list. Stored order and
// direction are kept: (0, 1) and (1, 0) compare as different.
std::vector<std::pair<int, int>> EdgePairs(const MeshData& d) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : *d.cachedEdgeList) out.emplace_back(e.p0, e.p1);
    return out;
}

TEST(MeshPrimitives, GroundGridIsTwoLinesOfTheNearEdges) {
    for (int flags : {static_cast<int>(MeshPrimitives::Skybox_Grid), 0}) {
        MeshData d;
        MeshPrimitives::GetSimpleGroundGrid(d, flags, 76.8f, 1, 3.0f);
        // Each line is a strip reaching 3 to either side of its centre, built from two quads that
        // share the centre edge. The line along x has vertices 1 and 2 on its centre; the line
        // along z follows from vertex 6, so its indices are the first twelve plus 6.
        const std::vector<Vector3> expected{{0, 0, -3},    {0, 0, 0},     {76.8f, 0, 0}, {76.8f, 0, -3},
                                            {0, 0, 3},     {76.8f, 0, 3}, {3, 0, 0},     {0, 0, 0},
                                            {0, 0, 76.8f}, {3, 0, 76.8f}, {-3, 0, 0},    {-3, 0, 76.8f}};
        EXPECT_EQ(d.verts, expected);
        EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 1, 4,  5,  5,  2, 1,
                                               6, 7, 8, 8, 9, 6, 7, 10, 11, 11, 8, 7}));
        EXPECT_EQ(d.uv1_2[1], engine::Vector2(1, 0.5f));
        // The bounds cover only the 76.8 square. The strips reach -3 in x and z, and that overhang
        // is not counted.
        EXPECT_EQ(d.bounds.center, Vector3(38.4f, 0, 38.4f));
        EXPECT_EQ(d.bounds.size(), Vector3(76.8f, 0, 76.8f));
        EXPECT_FALSE(d.cachedEdgeList.has_value());
    }
    MeshData empty;
    MeshPrimitives::GetSimpleGroundGrid(empty, 0, 10.0f, 0, 1.0f);
    EXPECT_TRUE(empty.verts.empty());
    EXPECT_TRUE(empty.indices.empty());
    EXPECT_EQ(empty.bounds.size(), Vector3(10, 0, 10));
}

TEST(MeshPrimitives, PyramidEdgesOnlyWithTheEdgesFlag) {
    MeshData faces;
    MeshPrimitives::GetPyramid(faces, MeshPrimitives::Skybox_Faces, 2.0f, 3.0f, false);
    EXPECT_EQ(faces.VertexCount(), 5);
    EXPECT_EQ(faces.IndicesCount(), 12);
    EXPECT_FALSE(faces.cachedEdgeList.has_value());
    EXPECT_NEAR(faces.uv1_2[3].x, 0.24f, 1e-6f);
    EXPECT_EQ(faces.bounds.center, Vector3(0, 1.5f, 0));

    MeshData withBase;
    MeshPrimitives::GetPyramid(withBase, MeshPrimitives::Edges, 2.0f, 3.0f, true);
    ASSERT_TRUE(withBase.cachedEdgeList.has_value());
    // The base loop comes first and closes with (3, 0); then each corner is joined to the apex,
    // vertex 4.
    EXPECT_EQ(EdgePairs(withBase), (std::vector<std::pair<int, int>>{
                                       {0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ((*withBase.cachedEdgeList)[0].scale0, 1.0f);

    MeshData sides;
    MeshPrimitives::GetPyramid(sides, MeshPrimitives::Edges, 2.0f, 3.0f, false);
    ASSERT_EQ(sides.cachedEdgeList->size(), 4u);
    for (const auto& e : *sides.cachedEdgeList) {
        EXPECT_EQ(e.scale0, 0.2f);
        EXPECT_EQ(e.scale1, 1.0f);
        EXPECT_NEAR(e.dir.magnitude(), 1.0f, 1e-5f);
    }
    // tempEdge is static and shared between calls, so this check must run before anything else
    // builds edges.
    EXPECT_EQ(MeshPrimitives::tempEdge.p0, 3);  // the scratch keeps the last edge
}

TEST(MeshPrimitives, SunPowerCurve) {
    EXPECT_FLOAT_EQ(MeshPrimitives::calSunPower(105, 210), 1.0f);
    EXPECT_FLOAT_EQ(MeshPrimitives::calSunPower(0, 210), 0.0f);
    // A quarter of the way along, the value equals sin(45 degrees) to the power 2.5, about 0.4204,
    // where a plain sine would give 0.7071.
    EXPECT_NEAR(MeshPrimitives::calSunPower(52.5f, 210), 0.4204f, 1e-4f);
    EXPECT_FLOAT_EQ(MeshPrimitives::calSunPower(210, 210), 0.0f);
    EXPECT_TRUE(MeshPrimitives::HasFlag(MeshPrimitives::Skybox_Items, MeshPrimitives::Edges));
    EXPECT_FALSE(MeshPrimitives::HasFlag(MeshPrimitives::Skybox_Faces, MeshPrimitives::Skybox_Grid));
    // Asking for no bits succeeds, as with (value & flag) == flag; a test for != 0 would fail
    // here.
    EXPECT_TRUE(MeshPrimitives::HasFlag(7, 0));
}

TEST(MeshPrimitives, HorizonBandUValuesRiseAndFall) {
    MeshData d;
    MeshPrimitives::GetHorizon(d, MeshPrimitives::Faces, 18, 760, 16, 210);
    ASSERT_EQ(d.VertexCount(), 36);
    EXPECT_EQ(d.IndicesCount(), 17 * 6);
    const float u[9] = {0, 0.0689f, 0.1639f, 0.2720f, 0.3898f, 0.5152f, 0.6470f, 0.7845f, 0.9270f};
    // Even indices are the top vertices. The table is mirrored, so pair 1 (vertex 2) and pair 16
    // (vertex 32) both expect 0.0689.
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(d.uv1_2[static_cast<size_t>(2 * i)].x, u[i], 1e-4f) << "pair " << i;
        EXPECT_NEAR(d.uv1_2[static_cast<size_t>(2 * (17 - i))].x, u[i], 1e-4f) << "pair " << 17 - i;
    }
    EXPECT_EQ(d.verts[0], Vector3(0, 16, 760));
    EXPECT_EQ(d.verts[1].y, -16.0f);
    EXPECT_EQ(d.uv1_2[1].y, 1.0f);
    // The last pair lies at 210 degrees.
    EXPECT_NEAR(d.verts[34].x, 760 * std::sin(210 * 3.1415927f / 180), 1e-2f);

    // A full circle reuses the first pair instead of doubling it: 17 pairs still give 17 quads,
    // the last one running from vertices 32 and 33 back to 0 and 1.
    MeshData ring;
    MeshPrimitives::GetHorizon(ring, MeshPrimitives::Faces, 18, 1, 1, 360);
    EXPECT_EQ(ring.VertexCount(), 34);
    EXPECT_EQ(ring.IndicesCount(), 17 * 6);
    EXPECT_EQ((std::vector<int>(ring.indices.end() - 6, ring.indices.end())),
              (std::vector<int>{32, 0, 33, 0, 1, 33}));
}

TEST(MeshPrimitives, SkyDomeSizes) {
    MeshData sky;
    MeshPrimitives::GetHemiSphere(sky, MeshPrimitives::Faces, 18, 8, 800, 1, 180);
    EXPECT_EQ(sky.VertexCount(), 145);
    // The 17 cap triangles at the pole plus 7 bands of 17 quads: 17 + 7 * 34 = 255.
    EXPECT_EQ(sky.IndicesCount(), 255 * 3);
    EXPECT_EQ(sky.verts[144], Vector3(0, 800, 0));
    for (int i = 0; i < sky.IndicesCount(); ++i) ASSERT_LT(sky.indices[static_cast<size_t>(i)], 145);
    // The last ring lies on the equator.
    EXPECT_NEAR(sky.verts[7 * 18].y, 0.0f, 1e-3f);

    MeshData ground;
    MeshPrimitives::GetHemiSphere(ground, MeshPrimitives::Faces, 18, 8, 800, -1, 180);
    EXPECT_EQ(ground.verts[144], Vector3(0, -800, 0));
    for (const Vector3& p : ground.verts) EXPECT_LE(p.y, 1e-3f);
    // Negating y mirrors each triangle and reverses its winding. Swapping the second and third
    // index restores it, so both domes show the same side to a viewer at the centre.
    for (size_t t = 0; t < sky.indices.size(); t += 3) {
        ASSERT_EQ(ground.indices[t], sky.indices[t]);
        ASSERT_EQ(ground.indices[t + 1], sky.indices[t + 2]);
        ASSERT_EQ(ground.indices[t + 2], sky.indices[t + 1]);
    }
    // v = 1 - 13 cos(phi) on the ground dome, from the unflipped height.
    EXPECT_NEAR(ground.uv1_2[0].y, 1.0f - 13.0f * std::cos(3.1415927f / 16), 1e-4f);

    MeshData single;
    MeshPrimitives::GetHemiSphere(single, 0, 18, 1, 1, 1, 180);
    EXPECT_EQ(single.VertexCount(), 19);
    // One ring leaves only the cap. Flags of 0 still produce triangles here, unlike the laser
    // shapes below.
    EXPECT_EQ(single.IndicesCount(), 17 * 3);
}

TEST(MeshPrimitives, DegenerateArgumentsLeaveTheBufferUnchanged) {
    MeshData d;
    d.verts = {{1, 1, 1}};
    // Other tests may have logged to this channel already, so only the difference is checked: one
    // entry per rejected call.
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    MeshPrimitives::GetHemiSphere(d, 0, 1, 8, 800, 1, 180);
    MeshPrimitives::GetHemiSphere(d, 0, 18, 0, 800, 1, 180);
    MeshPrimitives::GetHemiSphere(d, 0, 18, 8, 800, 1, 0);
    MeshPrimitives::GetHorizon(d, 0, 1, 760, 16, 210);
    MeshPrimitives::GetHorizon(d, 0, 18, 760, 16, 0);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 5);
    EXPECT_EQ(d.verts, (std::vector<Vector3>{{1, 1, 1}}));
}

TEST(LaserPrimitives, GroundGridEdges) {
    MeshData d;
    MeshPrimitives::GetLaserGroundGrid(d, MeshPrimitives::Edges, 10, 2);
    // Size 10 with 2 divisions puts lines at 0 and 5 in each direction, none at 10. Lines do not
    // share vertices, so the origin appears twice, as 0 and 5.
    EXPECT_EQ(
        d.verts,
        (std::vector<Vector3>{
            {0, 0, 0}, {10, 0, 0}, {0, 0, 5}, {10, 0, 5}, {0, 0, 10}, {0, 0, 0}, {5, 0, 10}, {5, 0, 0}}));
    EXPECT_EQ(EdgePairs(d), (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {4, 5}, {6, 7}}));
    EXPECT_EQ(d.bounds.size(), Vector3(5, 5, 5));
    MeshData none;
    MeshPrimitives::GetLaserGroundGrid(none, MeshPrimitives::Edges, 10, 0);
    EXPECT_TRUE(none.verts.empty());
    // Present but empty: the optional tells that edges were requested, not that there are some.
    ASSERT_TRUE(none.cachedEdgeList.has_value());
    EXPECT_TRUE(none.cachedEdgeList->empty());
}

TEST(LaserPrimitives, WireShapeEdgeCountsAndOrder) {
    struct Case {
        const char* name;
        void (*make)(MeshData&, int);
        int vertices;
        size_t edges;
    };
    // The counts follow from segments of 10. The cylinder fits 5 rings and 2 hubs: 50 ring, 40
    // upright and 20 spoke edges. The sphere fits 9 rings and 2 poles: 90 + 80 + 20 = 190.
    const Case cases[] = {
        {"cylinder", [](MeshData& d, int f) { MeshPrimitives::GetLaserCylinder(d, f, 1, 2); }, 52, 110},
        {"cube", [](MeshData& d, int f) { MeshPrimitives::GetLaserCube(d, f, 1); }, 8, 12},
        {"ring", [](MeshData& d, int f) { MeshPrimitives::GetLaserRing(d, f, 1, 2); }, 20, 30},
        {"sphere", [](MeshData& d, int f) { MeshPrimitives::GetLaserSphere(d, f, 1); }, 92, 190},
    };
    for (const Case& c : cases) {
        MeshData wire;
        c.make(wire, MeshPrimitives::Edges);
        EXPECT_EQ(wire.VertexCount(), c.vertices) << c.name;
        ASSERT_TRUE(wire.cachedEdgeList.has_value()) << c.name;
        EXPECT_EQ(wire.cachedEdgeList->size(), c.edges) << c.name;
        // The unique-edge query answers with the stored list.
        EXPECT_EQ(&wire.CreateUniqueEdgesList(), &*wire.cachedEdgeList) << c.name;
        MeshData bare;
        c.make(bare, 0);
        EXPECT_EQ(bare.VertexCount(), c.vertices) << c.name;
        EXPECT_FALSE(bare.cachedEdgeList.has_value()) << c.name;
        EXPECT_TRUE(bare.indices.empty()) << c.name;
    }
    MeshData cyl;
    MeshPrimitives::GetLaserCylinder(cyl, MeshPrimitives::Edges, 1, 2);
    const auto e = EdgePairs(cyl);
    EXPECT_EQ(e[0], std::make_pair(0, 1));
    EXPECT_EQ(e[9], std::make_pair(9, 0));
    // Edges 20 to 29 join the first ring to the second, and the last ten are spokes from vertex 51
    // to the first ring.
    EXPECT_EQ(e[20], std::make_pair(0, 10));
    EXPECT_EQ(e[29], std::make_pair(9, 19));
    EXPECT_EQ(e[100], std::make_pair(51, 0));
    EXPECT_EQ(e[109], std::make_pair(51, 9));
    EXPECT_EQ(cyl.bounds.size(), Vector3(1, 2, 1));

    MeshData ring;
    MeshPrimitives::GetLaserRing(ring, MeshPrimitives::Edges, 1, 2);
    const auto r = EdgePairs(ring);
    // Even vertices form one rim and odd ones the other, so rim edges step by 2 and wrap at 18 and
    // 19. The last ten edges are the crossbars.
    EXPECT_EQ(r[0], std::make_pair(0, 2));
    EXPECT_EQ(r[1], std::make_pair(1, 3));
    EXPECT_EQ(r[18], std::make_pair(18, 0));
    EXPECT_EQ(r[19], std::make_pair(19, 1));
    EXPECT_EQ(r[29], std::make_pair(18, 19));

    MeshData sphere;
    MeshPrimitives::GetLaserSphere(sphere, MeshPrimitives::Edges, 2);
    EXPECT_EQ(sphere.verts[90], Vector3(0, -2, 0));
    EXPECT_EQ(sphere.bounds.size(), Vector3(4, 4, 4));
}

TEST(LaserPrimitives, PlaneAndLine) {
    MeshData plane;
    MeshPrimitives::GetSimpleLaserPlane(plane, {0, 0, 0}, {0, 0, 10}, 1, 2, 0.5f, 0.7f);
    // The widths 1 and 2 are half-widths. The far row is listed right to left, so the six vertices
    // walk round the outline, with 1 and 4 on the centre line.
    EXPECT_EQ(plane.verts,
              (std::vector<Vector3>{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 10}, {0, 0, 10}, {-2, 0, 10}}));
    EXPECT_EQ(plane.uv1_2[1].y, 0.5f);
    EXPECT_EQ(plane.uv1_2[4].y, 0.7f);
    EXPECT_EQ(plane.IndicesCount(), 12);
    MeshData along;
    MeshPrimitives::GetSimpleLaserPlane(along, {0, 0, 0}, {10, 0, 0}, 1, 1, 1, 1);
    for (const Vector3& p : along.verts) EXPECT_EQ(p.z, 0.0f);  // no width across x

    MeshData boxed;
    // The end lies below the start in x, so the corners must be sorted per axis to give a valid
    // box.
    MeshPrimitives::GetSimpleLaserPlane(boxed, {1, 2, 3}, {-1, 4, 3}, 1, 1, 1, 1);
    EXPECT_EQ(boxed.bounds.min(), Vector3(-1, 2, 3));
    EXPECT_EQ(boxed.bounds.max(), Vector3(1, 4, 3));

    MeshData line;
    MeshPrimitives::GetLaserLine(line, {1, 2, 3}, {-1, 4, 3}, 0);
    // Unlike the wire shapes, a line stores its edge even with flags of 0.
    ASSERT_TRUE(line.cachedEdgeList.has_value());
    EXPECT_EQ(line.cachedEdgeList->size(), 1u);
    EXPECT_EQ(line.bounds.min(), Vector3(-1, 2, 3));
    EXPECT_EQ(line.uv1_2.size(), 2u);
}

}  // namespace
