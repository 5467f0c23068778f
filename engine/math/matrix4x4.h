#pragma once
// 4x4 float matrix acting on column vectors (M * v), indexed [row, column] with the
// translation in column 3. Fields mRC are stored column by column. A default-constructed
// matrix is all zero; identity() is the unit matrix.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // Element at [row, column], both 0..3.
    float& operator()(int row, int column) { return (&m00)[row + column * 4]; }
    float operator()(int row, int column) const { return (&m00)[row + column * 4]; }
    // Element by column-major index 0..15.
    float& operator[](int index) { return (&m00)[index]; }
    float operator[](int index) const { return (&m00)[index]; }

    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 v);
    void SetRow(int row, Vector4 v);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        *this = TRS(position, rotation, scale);
    }
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    // GL-style projection to clip space (depth -1..1) for a view space that looks along -z; a
    // camera in our +z-forward space flips z in its view matrix first.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // The rotation part (assumes no shear).
    Quaternion rotation() const;
    // Lengths of the first three columns.
    Vector3 lossyScale() const;

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (ignores the bottom row).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

}  // namespace engine
