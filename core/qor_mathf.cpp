/*
 * Provides stateless scalar and vector arithmetic: modulo and range wrapping, float-to-int
 * conversion, clamping, minimum and maximum, and moving positions back into a repeating cell. The
 * integer routines build on the wrapping helpers and SafeRem, so extreme values wrap instead of
 * being undefined. Conversions differ in reach: ExactFloorToInt covers all ints, while the
 * variants with a range in their name read the result out of a float's bits and hold only inside
 * that range. The Repeat family shifts by at most one period per call, so positions must be
 * wrapped before they drift further.
 */
#include "core/qor_mathf.h"

#include <bit>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/arithmetic_hacks.h"
#include "core/int_vectors.h"

namespace QORCore {

namespace {

// 32-bit arithmetic that wraps like the platform's ints instead of being undefined on overflow.
int WrapAdd(int a, int b) {
    // Unsigned addition is modulo 2^32, and the cast back keeps the bits: INT_MAX + 1 gives
    // INT_MIN.
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
int WrapNeg(int a) { return static_cast<int>(0u - static_cast<std::uint32_t>(a)); }
// Truncating remainder that does not trap on INT_MIN % -1.
int SafeRem(int a, int b) { return b == -1 ? 0 : a % b; }

// Adds 2^21 in single precision: the sum's grid (1/4 at or above 2^21, 1/8 below) does the snapping.
std::uint32_t SnappedBits(float v) {
    // From 2^21 up, the low mantissa bits of the sum count v in quarters, rounded to the nearest:
    // 5.5 gives 22. For a negative v the sum falls below 2^21 and they count eighths instead.
    float sum = v + 2097152.0f;
    return std::bit_cast<std::uint32_t>(sum);
}

}  // namespace

int QORMathf::Mod(int value, int mod) {
    if (value == 0 || mod == 0) return 0;
    if (value > 0) return SafeRem(value, mod);
    // Negated in 64 bits so that INT_MIN still lands in 0..mod-1.
    int r = static_cast<int>(-static_cast<std::int64_t>(value) % mod);
    // Turns the remainder of the magnitude into a distance from the top, for a positive mod: -7
    // mod 3 has r = 1 and gives 2. An exact multiple must give 0, not mod, hence the test.
    return r != 0 ? WrapSub(mod, r) : 0;
}

// Both ends belong to the range, so the span is max - min + 1. For 0..9 the span is 10: 12 becomes
// 2, and -1 has r = 1 and becomes 9. Swapped ends are put in order first.
int QORMathf::ModRanged(int value, int min, int max) {
    if (min >= max) {
        int t = min;
        min = max;
        max = t;
    }
    int end = WrapAdd(max, 1);
    int span = WrapSub(end, min);
    // When the range covers every int, end wraps round to min and the span is 0; returning here
    // keeps the remainders below from dividing by zero.
    if (value == min || end == min) return min;
    int d = WrapSub(value, min);
    if (d >= 1) return WrapAdd(min, SafeRem(d, span));
    int r = SafeRem(WrapNeg(d), span);
    return r != 0 ? WrapAdd(min, WrapSub(span, r)) : min;
}

std::uint16_t QORMathf::ModPlus1TriangleCorner(std::uint16_t cornerIndex) {
    // The index is unsigned, so this one test covers every value outside the table.
    if (cornerIndex > 2) throw std::out_of_range("ModPlus1TriangleCorner: corner index outside 0..2");
    return modPlus1Table[cornerIndex];
}

std::uint16_t QORMathf::ModMinus1TriangleCorner(std::uint16_t cornerIndex) {
    if (cornerIndex > 2) throw std::out_of_range("ModMinus1TriangleCorner: corner index outside 0..2");
    return modMinus1Table[cornerIndex];
}

// The remainder truncates toward zero, so t lies below a positive num and at or above a negative
// one; only the first case needs another step. With mod 5, 7 goes to 5 and then 10, -7 goes
// straight to -5, and 10 stays. mod must not be 0.
int QORMathf::RoundUp(int num, int mod) {
    int r = SafeRem(num, mod);
    int t = WrapSub(num, r);
    return t < num ? WrapAdd(t, mod) : t;
}

// The result takes the sign of b: -30 with 360 has q = -1 and gives 330. The quotient passes
// through an int, so a / b must fit one; the double version has no such limit.
float QORMathf::nfmod(float a, float b) {
    float q = static_cast<float>(ExactFloorToInt(a / b));
    float m = q * b;
    return a - m;
}

double QORMathf::nfmod(double a, double b) {
    double m = std::floor(a / b) * b;
    return a - m;
}

float QORMathf::ModRanged(float value, float min, float max) {
    if (min >= max) {
        float t = min;
        min = max;
        max = t;
    }
    // Here max is excluded, unlike in the integer version: 370 in -180..180 becomes 550, then 190,
    // then 10.
    return min + Mod(value - min, max - min);
}

// Expects an angle in 0..360 and reads the upper half as negative, so the limit applies on both
// sides of 0. With limit 30, 300 becomes -60, is clamped to -30 and returns as 330.
float QORMathf::Clamp360Angle(float a, float limit) {
    if (a > 180.0f) a -= 360.0f;
    a = Clamp(a, -limit, limit);
    if (a < 0.0f) a += 360.0f;
    return a;
}

// The range test is written negated so that NaN, which fails every comparison, also ends in
// INT_MIN.
int QORMathf::ExactFloorToInt(float v) {
    float f = std::floor(v);
    // The platform's conversion of an unrepresentable value: the "integer indefinite" INT_MIN.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(f);
}

int QORMathf::FloorToInt_4096_8191(float v) {
    // Read as signed 16 bits, the sign tells which grid applies: 5.5 gives 22 quarters, shifted by
    // 2 to 5; -1.5 gives -12 eighths, shifted by 3 to -2.
    auto s = static_cast<std::int16_t>(SnappedBits(v) & 0xFFFFu);
    return s >= 0 ? (s >> 2) : (s >> 3);
}

// Drops the two fraction bits and keeps 14 bits, so 16384 already comes back as 0.
int QORMathf::FloorToInt_0_16383(float v) { return static_cast<int>((SnappedBits(v) >> 2) & 0x3FFFu); }

int QORMathf::FloorToInt_N4096_0(float v) { return static_cast<int>((SnappedBits(v) >> 3) & 0x1FFFu); }

int QORMathf::FloorToInt(float v) { return QORHelpers::QORHacks::ArithmeticHacks::Float2IntCast_Safe(v); }

int QORMathf::RoundToInt(float v) {
    if (v >= 0.0f) return FloorToInt(v + 0.5f);
    // Negative values are mirrored, so halves move away from zero on both sides: -2.5 is converted
    // as 3.0 and then negated.
    return WrapNeg(FloorToInt(-v + 0.5f));
}

int QORMathf::PowToInt(float f, float p) { return FloorToInt(std::pow(f, p)); }

// Goes to the nearest multiple of spacing, halves upward: with spacing 5, 7 gives 5 and 8 gives
// 10. spacing must not be 0.
float QORMathf::Stepping(float value, float spacing) {
    float half = spacing * 0.5f;
    float steps = static_cast<float>(ExactFloorToInt((value + half) / spacing));
    return steps * spacing;
}

float QORMathf::CosRanged(float value, float newMin, float newMax) {
    // Shifts the cosine from -1..1 to 0..2, hence the half range below. For 10..20 an angle of 0
    // gives 20; SinRanged gives 15 there.
    float unit = std::cos(value) + 1.0f;
    return (newMax - newMin) * 0.5f * unit + newMin;
}

float QORMathf::SinRanged(float value, float newMin, float newMax) {
    float unit = std::sin(value) + 1.0f;
    return (newMax - newMin) * 0.5f * unit + newMin;
}

float QORMathf::Gamma(float val, float gamma) { return std::pow(val, 1.0f / gamma); }

double QORMathf::Abs(double v) {
    // Clearing the sign bit needs no branch and also turns -0.0 into 0.0.
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) & 0x7FFFFFFFFFFFFFFFull);
}

float QORMathf::Abs(float v) { return std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) & 0x7FFFFFFFu); }

float QORMathf::SqrtInv(float v) { return 1.0f / std::sqrt(v); }

// The converter limits the root to 0..16383, so v must not be negative or much above 268,402,689
// (16383 squared). The integer Sqrt shares this limit.
int QORMathf::SqrtFloor(float v) { return FloorToInt_0_16383(std::sqrt(v)); }

int QORMathf::Sqrt(int v) { return FloorToInt_0_16383(std::sqrt(static_cast<float>(v))); }

void QORMathf::Clamp(engine::Vector2& values, float min, float max) {
    values.x = Clamp(values.x, min, max);
    values.y = Clamp(values.y, min, max);
}

void QORMathf::Clamp(engine::Vector3& values, float min, float max) {
    values.x = Clamp(values.x, min, max);
    values.y = Clamp(values.y, min, max);
    values.z = Clamp(values.z, min, max);
}

void QORMathf::Clamp(Int2& values, int min, int max) {
    values.x = Clamp(values.x, min, max);
    values.y = Clamp(values.y, min, max);
}

// Branch-free: d >> 31 is all ones for a negative d and 0 otherwise. For 3 and 7, d = -4 survives
// the mask and 7 - 4 = 3. The difference must fit an int, or its sign misleads; Max and MinMax
// share this condition.
int QORMathf::Min(int other, int second) {
    int d = WrapSub(other, second);
    return WrapAdd(second, d & (d >> 31));
}

int QORMathf::Max(int other, int second) {
    int d = WrapSub(other, second);
    return WrapSub(other, d & (d >> 31));
}

void QORMathf::MinMax(int other, int second, int& min, int& max) {
    int d = WrapSub(other, second);
    int m = d & (d >> 31);
    min = WrapAdd(second, m);
    max = WrapSub(other, m);
}

namespace {
// If either side is NaN the comparison fails and b is returned, so the order of arguments matters.
float Min2(float a, float b) { return a < b ? a : b; }
float Max2(float a, float b) { return a > b ? a : b; }
}  // namespace

float QORMathf::Min(float _a, float _b, float _c) { return Min2(_a, Min2(_b, _c)); }
float QORMathf::Max(float _a, float _b, float _c) { return Max2(_a, Max2(_b, _c)); }

engine::Vector2 QORMathf::Min(engine::Vector2 _a, engine::Vector2 _b, engine::Vector2 _c) {
    return {Min(_a.x, _b.x, _c.x), Min(_a.y, _b.y, _c.y)};
}

engine::Vector2 QORMathf::Max(engine::Vector2 _a, engine::Vector2 _b, engine::Vector2 _c) {
    return {Max(_a.x, _b.x, _c.x), Max(_a.y, _b.y, _c.y)};
}

double QORMathf::Min(double _a, double _b) {
    // Tested explicitly so that a NaN on either side gives NaN, unlike in the float versions.
    if (std::isnan(_a) || std::isnan(_b)) return std::nan("");
    return _a < _b ? _a : _b;
}

double QORMathf::Max(double _a, double _b) {
    if (std::isnan(_a) || std::isnan(_b)) return std::nan("");
    return _a > _b ? _a : _b;
}

// Cell from 0 up to but excluding scale, for each axis. With scale 10, 12 becomes 2 and -3 becomes
// 7, but 25 only reaches 15.
void QORMathf::Repeat(engine::Vector3& me, engine::Vector3 scale) {
    for (int i = 0; i < 3; ++i) {
        if (me[i] < 0.0f)
            me[i] += scale[i];
        else if (me[i] >= scale[i])
            me[i] -= scale[i];
    }
}

namespace {
// scale is half the cell's width, so one period is 2 * scale. With scale 5, 6 becomes -4, and 5
// itself becomes -5.
void RepeatSymmetric(float& c, float scale) {
    if (c < -scale)
        c += 2.0f * scale;
    else if (c >= scale)
        c -= 2.0f * scale;
}
}  // namespace

void QORMathf::RepeatXYZ(engine::Vector3& me, float scale) {
    RepeatSymmetric(me.x, scale);
    RepeatSymmetric(me.y, scale);
    RepeatSymmetric(me.z, scale);
}

// Both faces belong to the box: a point exactly on max stays, where Repeat would move it.
void QORMathf::RepeatXYZ(engine::Vector3& me, const engine::Bounds& b) {
    engine::Vector3 min = b.min(), max = b.max(), size = b.size();
    for (int i = 0; i < 3; ++i) {
        if (me[i] < min[i])
            me[i] += size[i];
        else if (me[i] > max[i])
            me[i] -= size[i];
    }
}

// Leaves y as it is, for cells that repeat only horizontally.
void QORMathf::RepeatXZ(engine::Vector3& me, float scale) {
    RepeatSymmetric(me.x, scale);
    RepeatSymmetric(me.z, scale);
}

}  // namespace QORCore
