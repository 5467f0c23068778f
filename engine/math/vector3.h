/*
 * Provides arithmetic, interpolation and geometry on three floats. Vectors are passed by value and
 * most operations return a new one; only the assignment operators, Set, Normalize() and the
 * one-argument Scale change a vector in place. The clamped interpolations limit t and then call
 * their unclamped forms, and the instance normalisers go through the static Normalize, so the
 * cut-off for tiny vectors sits in one place. The two arc-based operations are only declared here.
 */
#pragma once
// Three-component float vector in the engine's left-handed space: +x right, +y up, +z forward.
// Default-constructed to zero. Equality is approximate: squared distance below 9.99999944e-11.
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Lengths at or below this normalise to zero.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of two lengths, hence a far smaller value than
    // kEpsilon: two vectors of length 1e-6 give 1e-12 and still have a measurable angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;
    // A squared distance, so vectors about 1e-5 or more apart count as different.
    static constexpr float kEqualitySqrDistance = 9.99999944e-11f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    Vector3(const Vector4& v);  // drops w (defined in vector4.h)

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Indices 0, 1 and 2 select x, y and z; any other value also lands on z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const { return Normalize(*this); }
    // Zero when the length is 1e-5 or less.
    void Normalize() { *this = Normalize(*this); }
    void Set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }

    static Vector3 Normalize(Vector3 v) {
        float mag = v.magnitude();
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A NaN length fails this comparison too
        // and gives zero.
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
        return zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. The order matters: right()
    // crossed with up() gives forward(), and swapping them gives back().
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of t outside 0 to 1 extrapolate: from 2 to 6 with t = 1.5 gives 8. At t = 1 rounding
    // can leave the result slightly off b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps along the straight line without overshooting: from x = 0 to x = 10, a step of 3 gives
    // 3 and a step of 12 gives 10. A negative step moves away from the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        float sqDist = dx * dx + dy * dy + dz * dz;
        // Comparing squares avoids a square root on arrival. The zero test comes first because the
        // division by dist below needs a non-zero distance, even for a negative step.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = Mathf::Sqrt(sqDist);
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
                current.z + dz / dist * maxDistanceDelta};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(Vector3 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Expects a unit-length normal, since nothing here divides by its length. Direction (1, -1, 0)
    // on normal (0, 1, 0) gives f = 2 and the result (1, 1, 0).
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) projected on
    // (2, 0, 0) gives 2 * 6 / 4 = 3, so (3, 0, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) return zero();
        float dot = Dot(v, onNormal);
        return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        float sqrMag = Dot(planeNormal, planeNormal);
        // Without a usable normal there is no component to remove, so v comes back unchanged,
        // where Project returns zero.
        if (sqrMag < Mathf::Epsilon) return v;
        float dot = Dot(v, planeNormal);
        return {v.x - planeNormal.x * dot / sqrMag, v.y - planeNormal.y * dot / sqrMag,
                v.z - planeNormal.z * dot / sqrMag};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // The square root is taken only for vectors that are too long. (6, 8, 0) with a limit of 5
        // is scaled to (3, 4, 0).
        if (sq > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sq);
            return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
        }
        return v;
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of nearly parallel vectors just past 1, where the arc
        // cosine would be NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // The angle from `from` to `to`, signed by the side of `axis` the rotation turns around.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The cross product supplies only the sign. From right() to up() around forward() is +90
        // degrees; swapping the two vectors gives -90.
        float unsignedAngle = Angle(from, to);
        Vector3 c = Cross(from, to);
        return unsignedAngle * Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
    }
    // Spherical interpolation of directions, lengths interpolated linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Being approximate, this is not transitive: a == b and b == c do not guarantee a == c. A
    // vector with a NaN or infinite component is unequal even to itself, because the difference is
    // NaN.
    friend bool operator==(Vector3 a, Vector3 b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEqualitySqrDistance;
    }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

// Sits below the struct because it reads the fields of a complete Vector3.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace engine
