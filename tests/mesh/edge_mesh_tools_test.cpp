/*
 * Feeds small shapes to NewFromMesh and checks the outline it returns: edges linked between two
 * triangles drop out, and the remaining ones are chained into directed loops in allEdges_recycled.
 * The helpers below read those loops through edge pointers, so the tests call RecycleEdges only
 * after their last look at a loop. Direction matters as much as membership, because an outer
 * outline and a hole are told apart by the way they turn.
 */
#include "shapes/geometry/edge_mesh_tools.h"

#include <gtest/gtest.h>

#include "engine/render/recording_mesh.h"

#include "engine/scene/log.h"
#include "mesh/geometry/trigonometry.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QORMesh::QORGeometry::EdgeMeshTools;

std::vector<int> StartIndices(const QORMaths::QORLoopTools::EdgeList& loop) {
    std::vector<int> out;
    for (const auto* e : loop) out.push_back(e->i0);
    return out;
}

bool LoopIsClosed(const QORMaths::QORLoopTools::EdgeList& loop) {
    for (size_t k = 0; k < loop.size(); ++k) {
        // The modulo pairs the last edge with the first, so with 4 edges, edge 3 must end where
        // edge 0 starts. An empty loop passes, which is why callers also check the size.
        if (loop[k]->i1 != loop[(k + 1) % loop.size()]->i0) return false;
    }
    return true;
}

bool LoopIsClockwise(const QORMaths::QORLoopTools::EdgeList& loop) {
    std::vector<Vector2> pts;
    for (const auto* e : loop) pts.push_back(e->targetAligned_P0);
    return QORMesh::QORGeometry::Trigonometry::isCW(pts);
}

TEST(EdgeMeshTools, QuadGivesOneLoopInOrder) {
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    auto r = EdgeMeshTools::NewFromMesh(v, {}, {0, 1, 2, 2, 3, 0});
    ASSERT_EQ(r->triangles.size(), 2u);
    ASSERT_EQ(r->allEdges_recycled.size(), 1u);
    const auto& loop = r->allEdges_recycled[0];
    ASSERT_EQ(loop.size(), 4u);
    // An edge's myIndex must match its place in the finished loop, not the order in which the
    // triangles supplied it.
    for (size_t k = 0; k < loop.size(); ++k) EXPECT_EQ(loop[k]->myIndex, k);
    EXPECT_TRUE(LoopIsClosed(loop));
    EXPECT_TRUE(LoopIsClockwise(loop));
    EXPECT_EQ(loop[0]->origP0, loop[0]->targetAligned_P0);
    r->RecycleEdges();
}

TEST(EdgeMeshTools, RingGivesOuterAndInnerLoops) {
    const std::vector<Vector3> v{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0},
                                 {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    std::vector<int> inds;
    for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        // For k = 3 this adds triangles 3,0,4 and 3,4,7. The outer border edge runs 3 to 0 but the
        // inner one runs 4 to 7, so the two outlines turn in opposite directions.
        inds.insert(inds.end(), {k, n, 4 + n, k, 4 + n, 4 + k});
    }
    auto r = EdgeMeshTools::NewFromMesh(v, {}, inds);
    ASSERT_EQ(r->allEdges_recycled.size(), 2u);
    int clockwise = 0;
    for (const auto& loop : r->allEdges_recycled) {
        EXPECT_EQ(loop.size(), 4u);
        EXPECT_TRUE(LoopIsClosed(loop));
        clockwise += LoopIsClockwise(loop) ? 1 : 0;
    }
    EXPECT_EQ(clockwise, 1);  // the outer outline; the hole runs the other way
    r->RecycleEdges();
}

TEST(EdgeMeshTools, ClosedSurfaceHasNoOpenEdge) {
    // A tetrahedron seen from above: every edge is shared by two faces walking it both ways.
    const std::vector<Vector3> v{{1, 1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, 1}};
    auto r = EdgeMeshTools::NewFromMesh(v, {}, {0, 2, 1, 3, 0, 1, 3, 1, 2, 3, 2, 0});
    // With no open edge the result still holds one loop, an empty one, so code that reads a first
    // edge must test the loop itself and not just the list of loops.
    ASSERT_EQ(r->allEdges_recycled.size(), 1u);
    EXPECT_TRUE(r->allEdges_recycled[0].empty());
}

TEST(EdgeMeshTools, OneLinkPerTrianglePair) {
    // A triangle and its reversed copy share three edges, but a pair is linked across its first
    // shared edge only: the other edges stay open and close into loops.
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    auto r = EdgeMeshTools::NewFromMesh(v, {}, {0, 1, 2, 0, 2, 1});
    size_t edges = 0;
    for (const auto& loop : r->allEdges_recycled) {
        edges += loop.size();
        EXPECT_TRUE(LoopIsClosed(loop));
    }
    // Two triangles bring 6 edges and the single link removes one from each, leaving 4.
    EXPECT_EQ(edges, 4u);
    r->RecycleEdges();
}

TEST(EdgeMeshTools, SingleTriangleInCornerOrder) {
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 0}};
    auto r = EdgeMeshTools::NewFromMesh(v, uv, {0, 1, 2});
    ASSERT_EQ(r->allEdges_recycled.size(), 1u);
    EXPECT_EQ(StartIndices(r->allEdges_recycled[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r->triangles[0].UVAtCorner(1), Vector2(0, 1));
    r->RecycleEdges();
}

TEST(EdgeMeshTools, EngineMeshGivesTheSameOutline) {
    engine::RecordingMesh mesh;
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<int> t{0, 1, 2, 2, 3, 0};
    mesh.SetVertices(v);
    mesh.SetTriangles(t, 0);
    auto r = EdgeMeshTools::NewFromMesh(&mesh);
    ASSERT_EQ(r->allEdges_recycled.size(), 1u);
    EXPECT_EQ(r->allEdges_recycled[0].size(), 4u);
    r->RecycleEdges();
    // A null mesh still yields a result object, with no triangles in it.
    EXPECT_TRUE(EdgeMeshTools::NewFromMesh(nullptr)->triangles.empty());
}

TEST(EdgeMeshTools, IndicesBeyondSixteenBitsAreRefused) {
    // With 70,001 vertices, index 70,000 is in range, so the refusal can only come from the 16-bit
    // limit of 65,535.
    std::vector<Vector3> v(70001);
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    auto r = EdgeMeshTools::NewFromMesh(v, {}, {0, 1, 70000});
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);
    EXPECT_TRUE(r->triangles.empty());
    EXPECT_TRUE(r->allEdges_recycled.empty());
}

}  // namespace
