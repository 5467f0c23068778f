#pragma once
// A rotation quaternion in double precision, for rotations composed many times that would drift in
// single precision. Same product convention as the engine: q1 * q2 applies q2 first; w is the
// scalar part. Nothing here tests for zero: Normalize, Lerp and Inverse of a zero quaternion give
// not-a-number components, which IsValid() reports.
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORMaths {

struct QuaternionD {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;

    static const QuaternionD identity;

    constexpr QuaternionD() = default;
    constexpr QuaternionD(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit QuaternionD(const double (&vector4)[4])
        : x(vector4[0]), y(vector4[1]), z(vector4[2]), w(vector4[3]) {}
    QuaternionD(engine::Vector3 vectorPart, double scalarPart)
        : x(vectorPart.x), y(vectorPart.y), z(vectorPart.z), w(scalarPart) {}
    explicit QuaternionD(engine::Quaternion rot) : x(rot.x), y(rot.y), z(rot.z), w(rot.w) {}

    // Each component narrowed to float.
    engine::Quaternion Engine() const;
    engine::Vector3 eulerAngles() const;
    // False for a NaN or infinite component, for all zeros, or for a component beyond 10.
    bool IsValid() const;

    // The engine's single-precision Euler rotation (degrees), widened.
    static QuaternionD Euler(engine::Vector3 euler);
    static QuaternionD Euler(float x, float y, float z);
    static QuaternionD Euler(double x, double y, double z);

    static QuaternionD Add(const QuaternionD& q1, const QuaternionD& q2);
    static QuaternionD Subtract(const QuaternionD& q1, const QuaternionD& q2);
    static QuaternionD Negate(const QuaternionD& q);
    static QuaternionD Multiply(const QuaternionD& q1, const QuaternionD& q2);
    static QuaternionD Multiply(const QuaternionD& q1, double scaleFactor);
    // value2 * value1: value1 applied first.
    static QuaternionD Concatenate(const QuaternionD& value1, const QuaternionD& value2);
    static QuaternionD Divide(const QuaternionD& q1, const QuaternionD& q2);
    static QuaternionD Conjugate(const QuaternionD& value);
    void Conjugate();
    static QuaternionD Inverse(const QuaternionD& q);
    static double Dot(const QuaternionD& q1, const QuaternionD& q2);
    double Length() const;
    double LengthSquared() const;
    static QuaternionD Normalize(const QuaternionD& q);
    void Normalize();
    // The axis is not normalised; the angle is in radians.
    static QuaternionD CreateFromAxisAngle(engine::Vector3 axis, double angle);
    // Radians; roll applied first, yaw last.
    static QuaternionD CreateFromYawPitchRoll(double yaw, double pitch, double roll);
    static QuaternionD Lerp(const QuaternionD& q1, const QuaternionD& q2, double amount);
    static QuaternionD SlerpUnclamped(const QuaternionD& q1, const QuaternionD& q2, double amount);
    // Value form: amount clamped to 0..1.
    static QuaternionD Slerp(const QuaternionD& q1, const QuaternionD& q2, double amount);
    // Reference form: the same computation, amount not clamped.
    static void Slerp(const QuaternionD& q1, const QuaternionD& q2, double amount, QuaternionD& result);

    bool Equals(const QuaternionD& other) const { return *this == other; }
    int GetHashCode() const;
    // "{X:0.0000 Y:0.0000 Z:0.0000 W:1.0000}": four decimals with a point whatever the locale.
    std::string ToString() const;

    friend QuaternionD operator+(const QuaternionD& a, const QuaternionD& b) { return Add(a, b); }
    friend QuaternionD operator-(const QuaternionD& a, const QuaternionD& b) { return Subtract(a, b); }
    friend QuaternionD operator-(const QuaternionD& q) { return Negate(q); }
    friend QuaternionD operator*(const QuaternionD& a, const QuaternionD& b) { return Multiply(a, b); }
    friend QuaternionD operator*(const QuaternionD& a, double s) { return Multiply(a, s); }
    friend QuaternionD operator/(const QuaternionD& a, const QuaternionD& b) { return Divide(a, b); }
    // The point rotated in double precision, narrowed to float.
    friend engine::Vector3 operator*(const QuaternionD& q, engine::Vector3 p1);
    // Exact comparison; a NaN component is never equal.
    friend bool operator==(const QuaternionD& a, const QuaternionD& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend bool operator!=(const QuaternionD& a, const QuaternionD& b) { return !(a == b); }
};

}  // namespace QORMaths
