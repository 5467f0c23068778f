#pragma once
// Integer vectors. Int2 is a grid and edge key (equality and hash matter: the mesh library keys its
// unique-edge set by it), Int3 a fixed-point position with 1000 units per world unit, Int4 a plain
// record. Arithmetic is 32-bit with wrap-around; the *Long forms are 64-bit.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORCore {

struct Int3;

struct Int2 {
    int x = 0;
    int y = 0;

    // Four 2x2 rotation matrices, row by row: 0, 1, 2 and 3 quarter turns.
    static constexpr int Rotations[16] = {1, 0, 0, 1, 0, 1, -1, 0, -1, 0, 0, -1, 0, -1, 1, 0};

    constexpr Int2() = default;
    constexpr Int2(int x_, int y_) : x(x_), y(y_) {}

    static Int2 zero() { return {0, 0}; }
    int sqrMagnitude() const;
    std::int64_t sqrMagnitudeLong() const;

    static int Dot(Int2 a, Int2 b);
    static std::int64_t DotLong(Int2 a, Int2 b);
    // r must be >= 0 (r = 5 acts as 1); a negative r throws std::out_of_range.
    static Int2 Rotate(Int2 v, int r);
    static Int2 Min(Int2 a, Int2 b);
    static Int2 Max(Int2 a, Int2 b);
    static Int2 FromInt3XZ(const Int3& o);
    static Int3 ToInt3XZ(Int2 o);
    bool IsZero() const { return x == 0 && y == 0; }
    // 0 means x; every other index means y.
    int& operator[](int i) { return i == 0 ? x : y; }
    int operator[](int i) const { return i == 0 ? x : y; }
    engine::Vector2 ToVector2() const;
    // "(3, -4)"
    std::string ToString() const;
    bool Equals(const Int2* other) const { return other != nullptr && *other == *this; }
    // x * 49157 + y * 98317 with 32-bit wrap-around: (1, 2) gives 245791.
    int GetHashCode() const;

    friend bool operator==(Int2 a, Int2 b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(Int2 a, Int2 b) { return !(a == b); }
    friend Int2 operator+(Int2 a, Int2 b);
    friend Int2 operator-(Int2 a, Int2 b);
    friend Int2 operator+(Int2 a, int n);
    friend Int2 operator-(Int2 a, int n);
    friend Int2 operator*(Int2 a, int m);
    friend Int2 operator>>(Int2 a, int s);
};

struct Int3 {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr int Precision = 1000;
    static constexpr float FloatPrecision = 1000.0f;
    static constexpr float PrecisionFactor = 0.001f;

    constexpr Int3() = default;
    constexpr Int3(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    // Each component x 1000, rounded to nearest, ties to even.
    explicit Int3(engine::Vector3 p);
    // The explicit conversion: floor(component x 1000 + 0.5), ties upward.
    static Int3 FromVector3(engine::Vector3 p);
    // Each component x 0.001 (in float: 1500 gives 1.5000001).
    engine::Vector3 ToVector3() const;

    static Int3 zero() { return {0, 0, 0}; }
    // Arithmetic shift right by one per component, in place (rounds toward minus infinity).
    Int3 DivBy2();
    // 0 means x, 1 means y, every other index z.
    int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    static float Angle(const Int3& a, const Int3& b);
    static int Dot(const Int3& a, const Int3& b);
    static std::int64_t DotLong(const Int3& a, const Int3& b);
    Int3 Normal2D() const { return {z, y, -x}; }
    // In place; a zero vector stays unchanged.
    Int3 NormalizeTo(int newMagn);
    float magnitude() const;
    int costMagnitude() const;
    int sqrMagnitude() const;
    int unsafeSqrMagnitude() const { return sqrMagnitude(); }
    std::int64_t sqrMagnitudeLong() const;
    // "( 1, 2, 3)": a blank after the opening bracket.
    std::string ToString() const;
    operator std::string() const { return ToString(); }
    bool Equals(const Int3* other) const { return other != nullptr && *other == *this; }
    // 9x + 10y + 11z, 32-bit wrap-around.
    int GetHashCode() const;

    friend bool operator==(const Int3& a, const Int3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend bool operator!=(const Int3& a, const Int3& b) { return !(a == b); }
    friend Int3 operator-(const Int3& a, const Int3& b);
    friend Int3 operator-(const Int3& a);
    friend Int3 operator+(const Int3& a, const Int3& b);
    friend Int3 operator*(const Int3& a, int n);
    friend Int3 operator*(const Int3& a, float f);
    friend Int3 operator*(const Int3& a, double d);
    friend Int3 operator*(const Int3& a, engine::Vector3 v);
    friend Int3 operator/(const Int3& a, float f);
};

struct Int4 {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    constexpr Int4() = default;
    constexpr Int4(int x_, int y_, int z_, int w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Int4 zero() { return {0, 0, 0, 0}; }
    static constexpr Int4 one() { return {1, 1, 1, 1}; }
    int sqrMagnitude() const;
    std::int64_t sqrMagnitudeLong() const;
    static int Dot(const Int4& a, const Int4& b);
    static std::int64_t DotLong(const Int4& a, const Int4& b);
    static Int4 Min(const Int4& a, const Int4& b);
    static Int4 Max(const Int4& a, const Int4& b);
    bool IsZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }
    // "(1, 2, 3, 4)"
    std::string ToString() const;
    bool Equals(const Int4* other) const { return other != nullptr && *other == *this; }
    // x * 49157 + y * 98317 + z * 1231 + w * 3959, 32-bit wrap-around.
    int GetHashCode() const;

    friend bool operator==(const Int4& a, const Int4& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend bool operator!=(const Int4& a, const Int4& b) { return !(a == b); }
    friend Int4 operator+(const Int4& a, const Int4& b);
    friend Int4 operator-(const Int4& a, const Int4& b);
    friend Int4 operator*(const Int4& a, int m);
};

}  // namespace QORCore

template <>
struct std::hash<QORCore::Int2> {
    std::size_t operator()(QORCore::Int2 v) const noexcept {
        return static_cast<std::uint32_t>(v.GetHashCode());
    }
};
template <>
struct std::hash<QORCore::Int3> {
    std::size_t operator()(const QORCore::Int3& v) const noexcept {
        return static_cast<std::uint32_t>(v.GetHashCode());
    }
};
template <>
struct std::hash<QORCore::Int4> {
    std::size_t operator()(const QORCore::Int4& v) const noexcept {
        return static_cast<std::uint32_t>(v.GetHashCode());
    }
};
