/*
 * Tests the edge operations of Triangle2D: moving edges, cutting them with segments, and comparing
 * the triangle with points, boxes and other triangles. Nearly all cases start from the same small
 * right triangle, so expected values can be worked out by hand. Segment hits arrive as
 * IntersectionInfo pointers in a list owned by the caller, which goes back through
 * IntersectionInfo::Recycle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maths/geometry/points_and_lines.h"
#include "mesh/geometry/intersection_info.h"
#include "mesh/geometry/triangle2d.h"

namespace {

using engine::Vector2;
using QORMesh::QORGeometry::IntersectionInfo;
using QORMesh::QORGeometry::Triangle2D;

// Edge n runs from corner n to the next one: edge 0 lies on x = 0, edge 1 on x + y = 1 and edge 2
// on y = 0. The inside is to the right of each edge.
Triangle2D Corner() {
    Triangle2D t;
    t.Setup(0, 1, 2, {0, 0}, {0, 1}, {1, 0});  // clockwise
    return t;
}

float DistanceToLine(const Vector2& p, const Vector2& a, const Vector2& b) {
    return QORMaths::PointsAndLines::PointDistance2Line_2D(p, a, b);
}

TEST(Triangle2DEdges, NegativeBevelMovesEveryEdgeOut) {
    Triangle2D t = Corner();
    const Triangle2D before = Corner();
    t.BevelExtrude(-0.002f);
    // Each new edge line lies 0.002 from the old one, outside.
    EXPECT_NEAR(t.p0().x, -0.002f, 1e-6f);
    EXPECT_NEAR(t.p0().y, -0.002f, 1e-6f);
    for (int e = 0; e < 3; ++e) {
        // The midpoint lies on the new edge, so its distance to the old line is the offset. For e
        // = 2 the second corner is number 3, which wraps to 0.
        const Vector2 mid = (t.VertexAtCorner(e) + t.VertexAtCorner(e + 1)) * 0.5f;
        EXPECT_NEAR(DistanceToLine(mid, before.VertexAtCorner(e), before.VertexAtCorner(e + 1)), 0.002f,
                    1e-5f);
    }
    // The point lies between the old edge at x = 0 and the new one at x = -0.002, so the old shape
    // would reject it.
    EXPECT_TRUE(t.IsPointOnTriangle({-0.001f, 0.5f}));  // caches were marked dirty
    Triangle2D inwards = Corner();
    inwards.BevelExtrude(0.1f);
    EXPECT_NEAR(inwards.p0().x, 0.1f, 1e-6f);
    // Parallel neighbouring edges leave the triangle as it was.
    Triangle2D flat;
    flat.Setup(0, 1, 2, {0, 0}, {1, 0}, {2, 0});
    flat.BevelExtrude(0.5f);
    // Lines that are parallel have no single meeting point to move a corner to, so the corner
    // keeps its exact value.
    EXPECT_EQ(flat.p1(), Vector2(1, 0));
}

TEST(Triangle2DEdges, SegmentThroughACornerCountsOnTheEdgeEndingThere) {
    Triangle2D t = Corner();
    std::vector<IntersectionInfo*> hits;
    // Horizontal segment through corner 1 (0, 1) and across nothing else.
    ASSERT_TRUE(t.GetLineIntersections({-1, 1}, {1, 1}, 7, 8, hits));
    // Corner 1 ends edge 0 and starts edge 1. Counting it on both would report one crossing twice.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->touchingTriangleEdgeIndex, 0);
    EXPECT_EQ(hits[0]->coord, Vector2(0, 1));
    EXPECT_EQ(hits[0]->i0, 7);
    EXPECT_EQ(hits[0]->i1, 8);
    // Recycling also empties the list, so the count after the next call belongs to that segment
    // alone.
    IntersectionInfo::Recycle(hits);
    // A segment crossing two edges.
    ASSERT_TRUE(t.GetLineIntersections({-1, 0.25f}, {2, 0.25f}, 0, 1, hits));
    // At y = 0.25 the segment meets edge 0 at (0, 0.25) and edge 1 at (0.75, 0.25); it runs
    // parallel to edge 2.
    EXPECT_EQ(hits.size(), 2u);
    IntersectionInfo::Recycle(hits);
    EXPECT_TRUE(hits.empty());
}

TEST(Triangle2DEdges, OverlapOnAnEdgeFailsAndEmptiesTheList) {
    Triangle2D t = Corner();
    std::vector<IntersectionInfo*> hits;
    // The list is filled first so that the failing call below has old hits to remove.
    ASSERT_TRUE(t.GetLineIntersections({-1, 0.25f}, {2, 0.25f}, 0, 1, hits));
    ASSERT_FALSE(hits.empty());
    EXPECT_FALSE(t.GetLineIntersections({0, 0.2f}, {0, 0.8f}, 0, 1, hits));  // along edge 0
    EXPECT_TRUE(hits.empty());
}

TEST(Triangle2DEdges, FastOutsideTestOnEdgeLines) {
    Triangle2D t = Corner();
    EXPECT_TRUE(t.IsPointsFullyOutsideOfAnyEdge_FAST({-1, 0}, {-1, 5}));  // left of edge 0
    // No single edge has both points on its outer side: edge 0 has the second point inside, edge 1
    // the first, and edge 2 both.
    EXPECT_FALSE(t.IsPointsFullyOutsideOfAnyEdge_FAST({-1, 0.5f}, {2, 0.5f}));
    EXPECT_FALSE(t.IsPointsFullyOutsideOfAnyEdge_FAST({0, 0.5f}, {0, 0.6f}));  // on the line counts as right
}

TEST(Triangle2DEdges, EdgeCrossingBetweenTriangles) {
    Triangle2D a = Corner();
    Triangle2D b;
    b.Setup(3, 4, 5, {0.25f, 0.25f}, {0.25f, 2}, {2, 0.25f});
    // One corner of b lies inside a and the others outside, so edges must cross, for example at
    // (0.25, 0.75) on edge 1 of a.
    EXPECT_TRUE(a.IsAnyEdgeIntersecting_HACK(b));
    Triangle2D far;
    far.Setup(3, 4, 5, {5, 5}, {5, 6}, {6, 5});
    EXPECT_FALSE(a.IsAnyEdgeIntersecting_HACK(far));
}

TEST(Triangle2DEdges, BoxTests) {
    Triangle2D t = Corner();
    QORMaths::OOBB_2D_Thin inside;
    inside.Init(Vector2(0.1f, 0.1f));
    // Init starts the box at one point and Update extends it, giving a box from 0.1 to 0.2 on both
    // axes.
    inside.Update(Vector2(0.2f, 0.2f));
    EXPECT_TRUE(t.IsOOBBInside(inside));
    EXPECT_FALSE(t.IsOOBBOutside(inside));
    QORMaths::OOBB_2D_Thin away;
    away.Init(Vector2(3, 3));
    away.Update(Vector2(4, 4));
    EXPECT_TRUE(t.IsOOBBOutside(away));
    EXPECT_FALSE(t.IsOOBBInside(away));
}

}  // namespace
