/*
 * Builds culling volumes from a position, a rotation and angles, and checks their stored corners,
 * planes and side directions and the answers to overlap queries. Update must run before a query,
 * and it sets the initialized flag. Most cases share one frustum at the origin looking along +z,
 * whose half width equals the distance, so each expected answer can be checked with simple sums.
 */
#include "maths/culling/culling_frustum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "maths/geometry/qor_space.h"
#include "tests/support/allocation_counter.h"

using engine::Quaternion;
using engine::Vector3;
using QORMaths::CullingFrustum;
using IT = QORMaths::CullingFrustum::IntersectionType;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
CullingFrustum StandardFrustum() {
    CullingFrustum f;
    // With 90 degrees and aspect 1 the half size at distance z is z * tan(45) = z, from the near
    // plane at 1 to the far plane at 10.
    f.Update({0, 0, 0}, Quaternion::identity(), 90, 1, 10, 1);
    return f;
}
}  // namespace

TEST(CullingFrustum, CornersAndPlanes) {
    const CullingFrustum f = StandardFrustum();
    EXPECT_TRUE(f.initialized);
    // Corners 0 to 3 lie on the far plane and 4 to 7 on the near plane.
    ExpectNear(f.corners()[0], {-10, -10, 10});
    ExpectNear(f.corners()[2], {10, 10, 10});
    ExpectNear(f.corners()[5], {-1, 1, 1});
    // Normals point into the frustum, so a point inside has a positive signed distance to each
    // plane.
    ExpectNear(f.planes()[0].normal, {0.7071068f, 0, 0.7071068f});
    ExpectNear(f.planes()[4].normal, {0, 0, 1});
    EXPECT_NEAR(f.planes()[5].distance, 10.0f, 1e-5f);
    // The frustum's planes give back its corners through the plane-intersection corners.
    QORMaths::Plane planes[6];
    for (int i = 0; i < 6; ++i) planes[i] = f.planes()[static_cast<std::size_t>(i)];
    Vector3 nearCorners[4], farCorners[4];
    QORMaths::QORSpace::CalcFrustumCorners(planes, nearCorners, farCorners);
    ExpectNear(farCorners[0], f.corners()[0]);
    ExpectNear(nearCorners[2], f.corners()[6]);
}

TEST(CullingFrustum, PointsSpheresAndBoxes) {
    const CullingFrustum f = StandardFrustum();
    EXPECT_TRUE(f.ContainsPoint({0, 0, 5}));
    EXPECT_FALSE(f.ContainsPoint({0, 0, 0.5f}));
    // A point exactly on the far plane still counts as inside.
    EXPECT_TRUE(f.ContainsPoint({0, 0, 10}));
    EXPECT_FALSE(f.ContainsPoint({10.5f, 0, 10}));
    EXPECT_EQ(f.GetSphereIntersection({0, 0, 5}, 1, 0), IT::Contains);
    EXPECT_EQ(f.GetSphereIntersection({0, 0, 10}, 1, 0), IT::Intersects);
    // The centre is 2.5 past the far plane, beyond the radius of 1. The margin of 2 in the next
    // line extends the reach to 3, and the sphere intersects.
    EXPECT_EQ(f.GetSphereIntersection({0, 0, 12.5f}, 1, 0), IT::Disjoint);
    EXPECT_EQ(f.GetSphereIntersection({0, 0, 12.5f}, 1, 2), IT::Intersects);
    EXPECT_EQ(f.GetBoxIntersection({0, 0, 5}, {1, 1, 1}, 0), IT::Contains);
    EXPECT_EQ(f.GetBoxIntersection({5, 0, 5}, {1, 1, 1}, 0), IT::Intersects);
    EXPECT_EQ(f.GetBoxIntersection({0, 0, 13}, {1, 1, 1}, 0), IT::Disjoint);
    // The box begins at z = 12, 2 past the far plane, so a margin of 2.5 is enough to reach it.
    EXPECT_EQ(f.GetBoxIntersection({0, 0, 13}, {1, 1, 1}, 2.5f), IT::Intersects);
    const Vector3 boxes[] = {{0, 0, 5}, {5, 0, 5}, {0, 0, 13}, {-9, 2, 9}};
    for (const Vector3& c : boxes) {
        // With the world axes as its own, the oriented test must agree with the axis-aligned one
        // in each of the three outcomes.
        EXPECT_EQ(f.GetOrientedBoxIntersection(c, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0),
                  f.GetBoxIntersection(c, {1, 1, 1}, 0));
    }
    // A long thin box along the view crosses the near plane; turned across the view it fits.
    const Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3(1, 0, 0);
    const Vector3 fwd = Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1);
    // Along z the box runs from 0.6 to 4.4 and so crosses the near plane at 1. Turned, its nearest
    // side is at z = 2.4, where the half width of 2.4 leaves room for 1.9.
    EXPECT_EQ(
        f.GetOrientedBoxIntersection({0, 0, 2.5f}, {0.1f, 0.1f, 1.9f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0),
        IT::Intersects);
    EXPECT_EQ(f.GetOrientedBoxIntersection({0, 0, 2.5f}, {0.1f, 0.1f, 1.9f}, r, {0, 1, 0}, fwd, 0),
              IT::Contains);
}

TEST(CullingFrustum, MovedAndTurnedFrustumAndNoAllocation) {
    CullingFrustum f;
    EXPECT_FALSE(f.initialized);
    // Counting starts before Update, so both the update and the point queries have to work without
    // the heap.
    helixor::testing::AllocationScope scope;
    // The quarter turn about y makes +x the view direction, which puts 105 in front of the frustum
    // and 95 behind it.
    f.Update({100, 0, 0}, Quaternion::Euler(0, 90, 0), 90, 1, 10, 1);
    EXPECT_TRUE(f.ContainsPoint({105, 0, 0}));
    EXPECT_FALSE(f.ContainsPoint({95, 0, 0}));
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(FrustumSimple, IdentityAndIndexer) {
    const QORMaths::FrustumSimple& f = QORMaths::FrustumSimple::identity;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f[i].z, 10.0f, 1e-5f);
    for (int i = 4; i < 8; ++i) EXPECT_NEAR(f[i].z, 0.1f, 1e-6f);
    // An index past either end gives c0.
    ExpectNear(f[8], f.c0, 0.0f);
    ExpectNear(f[-1], f.c0, 0.0f);
    ExpectNear(f[7], f.c7, 0.0f);
    EXPECT_NEAR(f.c2.x, 10.0f * std::tan(22.5f * 3.14159265f / 180.0f), 1e-4f);
}

TEST(CullingConeAndCylinder, StoreTheirSideDirections) {
    QORMaths::CullingCone cone;
    cone.Update({1, 2, 3}, Quaternion::identity(), 30, 0.5f, 20);
    EXPECT_TRUE(cone.initialized);
    EXPECT_EQ(cone.farDistance, 20.0f);
    // The angle is measured from the axis to one side: 30 degrees gives sin = 0.5 in x and cos =
    // 0.866 in z, so the whole cone opens by 60.
    ExpectNear(cone.rightVector(), {0.5f, 0, 0.8660254f});
    ExpectNear(cone.leftVector(), {-0.5f, 0, 0.8660254f});
    QORMaths::CullingCylinder cylinder;
    // Pitch has separate lower and upper limits, here -10 and 30, while the yaw of 45 applies to
    // each side.
    cylinder.Update({0, 0, 0}, Quaternion::identity(), -10, 30, 45, 1, 50);
    ExpectNear(cylinder.topVector(), {0, 0.5f, 0.8660254f});
    EXPECT_EQ(cylinder.upPitch, 30.0f);
    ExpectNear(cylinder.rightVector(), {0.7071068f, 0, 0.7071068f});
}
