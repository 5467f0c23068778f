/*
 * Pins down the edge behaviour of static geometry helpers: 2D points, lines and corners, segments
 * against spheres and boxes, lines against circles, and planes against boxes. The helpers answer
 * through a return value plus out parameters, and many checks read the out value after a negative
 * answer too, since it is written there as well. Similar helpers differ in whether an end point, a
 * touching case or a zero-length line counts, so one cannot replace another without changing
 * results. The tests share no state, but within a test the out variables are reused from call to
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "maths/boxes/oobb_3d_thin.h"
#include "maths/geometry/lines_and_boxes.h"
#include "maths/geometry/lines_and_circles.h"
#include "maths/geometry/planes_and_boxes.h"
#include "maths/geometry/points_and_lines.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using QORMaths::LinesAndBoxes;
using QORMaths::LinesAndCircles;
using QORMaths::OOBB_3D_Thin;
using QORMaths::PlanesAndBoxes;
using QORMaths::PointsAndLines;
using Result = QORMaths::PointsAndLines::LineSegmentResult;

namespace {
// The first argument selects the Vector2 or Vector3 overload, so callers can give the expected
// value as a plain brace list.
void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(PointsAndLines, SegmentCrossingBoundaryTable) {
    // Powers of two are exact in float, so 2 + k1024 and 2 + k64 carry no rounding and the shifted
    // lines stay exactly parallel.
    constexpr float k1024 = 1.0f / 1024.0f;
    constexpr float k64 = 1.0f / 64.0f;
    struct Case {
        const char* what;
        Vector2 ps1, pe1, ps2, pe2;
        Result expected;
        // The expected out value also for rows that do not cross. Where the infinite lines meet,
        // their meeting point is still reported, as with (0.75, 0.75) for y = x and x + y = 1.5,
        // although segment 1 stops at 0.5.
        Vector2 point;
        // False for the two slanted parallel rows, where only the returned result is compared.
        bool checkPoint;
    };
    // A crossing at the end of segment 1 counts, one at the start of either segment does not.
    // Slanted parallels count as overlapping when close enough: 1/1024 apart gives a squared
    // distance of about 4.8e-7 and overlaps, 1/64 gives about 1.2e-4 and does not. The
    // axis-aligned pair is closer still, 0.0005 squared being 2.5e-7, yet does not cross: the y
    // extents of the two segments do not overlap.
    const Case cases[] = {
        {"plain crossing", {0, 0}, {2, 0}, {1, -1}, {1, 1}, Result::SingleResult, {1, 0}, true},
        {"at the end of segment 1", {0, 0}, {1, 0}, {1, -1}, {1, 1}, Result::SingleResult, {1, 0}, true},
        {"at the start of segment 1", {1, 0}, {2, 0}, {1, -1}, {1, 1}, Result::DoesNotCross, {1, 0}, true},
        {"at the start of segment 2", {1, -1}, {1, 1}, {1, 0}, {2, 0}, Result::DoesNotCross, {1, 0}, true},
        {"bounds apart", {0, 0}, {1, 0}, {3, -1}, {3, 1}, Result::DoesNotCross, {0, 0}, true},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, Result::PerfectOverlap, {0, 0}, true},
        {"parallel 1/1024 apart",
         {0, 0},
         {2, 2},
         {k1024, 0},
         {2 + k1024, 2},
         Result::PerfectOverlap,
         {0, 0},
         false},
        {"parallel 1/64 apart", {0, 0}, {2, 2}, {k64, 0}, {2 + k64, 2}, Result::DoesNotCross, {0, 0}, false},
        {"axis-aligned parallel lines",
         {0, 0},
         {2, 0},
         {0, 0.0005f},
         {2, 0.0005f},
         Result::DoesNotCross,
         {0, 0},
         true},
        {"end of segment 1 at the start of segment 2",
         {0, 0},
         {1, 1},
         {1, 1},
         {2, 0},
         Result::DoesNotCross,
         {1, 1},
         true},
        {"start of segment 1 at the end of segment 2",
         {1, 1},
         {2, 0},
         {0, 0},
         {1, 1},
         Result::DoesNotCross,
         {1, 1},
         true},
        {"lines cross outside segment 1",
         {0, 0},
         {0.5f, 0.5f},
         {0, 1.5f},
         {1.5f, 0},
         Result::DoesNotCross,
         {0.75f, 0.75f},
         true},
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a call that leaves the point unwritten fails the
        // comparison.
        Vector2 point(99, 99);
        EXPECT_EQ(PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(c.ps1, c.pe1, c.ps2, c.pe2, point),
                  c.expected)
            << c.what;
        if (c.checkPoint) ExpectNear(point, c.point);
    }
    // The point is k1024 / sqrt(2) away from the line y = x, and half of (1/1024) squared is
    // 4.76837e-7.
    EXPECT_NEAR(PointsAndLines::PointDistance2Line_2D_HACK_SQR({k1024, 0}, {0, 0}, {2, 2}), 4.76837e-7f,
                1e-10f);
}

TEST(PointsAndLines, InfiniteAndOtherIntersections) {
    Vector2 point;
    // Parallel lines have no meeting point: the answer is false and the point is set to zero.
    EXPECT_FALSE(PointsAndLines::FindInfiniteLineIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}, point));
    ExpectNear(point, {0, 0});
    // The meeting point x = 5 is beyond the first line's end at x = 1 and still counts, because
    // both lines are taken as infinite.
    EXPECT_TRUE(PointsAndLines::FindInfiniteLineIntersectionPoint({0, 0}, {1, 0}, {5, -1}, {5, 1}, point));
    ExpectNear(point, {5, 0});
    // The slow test accepts both ends.
    EXPECT_TRUE(PointsAndLines::FindPoint4LineSegmentsIntersection({1, 0}, {2, 0}, {1, -1}, {1, 1}, point));
    // Rejected because segment 1 ends at x = 1, yet the point of the infinite lines is still
    // written.
    EXPECT_FALSE(PointsAndLines::FindPoint4LineSegmentsIntersection({0, 0}, {1, 0}, {5, -1}, {5, 1}, point));
    ExpectNear(point, {5, 0});
    // The first line acts as a ray: x = 5 lies ahead, past its second point, and hits, while x =
    // -5 lies behind its start and does not. Parallel lines also answer DoesNotCross.
    EXPECT_EQ(PointsAndLines::FindPoint4LineIntersectionForward_HACK({0, 0}, {1, 0}, {5, -1}, {5, 1}, point),
              Result::SingleResult);
    EXPECT_EQ(
        PointsAndLines::FindPoint4LineIntersectionForward_HACK({0, 0}, {1, 0}, {-5, -1}, {-5, 1}, point),
        Result::DoesNotCross);
    EXPECT_EQ(PointsAndLines::FindPoint4LineIntersectionForward_HACK({0, 0}, {1, 0}, {0, 1}, {1, 1}, point),
              Result::DoesNotCross);
}

TEST(PointsAndLines, PointTests) {
    const Vector2 l0(0, 0), l1(2, 0);
    // The _HACK form leaves out the start and accepts the end, so of two segments joined end to
    // start only the first claims the shared point.
    EXPECT_FALSE(PointsAndLines::IsPointInsideLineSegment_HACK(l0, l0, l1));
    EXPECT_TRUE(PointsAndLines::IsPointInsideLineSegment_HACK(l1, l0, l1));
    EXPECT_TRUE(
        PointsAndLines::IsPointInsideLineSegment_HACK({1, 1}, l0, l1));  // off the line, within both radii
    // (1, 5) is about 5.1 from both ends, more than the segment length 2, whereas (1, 1) is only
    // about 1.41 from each.
    EXPECT_FALSE(PointsAndLines::IsPointInsideLineSegment_HACK({1, 5}, l0, l1));
    // A segment of length zero holds no point in this form, not even its own end.
    EXPECT_FALSE(PointsAndLines::IsPointInsideLineSegment_HACK({1, 0}, l0, l0));
    EXPECT_FALSE(PointsAndLines::IsPointInsideLineSegment_HACK(l0, l0, l0));
    // The _SLOW form accepts both ends, unlike the _HACK form above.
    EXPECT_TRUE(PointsAndLines::isPointInsideLineSegment_SLOW(l0, l0, l1));
    EXPECT_TRUE(PointsAndLines::isPointInsideLineSegment_SLOW(l1, l0, l1));
    EXPECT_FALSE(PointsAndLines::isPointInsideLineSegment_SLOW({3, 0}, l0, l1));
    EXPECT_TRUE(PointsAndLines::isPointInsideLineSegment_SLOW({7, 7}, l0, l0));

    // Looking along +x, right is -y. A point exactly on the line counts as right, and so does the
    // point tried against a line of zero length.
    EXPECT_TRUE(PointsAndLines::IsPointRightSideOfLine_HACK({0, -1}, {0, 0}, {1, 0}));
    EXPECT_TRUE(PointsAndLines::IsPointRightSideOfLine_HACK({5, 0}, {0, 0}, {1, 0}));
    EXPECT_FALSE(PointsAndLines::IsPointRightSideOfLine_HACK({0, 1}, {0, 0}, {1, 0}));
    EXPECT_TRUE(PointsAndLines::IsPointRightSideOfLine_HACK({3, 9}, {1, 1}, {1, 1}));
    // This variant uses the opposite side: +y answers true here, and a point on the line answers
    // false. The two are not interchangeable.
    EXPECT_TRUE(PointsAndLines::IsPointRightSideOfLine_Untested({0, 1}, {0, 0}, {1, 0}));
    EXPECT_FALSE(PointsAndLines::IsPointRightSideOfLine_Untested({5, 0}, {0, 0}, {1, 0}));
    // Going up and then right is a clockwise turn, which counts as convex.
    EXPECT_TRUE(PointsAndLines::IsCornerConvex({0, -1}, {0, 0}, {1, 0}));
    // Only the offset along the direction matters, and an offset of exactly 0 passes; -0.1 is
    // already behind.
    EXPECT_TRUE(PointsAndLines::IsPointInTheLineDirection_HACK({0, 5}, {0, 0}, {1, 0}));
    EXPECT_FALSE(PointsAndLines::IsPointInTheLineDirection_HACK({-0.1f, 5}, {0, 0}, {1, 0}));
}

TEST(PointsAndLines, DistancesAndAngles) {
    // The distance is to the segment, not the infinite line: past the end, (3, 0) is 2 from (1,
    // 0), and before the start (-2, 0) is 2 from (0, 0), both squared to 4.
    EXPECT_FLOAT_EQ(PointsAndLines::PointDistance2Line_2D_HACK_SQR({3, 0}, {0, 0}, {1, 0}), 4.0f);
    EXPECT_FLOAT_EQ(PointsAndLines::PointDistance2Line_2D_HACK_SQR({-2, 0}, {0, 0}, {1, 0}), 4.0f);
    EXPECT_FLOAT_EQ(PointsAndLines::PointDistance2Line_2D_HACK_SQR({0.5f, 2}, {0, 0}, {1, 0}), 4.0f);
    EXPECT_FLOAT_EQ(PointsAndLines::PointDistance2Line_2D({0.5f, 2}, {0, 0}, {1, 0}), 2.0f);
    EXPECT_FLOAT_EQ(PointsAndLines::CalcClosestDistance2Line4Point({0.5f, 0, 3}, {0, 0, 0}, {1, 0, 0}), 3.0f);
    EXPECT_FLOAT_EQ(PointsAndLines::CalcClosestDistance2Line4Point({4, 0, 0}, {0, 0, 0}, {1, 0, 0}), 3.0f);
    // The first argument is the vertex. The angle is signed, and counterclockwise from the second
    // point to the third is positive.
    EXPECT_NEAR(PointsAndLines::AngleBetween3Points({0, 0}, {1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(PointsAndLines::AngleBetween3Points({0, 0}, {0, 1}, {1, 0}), -90.0f, 1e-4f);
    // The first argument is the middle point, followed by the previous and the next one. Going
    // straight on is 0, a left turn is positive and a right turn negative.
    EXPECT_NEAR(PointsAndLines::AngleTurningThru3Points({1, 0}, {0, 0}, {2, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(PointsAndLines::AngleTurningThru3Points({1, 0}, {0, 0}, {1, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(PointsAndLines::AngleTurningThru3Points({1, 0}, {0, 0}, {1, -1}), -90.0f, 1e-4f);
}

TEST(PointsAndLines, CornerExtrusion) {
    Vector2 c;
    // Both edges move 0.1 to their left, to y = 0.1 and x = 0.9, and the new corner is where they
    // meet.
    EXPECT_TRUE(PointsAndLines::CornerExtrude({0, 0}, {1, 0}, {1, 1}, 0.1f, c));
    ExpectNear(c, {0.9f, 0.1f});
    // The path folds back onto itself, so the shifted edges are parallel and share no corner: the
    // answer is false and the point is zero.
    EXPECT_FALSE(PointsAndLines::CornerExtrude({0, 0}, {1, 0}, {0, 0}, 0.1f, c));
    ExpectNear(c, {0, 0});
    // A straight corner: the offset along the common left normal.
    EXPECT_TRUE(PointsAndLines::CornerExtrude({0, 0}, {1, 0}, {2, 0}, 0.1f, c));
    ExpectNear(c, {1, 0.1f});
    // A slanted straight corner whose coordinates are rounded in float. The result must still be
    // the corner plus 0.5 along the left normal (-d.y, d.x).
    EXPECT_TRUE(PointsAndLines::CornerExtrude({0, 0}, {1.0f / 3, 1.0f / 7}, {2.0f / 3, 2.0f / 7}, 0.5f, c));
    const Vector2 d = Vector2(1.0f / 3, 1.0f / 7).normalized();
    ExpectNear(c, Vector2(1.0f / 3, 1.0f / 7) + Vector2(-d.y, d.x) * 0.5f);
    // A negative value offsets to the right.
    EXPECT_TRUE(PointsAndLines::CornerExtrude({0, 0}, {1, 0}, {1, 1}, -0.1f, c));
    ExpectNear(c, {1.1f, -0.1f});
    // The mitre of a sharp corner is pulled back to maxDist.
    const Vector2 capped = PointsAndLines::CornerExtrude({0, 0}, {1, 0}, {0, 0.1f}, 1.0f, 2.0f);
    // The edges meet at about 5.7 degrees, so a full mitre for an offset of 1 would reach about 20
    // units. Only the capped distance from the corner is checked.
    EXPECT_NEAR((capped - Vector2(1, 0)).magnitude(), 2.0f, 1e-5f);
    // The normal has unit length and points into the left turn. The mitre below points outwards
    // and keeps its length of sqrt(2), the reach needed for an offset of 1 at a right angle.
    ExpectNear(PointsAndLines::CornerNormal({0, 0}, {1, 0}, {1, 1}), Vector2(-1, 1).normalized());
    const Vector2 miter = PointsAndLines::CornerMiter({0, 0}, {1, 0}, {1, 1});
    ExpectNear(miter, {1, -1});
}

TEST(PointsAndLines, RadialPointsSweepClockwise) {
    std::vector<Vector2> points;
    points.reserve(8);
    // The count is the number of points between the two ends, so 1 gives three points, 2 gives
    // four and 0 gives two. Each call replaces the earlier contents of the vector.
    PointsAndLines::CalcRadialPointsBetween2Vectors({0, 0}, {0, 1}, {1, 0}, 1, points);
    // ASSERT rather than EXPECT, because the lines below index into the vector and must not run
    // when it is too short.
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[0], {0, 1});
    ExpectNear(points[1], {std::sqrt(0.5f), std::sqrt(0.5f)});
    ExpectNear(points[2], {1, 0});
    // Wrapping past up, with the radius blended from 1 to 3.
    PointsAndLines::CalcRadialPointsBetween2Vectors({0, 0}, {-1, 0}, {3, 0}, 2, points);
    ASSERT_EQ(points.size(), 4u);
    // Half a turn in three steps is 60 degrees each. One step clockwise from left points to (-0.5,
    // sqrt(0.75)), and a third of the way from radius 1 to 3 is 1 + 2/3.
    ExpectNear(points[1], Vector2(-0.5f, std::sqrt(0.75f)) * (1.0f + 2.0f / 3.0f), 1e-4f);
    PointsAndLines::CalcRadialPointsBetween2Vectors({0, 0}, {0, 1}, {1, 0}, 0, points);
    EXPECT_EQ(points.size(), 2u);
}

TEST(PointsAndLines, SegmentAgainstSphere) {
    Vector3 nearHit, farHit;
    // The segment ends at x = -4, short of the sphere, and still hits: its two points only give a
    // start and a direction.
    EXPECT_TRUE(PointsAndLines::CalcLineSegmentHitPoints2Sphere({-5, 0, 0}, {-4, 0, 0}, {0, 0, 0}, 1, nearHit,
                                                                farHit));
    ExpectNear(nearHit, {-1, 0, 0});
    ExpectNear(farHit, {1, 0, 0});
    // The centre behind the start: no hit even though the start lies inside.
    EXPECT_FALSE(PointsAndLines::CalcLineSegmentHitPoints2Sphere({0.5f, 0, 0}, {2, 0, 0}, {0, 0, 0}, 1,
                                                                 nearHit, farHit));
    ExpectNear(nearHit, {0, 0, 0});
    // Start inside, centre ahead: the near hit becomes the far one.
    EXPECT_TRUE(PointsAndLines::CalcLineSegmentHitPoints2Sphere({-0.5f, 0, 0}, {2, 0, 0}, {0, 0, 0}, 1,
                                                                nearHit, farHit));
    ExpectNear(nearHit, {1, 0, 0});
    // The line passes 2 away from the centre of a sphere with radius 1, so it misses.
    EXPECT_FALSE(PointsAndLines::CalcLineSegmentHitPoints2Sphere({-5, 2, 0}, {-4, 2, 0}, {0, 0, 0}, 1,
                                                                 nearHit, farHit));
    Vector2 aligned;
    EXPECT_TRUE(PointsAndLines::getClosestAlignedPoint_HACK({1, 1}, {1, 1}, {2, 2}, aligned));
    ExpectNear(aligned, {1, 1});
    PointsAndLines::getClosestAlignedPoint_HACK({2, 2}, {1, 1}, {2, 2}, aligned);
    ExpectNear(aligned, {2, 2});
    PointsAndLines::getClosestAlignedPoint_HACK({5, 2}, {1, 1}, {2, 2}, aligned);
    ExpectNear(aligned, {0, 0});
}

TEST(LinesAndBoxes, SegmentAgainstBox) {
    const Vector3 mn(0, 0, 0), mx(1, 1, 1);
    Vector3 hit;
    float distance = 0.0f;
    // From x = -1 the box face at x = 0 is reached after 1 unit; the distance is measured from the
    // segment's start.
    EXPECT_TRUE(LinesAndBoxes::intersection({-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, mn, mx, hit, distance));
    EXPECT_FLOAT_EQ(distance, 1.0f);
    ExpectNear(hit, {0, 0.5f, 0.5f});
    EXPECT_FALSE(LinesAndBoxes::intersection({0.5f, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, mn, mx, hit, distance));
    EXPECT_TRUE(LinesAndBoxes::intersection({0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, mn, mx, hit, distance));
    ExpectNear(hit, {0.2f, 0.2f, 0});
    EXPECT_FLOAT_EQ(distance, -0.2f);
    // Equal end points give no direction: no hit, and the distance is reset to 0.
    EXPECT_FALSE(LinesAndBoxes::intersection({3, 3, 3}, {3, 3, 3}, mn, mx, hit, distance));
    EXPECT_EQ(distance, 0.0f);
    // Pointing at the box is not enough here: the segment stops at x = -0.5, before the face at x
    // = 0.
    EXPECT_FALSE(LinesAndBoxes::intersection({-1, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, mn, mx, hit, distance));
    // A ray passing at y = 5 misses the box and reports an infinite distance.
    EXPECT_FALSE(LinesAndBoxes::IsRayHitBoundingBox({-1, 5, 0.5f}, {2, 5, 0.5f}, mn, mx, hit, distance));
    EXPECT_TRUE(std::isinf(distance));
    EXPECT_TRUE(LinesAndBoxes::IsRayHitBoundingBox({0.5f, 0.5f, -2}, {0.5f, 0.5f, 3}, mn, mx, hit, distance));
    EXPECT_FLOAT_EQ(distance, 2.0f);
}

TEST(LinesAndCircles, LineAgainstCircle) {
    Vector2 i1, i2;
    // Equal points define no line, so there are 0 hits. Unused result points are filled with NaN,
    // which also holds for the second point of a tangent.
    EXPECT_EQ(LinesAndCircles::findLineCircleIntersections({0, 0}, 1, {1, 1}, {1, 1}, i1, i2), 0);
    EXPECT_TRUE(std::isnan(i1.x));
    EXPECT_TRUE(std::isnan(i2.y));
    EXPECT_EQ(LinesAndCircles::findLineCircleIntersections({0, 0}, 1, {-2, 1}, {2, 1}, i1, i2), 1);
    ExpectNear(i1, {0, 1});
    EXPECT_TRUE(std::isnan(i2.x));
    // With two hits the one farther along the line comes first: starting from x = -2, i1 is (1, 0)
    // and i2 is (-1, 0).
    EXPECT_EQ(LinesAndCircles::findLineCircleIntersections({0, 0}, 1, {-2, 0}, {2, 0}, i1, i2), 2);
    ExpectNear(i1, {1, 0});
    ExpectNear(i2, {-1, 0});
    EXPECT_EQ(LinesAndCircles::findLineCircleIntersections({0, 0}, 1, {-2, 3}, {2, 3}, i1, i2), 0);
    // Picks the hit nearer to the line's first point; a miss gives the zero vector.
    ExpectNear(LinesAndCircles::PointCircleClosestIntersection({0, 0}, 1, {-2, 0}, {2, 0}), {-1, 0});
    ExpectNear(LinesAndCircles::PointCircleClosestIntersection({0, 0}, 1, {-2, 3}, {2, 3}), {0, 0});
    // Limited to the segment: from -3 to -2 the infinite line would pass through the circle, but
    // the segment ends before it.
    EXPECT_TRUE(LinesAndCircles::LineCircleHit({0, 0}, 1, {-2, 0}, {0, 0}));
    EXPECT_FALSE(LinesAndCircles::LineCircleHit({0, 0}, 1, {-3, 0}, {-2, 0}));
}

TEST(PlanesAndBoxes, PlaneAgainstTheTargetsBox) {
    OOBB_3D_Thin box;
    // Init starts the box at one corner and Update_SLOW then extends it to the other, so the order
    // matters.
    box.Init(Vector3(-1, -1, -1));
    box.Update_SLOW(Vector3(1, 1, 1));
    using PR = PlanesAndBoxes::PlaneResult;
    // The arguments are a point on the plane, its normal, and the target's position, rotation and
    // box. At z = 10 the whole box lies on the side the normal points away from, so it is Behind.
    // A plane that cuts the box counts as Front in this variant.
    EXPECT_EQ(PlanesAndBoxes::TestPlaneOOBB2({0, 0, 10}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box),
              PR::Behind);
    EXPECT_EQ(PlanesAndBoxes::TestPlaneOOBB2({0, 0, 0.5f}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box),
              PR::Front);
    EXPECT_EQ(PlanesAndBoxes::TestPlaneOOBB2({0, 0, -10}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box),
              PR::Front);
    EXPECT_EQ(PlanesAndBoxes::TestPlaneOOBB2({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box),
              PR::Front);
    // A turned target: its box is seen along the turned axes.
    OOBB_3D_Thin thin;
    thin.Init(Vector3(-5, -0.1f, -0.1f));
    thin.Update_SLOW(Vector3(5, 0.1f, 0.1f));
    // The box reaches only 0.1 along z, short of the plane at z = 3. Turned 90 degrees about y,
    // its long side reaches 5 along z, which changes the answer to Front.
    EXPECT_EQ(PlanesAndBoxes::TestPlaneOOBB2({0, 0, 3}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), thin),
              PR::Behind);
    EXPECT_EQ(
        PlanesAndBoxes::TestPlaneOOBB2({0, 0, 3}, {0, 0, 1}, {0, 0, 0}, Quaternion::Euler(0, 90, 0), thin),
        PR::Front);

    EXPECT_EQ(
        PlanesAndBoxes::TestPlaneOOBB({0, 0, 10}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box, true),
        PR::Behind);
    // Unlike TestPlaneOOBB2, this call tells a plane that cuts the box from a box fully in front.
    EXPECT_EQ(
        PlanesAndBoxes::TestPlaneOOBB({0, 0, 0.5f}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box, true),
        PR::Intersect);
    EXPECT_EQ(
        PlanesAndBoxes::TestPlaneOOBB({0, 0, -10}, {0, 0, 1}, {0, 0, 0}, Quaternion::identity(), box, true),
        PR::Front);
    // Half extents of 1 reach 1 along the normal. A plane at distance 3 is out of reach, while one
    // at exactly 1 is touched and counts as Front.
    EXPECT_EQ(PlanesAndBoxes::testPlaneAABB_fast({0, 0, 1}, 3.0f, {1, 1, 1}), PR::Behind);
    EXPECT_EQ(PlanesAndBoxes::testPlaneAABB_fast({0, 0, 1}, 1.0f, {1, 1, 1}), PR::Front);
    // The plane at 3 that was out of reach above now intersects, as the 2.5 margin extends the
    // reach to 3.5.
    EXPECT_EQ(PlanesAndBoxes::testPlaneAABB2({0, 0, 1}, 3.0f, {1, 1, 1}, 2.5f, false), PR::Intersect);
    EXPECT_EQ(PlanesAndBoxes::testPlaneAABB2({0, 0, 1}, -3.0f, {1, 1, 1}, 0.0f, false), PR::Front);
}
