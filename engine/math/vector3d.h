#pragma once
// A 3D vector of doubles for values that outgrow float precision over a long run (the sum of
// all floating-origin shifts, tangent sums). Same rules as the float Vector3: normalising a
// vector of length <= 1e-5 gives zero, and == means a squared distance below 9.99999944e-11.
#include "engine/math/vector3.h"

namespace engine {

struct Vector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}
    // Widening is exact; narrowing back (ToVector3) rounds each component to float.
    constexpr explicit Vector3d(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 ToVector3() const;

    static constexpr Vector3d zero() { return {0.0, 0.0, 0.0}; }
    static constexpr Vector3d one() { return {1.0, 1.0, 1.0}; }

    constexpr double sqrMagnitude() const { return x * x + y * y + z * z; }
    double magnitude() const;
    Vector3d normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr double Dot(const Vector3d& a, const Vector3d& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3d Cross(const Vector3d& a, const Vector3d& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static double Distance(const Vector3d& a, const Vector3d& b);
    // t clamped to [0, 1].
    static Vector3d Lerp(const Vector3d& a, const Vector3d& b, double t);
    static constexpr Vector3d LerpUnclamped(const Vector3d& a, const Vector3d& b, double t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3d Scale(const Vector3d& a, const Vector3d& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    constexpr Vector3d operator-() const { return {-x, -y, -z}; }
    constexpr Vector3d& operator+=(const Vector3d& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3d& operator-=(const Vector3d& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3d& operator*=(double s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3d& operator/=(double s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    friend constexpr Vector3d operator+(Vector3d a, const Vector3d& b) { return a += b; }
    friend constexpr Vector3d operator-(Vector3d a, const Vector3d& b) { return a -= b; }
    friend constexpr Vector3d operator*(Vector3d a, double s) { return a *= s; }
    friend constexpr Vector3d operator*(double s, Vector3d a) { return a *= s; }
    friend constexpr Vector3d operator/(Vector3d a, double s) { return a /= s; }

    friend constexpr bool operator==(const Vector3d& a, const Vector3d& b) {
        return (a - b).sqrMagnitude() < 9.99999944e-11;
    }
};

}  // namespace engine
