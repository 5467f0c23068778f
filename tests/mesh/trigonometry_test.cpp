/*
 * Pins the conventions of the stateless geometry functions in Trigonometry, mainly at borders
 * where a choice has to be made. These include collinear points, an empty loop, NaN input and
 * points lying exactly on a plane. Angles, lengths and areas are compared with values that can be
 * worked out by hand, so a changed sign or reference axis shows up directly.
 */
#include "mesh/geometry/trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using QORMesh::QORGeometry::Trigonometry;

TEST(Trigonometry, CollinearTriplesCountAsClockwise) {
    EXPECT_TRUE(Trigonometry::IsCW({0, 0}, {0, 1}, {1, 0}));
    EXPECT_FALSE(Trigonometry::IsCW({0, 0}, {1, 0}, {0, 1}));
    // The cross product is 0 here. Counting it as clockwise means that a true result does not
    // promise a triangle with area.
    EXPECT_TRUE(Trigonometry::IsCW({0, 0}, {1, 1}, {2, 2}));
}

TEST(Trigonometry, LoopWindingByShoelaceSum) {
    const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<Vector2> reversed{{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_TRUE(Trigonometry::isCW(square));
    EXPECT_FALSE(Trigonometry::isCW(reversed));
    // An empty loop has a sum of 0 and falls on the clockwise side, like collinear points.
    EXPECT_TRUE(Trigonometry::isCW(std::vector<Vector2>{}));
}

TEST(Trigonometry, AnglesFromUpTurnClockwise) {
    EXPECT_FLOAT_EQ(Trigonometry::Angle360Vector({1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Trigonometry::Angle360Vector({-1, 0}), 270.0f);
    // The same direction is 270 in one function and -90 in the other; they differ in range, not in
    // axis.
    EXPECT_FLOAT_EQ(Trigonometry::Angle180Vector({-1, 0}), -90.0f);
    // This function measures from the x axis instead: straight up gives a quarter turn, not 0.
    EXPECT_NEAR(Trigonometry::VectorToRadAngle({0, 1}), 1.5707964f, 1e-6f);
}

TEST(Trigonometry, CircleLengthIsAQuarterCircumference) {
    // Kept as the path cornering was tuned against it.
    EXPECT_FLOAT_EQ(Trigonometry::CircleLength4Radius(2.0f), 3.1415927f);
    // The arc is the angle's share of CircleLength4Radius, so 90 of 360 degrees gives a quarter of
    // 3.14159. The sign of the angle is dropped: -180 gives half.
    EXPECT_FLOAT_EQ(Trigonometry::ArcLength4RadiusAngle(2.0f, 90.0f), 3.1415927f / 4.0f);
    EXPECT_FLOAT_EQ(Trigonometry::ArcLength4RadiusAngle(2.0f, -180.0f), 3.1415927f / 2.0f);
}

TEST(Trigonometry, HeronAreaAndPolygonArea) {
    // A right triangle with legs 2 and 3 has area 2 * 3 / 2 = 3.
    EXPECT_NEAR(Trigonometry::Area3DTriangle({0, 0, 0}, {2, 0, 0}, {0, 0, 3}), 3.0f, 1e-5f);
    // Unit square in the x-z plane, closed with the two wrap-around points.
    const std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}};
    // The count is 4 although the list holds 6 points, because the two repeated ones are not
    // corners. The sign depends on the winding relative to the normal, so it is removed.
    EXPECT_NEAR(std::fabs(Trigonometry::Area3DPolygon(4, v, {0, 1, 0})), 1.0f, 1e-6f);
}

TEST(Trigonometry, BackFaceCullTreatsNaNAsFacing) {
    EXPECT_TRUE(Trigonometry::triangleBackFaceCull4Ray({0, 0, 1}, {}, {}, {}, {0, 0, -1}));
    EXPECT_FALSE(Trigonometry::triangleBackFaceCull4Ray({0, 0, 1}, {}, {}, {}, {0, 0, 1}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so rephrasing the test inside the function could flip this
    // result; a triangle with a broken normal must still count as facing the ray.
    EXPECT_TRUE(Trigonometry::triangleBackFaceCull4Ray({nan, 0, 0}, {}, {}, {}, {1, 0, 0}));
}

TEST(Trigonometry, ClosestPointByRegion) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
    struct Case {
        Vector3 p, expected;
    };
    // The rows cover the three corners, two edges and the interior. For example, (1, 1, 0) drops
    // onto the slanted edge at (0.5, 0.5, 0), and the last point just loses its height of 5.
    const Case cases[] = {
        {{-1, -1, 0}, a},
        {{2, -0.5f, 0}, b},
        {{-0.5f, 2, 0}, c},
        {{0.5f, -1, 0}, {0.5f, 0, 0}},
        {{1, 1, 0}, {0.5f, 0.5f, 0}},
        {{0.25f, 0.25f, 5}, {0.25f, 0.25f, 0}},
    };
    for (const Case& k : cases) {
        const Vector3 r = Trigonometry::ClosestPtPointTriangle(k.p, a, b, c);
        EXPECT_NEAR(r.x, k.expected.x, 1e-6f);
        EXPECT_NEAR(r.y, k.expected.y, 1e-6f);
        EXPECT_NEAR(r.z, k.expected.z, 1e-6f);
    }
}

TEST(Trigonometry, PointFrontOfPlane) {
    EXPECT_TRUE(Trigonometry::IsPointFrontOfPlane({0, 0, 0}, {0, 1, 0}, {3, 1, 0}));
    EXPECT_FALSE(Trigonometry::IsPointFrontOfPlane({0, 0, 0}, {0, 1, 0}, {3, -1, 0}));
    // A point on the plane has a distance of 0 and is not in front, so the comparison is strict.
    EXPECT_FALSE(Trigonometry::IsPointFrontOfPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 0}));
}

}  // namespace
