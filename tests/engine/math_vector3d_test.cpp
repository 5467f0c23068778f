/*
 * Checks that Vector3d keeps double precision over long sums, and that its tolerance, clamping and
 * handedness follow the rules of the float vector.
 */
#include "engine/math/vector3d.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector3d, KeepsPrecisionFarFromTheOrigin) {
    // Long runs add many small floating-origin shifts; float would lose them next to 1e7.
    Vector3d sum(1.0e7, 0.0, -1.0e7);
    for (int i = 0; i < 1000; ++i) sum -= Vector3d(Vector3(0.001f, 0.25f, -0.001f));
    // The expected step is the float 0.001f widened to double, not the literal 0.001, because the
    // shift was built from a Vector3.
    EXPECT_NEAR(sum.x, 1.0e7 - 1000.0 * static_cast<double>(0.001f), 1e-6);
    EXPECT_NEAR(sum.z, -1.0e7 + 1000.0 * static_cast<double>(0.001f), 1e-6);
    EXPECT_EQ(sum.y, -250.0);
    EXPECT_EQ(Vector3d(1.5, -2.0, 1e-3).ToVector3(), Vector3(1.5f, -2.0f, 1e-3f));
}

TEST(Vector3d, FollowsTheFloatVectorRules) {
    EXPECT_EQ(Vector3d(1e-6, 0.0, 0.0).normalized().sqrMagnitude(), 0.0);
    // A length of exactly 1e-5 still normalises to zero, so the cutoff is inclusive.
    EXPECT_EQ(Vector3d(0.0, 1e-5, 0.0).normalized().sqrMagnitude(), 0.0);
    EXPECT_NEAR(Vector3d(0.0, 3.0, 4.0).normalized().magnitude(), 1.0, 1e-12);
    // Equality is approximate: a gap of 9e-6 passes and 1.1e-5 does not.
    EXPECT_TRUE(Vector3d(1.0, 2.0, 3.0) == Vector3d(1.0, 2.0, 3.000009));
    EXPECT_FALSE(Vector3d(1.0, 2.0, 3.0) == Vector3d(1.0, 2.0, 3.000011));
    // The same handedness as Vector3: right x up = forward.
    EXPECT_EQ(Vector3d::Cross(Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0)), Vector3d(0.0, 0.0, 1.0));
    EXPECT_EQ(Vector3d::Dot(Vector3d(1.0, 2.0, 3.0), Vector3d(4.0, -5.0, 6.0)), 12.0);
    EXPECT_EQ(Vector3d::Distance(Vector3d(1.0, 1.0, 1.0), Vector3d(1.0, 4.0, 5.0)), 5.0);
    // Lerp cuts 1.5 to 1 and returns the end point, while LerpUnclamped goes on past it.
    EXPECT_EQ(Vector3d::Lerp(Vector3d::zero(), Vector3d(2.0, 4.0, 6.0), 1.5), Vector3d(2.0, 4.0, 6.0));
    EXPECT_EQ(Vector3d::LerpUnclamped(Vector3d::zero(), Vector3d(2.0, 4.0, 6.0), 1.5),
              Vector3d(3.0, 6.0, 9.0));
}

}  // namespace
}  // namespace engine
