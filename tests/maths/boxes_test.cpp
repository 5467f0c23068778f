/*
 * Checks three bounding-box types against small boxes whose corners, sizes and ranges can be
 * worked out by hand. The flat boxes are grown from points, compared with each other, realigned
 * and turned into corners and edges, while the 3D box is checked for its stored diameter, its
 * faces, position ranges and ray steps. State left by one call matters to the next in several
 * tests, so the order of Init, Update, Finish and the reads is part of what is checked. The
 * overloaded ExpectEq helpers compare vectors channel by channel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "maths/boxes/oobb_2d_edges.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "maths/boxes/oobb_3d_thin.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMaths::Direction;
using QORMaths::OOBB_2D_Edges;
using QORMaths::OOBB_2D_Thin;
using QORMaths::OOBB_3D_Thin;

namespace {
void ExpectEq(Vector2 a, Vector2 b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
}
void ExpectEq(Vector3 a, Vector3 b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
}
// Uses a fixed tolerance where the other overloads allow only a few float steps, because some of
// the ranges compared here come from a quarter turn, whose sine and cosine are not exact in float.
void ExpectEq(Vector4 a, Vector4 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
    EXPECT_NEAR(a.w, b.w, 1e-5f);
}
}  // namespace

TEST(OOBB_2D_Thin, GrowsFromAPoint) {
    OOBB_2D_Thin box;
    box.Init(Vector2(0, 0));
    box.Update(Vector2(-1, 2));
    // The two points share the work: the first supplies Min.x = -1 and Max.y = 2, this one Max.x =
    // 3 and Min.y = -4.
    box.Update(Vector2(3, -4));
    ExpectEq(box.Min, {-1, -4});
    ExpectEq(box.Max, {3, 2});
    ExpectEq(box.Center(), {1, -1});
    EXPECT_FLOAT_EQ(box.Width(), 4.0f);
    // None of these points is the origin, so a Min.y of 1 shows that the box starts from the list
    // itself and not from a zero corner.
    const std::vector<Vector2> points = {{2, 2}, {-5, 1}, {0, 7}};
    OOBB_2D_Thin fromList;
    fromList.Init(points);
    ExpectEq(fromList.Min, {-5, 1});
    ExpectEq(fromList.Max, {2, 7});
    // An empty list leaves the box as it was.
    fromList.Init(std::span<const Vector2>());
    ExpectEq(fromList.Min, {-5, 1});
}

TEST(OOBB_2D_Thin, TouchingBoxesAreNeitherOutsideNorInside) {
    OOBB_2D_Thin a, b, same;
    a.Init(Vector2(0, 0), Vector2(1, 1));
    // b starts at x = 1, exactly where a ends. Sharing an edge does not count as outside, and
    // equal bounds do count as inside.
    b.Init(Vector2(1, 0), Vector2(2, 1));
    same.Init(a);
    EXPECT_FALSE(a.IsOutside(b));
    EXPECT_FALSE(b.IsOutside(a));
    EXPECT_FALSE(a.IsInside(b));
    EXPECT_TRUE(a.IsInside(same));
    OOBB_2D_Thin far;
    far.Init(Vector2(1.01f, 0), Vector2(2, 1));
    EXPECT_TRUE(a.IsOutside(far));
    EXPECT_TRUE(a.IsInside(Vector2(1, 1)));
    EXPECT_FALSE(a.IsInside(Vector2(1, 1.01f)));
}

TEST(OOBB_2D_Thin, RealignAndPositionRange) {
    OOBB_2D_Thin box;
    box.Init(Vector2(-1, -1), Vector2(1, 2));
    // Each limit moves in by the box's own reach plus the margin of 1. The low sides give -10 + 1
    // + 1 = -8, while the high y gives 10 - 2 - 1 = 7 because the box reaches 2 upwards.
    ExpectEq(box.CalcPositionMaxArea({-10, -10, 10, 10}, 1), {-8, -8, 8, 7});
    // The pivot (1, 0) is subtracted first, then the turn and the scale are applied. Max goes from
    // (1, 2) to (0, 2), turns to (-2, 0) and ends at x = -4.
    box.RealignOOBB({1, 0}, Quaternion::Euler(0, 0, 90), 2.0f);
    // (-2, -1) turned a quarter anticlockwise is (1, -2), times 2.
    EXPECT_NEAR(box.Min.x, 2.0f, 1e-5f);
    EXPECT_NEAR(box.Min.y, -4.0f, 1e-5f);
    // Not re-sorted: Max may now lie below Min.
    EXPECT_NEAR(box.Max.x, -4.0f, 1e-5f);
}

TEST(OOBB_2D_Edges, CornersAndEdgesRunClockwise) {
    OOBB_2D_Edges box;
    box.Init(Vector2(0, 0), Vector2(2, 1));
    ExpectEq(box[0], {0, 1});
    ExpectEq(box[1], {2, 1});
    ExpectEq(box[2], {2, 0});
    ExpectEq(box[3], {0, 0});
    // An index outside 0 to 3 gives corner 0. It does not wrap round, or 7 would give corner 3 at
    // (0, 0).
    ExpectEq(box[7], {0, 1});
    Vector2 p0, p1, q0, q1;
    // The last edge closes the loop by running from corner 3 back to corner 0.
    box.GetEdge(3, p0, p1);
    ExpectEq(p0, {0, 0});
    ExpectEq(p1, {0, 1});
    box.GetEdge(4, p0, p1);
    box.GetEdge(0, q0, q1);
    ExpectEq(p0, q0);
    ExpectEq(p1, q1);
    box.GetEdge(-1, p0, p1);  // the indexer's default corner, then corner 0
    ExpectEq(p0, {0, 1});
    EXPECT_FLOAT_EQ(box.Area(), 2.0f);

    // Expand moves each side out by 0.5 and the corners must follow, so a corner list that was not
    // rebuilt would show in the two indexed reads below.
    box.Expand(0.5f);
    ExpectEq(box.Min(), {-0.5f, -0.5f});
    ExpectEq(box.Max(), {2.5f, 1.5f});
    ExpectEq(box[0], {-0.5f, 1.5f});
    ExpectEq(box[2], {2.5f, -0.5f});
}

TEST(OOBB_2D_Edges, RawInitKeepsStaleCornersUntilAsked) {
    OOBB_2D_Edges box;
    box.Init(Vector2(0, 0), Vector2(2, 1));
    OOBB_2D_Thin raw;
    raw.Init(Vector2(5, 5), Vector2(6, 7));
    // With false the cached corner 0 survives from the previous box, while corner 1 already shows
    // the new Max. Passing true brings corner 0 to (5, 7).
    box.Init(raw, false);
    ExpectEq(box[0], {0, 1});  // stale
    ExpectEq(box[1], {6, 7});
    box.Init(raw, true);
    ExpectEq(box[0], {5, 7});
}

TEST(OOBB_2D_Edges, TransformAndSegmentRejection) {
    OOBB_2D_Edges box;
    box.Init(Vector2(0, 0), Vector2(2, 1));
    // Only x and y of the translation reach the flat box. The z of 3 has no effect.
    box.Transform(engine::Matrix4x4::Translate({1, 2, 3}));
    ExpectEq(box.Min(), {1, 2});
    ExpectEq(box[2], {3, 2});
    // True means that the bounds of the two segments lie apart. Meeting at (1, 1) is not apart, a
    // gap of 0.1 in x is, and the last case gives its first segment from high to low to show that
    // the order of end points does not matter.
    EXPECT_FALSE(OOBB_2D_Edges::OOBBTest({0, 0}, {1, 1}, {1, 1}, {2, 2}));
    EXPECT_TRUE(OOBB_2D_Edges::OOBBTest({0, 0}, {1, 1}, {1.1f, 0}, {2, 1}));
    EXPECT_TRUE(OOBB_2D_Edges::OOBBTest({1, 1}, {0, 0}, {0, 1.5f}, {1, 2}));
}

TEST(OOBB_3D_Thin, DiameterCacheFollowsItsRules) {
    OOBB_3D_Thin box;
    box.Init(Vector3(0, 0, 0));
    // Update_FAST moves the corners but leaves the stored diameter at 0 until Finish is called.
    // Update_SLOW, used further down, needs no such call.
    box.Update_FAST(Vector3(1, 1, 1));
    EXPECT_EQ(box.Diameter(), 0.0f);
    box.Finish();
    EXPECT_FLOAT_EQ(box.Diameter(), std::sqrt(3.0f));
    EXPECT_FLOAT_EQ(box.DiameterSqr(), 3.0f);
    box.OffsetHack(Vector3(5, 5, 5));
    EXPECT_FLOAT_EQ(box.Diameter(), std::sqrt(3.0f));
    ExpectEq(box.Min, {5, 5, 5});
    OOBB_3D_Thin grown;
    grown.Init(Vector3(0, 0, 0));
    grown.Update_SLOW(Vector3(0, 3, 4));
    EXPECT_FLOAT_EQ(grown.Diameter(), 5.0f);
    OOBB_3D_Thin merged;
    merged.Init(Vector3(1, 1, 1));
    // The merged box spans 1, 3 and 4, so the squared diameter is 1 + 9 + 16 = 26.
    merged.Update(grown);
    ExpectEq(merged.Min, {0, 0, 0});
    ExpectEq(merged.Max, {1, 3, 4});
    EXPECT_FLOAT_EQ(merged.DiameterSqr(), 26.0f);
    EXPECT_EQ(OOBB_3D_Thin::failedOne.Max.x, 1.0f);
    EXPECT_EQ(OOBB_3D_Thin::failedOne.Diameter(), 0.0f);
}

TEST(OOBB_3D_Thin, FacesSizesAndVectors) {
    OOBB_3D_Thin box;
    box.Init(Vector3(0, 0, 0));
    box.Update_SLOW(Vector3(1, 2, 3));
    // The box measures 1 by 2 by 3. Seen from the left its width runs along z and its depth along
    // x, and a value outside the enum is treated like ToForward.
    ExpectEq(box.GetWHDByDirection(Direction::ToLeft), {3, 2, 1});
    ExpectEq(box.GetWHDByDirection(Direction::ToUp), {1, 3, 2});
    ExpectEq(box.GetWHDByDirection(Direction::ToForward), {1, 2, 3});
    ExpectEq(box.GetWHDByDirection(static_cast<Direction>(42)), {1, 2, 3});
    // These are half sizes with the wider one first: the top face is 1 by 3, which gives 1.5 and
    // 0.5.
    ExpectEq(box.GetSurfaceWiderNarrowerSize4Face(Direction::ToUp), {1.5f, 0.5f});
    const OOBB_3D_Thin::SurfaceInfo left = box.GetSurfaceVectors4Face(Direction::ToLeft);
    ExpectEq(left.longVector, {0, 0, 1});
    ExpectEq(left.narrowVector, {0, 1, 0});
    ExpectEq(left.levelVector, {0, 0, 0});
    ExpectEq(box.GetSurfaceVectors4Face(Direction::ToForward).levelVector, {0, 0, 3});
    ExpectEq(box.GetSurfaceVectors4Face(Direction::ToUp).longVector, {0, 0, 1});
    ExpectEq(box.GetSurfaceVectors4Face(Direction::ToUp).narrowVector, {1, 0, 0});

    OOBB_3D_Thin square;
    square.Init(Vector3(0, 0, 0));
    square.Update_SLOW(Vector3(2, 2, 1));
    // On a square face the tie gives y for both vectors, so a caller cannot count on the two being
    // perpendicular.
    const OOBB_3D_Thin::SurfaceInfo front = square.GetSurfaceVectors4Face(Direction::ToForward);
    ExpectEq(front.longVector, {0, 1, 0});
    ExpectEq(front.narrowVector, {0, 1, 0});
    // A flat box: the zero side stays zero.
    OOBB_3D_Thin flat;
    flat.Init(Vector3(0, 0, 0));
    flat.Update_SLOW(Vector3(2, 0, 1));
    ExpectEq(flat.GetSurfaceVectors4Face(Direction::ToForward).narrowVector, {0, 0, 0});
}

TEST(OOBB_3D_Thin, PositionRangesAndRayMarches) {
    OOBB_3D_Thin box;
    box.Init(Vector3(-1, -2, -3));
    box.Update_SLOW(Vector3(1, 2, 3));
    const Vector4 tunnel(-10, -10, 10, 10);
    ExpectEq(box.CalcPositionMaxArea_LB_RT(tunnel, Quaternion::identity(), 0.5f),
             box.CalcPositionMaxArea_LB_RT_OBSOLETE(tunnel, 0.5f));
    // The low x is -10 + 1 + 0.5 = -8.5 and the low y is -10 + 2 + 0.5 = -7.5.
    ExpectEq(box.CalcPositionMaxArea_LB_RT_OBSOLETE(tunnel, 0.5f), {-8.5f, -7.5f, 8.5f, 7.5f});
    // A quarter turn about z swaps the box's width and height.
    ExpectEq(box.CalcPositionMaxArea_LB_RT(tunnel, Quaternion::Euler(0, 0, 90), 0.5f),
             {-7.5f, -8.5f, 7.5f, 8.5f});
    EXPECT_EQ(box.GetCorner(0).x, -1.0f);
    ExpectEq(box.GetCorner(7), box.Max);
    // Corner 5 has bits 0 and 2 set and bit 1 clear, so x and z come from Max and y from Min.
    ExpectEq(box.GetCorner(5), {1, -2, 3});

    OOBB_3D_Thin cube;
    cube.Init(Vector3(0, 0, 0));
    cube.Update_SLOW(Vector3(1, 1, 1));
    EXPECT_EQ(cube.CalcOptimalRayMarchCount({0, 0, 0}, {10, 0, 0}), 10);
    // A ray shorter than the box still gets 2 steps, and a box without size gets 1.
    EXPECT_EQ(cube.CalcOptimalRayMarchCount({0, 0, 0}, {0.5f, 0, 0}), 2);
    EXPECT_EQ(OOBB_3D_Thin::zero.CalcOptimalRayMarchCount({0, 0, 0}, {10, 0, 0}), 1);
}
