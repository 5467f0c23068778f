/*
 * Checks the geometry helpers on small shapes whose answers follow by hand: triangles, frustums,
 * point sets, hulls and grid cells. Results are compared within a tolerance by the ExpectNear
 * overloads, while ExpectPoints demands exact coordinates in exact order. The hull and push-apart
 * calls change the list they are given, so that list is checked too. The camera test uses the
 * shared World and the random-point test the shared generator, so each sets that state first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "maths/geometry/points_and_lines.h"
#include "maths/geometry/primitive_grid_helpers.h"
#include "maths/geometry/qor_convex_hull.h"
#include "maths/geometry/qor_space.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using QORMaths::Plane;
using QORMaths::QORConvexHull;
using QORMaths::QORPoints;
using QORMaths::QORSpace;
using QORMaths::QORSpiral;
using QORMaths::QORPrimitives::Helpers;

namespace {
void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
// A failed size check ends only this helper, which keeps the loop from indexing past the shorter
// list; the calling test carries on.
void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) ExpectNear(actual[i], expected[i], 0.0f);
}
}  // namespace

TEST(QORSpace, TrianglesAndFrames) {
    EXPECT_FLOAT_EQ(QORSpace::TriangleArea({0, 0, 0}, {3, 0, 0}, {0, 4, 0}), 6.0f);
    ExpectNear(QORSpace::TriangleNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    ExpectNear(QORSpace::CalcNormalFor3Points({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    EXPECT_FLOAT_EQ(QORSpace::distance3d({1, 2, 3}, {4, 6, 3}), 5.0f);
    Vector3 n, r, u;
    // The edges from the first point have a dot product of 0.2, so a frame that merely reused them
    // would fail the perpendicularity checks.
    QORSpace::Calc3AxisVectorsFor3Points({0, 0, 0}, {0.2f, 1, 0}, {1, 0, 0}, n, r, u);
    EXPECT_NEAR(Vector3::Dot(n, r), 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(n, u), 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(r, u), 0.0f, 1e-6f);
    EXPECT_NEAR(u.magnitude(), 1.0f, 1e-6f);
    // A 90 degree view at distance 1 is 2 * tan(45) = 2 high, and the aspect of 2 makes it 4 wide.
    ExpectNear(QORSpace::CalcViewPlaneSizeAtDistance(90, 2, 1), {4, 2});
    ExpectNear(QORSpace::plane3Intersect(Plane({1, 0, 0}, -1), Plane({0, 1, 0}, -2), Plane({0, 0, 1}, -3)),
               {1, 2, 3});
}

TEST(QORSpace, FrustumCornersRunLeftBottomRightTop) {
    // A 90 degree frustum along +z, near 1, far 10, planes in the engine's order, normals inward.
    const float s = std::sqrt(0.5f);
    const Plane planes[6] = {Plane({s, 0, s}, 0),  Plane({-s, 0, s}, 0), Plane({0, s, s}, 0),
                             Plane({0, -s, s}, 0), Plane({0, 0, 1}, -1), Plane({0, 0, -1}, 10)};
    Vector3 nearCorners[4], farCorners[4];
    QORSpace::CalcFrustumCorners(planes, nearCorners, farCorners);
    // Corner 0 is where x + z = 0, y + z = 0 and z = 1 meet, which gives (-1, -1, 1). The far
    // corners solve the same side planes with z = 10.
    ExpectNear(nearCorners[0], {-1, -1, 1});
    ExpectNear(nearCorners[1], {1, -1, 1});
    ExpectNear(nearCorners[2], {1, 1, 1});
    ExpectNear(nearCorners[3], {-1, 1, 1});
    ExpectNear(farCorners[0], {-10, -10, 10});
    ExpectNear(farCorners[2], {10, 10, 10});
}

TEST(QORSpace, FrustumBoundsOverACamera) {
    // World is one shared instance, so it is reset before and after the test; keep every use of
    // cam ahead of the last Reset.
    engine::World::Instance().Reset();
    // At the origin looking along +z with a 90 degree view, the view spanning z = 1 .. 10.
    engine::Camera& cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    cam.fieldOfView = 90.0f;
    cam.SetAspect(1.0f);
    cam.nearClipPlane = 1.0f;
    cam.farClipPlane = 10.0f;
    Vector3 nearCorners[4], farCorners[4];
    QORSpace::CalcFrustumCorners(cam, nearCorners, farCorners);
    ExpectNear(nearCorners[0], {-1, -1, 1}, 1e-4f);
    ExpectNear(farCorners[1], {10, -10, 10}, 1e-3f);
    const engine::Bounds box = QORSpace::CalcFrustumBounds(cam);
    ExpectNear(box.min(), {-10, -10, 1}, 1e-3f);
    ExpectNear(box.max(), {10, 10, 10}, 1e-3f);
    engine::World::Instance().Reset();
}

TEST(QORSpace, CubicUVAndEulersTowardsAPoint) {
    const Vector3 v[4] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    const Vector3 n[4] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const std::vector<Vector2> uv = QORSpace::CalculateCubicUV(v, n);
    // The largest normal axis picks the projection: z gives (x, y), x gives (z, y) and y gives (x,
    // z). The tie between x and y in the last normal falls to (x, y).
    ExpectPoints(uv, {{1, 2}, {3, 2}, {1, 3}, {1, 2}});
    struct Case {
        Vector3 target, expected;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 0}}, {{1, 0, 0}, {0, 90, 0}}, {{-1, 0, 0}, {0, -90, 0}}, {{0, 0, 0}, {0, 0, 0}}};
    // Angles are compared as plain numbers, so the target at -x must give -90, not 270.
    for (const Case& c : cases) {
        Vector3 e;
        QORSpace::CalcEulersTowardsPoint({0, 0, 0}, c.target, Quaternion::identity(), e);
        ExpectNear(e, c.expected, 1e-3f);
    }
}

TEST(QORSpiral, SphereAndSpiral) {
    const std::vector<Vector3> all = QORSpiral::CreateSphere(4, 0.0f);
    ASSERT_EQ(all.size(), 4u);
    // The heights are the middles of four equal bands from -1 to 1, (2i + 1) / 4 - 1, so no point
    // sits on a pole.
    const float ys[4] = {-0.75f, -0.25f, 0.25f, 0.75f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(all[static_cast<std::size_t>(i)].y, ys[i]);
        EXPECT_NEAR(all[static_cast<std::size_t>(i)].magnitude(), 1.0f, 1e-5f);
    }
    const std::vector<Vector3> capped = QORSpiral::CreateSphere(4, 0.3f);
    ASSERT_EQ(capped.size(), 2u);
    EXPECT_FLOAT_EQ(std::fabs(capped[0].y), 0.25f);
    EXPECT_TRUE(QORSpiral::CreateSphere(0, 0.0f).empty());
    const std::vector<Vector3> spiral = QORSpiral::CreateSpiral(1, 4, 2);
    ASSERT_EQ(spiral.size(), 2u);
    ExpectNear(spiral[0], {1, -1, 0});
    ExpectNear(spiral[1], {0, 1, 1});
}

TEST(QORPoints, PushApart) {
    std::vector<Vector2> pts = {{0, 0}, {0.5f, 0}};
    EXPECT_TRUE(QORPoints::PointListPushApart(pts, 1.0f));
    // Each point moves by the whole shortfall, 1 - 0.5 = 0.5, so the gap ends at 1.5. The second
    // call then finds no pair too close and returns false.
    ExpectNear(pts[0], {-0.5f, 0});
    ExpectNear(pts[1], {1, 0});
    EXPECT_FALSE(QORPoints::PointListPushApart(pts, 1.0f));
    // Coincident points are pushed apart along x to twice the distance.
    std::vector<Vector2> same = {{2, 3}, {2, 3}};
    EXPECT_TRUE(QORPoints::PointListPushApart(same, 1.0f));
    ExpectNear(same[0], {1, 3});
    ExpectNear(same[1], {3, 3});
    engine::Random::InitState(5);
    const std::vector<Vector2> random = QORPoints::CreateRandomPoints(12, {10, 5}, 0.5f);
    ASSERT_EQ(random.size(), 12u);
    for (const Vector2& p : random) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(QORConvexHull, MonotoneChain) {
    std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
    ExpectPoints(QORConvexHull::ComputeAndSortHull(square), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    // The argument is left sorted by x. Equal x has no fixed y order: 1 comes before 0 at x = 0,
    // but 0 before 1 at x = 1. The hull starts at the first sorted point and runs
    // counter-clockwise.
    ExpectPoints(square, {{0, 1}, {0, 0}, {0.5f, 0.5f}, {1, 0}, {1, 1}});
    std::vector<Vector2> diamond = {{2, 0}, {0, 0}, {1, 1}, {1, -1}, {1, 0}};
    ExpectPoints(QORConvexHull::ComputeAndSortHull(diamond), {{0, 0}, {1, -1}, {2, 0}, {1, 1}});
    std::vector<Vector2> line = {{0, 0}, {2, 2}, {1, 1}};
    ExpectPoints(QORConvexHull::ComputeAndSortHull(line), {{0, 0}, {2, 2}});
    std::vector<Vector2> one = {{3, 3}};
    EXPECT_TRUE(QORConvexHull::ComputeAndSortHull(one).empty());
    std::vector<Vector2> two = {{3, 3}, {1, 0}};
    ExpectPoints(QORConvexHull::ComputeAndSortHull(two), {{1, 0}, {3, 3}});
    std::vector<Vector2> none;
    EXPECT_TRUE(QORConvexHull::ComputeAndSortHull(none).empty());
    // Many points: every input lies inside or on the hull.
    std::vector<Vector2> cloud;
    // At i = 0, 91 and 182 both factors are zero, so the cloud also holds the origin three times.
    for (int i = 0; i < 200; ++i)
        cloud.emplace_back(std::sin(i * 1.7f) * (i % 13), std::cos(i * 0.9f) * (i % 7));
    std::vector<Vector2> copy = cloud;
    const std::vector<Vector2> hull = QORConvexHull::ComputeAndSortHull(copy);
    ASSERT_GE(hull.size(), 3u);
    for (const Vector2& p : cloud) {
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vector2 a = hull[i], b = hull[(i + 1) % hull.size()];
            // The cross product is positive when p lies left of the edge from a to b, the inner
            // side of a counter-clockwise hull. The small negative limit allows for rounding at
            // points on an edge.
            EXPECT_GE((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x), -1e-3f);
        }
    }
}

TEST(QORConvexHull, ConvexEdgesOfAPolygon) {
    // Counter-clockwise with one dent at index 3.
    const std::vector<Vector2> poly = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    const std::vector<QORCore::Int2> edges = QORConvexHull::GetConvexEdgeList(poly);
    // Edges 2-3 and 3-4 touch the dent and drop out, leaving 0-1, 1-2 and the closing edge 4-0.
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].x, 0);
    EXPECT_EQ(edges[1].x, 1);
    EXPECT_EQ(edges[2].x, 4);
    EXPECT_EQ(edges[2].y, 0);
    EXPECT_TRUE(QORConvexHull::GetConvexEdgeList({}).empty());
}

TEST(QORPrimitives, GridPositions) {
    // A column advances half the width, 2 / 2 = 1, and a row the full height of 3. Odd columns are
    // raised by height minus the second argument, 3 - 0.5 = 2.5, so {1, 2} lands at 6 + 2.5 = 8.5.
    // Column -1 counts as odd too.
    ExpectNear(Helpers::CalcTriangleGridPos({2, 3, 0}, 0.5f, {1, 2}), {1, 8.5f});
    ExpectNear(Helpers::CalcTriangleGridPos({2, 3, 0}, 0.5f, {2, 2}), {2, 6});
    ExpectNear(Helpers::CalcTriangleGridPos({2, 3, 0}, 0.5f, {-1, 0}), {-1, 2.5f});
    // A column advances width plus gap, 2 + 0.5 = 2.5, and a row half the height. Odd rows, -1
    // included, shift by half a column: 2.5 + 1.25 = 3.75.
    ExpectNear(Helpers::CalcHexagonPos({2, 1.732f, 0.5f}, {1, 1}), {3.75f, 0.866f});
    ExpectNear(Helpers::CalcHexagonPos({2, 1.732f, 0.5f}, {1, -1}), {3.75f, -0.866f});
    ExpectNear(Helpers::CalcHexagonPos({2, 1.732f, 0.5f}, {1, 2}), {2.5f, 1.732f});
    ExpectNear(Helpers::CalcHexagonSizeFlatTop(2), {2, 1.732f});
    // A flat-top hexagon of radius 1, corners from the right going counter-clockwise.
    std::vector<Vector2> hex;
    for (int i = 0; i < 6; ++i) hex.emplace_back(std::cos(i * 1.0471976f), std::sin(i * 1.0471976f));
    const Vector3 size = Helpers::CalcHexagonSize({hex}, 0.1f, {3, 4});
    EXPECT_FLOAT_EQ(size.x, 3.0f);
    Vector2 c;
    // The expected z is built from the same corner helper, so this pins the relation, twice the x
    // of the extruded corner 5, and not a fixed number.
    QORMaths::PointsAndLines::CornerExtrude(hex[4], hex[5], hex[0], 0.1f, c);
    EXPECT_FLOAT_EQ(size.z, 2.0f * c.x);
    EXPECT_EQ(Helpers::CalcHexagonSize({{{0, 0}, {1, 0}}}, 0.1f, {3, 4}).z, 0.0f);
}
