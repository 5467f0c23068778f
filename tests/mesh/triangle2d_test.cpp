/*
 * Covers the basic queries of Triangle2D and the Barycentric weights: containment, winding, cached
 * bounds, interpolation and neighbour links. Setup stores three indices with their positions, and
 * queries such as the inside test and the bounding box keep derived values until SetDirty is
 * called. Code that writes corners through the accessors is therefore responsible for that call.
 * Neighbour links are plain addresses of other triangles and are written on both sides by one
 * call.
 */
#include "mesh/geometry/triangle2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mesh/geometry/barycentric.h"

namespace {

using engine::Color32;
using engine::Vector2;
using QORMesh::QORGeometry::Triangle2D;

Triangle2D MakeTriangle(uint16_t a, uint16_t b, uint16_t c, Vector2 p0, Vector2 p1, Vector2 p2) {
    Triangle2D t;
    t.Setup(a, b, c, p0, p1, p2);
    return t;
}

TEST(Triangle2D, InsideTestIsInclusiveWithoutTolerance) {
    Triangle2D t = MakeTriangle(0, 1, 2, {0, 0}, {0, 1}, {1, 0});
    ASSERT_TRUE(t.isCW());
    EXPECT_TRUE(t.IsPointOnTriangle({0.25f, 0.25f}));
    EXPECT_TRUE(t.IsPointOnTriangle({0, 0}));        // corner
    EXPECT_TRUE(t.IsPointOnTriangle({0, 0.5f}));     // edge 0
    EXPECT_TRUE(t.IsPointOnTriangle({0.5f, 0.5f}));  // edge 1
    // nextafter gives the closest float below zero, so even the smallest step outside must fail; a
    // tolerance in the inside test would break this.
    EXPECT_FALSE(t.IsPointOnTriangle({std::nextafter(0.0f, -1.0f), 0.5f}));
    EXPECT_FALSE(t.IsPointOnTriangle({0.5f, std::nextafter(0.0f, -1.0f)}));
    // Either winding works.
    Triangle2D ccw = MakeTriangle(0, 1, 2, {0, 0}, {1, 0}, {0, 1});
    EXPECT_FALSE(ccw.isCW());
    EXPECT_TRUE(ccw.IsPointOnTriangle({0.25f, 0.25f}));
    // The coordinates add up to 1.5, which is beyond the edge x + y = 1 although both lie between
    // 0 and 1.
    EXPECT_FALSE(ccw.IsPointOnTriangle({0.75f, 0.75f}));
}

TEST(Triangle2D, CollinearCornersAreClockwiseAndContainNothing) {
    Triangle2D t = MakeTriangle(0, 1, 2, {0, 0}, {1, 1}, {2, 2});
    EXPECT_TRUE(t.isCW());
    EXPECT_EQ(t.Side(), 0.0f);
    // Even a corner is rejected here, unlike in a triangle with area, so a clockwise result does
    // not imply that anything can be inside.
    EXPECT_FALSE(t.IsPointOnTriangle({1, 1}));
    EXPECT_FALSE(t.IsPointOnTriangle({0, 0}));
}

TEST(Triangle2D, WritingCornersKeepsCachesUntilSetDirty) {
    Triangle2D t = MakeTriangle(0, 1, 2, {0, 0}, {0, 1}, {1, 0});
    // This query and the bounds query below fill the caches before the corners move. Without them
    // the later checks would calculate from the new corners and find nothing stale.
    EXPECT_TRUE(t.IsPointOnTriangle({0.2f, 0.2f}));
    EXPECT_FLOAT_EQ(t.OOBB().Max.x, 1.0f);
    t.p0() = {10, 10};
    t.p1() = {10, 11};
    t.p2() = {11, 10};
    EXPECT_TRUE(t.IsPointOnTriangle({0.2f, 0.2f}));  // stale by design
    EXPECT_FLOAT_EQ(t.OOBB().Max.x, 1.0f);
    // One call refreshes both the inside test and the bounds, and it belongs after the last corner
    // has been written.
    t.SetDirty();
    EXPECT_FALSE(t.IsPointOnTriangle({0.2f, 0.2f}));
    EXPECT_TRUE(t.IsPointOnTriangle({10.2f, 10.2f}));
    EXPECT_FLOAT_EQ(t.OOBB().Max.x, 11.0f);
    EXPECT_FLOAT_EQ(t.OOBB().Min.y, 10.0f);
}

TEST(Triangle2D, CornerAccessorsWrapAtThree) {
    // The indices 7 to 9 differ from all coordinates, so mixing up the two kinds of value shows up
    // at once.
    Triangle2D t = MakeTriangle(7, 8, 9, {1, 2}, {3, 4}, {5, 6});
    // Corner 3 is corner 0 again, which lets edge loops ask for e + 1 without a modulo of their
    // own.
    EXPECT_EQ(t.VertexAtCorner(3), Vector2(1, 2));
    EXPECT_EQ(t.IndexAtCorner(3), 7);
    EXPECT_EQ(t.IndexAtCorner(2), 9);
    EXPECT_TRUE(t.IsMyIndex(8));
    EXPECT_FALSE(t.IsMyIndex(6));
}

TEST(Triangle2D, CentreAndRadius) {
    Triangle2D t = MakeTriangle(0, 1, 2, {0, 0}, {0, 3}, {3, 0});
    EXPECT_NEAR(t.Center().x, 1.0f, 1e-6f);
    EXPECT_NEAR(t.Center().y, 1.0f, 1e-6f);
    // The radius reaches the farthest corner: from (1, 1) to (0, 3) it is 1 + 4 = 5 squared, while
    // corner 0 is only 2 away.
    EXPECT_NEAR(t.RadiusSqr(), 5.0f, 1e-5f);
}

TEST(Triangle2D, InterpolatesUVAndColourAtAPoint) {
    Triangle2D t = MakeTriangle(0, 1, 2, {0, 0}, {0, 1}, {1, 0});
    // Each corner's UV equals its position, so the interpolated UV must equal the query point.
    t.SetUV({0, 0}, {0, 1}, {1, 0});
    t.SetColor(Color32(0, 0, 0, 255), Color32(255, 0, 0, 255), Color32(0, 255, 0, 255));
    const Vector2 uv = t.UV4Coord({0.25f, 0.5f});
    EXPECT_NEAR(uv.x, 0.25f, 1e-6f);
    EXPECT_NEAR(uv.y, 0.5f, 1e-6f);
    const Color32 c = t.Color4Coord({0.5f, 0.5f});
    // The point is halfway between the red and the green corner: 0.5 * 255 = 127.5, and the
    // tolerance of 1 allows rounding either way.
    EXPECT_NEAR(c.r, 127, 1);
    EXPECT_NEAR(c.g, 127, 1);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 255);
}

TEST(Triangle2D, NeighbourLinkingNeedsASharedEdge) {
    // A quad of two clockwise triangles sharing the diagonal 0-2.
    Triangle2D a = MakeTriangle(0, 1, 2, {0, 0}, {0, 1}, {1, 1});
    Triangle2D b = MakeTriangle(2, 3, 0, {1, 1}, {1, 0}, {0, 0});
    // One call links both triangles, and the shared edge is walked in opposite directions because
    // both are clockwise. The links hold addresses, so linked triangles must not move afterwards.
    a.TryEdgeNeighbourConnection_FAST(b);
    EXPECT_EQ(a.NeighbourAtEdge(2), &b);  // edge 2 runs 2 -> 0
    EXPECT_EQ(b.NeighbourAtEdge(2), &a);  // edge 2 runs 0 -> 2
    EXPECT_EQ(a.NeighbourAtEdge(0), nullptr);

    Triangle2D c = MakeTriangle(0, 4, 5, {0, 0}, {-1, 0}, {-1, -1});
    Triangle2D d = MakeTriangle(0, 6, 7, {0, 0}, {1, -1}, {0, -1});
    // A common corner is not enough; two shared indices are needed to form an edge.
    c.TryEdgeNeighbourConnection_FAST(d);  // only corner 0 is shared
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(c.NeighbourAtEdge(e), nullptr);
        EXPECT_EQ(d.NeighbourAtEdge(e), nullptr);
    }

    Triangle2D e = MakeTriangle(0, 1, 2, {0, 0}, {0, 1}, {1, 1});
    Triangle2D f = MakeTriangle(2, 3, 0, {1, 1}, {1, 0}, {0, 0});
    // Here the caller names its own edge, and the matching edge of the neighbour is still found
    // and linked back.
    e.EdgeConnectSingleEdgeWithNeighbour(2, f);
    EXPECT_EQ(e.NeighbourAtEdge(2), &f);
    EXPECT_EQ(f.NeighbourAtEdge(2), &e);
}

TEST(Barycentric, WeightsOfCornersAndCentre) {
    const QORMesh::Barycentric corner({0, 0}, {1, 0}, {0, 1}, Vector2(1, 0));
    // The weight v belongs to the second corner and u to the first, so at the second corner v is 1
    // and u is 0.
    EXPECT_NEAR(corner.v, 1.0f, 1e-6f);
    EXPECT_NEAR(corner.u, 0.0f, 1e-6f);
    EXPECT_TRUE(corner.IsInside());
    const QORMesh::Barycentric out({0, 0}, {1, 0}, {0, 1}, Vector2(1, 1));
    // At (1, 1) the weight of the first corner is 1 - 1 - 1 = -1, and a negative weight means
    // outside.
    EXPECT_FALSE(out.IsInside());
    const QORMesh::Barycentric mid(engine::Vector3(0, 0, 0), engine::Vector3(3, 0, 0),
                                   engine::Vector3(0, 3, 0), engine::Vector3(1, 1, 0));
    EXPECT_NEAR(mid.u, 1.0f / 3.0f, 1e-6f);
    // At the centroid the weights are one third each, so x is (0 + 3 + 0) / 3 = 1.
    EXPECT_NEAR(mid.Interpolate(engine::Vector2(0, 0), engine::Vector2(3, 0), engine::Vector2(0, 3)).x, 1.0f,
                1e-5f);
}

}  // namespace
