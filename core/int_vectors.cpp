/*
 * Implements the arithmetic, rounding, conversion, text and hash members of the integer vectors.
 * The 32-bit sums and products go through the file-local Add, Sub and Mul, which compute in 64
 * bits and cut the result back, while the Long forms widen each factor and keep the full result.
 * Float results return to integers by one of two roundings, and which one applies depends on the
 * operator or conversion called. Lengths, angles and normalising in Int3 all rest on its 32-bit
 * sqrMagnitude, so they share its range. No state is kept between calls.
 */
#include "core/int_vectors.h"

#include <cmath>
#include <stdexcept>

#include "core/qor_mathf.h"

namespace QORCore {

namespace {

// Two's-complement wrap-around, as the platform's 32-bit ints behave.
int W(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }
// Widening before the multiplication matters because signed int overflow is undefined in C++;
// 65536 * 65536 becomes 4294967296 in 64 bits and W cuts it to 0.
int Mul(int a, int b) { return W(static_cast<std::int64_t>(a) * b); }
int Add(int a, int b) { return W(static_cast<std::int64_t>(a) + b); }
int Sub(int a, int b) { return W(static_cast<std::int64_t>(a) - b); }
// Nearest int, ties to even, as the platform's rounding conversion.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }
// Differs from RoundEven only on ties: 2.5 gives 3 here and 2 there, -1.5 gives -1 here and -2
// there.
int FloorHalfUp(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

}  // namespace

// ---------------- Int2 ----------------

int Int2::sqrMagnitude() const { return Add(Mul(x, x), Mul(y, y)); }
// For (50000, 0) this gives 2500000000, where sqrMagnitude wraps to -1794967296.
std::int64_t Int2::sqrMagnitudeLong() const {
    return static_cast<std::int64_t>(x) * x + static_cast<std::int64_t>(y) * y;
}
int Int2::Dot(Int2 a, Int2 b) { return Add(Mul(a.x, b.x), Mul(a.y, b.y)); }
std::int64_t Int2::DotLong(Int2 a, Int2 b) {
    return static_cast<std::int64_t>(a.x) * b.x + static_cast<std::int64_t>(a.y) * b.y;
}

// Picks the matrix starting at entry 4 * k and multiplies it by v as a column: (3, 4) with r = 1
// uses {0, 1, -1, 0} and gives (4, -3).
Int2 Int2::Rotate(Int2 v, int r) {
    int k = r % 4;
    // The remainder takes the sign of r, so r = -1 leaves -1, which would index before the table.
    if (k < 0) throw std::out_of_range("Int2.Rotate: negative rotation count");
    const int* m = &Rotations[4 * k];
    return {Add(Mul(m[0], v.x), Mul(m[1], v.y)), Add(Mul(m[2], v.x), Mul(m[3], v.y))};
}

// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
Int2 Int2::Min(Int2 a, Int2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
Int2 Int2::Max(Int2 a, Int2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
// Drops the height; ToInt3XZ puts 0 there, so a round trip loses y.
Int2 Int2::FromInt3XZ(const Int3& o) { return {o.x, o.z}; }
Int3 Int2::ToInt3XZ(Int2 o) { return {o.x, 0, o.y}; }

engine::Vector2 Int2::ToVector2() const {
    return {static_cast<float>(QORMathf::FloorToInt(static_cast<float>(x))),
            static_cast<float>(QORMathf::FloorToInt(static_cast<float>(y)))};
}

std::string Int2::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
int Int2::GetHashCode() const { return Add(Mul(x, 49157), Mul(y, 98317)); }

Int2 operator+(Int2 a, Int2 b) { return {Add(a.x, b.x), Add(a.y, b.y)}; }
Int2 operator-(Int2 a, Int2 b) { return {Sub(a.x, b.x), Sub(a.y, b.y)}; }
Int2 operator+(Int2 a, int n) { return {Add(a.x, n), Add(a.y, n)}; }
Int2 operator-(Int2 a, int n) { return {Sub(a.x, n), Sub(a.y, n)}; }
Int2 operator*(Int2 a, int m) { return {Mul(a.x, m), Mul(a.y, m)}; }
// Only the low five bits of s count, since shifting an int by 32 or more is undefined: s = 33
// shifts by 1.
Int2 operator>>(Int2 a, int s) { return {a.x >> (s & 31), a.y >> (s & 31)}; }

// ---------------- Int3 ----------------

Int3::Int3(engine::Vector3 p)
    : x(RoundEven(p.x * FloatPrecision)),
      y(RoundEven(p.y * FloatPrecision)),
      z(RoundEven(p.z * FloatPrecision)) {}

// 0.0625 scales to 62.5, which becomes 63 here but 62 in the constructor.
Int3 Int3::FromVector3(engine::Vector3 p) {
    return {FloorHalfUp(p.x * FloatPrecision), FloorHalfUp(p.y * FloatPrecision),
            FloorHalfUp(p.z * FloatPrecision)};
}

engine::Vector3 Int3::ToVector3() const {
    return {static_cast<float>(x) * PrecisionFactor, static_cast<float>(y) * PrecisionFactor,
            static_cast<float>(z) * PrecisionFactor};
}

// Returns a copy, so a chained second call halves the copy and not this vector.
Int3 Int3::DivBy2() {
    x >>= 1;
    y >>= 1;
    z >>= 1;
    return *this;
}

float Int3::Angle(const Int3& a, const Int3& b) {
    float c = static_cast<float>(Dot(a, b)) / (a.magnitude() * b.magnitude());
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN. The angle is in
    // radians.
    c = QORMathf::Clamp(c, -1.0f, 1.0f);
    return std::acos(c);
}

int Int3::Dot(const Int3& a, const Int3& b) { return Add(Add(Mul(a.x, b.x), Mul(a.y, b.y)), Mul(a.z, b.z)); }
std::int64_t Int3::DotLong(const Int3& a, const Int3& b) {
    return static_cast<std::int64_t>(a.x) * b.x + static_cast<std::int64_t>(a.y) * b.y +
           static_cast<std::int64_t>(a.z) * b.z;
}

Int3 Int3::NormalizeTo(int newMagn) {
    // The length is taken once, before any component changes, as all three must be divided by the
    // old one. (3, 4, 0) to length 10 has m = 5 and becomes (6, 8, 0).
    float m = magnitude();
    if (m == 0.0f) return *this;
    x = RoundEven(static_cast<float>(Mul(x, newMagn)) / m);
    y = RoundEven(static_cast<float>(Mul(y, newMagn)) / m);
    z = RoundEven(static_cast<float>(Mul(z, newMagn)) / m);
    return *this;
}

float Int3::magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
int Int3::costMagnitude() const { return RoundEven(magnitude()); }
// Exact while the sum fits in 2147483647, which means a length of at most 46340 units.
int Int3::sqrMagnitude() const { return Add(Add(Mul(x, x), Mul(y, y)), Mul(z, z)); }
std::int64_t Int3::sqrMagnitudeLong() const { return DotLong(*this, *this); }

std::string Int3::ToString() const {
    return "( " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

// Distinct vectors can share a hash, as (10, 0, 0) and (0, 9, 0) both give 90, so lookups still
// depend on equality.
int Int3::GetHashCode() const { return Add(Add(Mul(9, x), Mul(10, y)), Mul(11, z)); }

Int3 operator-(const Int3& a, const Int3& b) { return {Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z)}; }
Int3 operator-(const Int3& a) { return {Sub(0, a.x), Sub(0, a.y), Sub(0, a.z)}; }
Int3 operator+(const Int3& a, const Int3& b) { return {Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z)}; }
Int3 operator*(const Int3& a, int n) { return {Mul(a.x, n), Mul(a.y, n), Mul(a.z, n)}; }
// The factor's type selects the rounding: (5, 0, 0) * 0.5f gives x = 3, while * 0.5 takes the
// double overload and gives 2.
Int3 operator*(const Int3& a, float f) {
    return {FloorHalfUp(static_cast<float>(a.x) * f), FloorHalfUp(static_cast<float>(a.y) * f),
            FloorHalfUp(static_cast<float>(a.z) * f)};
}
Int3 operator*(const Int3& a, double d) {
    return {RoundEven(a.x * d), RoundEven(a.y * d), RoundEven(a.z * d)};
}
// Scales per component; v is a plain factor here and is not multiplied by FloatPrecision.
Int3 operator*(const Int3& a, engine::Vector3 v) {
    return {RoundEven(static_cast<float>(a.x) * v.x), RoundEven(static_cast<float>(a.y) * v.y),
            RoundEven(static_cast<float>(a.z) * v.z)};
}
// Multiplies by a reciprocal that is itself rounded to float; ties go to even, so 5 / 2 gives 2.
Int3 operator/(const Int3& a, float f) {
    float inv = 1.0f / f;
    return {RoundEven(static_cast<float>(a.x) * inv), RoundEven(static_cast<float>(a.y) * inv),
            RoundEven(static_cast<float>(a.z) * inv)};
}

// ---------------- Int4 ----------------

int Int4::sqrMagnitude() const { return Dot(*this, *this); }
std::int64_t Int4::sqrMagnitudeLong() const { return DotLong(*this, *this); }
int Int4::Dot(const Int4& a, const Int4& b) {
    return Add(Add(Mul(a.x, b.x), Mul(a.y, b.y)), Add(Mul(a.z, b.z), Mul(a.w, b.w)));
}
std::int64_t Int4::DotLong(const Int4& a, const Int4& b) {
    return static_cast<std::int64_t>(a.x) * b.x + static_cast<std::int64_t>(a.y) * b.y +
           static_cast<std::int64_t>(a.z) * b.z + static_cast<std::int64_t>(a.w) * b.w;
}
Int4 Int4::Min(const Int4& a, const Int4& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}
Int4 Int4::Max(const Int4& a, const Int4& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}
std::string Int4::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ", " +
           std::to_string(w) + ")";
}
// With z and w both 0 this equals the Int2 hash of (x, y).
int Int4::GetHashCode() const {
    return Add(Add(Mul(x, 49157), Mul(y, 98317)), Add(Mul(z, 1231), Mul(w, 3959)));
}

Int4 operator+(const Int4& a, const Int4& b) {
    return {Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z), Add(a.w, b.w)};
}
Int4 operator-(const Int4& a, const Int4& b) {
    return {Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z), Sub(a.w, b.w)};
}
Int4 operator*(const Int4& a, int m) { return {Mul(a.x, m), Mul(a.y, m), Mul(a.z, m), Mul(a.w, m)}; }

}  // namespace QORCore
