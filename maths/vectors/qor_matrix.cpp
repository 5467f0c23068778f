/*
 * Builds and applies 2D rotation pairs, finds the rotation between two directions, splits a matrix
 * into position, rotation and scale, and fills matrices from arrays. A pair from either
 * Create2DMatrix form is meant to be passed to Rotate2D. The functions hold no state.
 */
#include "maths/vectors/qor_matrix.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"
#include "maths/vectors/qor_vectors.h"

namespace QORMaths {

using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

Vector2 QORMatrix::Create2DMatrix(float degAngle) {
    const float a = degAngle * QORVectors::kDeg2Rad;
    return {Mathf::Cos(a), Mathf::Sin(a)};
}

Vector2 QORMatrix::Create2DMatrix_CW(float degAngle) {
    const float a = degAngle * QORVectors::kDeg2Rad;
    return {Mathf::Cos(-a), Mathf::Sin(-a)};
}

// The new point is built whole before p is assigned, because its y still needs the old p.x. The
// pair (0, 1) turns (1, 0) into (0, 1).
void QORMatrix::Rotate2D(Vector2 mat2x1, Vector2& p) {
    p = Vector2(mat2x1.x * p.x - mat2x1.y * p.y, mat2x1.y * p.x + mat2x1.x * p.y);
}

Vector2 QORMatrix::Rotate2D(Vector2 mat2x1, const Vector2& p) {
    return {mat2x1.x * p.x - mat2x1.y * p.y, mat2x1.x * p.y + mat2x1.y * p.x};
}

// The dot product is read as a cosine, which holds only for unit source and dest.
Quaternion QORMatrix::GetRotation(Vector3 source, Vector3 dest, Vector3 up) {
    const float d = Vector3::Dot(source, dest);
    if (std::fabs(d + 1.0f) < 0.000001f) {
        return Quaternion::Euler(0.0f, 180.0f, 0.0f) * Quaternion::AngleAxis(180.0f, up);
    }
    // Parallel vectors have a zero cross product and so offer no axis; this case must leave before
    // the axis-angle line.
    if (std::fabs(d - 1.0f) < 0.000001f) return Quaternion::identity();
    return Quaternion::AngleAxis(Mathf::Acos(d) * 57.29578f, Vector3::Cross(source, dest).normalized());
}

void QORMatrix::DecomposeMatrix(const Matrix4x4& matrix, Vector3& localPosition, Quaternion& localRotation,
                                Vector3& localScale) {
    localPosition = Vector3(matrix.m03, matrix.m13, matrix.m23);
    localRotation = Quaternion::LookRotation(Vector3(matrix.m02, matrix.m12, matrix.m22),
                                             Vector3(matrix.m01, matrix.m11, matrix.m21));
    // Scale is the length of each of the first three columns, so it comes out non-negative.
    localScale = Vector3(matrix.GetColumn(0).magnitude(), matrix.GetColumn(1).magnitude(),
                         matrix.GetColumn(2).magnitude());
}

void QORMatrix::matFromArray(const float (&arr)[3][3], Matrix4x4& mat) {
    mat = Matrix4x4::identity();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) mat(r, c) = arr[r][c];
    }
}

// Column order: arr[1] lands in row 1, column 0, and arr[3] in row 0, column 1. The [3][3]
// overload is indexed row first.
Matrix4x4 QORMatrix::matFromArray(const float (&arr)[9]) {
    Matrix4x4 mat = Matrix4x4::identity();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) mat(r, c) = arr[c * 3 + r];
    }
    return mat;
}

Matrix4x4 QORMatrix::matFromArray(const double (&arr)[9]) {
    float narrowed[9];
    for (int i = 0; i < 9; ++i) narrowed[i] = static_cast<float>(arr[i]);
    return matFromArray(narrowed);
}

void QORMatrix::matFromArray(const double (&arr)[9], double (&dMat)[9]) {
    for (int i = 0; i < 9; ++i) dMat[i] = arr[i];
}

}  // namespace QORMaths
