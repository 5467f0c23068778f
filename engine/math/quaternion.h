#pragma once
// Rotation quaternion (x, y, z imaginary, w real). Conventions the whole program relies on:
//  - Euler(x, y, z) in degrees turns by z about Z, then by x about X, then by y about Y
//    (q = Ry * Rx * Rz); eulerAngles() returns angles in [0, 360).
//  - a * b applies b first, then a.
//  - Default construction gives the all-zero quaternion, which is stored untouched: code uses it
//    as an "invalid" marker. identity() is (0, 0, 0, 1).
//  - Two quaternions compare equal when their dot product is above 0.999999, so q != -q
//    although both are the same rotation (Angle() treats them as one).
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float nx, float ny, float nz, float nw) { *this = Quaternion(nx, ny, nz, nw); }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Angles in [0, 360) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

    // A turn of `degrees` about `axis` (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Looks along `forward` with `up` as the rough up direction; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    void SetLookRotation(Vector3 forward, Vector3 up = Vector3::up()) { *this = LookRotation(forward, up); }
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    friend Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    // Rotates a point or direction.
    friend Vector3 operator*(Quaternion q, Vector3 p) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine
