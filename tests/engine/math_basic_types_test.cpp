#include <gtest/gtest.h>

#include "engine/math/math_types.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(EngineRotations, EulerTurnsZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);

    Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                          Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(50, Vector3::forward());
    Quaternion euler = Quaternion::Euler(30, 40, 50);
    EXPECT_NEAR(Quaternion::Dot(composed, euler), 1.0f, 1e-6f);
}

TEST(EngineRotations, EulerAnglesComeBackInRange) {
    Vector3 angles[] = {{30, 40, 50}, {-30, 200, 10}, {10, -170, -80}, {80, 5, 300}};
    for (Vector3 a : angles) {
        Vector3 back = Quaternion::Euler(a).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(a)), 0.0f, 0.05f);
    }
}

TEST(EngineRotations, ProductAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Pitch first takes forward to down; yaw then leaves down alone.
    ExpectNear((yaw * pitch) * Vector3::forward(), {0, -1, 0});
    ExpectNear(yaw * (pitch * Vector3::forward()), {0, -1, 0});
}

TEST(EngineValueTypes, DefaultsAreAllZeroAndStayThatWay) {
    Quaternion q;
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.w, 0.0f);
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], 0.0f);
    EXPECT_EQ(Vector3().magnitude(), 0.0f);
}

TEST(EngineValueTypes, NormaliseGivesZeroAtTinyLengths) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_NEAR(Vector3(3, 4, 0).normalized().magnitude(), 1.0f, 1e-6f);
}

TEST(EngineValueTypes, VectorEqualityUsesSquaredDistance) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
}

TEST(EngineValueTypes, MatrixIndexingAndTransforms) {
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    EXPECT_EQ(trs(0, 3), 1.0f);
    EXPECT_EQ(trs(1, 3), 2.0f);
    EXPECT_EQ(trs(2, 3), 3.0f);
    ExpectNear(trs.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(trs.MultiplyVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(trs.inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
    Matrix4x4 product = trs * trs.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
}

TEST(EngineValueTypes, ColorToColor32ClampsScalesAndTruncates) {
    Color32 c = Color(0.5f, 1.2f, -0.3f, 0.999f);
    EXPECT_EQ(c, Color32(127, 255, 0, 254));
}
