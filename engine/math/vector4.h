/*
 * Provides the same style of arithmetic and interpolation as the three-component vector, with w
 * treated as an ordinary fourth component in lengths, dot products and comparisons. Normalising
 * and Distance both go through sqrMagnitude, and the compound assignments reuse the binary
 * operators. The conversions from this type down to the shorter vectors are defined at the end,
 * once its fields are known.
 */
#pragma once
// Four-component float vector (shader parameters, homogeneous points, tangents).
// Default-constructed to zero. Equality is approximate: squared distance below 9.99999944e-11.
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // Leaves w at 0, so a homogeneous point that needs w = 1 must have it set explicitly.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Any index other than 0, 1 or 2 selects w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float mag = magnitude();
        // All four components share the length: (1, 1, 1, 1) has length 2 and becomes 0.5 in each.
        // A length of kEpsilon or less gives zero.
        if (mag > kEpsilon) return {x / mag, y / mag, z / mag, w / mag};
        return zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz, float nw) { *this = Vector4(nx, ny, nz, nw); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is not limited, and w is blended like the rest: w from 0 to 1 at t = 0.25 gives 0.25.
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Uses the squared distance over all four components, so a difference in w alone is enough to
    // make two vectors unequal.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
    friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

inline Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
// Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Code that uses
// this conversion must include this header to get its definition.
inline Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

}  // namespace engine
