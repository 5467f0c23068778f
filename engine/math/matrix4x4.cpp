/*
 * Builds, decomposes and applies 4x4 transforms. Builders start from a zero or identity matrix and
 * write only the entries that differ, so they rely on the default constructor zeroing everything.
 * Inverse and determinant go through GLM, with a copy in each direction as needed, while the
 * remaining arithmetic is written out here. Products follow the column-vector convention: the
 * right-hand matrix acts first.
 */
#include "engine/math/matrix4x4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {
// GLM is column-major like our fields, so the sixteen floats copy straight across.
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 g;
    // GLM indexes column first and our call operator row first, hence the swapped subscripts.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m(r, c);
    return g;
}
Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m(r, c) = g[c][r];
    return m;
}
}  // namespace

Matrix4x4::Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

Vector4 Matrix4x4::GetColumn(int c) const {
    return {(*this)(0, c), (*this)(1, c), (*this)(2, c), (*this)(3, c)};
}
Vector4 Matrix4x4::GetRow(int r) const {
    return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
}
void Matrix4x4::SetColumn(int c, Vector4 v) {
    (*this)(0, c) = v.x;
    (*this)(1, c) = v.y;
    (*this)(2, c) = v.z;
    (*this)(3, c) = v.w;
}
void Matrix4x4::SetRow(int r, Vector4 v) {
    (*this)(r, 0) = v.x;
    (*this)(r, 1) = v.y;
    (*this)(r, 2) = v.z;
    (*this)(r, 3) = v.w;
}

// Expects a unit quaternion, as nothing here normalises it. A quarter turn about z has z = w ≈
// 0.7071, making zz and wz 1, so the first column becomes (0, 1, 0) and x turns into y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    // The remaining bottom-row and translation entries stay zero, so the result is affine.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity();
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

// Equals Translate * Rotate * Scale without the full products: scaling the columns of the rotation
// applies scale first. With no rotation, scale 2 and position 5 take x = 1 to 7.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    Matrix4x4 m = Rotate(q);
    m.m00 *= s.x;
    m.m10 *= s.x;
    m.m20 *= s.x;
    m.m01 *= s.y;
    m.m11 *= s.y;
    m.m21 *= s.y;
    m.m02 *= s.z;
    m.m12 *= s.z;
    m.m22 *= s.z;
    m.m03 = p.x;
    m.m13 = p.y;
    m.m23 = p.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // The angle is the vertical field of view, because aspect divides only the horizontal term.
    float f = 1.0f / Mathf::Tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    // These two entries map the near plane to -1 and the far plane to 1 after the divide. With
    // planes at 1 and 3 they are -2 and -3: z = -1 gives -1/1, and z = -3 gives 3/3.
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    // Puts -z into w, which is what makes distant points shrink in the divide.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    // Scale and offset together map each range to -1..1: for 0 to 10, 0.2 and -1 send 0 to -1 and
    // 10 to 1.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

// The matrix must be invertible; GLM divides by the determinant without testing it.
Matrix4x4 Matrix4x4::inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    return t;
}

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

// The comparison is exact, so a product that is identity only up to rounding gives false.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

Quaternion Matrix4x4::rotation() const {
    Vector3 s = lossyScale();
    // A collapsed axis has no direction to recover, and dividing by its zero length must be
    // avoided.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity();
    Vector3 y = Vector3(m01, m11, m21) / s.y, z = Vector3(m02, m12, m22) / s.z;
    // Only the z and y columns are needed as forward and up; the x length serves just the check
    // above.
    return Quaternion::LookRotation(z, y);
}

// Lengths are never negative, so the sign of a mirrored scale is lost.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // Needs a nonzero w. Affine matrices give w = 1, where MultiplyPoint3x4 returns the same point
    // without dividing.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out column 3, so directions are unaffected by translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Writing to a separate result lets a caller assign the product back to either operand.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

// No divide happens here: w = 1 applies the translation, w = 0 ignores it.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace engine
