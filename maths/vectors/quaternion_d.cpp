/*
 * Implements double-precision quaternion arithmetic, interpolation, point rotation, hashing and
 * text output. Most operations return a new value and build on a few basics: Divide goes through
 * Inverse and Multiply, Lerp through Dot and Normalize, and both Slerp forms through
 * SlerpUnclamped. The Euler conversions pass through the engine's float quaternion, so they carry
 * single precision only. Unit length is assumed where a rotation is meant, but it is not enforced.
 */
#include "maths/vectors/quaternion_d.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace QORMaths {

using engine::Quaternion;
using engine::Vector3;

const QuaternionD QuaternionD::identity{0.0, 0.0, 0.0, 1.0};

namespace {

// The standard hash of a double: the two halves of its bit pattern xor-ed (0 for both zeros).
int DoubleHash(double value) {
    // 0.0 and -0.0 compare equal but differ in their sign bit, so without this line equal
    // quaternions could hash differently.
    if (value == 0.0) return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return static_cast<int>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

// std::to_chars ignores the locale, so the separator is always a point.
void AppendFixed4(std::string& out, double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    out.append(buffer, result.ptr);
}

}  // namespace

Quaternion QuaternionD::Engine() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

Vector3 QuaternionD::eulerAngles() const { return Engine().eulerAngles(); }

// Checks that the components are usable, not that the length is 1: (0, 0, 0, 5) passes.
bool QuaternionD::IsValid() const {
    const double c[4] = {x, y, z, w};
    bool allZero = true;
    for (double v : c) {
        if (!std::isfinite(v) || std::fabs(v) > 10.0) return false;
        if (v != 0.0) allZero = false;
    }
    return !allZero;
}

QuaternionD QuaternionD::Euler(Vector3 euler) { return QuaternionD(Quaternion::Euler(euler)); }

QuaternionD QuaternionD::Euler(float ex, float ey, float ez) {
    return QuaternionD(Quaternion::Euler(ex, ey, ez));
}

QuaternionD QuaternionD::Euler(double ex, double ey, double ez) {
    return Euler(static_cast<float>(ex), static_cast<float>(ey), static_cast<float>(ez));
}

QuaternionD QuaternionD::Add(const QuaternionD& a, const QuaternionD& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

QuaternionD QuaternionD::Subtract(const QuaternionD& a, const QuaternionD& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

QuaternionD QuaternionD::Negate(const QuaternionD& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// The lengths of the factors multiply and the result is not normalised, so rounding errors build
// up over long chains until the caller calls Normalize.
QuaternionD QuaternionD::Multiply(const QuaternionD& a, const QuaternionD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

QuaternionD QuaternionD::Multiply(const QuaternionD& q, double s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

QuaternionD QuaternionD::Concatenate(const QuaternionD& value1, const QuaternionD& value2) {
    return Multiply(value2, value1);
}

// Since the right factor applies first, this undoes q2 and then applies q1; dividing a * b by b
// gives a back, up to rounding.
QuaternionD QuaternionD::Divide(const QuaternionD& q1, const QuaternionD& q2) {
    return Multiply(q1, Inverse(q2));
}

QuaternionD QuaternionD::Conjugate(const QuaternionD& v) { return {-v.x, -v.y, -v.z, v.w}; }

void QuaternionD::Conjugate() {
    x = -x;
    y = -y;
    z = -z;
}

// Dividing the conjugate by the squared length makes this an inverse for non-unit input too: (0,
// 0, 0, 2) gives w = 2 / 4 = 0.5, and the product of the two is the identity.
QuaternionD QuaternionD::Inverse(const QuaternionD& q) {
    const double lengthSquared = q.LengthSquared();
    return {-q.x / lengthSquared, -q.y / lengthSquared, -q.z / lengthSquared, q.w / lengthSquared};
}

double QuaternionD::Dot(const QuaternionD& a, const QuaternionD& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

double QuaternionD::Length() const { return std::sqrt(LengthSquared()); }

double QuaternionD::LengthSquared() const { return x * x + y * y + z * z + w * w; }

QuaternionD QuaternionD::Normalize(const QuaternionD& q) {
    const double length = q.Length();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

void QuaternionD::Normalize() { *this = Normalize(*this); }

// The result has unit length only if the axis does. A half turn about (0, 0, 1) gives z = 1 and w
// close to 0.
QuaternionD QuaternionD::CreateFromAxisAngle(Vector3 axis, double angle) {
    const double half = angle / 2.0;
    const double s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// This is the product yaw about y * pitch about x * roll about z, multiplied out; with two angles
// at zero, the third leaves just its own axis and w.
QuaternionD QuaternionD::CreateFromYawPitchRoll(double yaw, double pitch, double roll) {
    const double sr = std::sin(roll / 2.0), cr = std::cos(roll / 2.0);
    const double sp = std::sin(pitch / 2.0), cp = std::cos(pitch / 2.0);
    const double sy = std::sin(yaw / 2.0), cy = std::cos(yaw / 2.0);
    return {cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
            cy * cp * cr + sy * sp * sr};
}

QuaternionD QuaternionD::Lerp(const QuaternionD& q1, const QuaternionD& q2, double amount) {
    const double t = amount;
    // q and -q are the same rotation, so a negative dot means q2 lies on the far side, and
    // subtracting it blends along the shorter way. The blend is shorter than its inputs, about
    // 0.707 halfway between unit quaternions with dot 0, hence the Normalize. The amount is not
    // clamped.
    const QuaternionD blended = Dot(q1, q2) >= 0.0 ? q1 * (1.0 - t) + q2 * t : q1 * (1.0 - t) - q2 * t;
    return Normalize(blended);
}

QuaternionD QuaternionD::SlerpUnclamped(const QuaternionD& q1, const QuaternionD& q2, double t) {
    const double d = Dot(q1, q2);
    double a = 0.0;
    double b = 0.0;
    // Near-parallel inputs would divide by a sine close to zero, so linear weights are used
    // instead. This branch also catches a dot that rounding has pushed past 1, which acos could
    // not take.
    if (std::fabs(d) > 0.999999) {
        a = 1.0 - t;
        b = d < 0.0 ? -t : t;
    } else {
        // The absolute value measures the shorter angle, and negating b below turns q2 to match.
        // With d = 0 and t = 0.5, theta is a quarter turn and both weights are 0.7071.
        const double theta = std::acos(std::fabs(d));
        const double sinTheta = std::sin(theta);
        a = std::sin((1.0 - t) * theta) / sinTheta;
        b = std::sin(t * theta) / sinTheta;
        if (d < 0.0) b = -b;
    }
    return q1 * a + q2 * b;
}

QuaternionD QuaternionD::Slerp(const QuaternionD& q1, const QuaternionD& q2, double amount) {
    const double t = amount < 0.0 ? 0.0 : (amount > 1.0 ? 1.0 : amount);
    return SlerpUnclamped(q1, q2, t);
}

void QuaternionD::Slerp(const QuaternionD& q1, const QuaternionD& q2, double amount, QuaternionD& result) {
    // The result is assigned after the whole computation, so it may be the same object as q1 or
    // q2.
    result = SlerpUnclamped(q1, q2, amount);
}

// The squared terms are written in full rather than reduced for unit length, so a non-unit q also
// scales the point by its squared length: (0, 0, 0, 2) turns (1, 0, 0) into (4, 0, 0).
Vector3 operator*(const QuaternionD& q, Vector3 p1) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double px = p1.x, py = p1.y, pz = p1.z;
    const double rx =
        (w * w + x * x - y * y - z * z) * px + 2.0 * (x * y - w * z) * py + 2.0 * (x * z + w * y) * pz;
    const double ry =
        2.0 * (x * y + w * z) * px + (w * w - x * x + y * y - z * z) * py + 2.0 * (y * z - w * x) * pz;
    const double rz =
        2.0 * (x * z - w * y) * px + 2.0 * (y * z + w * x) * py + (w * w - x * x - y * y + z * z) * pz;
    return {static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rz)};
}

int QuaternionD::GetHashCode() const {
    // The sum is taken in unsigned arithmetic, which wraps on overflow where signed addition would
    // be undefined. It ignores order, so quaternions with the same components in different places
    // share a hash.
    const std::uint32_t sum =
        static_cast<std::uint32_t>(DoubleHash(x)) + static_cast<std::uint32_t>(DoubleHash(y)) +
        static_cast<std::uint32_t>(DoubleHash(z)) + static_cast<std::uint32_t>(DoubleHash(w));
    return static_cast<int>(sum);
}

std::string QuaternionD::ToString() const {
    std::string out = "{X:";
    AppendFixed4(out, x);
    out += " Y:";
    AppendFixed4(out, y);
    out += " Z:";
    AppendFixed4(out, z);
    out += " W:";
    AppendFixed4(out, w);
    out += "}";
    return out;
}

}  // namespace QORMaths
