/*
 * Checks a small matrix class and the Kalman filters, from scalar ones to a matrix one. Matrix
 * cells are addressed column first while Data is stored row by row, and the filter tests rely on
 * the same convention when they read F, Q and P. Filters keep state between calls, so the order of
 * setup, reset and update decides the expected numbers. Simple filters are compared with
 * hand-worked or converged values, while the matrix filter's update is only checked for finite
 * results.
 */
#include "maths/kalman/kalman_filters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/matrix4x4.h"

using QORMaths::Kalman::Kalman1D;
using QORMaths::Kalman::Kalman2D;
using QORMaths::Kalman::KalmanDegAngleVector;
using QORMaths::Kalman::KalmanMatrix;
using QORMaths::Kalman::KalmanMatrix2;
using QORMaths::Kalman::Matrix;

namespace {
// Values are listed row by row and replace the contents the constructor set. Their count must be
// cols * rows, because assign also sets the size of Data.
Matrix FromRows(int cols, int rows, std::initializer_list<double> values) {
    Matrix m(cols, rows);
    m.Data.assign(values.begin(), values.end());
    return m;
}
}  // namespace

TEST(KalmanMatrixClass, ResizeIdentityAndColumnFirstAccess) {
    Matrix m(3, 3);
    // A new square matrix starts as the identity, a non-square one as zeros.
    EXPECT_TRUE(m.IsIdentity());
    Matrix wide(3, 2);
    for (double v : wide.Data) EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(wide.IsIdentity());
    m.Set(2, 0, 7.0);  // column 2 of row 0
    EXPECT_EQ(m.Data[2], 7.0);
    EXPECT_EQ(m.Get(2, 0), 7.0);
    EXPECT_EQ(m(2, 0), 7.0);
    m.Resize(3, 3);
    EXPECT_EQ(m.Get(2, 0), 7.0);  // the same size keeps the values
    // Changing the row count gives a new size, so the 7 stored above is gone.
    m.Rows(4);
    EXPECT_EQ(m.Rows(), 4);
    EXPECT_EQ(m.Get(2, 0), 0.0);
    EXPECT_EQ(m.Get(9, 9), 0.0);  // outside: logged, 0
}

TEST(KalmanMatrixClass, ProductsDeterminantsAndInverses) {
    const Matrix a = FromRows(3, 2, {1, 2, 3, 4, 5, 6});
    const Matrix b = FromRows(2, 2, {1, 0, 2, 1});
    // a has three columns but b only two rows, so the sum runs over two terms and the third column
    // of a takes no part.
    const Matrix p = Matrix::Multiply(a, b);
    EXPECT_EQ(p.Columns(), 2);
    EXPECT_EQ(p.Rows(), 2);
    // Row 0 of a: (1, 2) over the two shared terms.
    EXPECT_EQ(p.Get(0, 0), 1 * 1 + 2 * 2);
    EXPECT_EQ(p.Get(1, 0), 1 * 0 + 2 * 1);
    EXPECT_EQ(p.Get(0, 1), 4 * 1 + 5 * 2);
    const Matrix m2 = FromRows(2, 2, {4, 7, 2, 6});
    // 4 * 6 - 7 * 2 = 10; the inverse below is (6, -7, -2, 4) divided by it.
    EXPECT_DOUBLE_EQ(m2.Determinant(), 10.0);
    const auto inv = Matrix::Invert(m2);
    ASSERT_TRUE(inv);
    EXPECT_DOUBLE_EQ(inv->Data[0], 0.6);
    EXPECT_DOUBLE_EQ(inv->Data[1], -0.7);
    EXPECT_DOUBLE_EQ(inv->Data[2], -0.2);
    EXPECT_DOUBLE_EQ(inv->Data[3], 0.4);
    // 1 * 4 - 2 * 2 = 0, so the matrix is singular and the result is empty. A 4x4 matrix also gets
    // no inverse.
    EXPECT_FALSE(Matrix::Invert(FromRows(2, 2, {1, 2, 2, 4})));
    EXPECT_FALSE(Matrix::Invert(Matrix(4, 4)));
    const Matrix m3 = FromRows(3, 3, {2, 0, 1, 1, 3, 2, 1, 1, 2});
    EXPECT_DOUBLE_EQ(m3.Determinant(), 6.0);
    // Only the last cell differs from m3, and it brings the determinant to 2 * (3 - 2) + (1 - 3) =
    // 0.
    EXPECT_FALSE(Matrix::Invert(FromRows(3, 3, {2, 0, 1, 1, 3, 2, 1, 1, 1})));
    const auto inv3 = Matrix::Invert(m3);
    ASSERT_TRUE(inv3);
    EXPECT_TRUE([&] {
        const Matrix id = Matrix::Multiply(m3, *inv3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (std::fabs(id.Get(x, y) - (x == y ? 1.0 : 0.0)) > 1e-12) return false;
        return true;
    }());
    EXPECT_DOUBLE_EQ(FromRows(1, 1, {4}).Determinant(), 4.0);
    EXPECT_EQ(Matrix(2, 3).Determinant(), 0.0);
    const Matrix t = Matrix::Transpose(a);
    EXPECT_EQ(t.Columns(), 2);
    // Column 1 of row 2 in the transpose is column 2 of row 1 in a.
    EXPECT_EQ(t.Get(1, 2), 6.0);
    const Matrix column = Matrix::Multiply(Matrix(3, 3), engine::Vector3(1, 2, 3));
    EXPECT_EQ(column.Rows(), 3);
    EXPECT_EQ(column.Get(0, 2), 3.0);
}

TEST(KalmanMatrixClass, CopySkewAndLookAt) {
    engine::Matrix4x4 a = engine::Matrix4x4::identity();
    a(0, 1) = 5.0f;
    Matrix k(3, 3);
    Matrix::copy(a, k);
    EXPECT_EQ(k.Get(0, 1), 5.0);  // Set(row, column): the transpose in the column-first layout
    const Matrix skew = Matrix::Cross_skew({1, 2, 3});
    EXPECT_EQ(skew.Get(0, 1), -1.0);
    EXPECT_EQ(skew.Get(1, 0), 3.0);
    EXPECT_EQ(skew.Get(0, 0), 1.0);
    Matrix look(3, 3);
    look.LookAt({0, 0, 1});
    EXPECT_TRUE(look.IsIdentity() || std::fabs(look.Get(0, 0) - 1.0) < 1e-6);
}

TEST(Kalman1D, OneUpdateByHand) {
    Kalman1D k;
    k.Reset(0, 0, 1, 1, 5);
    // Looking 1 ahead gives 1 + 1 = 2 without changing the state, as the update below still starts
    // from variance 1.
    EXPECT_DOUBLE_EQ(k.Variance(1.0), 2.0);
    // The prediction stays at 5 because the velocity is 0. The gain is 2 / (2 + 1) = 2/3 and the
    // measurement is 2 higher, so the value becomes 5 + 4/3 = 19/3. The variance shrinks to (1 -
    // 2/3) * 2 = 2/3.
    EXPECT_DOUBLE_EQ(k.Update(7, 1), 19.0 / 3.0);
    EXPECT_DOUBLE_EQ(k.LastGain, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(k.Velocity(), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(k.Variance(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(k.Predicition(0.5), 19.0 / 3.0 + 2.0 / 3.0);
}

TEST(Kalman2D, FollowsAConstantVelocity) {
    Kalman2D k;
    k.Reset(0.1, 0.1, 0.5, 1, 0);
    double value = 0;
    // The measured position grows by 0.2 per step of 0.1, which matches the velocity 2 fed in and
    // ends at 40.
    for (int i = 1; i <= 200; ++i) value = k.Update(2.0 * i * 0.1, 2.0, 0.1);
    EXPECT_NEAR(value, 40.0, 0.05);
    EXPECT_NEAR(k.Velocity(), 2.0, 0.05);
    EXPECT_GT(k.LastGain, 0.0);
}

TEST(KalmanDegAngleVector, FirstUpdateAnswersItsInput) {
    KalmanDegAngleVector filter;
    // There is no earlier state to blend with, so the first input comes back unchanged.
    const engine::Vector3d first = filter.Update({10, 20, 30}, 0.1);
    EXPECT_EQ(first.x, 10.0);
    EXPECT_EQ(filter.Current().z, 30.0);
    filter.Setup(0.01, 0.02, 0.5);
    EXPECT_EQ(filter.settings().z, 0.5);
    // An axis measured where it already is stays there; the rate fed in is previous minus measured.
    engine::Vector3d v = first;
    for (int i = 0; i < 10; ++i) v = filter.Update({12, 20, 30}, 0.1);
    EXPECT_NEAR(v.y, 20.0, 1e-9);
    // Only checks that x has left 10, not how far or in which direction.
    EXPECT_NE(v.x, 10.0);
}

TEST(KalmanAngleFilter, ConvergesOnASteadyAngle) {
    QORMaths::Kalman::KalmanAngle k;
    k.setAngle(0);
    double angle = 0;
    // 500 steps of 0.01 with a rate of 0, so the angle is pulled from 0 to 45 by the measurements
    // alone.
    for (int i = 0; i < 500; ++i) angle = k.getAngle(45.0, 0.0, 0.01);
    EXPECT_NEAR(angle, 45.0, 0.5);
}

TEST(KalmanMatrixFilter, TransitionAndUpdate) {
    KalmanMatrix2 k;
    k.SetupF(2);
    const Matrix& f = k.F();
    const double rows[3][3] = {{1, 2, 4}, {0, 1, 2}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(f.Get(c, r), rows[r][c]);
    k.Init();
    // 0.001f widened to double differs from 0.001 by more than EXPECT_DOUBLE_EQ allows, so the
    // cast has to stay where the stored value came from a float.
    EXPECT_DOUBLE_EQ(k.Q().Get(0, 0), static_cast<double>(0.001f));
    EXPECT_DOUBLE_EQ(k.Q().Get(2, 2), 0.001);
    EXPECT_DOUBLE_EQ(k.P().Get(1, 1), static_cast<double>(0.02f));
    Matrix measurement(3, 3);
    const double first = k.Update(measurement, 0.1);
    EXPECT_TRUE(std::isfinite(first));
    EXPECT_TRUE(std::isfinite(k.LastGain));
    EXPECT_TRUE(std::isfinite(k.Predict(0.1)));
}
