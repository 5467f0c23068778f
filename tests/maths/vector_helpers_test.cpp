/*
 * Pins down the conventions of the vector, matrix and quaternion helpers: which way angles turn,
 * whether they are in degrees or radians, which index is the row and where a quaternion keeps its
 * scalar part. Expected values are either small hand-worked cases or the engine's own Quaternion
 * and Matrix4x4 results, so a change of convention on one side shows up as a failure. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "maths/vectors/lumo_quaternion_simple.h"
#include "maths/vectors/qor_matrix.h"
#include "maths/vectors/qor_quaternions.h"
#include "maths/vectors/qor_vectors.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using QORMaths::QORMatrix;
using QORMaths::QORQuaternions;
using QORMaths::QORVectors;

namespace {
// The first argument picks the overload, so expected values can be written as bare brace lists.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
}  // namespace

TEST(QORVectors, AnglesAndDirectionsAreClockwiseFromUp) {
    ExpectNear(QORVectors::AngleToVectorXY(90.0f), {1.0f, 0.0f});
    ExpectNear(QORVectors::AngleToVectorXY(0.0f), {0.0f, 1.0f});
    ExpectNear(QORVectors::AngleToVectorXZ(90.0f), {1.0f, 0.0f, 0.0f});
    // In this plane the angle starts at +z and turns towards +y, so y is the sine and z the
    // cosine.
    ExpectNear(QORVectors::AngleToVectorYZ(90.0f), {0.0f, 1.0f, 0.0f});
    struct Case {
        Vector2 v;
        float a180, a360, up360;
    };
    // The two ranges differ only left of up: (-1, 0) is -90 in the signed form and -90 + 360 = 270
    // in the other.
    const Case cases[] = {
        {{1, 0}, 90, 90, 90}, {{-1, 0}, -90, 270, 270}, {{0, -1}, 180, 180, 180},
        {{0, 1}, 0, 0, 0},    {{1, 1}, 45, 45, 45},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(QORVectors::Angle4Vector2_180(c.v), c.a180, 1e-4f) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(QORVectors::Angle4Vector2_360(c.v), c.a360, 1e-4f) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(QORVectors::Angle_Up360CW(c.v), c.up360, 1e-4f) << c.v.x << "," << c.v.y;
    }
    // A zero vector counts as perpendicular to up.
    EXPECT_NEAR(QORVectors::Angle4Vector2_180({0, 0}), 90.0f, 1e-4f);
    // Steps of 7.5 are exact in a float, so deg gathers no rounding error over the 48 headings.
    for (float deg = 0.0f; deg < 360.0f; deg += 7.5f) {
        EXPECT_NEAR(QORVectors::Angle4Vector2_360(QORVectors::AngleToVectorXY(deg)), deg, 1e-3f);
    }
}

TEST(QORVectors, SignedAnglesBetweenVectors) {
    // Seen from +z, a target towards +x is positive and one towards -x negative; the 360 form
    // turns -90 into 270.
    EXPECT_NEAR(QORVectors::AngleBetween_LR({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(QORVectors::AngleBetween_LR({0, 0, 1}, {-1, 0, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(QORVectors::AngleBetween_360({0, 0, 1}, {-1, 0, 0}), 270.0f, 1e-4f);
    // The sign here runs the other way from the clockwise heading helpers: turning from +x to +y,
    // counterclockwise, is positive.
    EXPECT_NEAR(QORVectors::AngleBetweenNormalsInRad({1, 0}, {0, 1}), 1.5707964f, 1e-6f);
    EXPECT_NEAR(QORVectors::AngleBetweenNormalsInRad({0, 1}, {1, 0}), -1.5707964f, 1e-6f);
    EXPECT_NEAR(QORVectors::AngleBetweenNormalsInDeg({0, 1}, {1, 0}), -90.0f, 1e-4f);
    // The first component is the elevation, positive for an upward direction, and the second is
    // the heading from +z towards +x.
    ExpectNear(QORVectors::CalcEulerAngles({0, 1, 1}), {45.0f, 0.0f}, 1e-4f);
    ExpectNear(QORVectors::CalcEulerAngles({1, 0, 1}), {0.0f, 45.0f}, 1e-4f);
}

TEST(QORVectors, Center4Angles360TakesThePlainMean) {
    // The mean ignores the wrap at 360: 350 and 10 give 180, not 0. For 400 and 420 the mean 410
    // comes back as 50.
    EXPECT_FLOAT_EQ(QORVectors::Center4Angles360(350, 10), 180.0f);
    EXPECT_FLOAT_EQ(QORVectors::Center4Angles360(-90, 90), 0.0f);
    EXPECT_FLOAT_EQ(QORVectors::Center4Angles360(400, 420), 50.0f);
    EXPECT_TRUE(std::isnan(QORVectors::Center4Angles360(-INFINITY, 10)));
    // An absurd angle ends instead of hanging.
    (void)QORVectors::Center4Angles360(-1.0e30f, 10.0f);
}

TEST(QORVectors, UpdateMinMaxTestsAreExclusive) {
    Vector3 min, max;
    QORVectors::UpdateMinMax(Vector3(-1, 2, 0), min, max);
    ExpectNear(min, {-1, 0, 0});
    ExpectNear(max, {0, 2, 0});
    // From an unordered start a point below min never raises max.
    Vector2 lo(5, 5), hi(0, 0);
    // 3 is also above hi's 0, yet hi stays, since one component moves at most one bound per call.
    // Start both bounds from a real point, not from an inverted range.
    QORVectors::UpdateMinMax(Vector2(3, 3), lo, hi);
    ExpectNear(lo, {3, 3});
    ExpectNear(hi, {0, 0});
}

TEST(QORVectors, SmallOperations) {
    EXPECT_TRUE(QORVectors::EqualsFast(Vector3(1, 2, 3), Vector3(1, 2, 3)));
    // The comparison has no tolerance: a difference of about two float steps at 3 is enough to
    // fail.
    EXPECT_FALSE(QORVectors::EqualsFast(Vector3(1, 2, 3), Vector3(1, 2, 3.0000005f)));
    // The gap to the unit corner is scaled, not the point: 1 - 0.5 * 0.5 = 0.75, with the sign
    // kept. In the next call the last argument also multiplies the y gap, giving 1 - 0.5 * 0.5 * 2
    // = 0.5.
    ExpectNear(QORVectors::ScaleInsideFromCornerUnit({0.5f, -0.5f}, 0.5f, 1.0f), {0.75f, -0.75f});
    ExpectNear(QORVectors::ScaleInsideFromCornerUnit({0.5f, 0.5f}, 0.5f, 2.0f), {0.75f, 0.5f});
    EXPECT_FLOAT_EQ(QORVectors::DistancePowerFalloff({0, 0, 0}, {0, 0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(QORVectors::DistancePowerFalloff({0, 0, 0}, {4, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(QORVectors::DistancePowerFalloff({0, 0, 0}, {9, 0, 0}), 0.0f);
    // The curve starts at 5 and reaches zero at distance 4, so distance 2 is half the range: 5 *
    // (1 - 0.5^1.25) is about 2.9. Beyond 4 it stays at zero.
    EXPECT_NEAR(QORVectors::DistancePowerFalloff({0, 0, 0}, {2, 0, 0}), 5.0f * (1.0f - std::pow(0.5f, 1.25f)),
                1e-5f);
    // This is the cross product of the edge and the forward axis, so swapping the end points would
    // flip the normal.
    ExpectNear(QORVectors::CreateNormal({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), {0, -1, 0});
}

TEST(QORVectors, EdgeNormalsAreEachEdgesCreateNormalToTheBit) {
    // The fixed seed makes a failing edge come back on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
    const Vector3 forward = Vector3(0.3f, -0.2f, 0.93f).normalized();
    // Counts from 0 to 11 cover the empty call and every remainder of a division by 4 or 8, where
    // a routine working in blocks would handle the leftovers.
    for (int edges = 0; edges <= 11; ++edges) {
        SCOPED_TRACE(edges);
        std::vector<Vector3> points;
        for (int e = 0; e < edges; ++e) {
            const Vector3 from(spread(random), spread(random), spread(random));
            // Cases 1 and 2 give a cross product of zero or close to it, where normalising is most
            // delicate and the two routines could most easily part ways.
            switch (e % 4) {
                case 1:  // an edge of no length
                    points.push_back(from);
                    points.push_back(from);
                    break;
                case 2:  // an edge along the forward axis
                    points.push_back(from);
                    points.push_back(from + forward * 3.0f);
                    break;
                default:
                    points.push_back(from);
                    points.push_back(Vector3(spread(random), spread(random), spread(random)));
                    break;
            }
        }
        // The filler 9 can't occur in a unit normal, so a slot that was never written stands out.
        // With no edges both vectors are empty and data() may be null.
        std::vector<Vector3> normals(points.size(), Vector3(9.0f, 9.0f, 9.0f));
        QORVectors::CreateEdgeNormals(points.data(), edges, forward, normals.data());
        for (int e = 0; e < edges; ++e) {
            const Vector3 expected = QORVectors::CreateNormal(points[2 * e], points[2 * e + 1], forward);
            // Every edge owns two consecutive points, and both ends must receive the same normal.
            for (int end = 0; end < 2; ++end) {
                const Vector3 got = normals[static_cast<std::size_t>(2 * e + end)];
                // Comparing bytes also tells -0 from 0 and accepts identical NaN patterns, neither
                // of which == would do.
                EXPECT_EQ(std::memcmp(&got, &expected, sizeof(Vector3)), 0)
                    << "edge " << e << ": " << got.x << " " << got.y << " " << got.z << " against "
                    << expected.x << " " << expected.y << " " << expected.z;
            }
        }
    }
}

TEST(QORVectors, FramesForAForwardDirection) {
    Vector3 up, right;
    // A vertical forward leaves the horizontal right undefined, so these cases fix the choice: up
    // becomes +z for both straight up and straight down.
    QORVectors::Forward2RightAndUp({0, 1, 0}, {}, up, right);
    ExpectNear(up, {0, 0, 1});
    ExpectNear(right, {1, 0, 0});
    QORVectors::Forward2RightAndUp({0, -1, 0}, {}, up, right);
    ExpectNear(up, {0, 0, 1});
    QORVectors::Forward2RightAndUp({0, 0, 1}, {}, up, right);
    ExpectNear(up, {0, 1, 0});
    ExpectNear(right, {1, 0, 0});
    // A mostly horizontal forward keeps right horizontal.
    const Vector3 f = Vector3(1, 0.2f, 1).normalized();
    QORVectors::Forward2RightAndUp(f, {}, up, right);
    EXPECT_NEAR(right.y, 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(up, f), 0.0f, 1e-5f);
    const Vector3 tilted[] = {Vector3(0.3f, 0.9f, 0.1f).normalized(), Vector3(1, 2, 3).normalized(),
                              Vector3(-0.2f, 0.1f, -1).normalized()};
    for (const Vector3& g : tilted) {
        QORVectors::Forward2RightAndUp3(g, up, right);
        EXPECT_NEAR(Vector3::Dot(up, g), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(right, g), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(right, up), 0.0f, 1e-5f);
        EXPECT_NEAR(up.magnitude(), 1.0f, 1e-5f);
    }
}

TEST(QORQuaternions, MatrixIsTheEngineRotationTransposed) {
    // Three different angles keep the matrix from being symmetric; otherwise a missing transpose
    // would go unnoticed.
    const Quaternion q = Quaternion::Euler(30, 70, -20);
    const Matrix4x4 ours = QORQuaternions::Quaternion2Matrix(q);
    const Matrix4x4 engineMatrix = Matrix4x4::Rotate(q);
    for (int r = 0; r < 3; ++r) {
        // The swapped indices are the point of the test. The transpose of a rotation is its
        // inverse, so this matrix must not be used in place of Matrix4x4::Rotate.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(ours(r, c), engineMatrix(c, r), 1e-5f) << r << c;
    }
    EXPECT_EQ(ours(3, 3), 1.0f);
    EXPECT_EQ(ours(0, 3), 0.0f);

    double R[3][3];
    // fquaternion takes the scalar part first, so w goes into q0 and x, y, z into q1 to q3.
    const QORMaths::LumoQuaternionSimple::fquaternion dq{q.w, q.x, q.y, q.z};
    QORMaths::LumoQuaternionSimple::fRotationMatrixFromQuaternion(R, dq);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(R[r][c], ours(r, c), 1e-5) << r << c;
    }
}

TEST(QORQuaternions, EulersAndRotationVectors) {
    const Vector3 e = QORQuaternions::EulersFromQuaternion(QORQuaternions::RotationX(90));
    // RotationX takes degrees, but the Euler angles come back in radians.
    EXPECT_NEAR(e.x, 1.5707964f, 1e-4f);
    float Q[4] = {9, 9, 9, 9};
    const float rv3[3] = {0.6f, 0.0f, 0.0f};
    QORQuaternions::QuaternionFromVector(Q, rv3, 3);
    // With three values the scalar part is rebuilt for unit length: sqrt(1 - 0.6 * 0.6) = 0.8. It
    // is stored in Q[0].
    EXPECT_FLOAT_EQ(Q[0], 0.8f);
    EXPECT_FLOAT_EQ(Q[1], 0.6f);
    const float rv4[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    QORQuaternions::QuaternionFromVector(Q, rv4, 4);
    // With four values the scalar comes last in the input and moves to the front; the values are
    // not normalised.
    EXPECT_FLOAT_EQ(Q[0], 0.4f);
    EXPECT_FLOAT_EQ(Q[3], 0.3f);
    const float big[3] = {1, 1, 0};
    QORQuaternions::QuaternionFromVector(Q, big, 3);
    // Here 1 - (1 + 1) is negative, so the scalar part is held at 0 instead of becoming the NaN of
    // a square root.
    EXPECT_EQ(Q[0], 0.0f);
}

TEST(QORMatrix, RotationPairsTurnTheRightWay) {
    Vector2 p(0, 1);
    // This overload changes p in place, while the one below returns the turned vector.
    QORMatrix::Rotate2D(QORMatrix::Create2DMatrix_CW(90), p);
    ExpectNear(p, {1, 0});
    ExpectNear(QORMatrix::Rotate2D(QORMatrix::Create2DMatrix(90), Vector2(1, 0)), {0, 1});
}

TEST(QORMatrix, GetRotationSpecialCases) {
    const Quaternion same = QORMatrix::GetRotation({0, 0, 1}, {0, 0, 1}, {0, 1, 0});
    EXPECT_FLOAT_EQ(same.w, 1.0f);
    EXPECT_FLOAT_EQ(same.x, 0.0f);
    const Quaternion turn = QORMatrix::GetRotation({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    ExpectNear(turn * Vector3(0, 0, 1), {1, 0, 0});
    // Opposite vectors: the Y half-turn times the half-turn about up.
    const Quaternion back = QORMatrix::GetRotation({0, 0, 1}, {0, 0, -1}, {1, 0, 0});
    const Quaternion expected = Quaternion::Euler(0, 180, 0) * Quaternion::AngleAxis(180, {1, 0, 0});
    // All four components are compared, so the sign is fixed as well, although q and -q are the
    // same rotation.
    EXPECT_NEAR(back.x, expected.x, 1e-6f);
    EXPECT_NEAR(back.y, expected.y, 1e-6f);
    EXPECT_NEAR(back.z, expected.z, 1e-6f);
    EXPECT_NEAR(back.w, expected.w, 1e-6f);
}

TEST(QORMatrix, ArraysAndDecomposition) {
    const float nine[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Matrix4x4 m = QORMatrix::matFromArray(nine);
    // The flat array is read column by column, so 1, 2, 3 form the first column; the nested array
    // is indexed [row][column]. Element (2, 1) is therefore entry 1 * 3 + 2 = 5 of the flat one,
    // the value 6.
    const float rows[3][3] = {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m(r, c), rows[r][c]);
    }
    EXPECT_EQ(m(3, 3), 1.0f);
    Matrix4x4 fromRows;
    QORMatrix::matFromArray(rows, fromRows);
    EXPECT_EQ(fromRows(0, 1), 4.0f);
    const double nineD[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(QORMatrix::matFromArray(nineD)(2, 1), 6.0f);

    const Quaternion rot = Quaternion::Euler(10, 20, 30);
    // Three different scales make a mix-up of axes visible.
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, rot, {2, 3, 4});
    Vector3 pos, scale;
    Quaternion outRot;
    QORMatrix::DecomposeMatrix(trs, pos, outRot, scale);
    ExpectNear(pos, {1, 2, 3});
    ExpectNear(scale, {2, 3, 4}, 1e-4f);
    // The rotations are compared by what they do to a vector, since q and -q would differ as
    // numbers but turn it alike.
    ExpectNear(outRot * Vector3(0, 0, 1), rot * Vector3(0, 0, 1), 1e-4f);
}

TEST(LumoQuaternionSimple, ProductsMatchTheEngineConvention) {
    const Quaternion a = Quaternion::Euler(10, 40, 70);
    const Quaternion b = Quaternion::Euler(-30, 5, 12);
    using Q = QORMaths::LumoQuaternionSimple;
    const Q::fquaternion da{a.w, a.x, a.y, a.z};
    const Q::fquaternion db{b.w, b.x, b.y, b.z};
    const Q::fquaternion ab = Q::qAxB(da, db);
    const Quaternion engineAB = a * b;
    EXPECT_NEAR(ab.q0, engineAB.w, 1e-6);
    EXPECT_NEAR(ab.q1, engineAB.x, 1e-6);
    EXPECT_NEAR(ab.q2, engineAB.y, 1e-6);
    EXPECT_NEAR(ab.q3, engineAB.z, 1e-6);
    const Q::fquaternion conjAB = Q::qconjgAxB(da, db);
    // For unit quaternions such as Euler's the conjugate equals the inverse, which is why the
    // engine's Inverse can serve as the reference.
    const Quaternion engineConj = Quaternion::Inverse(a) * b;
    EXPECT_NEAR(conjAB.q0, engineConj.w, 1e-6);
    EXPECT_NEAR(conjAB.q2, engineConj.y, 1e-6);
}
