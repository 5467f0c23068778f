/*
 * Compares several conversions between matrices and quaternions, then the quaternion helpers built
 * around them. Most checks build a rotation from Euler angles, pass it through a helper and
 * compare rotations, not components, because a quaternion and its negation turn a vector the same
 * way. Component checks are used where the sign or a particular entry matters. The variants are
 * not interchangeable: one reads the matrix transposed, one breaks down at a half turn, and the
 * scale helpers measure columns or rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/math/matrix4x4.h"
#include "helpers/engine/extensions_matrix.h"
#include "helpers/engine/extensions_quaternion.h"

namespace EM = QORHelpers::ExtensionsMatrix;
namespace EQ = QORHelpers::ExtensionsQuaternion;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares component by component, so the negated quaternion fails although it is the same
// rotation.
void ExpectQuat(Quaternion q, float x, float y, float z, float w, float tol = 1e-5f) {
    EXPECT_NEAR(q.x, x, tol);
    EXPECT_NEAR(q.y, y, tol);
    EXPECT_NEAR(q.z, z, tol);
    EXPECT_NEAR(q.w, w, tol);
}

// For unit quaternions the dot product is the cosine of half the angle between them, and fabs
// makes q and -q agree. The tolerance therefore applies to a cosine: 1e-4 still admits a
// difference of about 1.6 degrees. A NaN component makes the result false.
bool SameRotation(Quaternion a, Quaternion b, float tol) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return std::fabs(dot - 1.0f) < tol;
}

TEST(MatrixExtensions, RandomRotationsSurviveTheRoundTrip) {
    // A fixed seed repeats the same sequence, so the index printed on failure leads back to the
    // same rotation.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    for (int i = 0; i < 1000; ++i) {
        const Quaternion q = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        const Matrix4x4 m = Matrix4x4::Rotate(q);
        ASSERT_TRUE(SameRotation(EM::ToQuaternion(m), q, 1e-4f)) << i;
        ASSERT_TRUE(SameRotation(EM::ToQuaternion2(m), q, 1e-3f)) << i;
        ASSERT_TRUE(SameRotation(EQ::Inverse(EM::ToQuaternion3(m)), q, 1e-3f))
            << i;  // the transposed reading
    }
}

TEST(MatrixExtensions, IdentityAndHalfTurnAboutX) {
    const Matrix4x4 id = Matrix4x4::identity();
    for (const auto& q : {EM::ToQuaternion(id), EM::ToQuaternion2(id), EM::ToQuaternion4(id),
                          EM::ToQuaternion5(id), EM::ToQuaternion3(id)}) {
        ExpectQuat(q, 0, 0, 0, 1);
    }
    // The diagonal is 1, -1, -1, so 1 plus the trace is 0 and w is 0. A conversion that divides by
    // w has nothing to divide by, which makes this the hard case for every variant.
    Matrix4x4 flipX = Matrix4x4::identity();
    flipX.m11 = -1.0f;
    flipX.m22 = -1.0f;
    ExpectQuat(EM::ToQuaternion(flipX), 1, 0, 0, 0);
    ExpectQuat(EM::ToQuaternion2(flipX), 1, 0, 0, 0);
    ExpectQuat(EM::ToQuaternion3(flipX), 1, 0, 0, 0);
    const Quaternion five = EM::ToQuaternion5(flipX);
    EXPECT_EQ(five.w, 0.0f);
    // This variant yields NaN for the axis at a half turn, so its result cannot be used there.
    EXPECT_TRUE(std::isnan(five.x) && std::isnan(five.y) && std::isnan(five.z));
}

TEST(MatrixExtensions, QuarterTurnAboutYAndTheTransposedVariant) {
    const Matrix4x4 m = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Sine and cosine of 45 degrees, half of the quarter turn; y and w both have this size.
    const float h = 0.70710677f;
    EXPECT_NEAR(EM::ToQuaternion(m).y, h, 1e-5f);
    EXPECT_NEAR(EM::ToQuaternion2(m).y, h, 1e-5f);
    EXPECT_NEAR(EM::ToQuaternion4(m).y, h, 1e-5f);
    EXPECT_NEAR(EM::ToQuaternion5(m).y, h, 1e-5f);
    EXPECT_NEAR(EM::ToQuaternion3(m).y, -h, 1e-5f);

    // The array form takes the nine entries row by row and writes x, y, z, w, so out[1] is y and
    // out[3] is w.
    double rows[9] = {m.m00, m.m01, m.m02, m.m10, m.m11, m.m12, m.m20, m.m21, m.m22};
    double out[4] = {};
    EM::ToQuaternion3(rows, out);
    EXPECT_NEAR(out[1], -h, 1e-5);
    EXPECT_NEAR(out[3], h, 1e-5);
    double shortOut[3] = {};
    // Three slots cannot hold four components, and the size of the array is checked.
    EXPECT_THROW(EM::ToQuaternion3(rows, shortOut), std::out_of_range);
}

TEST(MatrixExtensions, FastEqualitySeesEveryAffineEntry) {
    const Matrix4x4 base = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 3});
    EXPECT_TRUE(EM::FastEquality3x4(base, base));
    // The index is column * 4 + row, so 12 to 14 are the translation and 11 is row 3 of column 2.
    const int affine[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 11};  // rows 0-2 of every column, then m32
    for (int index : affine) {
        Matrix4x4 changed = base;
        changed[index] += 0.5f;
        EXPECT_FALSE(EM::FastEquality3x4(base, changed)) << index;
    }
    Matrix4x4 bottom = base;
    bottom.m33 = 7.0f;  // outside the compared part
    EXPECT_TRUE(EM::FastEquality3x4(base, bottom));
    // A turn about y changes only entries the old seven-entry test never read.
    const Matrix4x4 a = Matrix4x4::Rotate(Quaternion::Euler(0, 0, 0));
    Matrix4x4 b = a;
    b.m02 = 0.1f;
    b.m20 = -0.1f;
    EXPECT_FALSE(EM::FastEquality3x4(a, b));
}

TEST(MatrixExtensions, ExtractionsReadColumnsOrRows) {
    Matrix4x4 m = Matrix4x4::identity();
    // Column 1 becomes (0, 1, 0, 1), and its length of sqrt(2) shows that the bottom row is part
    // of the measured scale.
    m.m31 = 1.0f;
    const Vector3 s = EM::ExtractScaleFromMatrix(m);
    EXPECT_FLOAT_EQ(s.y, 1.4142135f);
    EXPECT_FLOAT_EQ(s.x, 1.0f);
    const Matrix4x4 trs = Matrix4x4::TRS({4, 5, 6}, Quaternion::Euler(0, 90, 0), {1, 1, 1});
    const Vector3 t = EM::ExtractTranslationFromMatrix(trs);
    EXPECT_EQ(t.z, 6.0f);
    EXPECT_TRUE(SameRotation(EM::ExtractRotationFromMatrix(trs), Quaternion::Euler(0, 90, 0), 1e-5f));
    // The turn moves the doubled x axis onto y: column 0 is (0, 2, 0) with length 2, while row 0
    // is (0, -1, 0) with length 1.
    const Matrix4x4 skewed = Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 90), {2, 1, 1});
    EXPECT_NEAR(EM::ExtractScaleFromMatrix(skewed).x, 2.0f, 1e-5f);
    EXPECT_NEAR(EM::ExtractScaleFromMatrix2(skewed).x, 1.0f, 1e-5f);  // rows, not columns
}

TEST(QuaternionExtensions, AxesTurnsAndTests) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    // A yaw of 90 degrees carries the z axis onto x, and the second argument is the length of the
    // result.
    const Vector3 f = EQ::Forward(yaw, 2.0f);
    EXPECT_NEAR(f.x, 2.0f, 1e-5f);
    EXPECT_NEAR(EQ::Up(yaw, 3.0f).y, 3.0f, 1e-5f);
    EXPECT_NEAR(EQ::Right(yaw, 1.0f).z, -1.0f, 1e-5f);
    // The difference is multiplied on the right: start * difference gives the target. The other
    // order would in general be another rotation.
    EXPECT_TRUE(SameRotation(yaw * EQ::RotationToOther(yaw, Quaternion::Euler(0, 0, 30)),
                             Quaternion::Euler(0, 0, 30), 1e-5f));
    EXPECT_FALSE(EQ::IsInvalid(Quaternion::identity()));
    EXPECT_TRUE(EQ::IsInvalid(Quaternion{0, 0, 0, 0}));
    // Negative zero compares equal to zero, so a test on the bits would miss this one.
    EXPECT_TRUE(EQ::IsInvalid(Quaternion{0, 0, 0, -0.0f}));
    EXPECT_TRUE(EQ::IsIdentity(Quaternion::identity()));
    EXPECT_TRUE(SameRotation(EQ::Heading(Quaternion::identity(), 90), yaw, 1e-6f));
    // Unclamped: a tick of 2 turns twice the speed.
    const Quaternion speed = Quaternion::Euler(0, 10, 0);
    EXPECT_TRUE(SameRotation(EQ::RotateByDeltaTime(Quaternion::identity(), speed, 2.0f),
                             Quaternion::Euler(0, 20, 0), 1e-5f));
    // The third argument caps the turn in degrees: 30 of the 90 are covered.
    EXPECT_TRUE(SameRotation(EQ::SafeTowards(Quaternion::identity(), yaw, 30.0f), Quaternion::Euler(0, 30, 0),
                             1e-5f));
}

TEST(QuaternionExtensions, EulerSpeedsAreRescaledAboveOneHundred) {
    float multiplier = 0.0f;
    EXPECT_TRUE(
        SameRotation(EQ::Rotation4EulerSpeed({0, 100, 0}, multiplier), Quaternion::Euler(0, 100, 0), 1e-6f));
    // Exactly 100 is still within the limit and stays unscaled.
    EXPECT_EQ(multiplier, 1.0f);
    const Quaternion q = EQ::Rotation4EulerSpeed({0, -250, 50}, multiplier);
    // The largest magnitude counts, whatever its sign: 250 / 100 is 2.5. All axes are divided by
    // it, giving -100 and 20, so their proportion is kept.
    EXPECT_FLOAT_EQ(multiplier, 2.5f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, -100, 20), 1e-6f));
}

TEST(QuaternionExtensions, AverageIsATrueAverage) {
    const Quaternion a = Quaternion::Euler(0, 40, 0);
    EXPECT_TRUE(SameRotation(EQ::Average(a, a), a, 1e-6f));
    EXPECT_TRUE(SameRotation(EQ::Average(a, a, a, a), a, 1e-6f));
    const Quaternion b = Quaternion::Euler(0, 80, 0);
    EXPECT_TRUE(SameRotation(EQ::Average(a, b), Quaternion::Euler(0, 60, 0), 1e-6f));
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};  // the same rotation, other hemisphere
    // Adding the components as they stand would give the difference of the two rotations, so the
    // sign has to be aligned before averaging.
    EXPECT_TRUE(SameRotation(EQ::Average(a, negB), Quaternion::Euler(0, 60, 0), 1e-6f));
    EXPECT_TRUE(SameRotation(
        EQ::Average(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 20, 0), Quaternion::Euler(0, 30, 0)),
        Quaternion::Euler(0, 20, 0), 1e-5f));
}

TEST(QuaternionExtensions, DoublePrecisionForms) {
    const QORMaths::QuaternionD q = QORMaths::QuaternionD::Euler(10.0, 20.0, 30.0);
    const auto opposite = EQ::RotationOpposite(q);
    const auto inverse = QORMaths::QuaternionD::Inverse(q);
    EXPECT_NEAR(opposite.x, inverse.x, 1e-12);
    EXPECT_NEAR(opposite.w, inverse.w, 1e-12);
    // The rotation from q to itself is the identity, whose w is 1.
    const auto relative = EQ::RotationToOther(q, q);
    EXPECT_NEAR(relative.w, 1.0, 1e-9);
}

}  // namespace
