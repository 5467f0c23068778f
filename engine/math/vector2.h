/*
 * Provides 2D vector arithmetic inline, passing operands by value and returning new vectors from
 * the static helpers and binary operators. Length-based helpers build on sqrMagnitude and
 * magnitude, and SignedAngle adds a direction to Angle. Several of them guard their divisions
 * against zero length, each with a test suited to the quantity it compares.
 */
#pragma once
// Two-component float vector. Default-constructed to zero. Equality is approximate: two vectors
// are equal when their squared distance is below 9.99999944e-11.
#include "engine/math/mathf.h"

namespace engine {

// Declarations are enough here because the converting constructors take references; their bodies
// need the complete types.
struct Vector3;
struct Vector4;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Compared with a plain length in Normalize, whereas the next constant is compared with a
    // product of two lengths and the third with a squared distance.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;
    static constexpr float kEqualitySqrDistance = 9.99999944e-11f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Not explicit, so a Vector3 passed where a Vector2 is expected converts silently and loses z.
    Vector2(const Vector3& v);  // drops z (defined in vector3.h)
    Vector2(const Vector4& v);  // drops z and w (defined in vector4.h)

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Index 0 is x and every other index gives y, with no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    // Zero when the length is 1e-5 or less.
    void Normalize() {
        float mag = magnitude();
        // A NaN length fails this comparison too, so such a vector becomes zero.
        if (mag > kEpsilon) {
            x /= mag;
            y /= mag;
        } else {
            x = y = 0.0f;
        }
    }
    void Set(float nx, float ny) {
        x = nx;
        y = ny;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y;
        float sqDist = dx * dx + dy * dy;
        // Squared distances save a root when the target is within reach. The sign is tested
        // separately because squaring would make -5 look like 5; a negative step moves away from
        // the target. The zero test prevents dividing by a zero distance below.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = Mathf::Sqrt(sqDist);
        // From (0, 0) towards (3, 4) with a step of 2, dist is 5 and the result is (1.2, 1.6).
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // The normal must have unit length, or the result is scaled wrongly. Direction (1, -1) on
        // normal (0, 1) gives f = 2 and the result (1, 1).
        float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // A zero vector fails this test, so mag below is above zero. For (6, 8) and a limit of 5,
        // mag is 10 and the result is (3, 4).
        if (sq > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sq);
            return {v.x / mag * maxLength, v.y / mag * maxLength};
        }
        return v;
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // One root of the product gives both lengths multiplied together.
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can carry the cosine of parallel vectors slightly past 1, outside the domain of
        // Acos.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives +90, and the reverse
        // gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Divides by component without a zero check, so a zero in b yields infinity or NaN there.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    friend bool operator==(Vector2 a, Vector2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        // The tolerance is about 0.00001 in distance and is not transitive: a may equal b and b
        // equal c while a differs from c, so it does not suit hashing or sorting. Infinite
        // components subtract to NaN, so positiveInfinity() does not compare equal even to itself.
        return dx * dx + dy * dy < kEqualitySqrDistance;
    }
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

}  // namespace engine
