#include "core/arithmetic_hacks.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace QORHelpers::QORHacks {
namespace {

// Sums from 2^21 up to 2^22 have a spacing of 0.25, and those from 2^20 up to 2^21 a spacing of
// 0.125. The bits of 2^21 itself end in zeros, so the low bits of a sum hold just the operand.
constexpr float HACK_FLOAT_VALUE = 2097152.0f;            // 2^21
// Between 2^52 and 2^53 doubles are whole numbers, so the low 32 bits of a sum are the rounded
// operand in two's complement. The factor 1.5 keeps sums with negative operands inside that same
// range.
constexpr double HACK_DOUBLE_VALUE = 6755399441055744.0;  // 1.5 * 2^52

std::uint32_t FloatBits(float v) { return std::bit_cast<std::uint32_t>(v); }

// The low 16 bits of (v + 2^21) read as a signed number: the snapped value with two fraction bits
// when the sum is at or above 2^21, three below it.
std::int16_t LowWordOfHackSum(float v) {
    const float sum = v + HACK_FLOAT_VALUE;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(FloatBits(sum) & 0xFFFFu));
}

int SignedHackConversion(float v) {
    const int s = LowWordOfHackSum(v);
    return s >= 0 ? (s >> 2) : (s >> 3);
}

// Reduces modulo 2^32, so a sum or difference computed in 64 bits behaves like wrapping int
// arithmetic.
int Wrap32(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

// Truncation to int for the approximations; values outside the int range saturate (NaN gives 0)
// instead of being undefined.
int SaturatingTruncate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::array<double, 256> BuildExpAdjustment() {
    // Correction of Schraudolph's approximation for each of the 256 top-mantissa bins: the ratio of
    // e^x to the approximation at the bin's centre (offset 60801 / 2^20 of the shifted exponent).
    std::array<double, 256> table{};
    const double offset = 60801.0 / 1048576.0;
    for (int k = 0; k < 256; ++k) {
        // The half step takes the bin's centre. For k = 0 the formula gives about 1.0404, in line
        // with the entry stored below.
        const double f = (k + 0.5) / 256.0;
        table[k] = std::exp2(f + offset) / (1.0 + f);
    }
    // The published entries, kept exactly.
    table[0] = 1.040389835;
    table[1] = 1.039159306;
    table[2] = 1.037945888;
    table[64] = 0.990176903;
    table[113] = 0.980720722;
    table[128] = 0.981526154;
    table[192] = 1.000675446;
    table[253] = 1.039061509;
    table[254] = 1.039837792;
    table[255] = 1.040618648;
    return table;
}

}  // namespace

// ---- HackFloatDouble ----
double ArithmeticHacks::HackFloatDouble::d() const {
    // Every accessor starts at byte 0 of the same storage, so a value set as one type can be read
    // back as another. Copying with memcpy keeps this defined where a pointer cast would break the
    // aliasing rules.
    double v;
    std::memcpy(&v, bytes_.data(), sizeof v);
    return v;
}
float ArithmeticHacks::HackFloatDouble::f() const {
    float v;
    std::memcpy(&v, bytes_.data(), sizeof v);
    return v;
}
std::int32_t ArithmeticHacks::HackFloatDouble::i() const {
    std::int32_t v;
    std::memcpy(&v, bytes_.data(), sizeof v);
    return v;
}
std::uint16_t ArithmeticHacks::HackFloatDouble::s1() const {
    std::uint16_t v;
    std::memcpy(&v, bytes_.data(), sizeof v);
    return v;
}
std::int16_t ArithmeticHacks::HackFloatDouble::ss() const {
    std::int16_t v;
    std::memcpy(&v, bytes_.data(), sizeof v);
    return v;
}
// Each setter overwrites just the size of its own type; the bytes beyond keep what an earlier
// setter left there.
void ArithmeticHacks::HackFloatDouble::set_d(double v) { std::memcpy(bytes_.data(), &v, sizeof v); }
void ArithmeticHacks::HackFloatDouble::set_f(float v) { std::memcpy(bytes_.data(), &v, sizeof v); }
void ArithmeticHacks::HackFloatDouble::set_i(std::int32_t v) { std::memcpy(bytes_.data(), &v, sizeof v); }
void ArithmeticHacks::HackFloatDouble::set_s1(std::uint16_t v) { std::memcpy(bytes_.data(), &v, sizeof v); }
void ArithmeticHacks::HackFloatDouble::set_ss(std::int16_t v) { std::memcpy(bytes_.data(), &v, sizeof v); }

// ---- members used elsewhere ----
int ArithmeticHacks::ExactFloorToInt(float v) {
    // Widening to double makes the limits below exact, since a float can't represent 2147483647.
    // NaN and out-of-range values return the smallest int.
    const double f = std::floor(static_cast<double>(v));
    if (std::isnan(f) || f < -2147483648.0 || f > 2147483647.0) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

// The bounds keep the scaled value within 16 signed bits: -4096 * 8 is -32768 and 8191 * 4 is
// 32764. A value such as 8191.9 would snap to 8192 and wrap negative, so the fast path stops at
// 8191.
int ArithmeticHacks::Float2IntCast_Safe(float v) {
    // Both comparisons in single precision; NaN fails them and takes the exact path.
    if (v >= -4096.0f && v <= 8191.0f) return SignedHackConversion(v);
    return ExactFloorToInt(v);
}

// Equals x modulo 3 for the five inputs -1 to 3, which suits stepping one past either end of a
// triple: -1 gives 2 and 3 gives 0. Beyond them it is no modulus; 4 gives 2.
int ArithmeticHacks::Mod3In5(int x) {
    const auto ux = static_cast<std::uint32_t>(x);
    return static_cast<int>((ux + ((ux | 2u) & (ux >> 1))) & 3u);
}

// Moves the inverted lowest bit to the twos place and subtracts 1, giving 1 for even and -1 for
// odd.
int ArithmeticHacks::IsEven_11(int i) {
    return static_cast<int>(2u & ~(static_cast<std::uint32_t>(i) << 1)) - 1;
}

float ArithmeticHacks::Abs(float x) { return std::bit_cast<float>(FloatBits(x) & 0x7FFFFFFFu); }

double ArithmeticHacks::Abs(double x) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & 0x7FFFFFFFFFFFFFFFull);
}

int ArithmeticHacks::Abs(int v) {
    // The mask m is -1 for negative v and 0 otherwise, so -5 becomes 4 after the XOR and 5 after
    // subtracting -1. The smallest int has no positive counterpart and returns itself.
    const int m = v >> 31;
    return static_cast<int>((static_cast<std::uint32_t>(v) ^ static_cast<std::uint32_t>(m)) -
                            static_cast<std::uint32_t>(m));
}

// ---- conversions and comparisons ----
int ArithmeticHacks::FloatFloor2Int_4096_8191(float f) { return SignedHackConversion(f); }

int ArithmeticHacks::FloatFloor2Int_4096_8191_c(float f) {
    // Keeps the low word in the upper half of an int. Its lower half is zero, so being above
    // -65536 means being non-negative, and the shifts are 16 plus the two or three fraction bits.
    const auto shifted = static_cast<std::int32_t>(FloatBits(f + HACK_FLOAT_VALUE) << 16);
    return shifted > -65536 ? (shifted >> 18) : (shifted >> 19);
}

int ArithmeticHacks::FloatFloor2Int_0_16383(float f) {
    // Treats the word as unsigned, which doubles the positive range: 100.5 gives 402, and 402 >> 2
    // is 100.
    return static_cast<int>((FloatBits(f + HACK_FLOAT_VALUE) >> 2) & 0x3FFFu);
}

int ArithmeticHacks::FloatFloor2Int_N4096_0(float f) {
    return static_cast<int>((FloatBits(f + HACK_FLOAT_VALUE) >> 3) & 0x1FFFu);
}

int ArithmeticHacks::DoubleFloor2Int_2147483648_2147483647(double d) {
    const double sum = (d - 0.5) + HACK_DOUBLE_VALUE;
    return static_cast<int>(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(sum)));
}

int ArithmeticHacks::DoubleFloor2Int_2147483648_2147483647_u(double d) {
    return DoubleFloor2Int_2147483648_2147483647(d);
}

float ArithmeticHacks::FloatTruncate(float localf) {
    // Keeps the sign, the exponent and the top five mantissa bits, so the result has six
    // significant bits and is cut towards zero: 1000 becomes 992.
    return std::bit_cast<float>(FloatBits(localf) & 0xFFFC0000u);
}

// Compares bit patterns, so 0.0 and -0.0 differ while a NaN equals an identical NaN.
bool ArithmeticHacks::FloatCompareFast(float a, float b) { return FloatBits(a) == FloatBits(b); }

const std::array<double, 54>& ArithmeticHacks::PowersOfTwoPlusOne() {
    static const std::array<double, 54> table = [] {
        std::array<double, 54> t{};
        // Entry 0 is 1 rather than 2^0 + 1, so that asking for all 53 digits returns d unchanged.
        t[0] = 1.0;
        for (int i = 1; i < 54; ++i) t[i] = std::ldexp(1.0, i) + 1.0;
        return t;
    }();
    return table;
}

double ArithmeticHacks::AdjustPrecisionSafely(double d, int digits) {
    if (digits < 0 || digits > 53) throw std::out_of_range("AdjustPrecisionSafely: digits must lie in 0..53");
    // Rounds d to the given number of significant bits: with 2 digits, 11 becomes 12. The effect
    // comes purely from rounding in these two subtractions, so they must not be simplified or
    // reassociated. If the product overflows, the result is NaN.
    const double c = PowersOfTwoPlusOne()[53 - digits] * d;
    return c - (c - d);
}

float ArithmeticHacks::sample(float) { return 2.4f; }

// ---- signs, magnitudes, minimum and maximum ----
int ArithmeticHacks::SignFlip(int i) { return static_cast<int>(0u - static_cast<std::uint32_t>(i)); }
int ArithmeticHacks::SignNonNegative(int v) {
    return static_cast<int>((static_cast<std::uint32_t>(v) >> 31) ^ 1u);
}
int ArithmeticHacks::SignNegative(int v) { return static_cast<int>(static_cast<std::uint32_t>(v) >> 31); }
// Zero counts as positive here, unlike in SignOrZero.
int ArithmeticHacks::Sign(int v) { return (v >> 31) | 1; }
int ArithmeticHacks::SignOrZero(int v) { return (v > 0) - (v < 0); }
bool ArithmeticHacks::IsSignsOpposite(int x, int y) { return (x ^ y) < 0; }
bool ArithmeticHacks::IsSignsEqual(int x, int y) { return (x ^ y) >= 0; }
int ArithmeticHacks::Abs1(int x) { return x < 0 ? SignFlip(x) : x; }
int ArithmeticHacks::Abs2(int x) { return Abs(x); }
// The comparison becomes a mask of all ones or all zeros that selects x or y, so no difference is
// formed and the full int range works.
int ArithmeticHacks::_Min(int x, int y) { return y ^ ((x ^ y) & -(x < y)); }
int ArithmeticHacks::_Max(int x, int y) { return x ^ ((x ^ y) & -(x < y)); }

int ArithmeticHacks::Min(int x, int y) {
    // The masked difference is d when x < y and 0 otherwise: for 3 and 5, d is -2 and 5 - 2 gives
    // 3. This needs x - y to fit in an int, as a wrapped difference has the wrong sign. Max and
    // MinMax rely on the same condition.
    const int d = Wrap32(static_cast<std::int64_t>(x) - y);
    return Wrap32(static_cast<std::int64_t>(y) + (d & (d >> 31)));
}

int ArithmeticHacks::Max(int x, int y) {
    const int d = Wrap32(static_cast<std::int64_t>(x) - y);
    return Wrap32(static_cast<std::int64_t>(x) - (d & (d >> 31)));
}

void ArithmeticHacks::MinMax(int x, int y, int& min, int& max) {
    const int d = Wrap32(static_cast<std::int64_t>(x) - y);
    const int m = d & (d >> 31);
    min = Wrap32(static_cast<std::int64_t>(y) + m);
    max = Wrap32(static_cast<std::int64_t>(x) - m);
}

bool ArithmeticHacks::IsPow2(std::uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

int ArithmeticHacks::SetOrClearBits(int value, int set1OrClear0, int bitMask) {
    // Negating 1 gives all ones and negating 0 gives none, so the flag must be 0 or 1. With value
    // 10 and mask 3, setting gives 11 and clearing gives 8.
    return (value & ~bitMask) | (bitMask & SignFlip(set1OrClear0));
}

int ArithmeticHacks::IsOdd_11(int i) { return -IsEven_11(i); }

// ---- small moduli and swaps ----
int ArithmeticHacks::Mod3In5_HACK(int x) {
    // -1 has bit 3 set and none of 0 to 3 does, so this test singles it out within the range -1 to
    // 3.
    if ((x & 8) != 0) return 2;
    return (x + (x & (x >> 1) & 1)) & 3;
}

int ArithmeticHacks::Mod3In5_HACK2(int x) {
    if (x <= 0) {
        // Adds just enough threes to lift a non-positive x into 0..2: -4 needs two and becomes 2.
        // Positive values are not reduced, so they must not exceed 3.
        const std::uint32_t steps = (2u - static_cast<std::uint32_t>(x)) / 3u;
        x = static_cast<int>(static_cast<std::uint32_t>(x) + 3u * steps);
    }
    return (x + (x & (x >> 1) & 1)) & 3;
}

std::uint16_t ArithmeticHacks::Mod3InPositive(int x) { return static_cast<std::uint16_t>(x % 3); }

std::uint32_t ArithmeticHacks::ModDivisionBy_1s(std::uint32_t n, int s) {
    return n & ((1u << (s & 31)) - 1u);
}

std::uint32_t ArithmeticHacks::ModDivisionBy_1sMinus1(std::uint32_t n, int s) {
    const int bits = s & 31;
    // With zero bits the divisor would be 0 and the shift in the inner loop would never finish.
    if (bits == 0) throw std::out_of_range("ModDivisionBy_1sMinus1: s must lie in 1..31");
    const std::uint32_t d = (1u << bits) - 1u;
    while (n > d) {
        std::uint32_t sum = 0;
        // 2^bits leaves remainder 1 when divided by d, so summing the base-2^bits digits preserves
        // the remainder. For n = 100 and s = 3, octal 144 sums to 9, then octal 11 sums to 2.
        for (std::uint32_t rest = n; rest != 0; rest >>= bits) sum += rest & d;
        n = sum;
    }
    // A non-zero multiple of d ends at d itself, not at 0.
    return n == d ? 0u : n;
}

void ArithmeticHacks::SwapInts_XOR(int& x, int& y) {
    // Both references must name different variables; with the same one, the first XOR clears it
    // and the value is lost.
    x ^= y;
    y ^= x;
    x ^= y;
}

void ArithmeticHacks::SwapInts_XOR2(int& x, int& y) {
    const int t = x;
    x = y;
    y = t;
}

void ArithmeticHacks::SwapInts_unXOR(int& x, int& y) {
    // Wrapping modulo 2^32 is reversible, so the swap holds even when the sum overflows. It too
    // needs two distinct variables.
    x = Wrap32(static_cast<std::int64_t>(x) + y);
    y = Wrap32(static_cast<std::int64_t>(x) - y);
    x = Wrap32(static_cast<std::int64_t>(x) - y);
}

void ArithmeticHacks::SwapInts_XOR(std::int64_t& x, std::int64_t& y) {
    x ^= y;
    y ^= x;
    x ^= y;
}

// ---- logarithms and bit counts ----
const std::array<int, 32> ArithmeticHacks::MultiplyDeBruijnBitPosition = {
    0, 9,  1,  10, 13, 21, 2,  29, 11, 14, 16, 18, 22, 25, 3, 30,
    8, 12, 20, 28, 15, 17, 24, 7,  19, 27, 23, 6,  26, 5,  4, 31};

// Indexed by four flags, one per non-zero byte of the argument; gives the bit offset of the
// highest such byte.
const std::array<int, 16> ArithmeticHacks::nobranch = {0,  0,  8,  8,  16, 16, 16, 16,
                                                       24, 24, 24, 24, 24, 24, 24, 24};

const std::array<double, 256>& ArithmeticHacks::ExpAdjustment() {
    static const std::array<double, 256> table = BuildExpAdjustment();
    return table;
}

const std::array<int, 256>& ArithmeticHacks::lookup() {
    // ln(k) / ln(2) truncated; the quotient lands exactly on the powers of two here, and a test
    // holds every entry to floor(log2 k).
    static const std::array<int, 256> table = [] {
        // Entry 0 stays 0, so both table-based logarithms return 0 for an argument of 0.
        std::array<int, 256> t{};
        for (int k = 1; k < 256; ++k)
            t[k] = static_cast<int>(std::log(static_cast<double>(k)) / 0.6931471805599453);
        return t;
    }();
    return table;
}

int ArithmeticHacks::Log2(int value) {
    auto v = static_cast<std::uint32_t>(value);
    // For a non-negative value the subtraction underflows exactly when v exceeds the limit, and
    // the top bit then becomes the shift amount. For 1000 only the second step fires: 8 is
    // recorded, v becomes 3, and the final 1 makes 9.
    const std::uint32_t s1 = ((0xFFFFu - v) >> 27) & 16u;
    v >>= s1;
    const std::uint32_t s2 = ((0xFFu - v) >> 28) & 8u;
    v >>= s2;
    const std::uint32_t s3 = ((0xFu - v) >> 29) & 4u;
    v >>= s3;
    const std::uint32_t s4 = ((3u - v) >> 30) & 2u;
    v >>= s4;
    return static_cast<int>(s1 | s2 | s3 | s4 | (v >> 1));
}

int ArithmeticHacks::LogDeBruijn(int value) {
    auto v = static_cast<std::uint32_t>(value);
    // Fills every bit below the highest set one, leaving 32 possible non-zero patterns. The
    // multiplication gives each its own top five bits: 5 becomes 7, which selects entry 6, holding
    // 2.
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return MultiplyDeBruijnBitPosition[(v * 0x07C4ACDDu) >> 27];
}

int ArithmeticHacks::LogLookup(int i) {
    const auto& table = lookup();
    if (i < 0) throw std::out_of_range("LogLookup: negative argument");
    if (i > 0xFFFFFF) return table[i >> 24] + 24;
    if (i > 0xFFFF) return table[i >> 16] + 16;
    if (i < 256) return table[i];
    return table[i >> 8] + 8;
}

int ArithmeticHacks::LogDoubleLookup(int i) {
    if (i < 0) throw std::out_of_range("LogDoubleLookup: negative argument");
    // Together with the next line, this gathers whether each byte has any bit set into that byte's
    // lowest bit. For 1000 the two low bytes are non-zero, so the index is 3, the offset 8, and
    // the result 8 + 1 = 9.
    int a = i | (i >> 2) | (i >> 4) | (i >> 6);
    a |= a >> 1;
    const int index = (a & 1) + 2 * ((a >> 8) & 1) + 4 * ((a >> 16) & 1) + 8 * ((a >> 24) & 1);
    const int k = nobranch[index];
    return k + lookup()[i >> k];
}

std::uint32_t ArithmeticHacks::NumBitsSet(std::uint32_t x) {
    x -= (x >> 1) & 0x55555555u;
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    x += x >> 8;
    x += x >> 16;
    // The low byte now holds the total, at most 32; the mask drops partial sums left in the bytes
    // above.
    return x & 0x3Fu;
}

namespace {
std::uint32_t SmearRight(std::uint32_t x) {
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    return x;
}
}  // namespace

// After smearing, the bit count is the highest bit's position plus 1. Zero has no such bit and
// wraps to 0xFFFFFFFF.
std::uint32_t ArithmeticHacks::FloorLog2(std::uint32_t x) { return NumBitsSet(SmearRight(x)) - 1u; }

std::uint32_t ArithmeticHacks::CeilingLog2(std::uint32_t x) {
    std::uint32_t count = NumBitsSet(SmearRight(x));
    // An exact power of two needs no rounding up: 8 counts four bits and gives 3, while 5 counts
    // three and gives 3.
    if (x <= 0x80000000u && (x & (x - 1u)) == 0) count -= 1u;
    return count;
}

// ---- exponentials ----
double ArithmeticHacks::Exp(double x) {
    // Builds the upper word of a double directly: 1512775 is about 2^20 / ln 2, and the constant
    // is the exponent bias 1023 * 2^20 less 60801. The mantissa thus grows linearly between powers
    // of two. Meaningful for x from about -708 to 709.
    const int high = SaturatingTruncate(1512775.0 * x + 1072632447.0);
    const std::uint64_t pattern = static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32;
    return std::bit_cast<double>(pattern);
}

double ArithmeticHacks::FastExp(double x) {
    const double approx = Exp(x);
    const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(approx) >> 32);
    // The top eight mantissa bits choose the bin. For x = 0 the estimate 0.971 falls in bin 241,
    // whose factor of about 1.030 brings it to roughly 1.0002.
    return approx * ExpAdjustment()[(high >> 12) & 0xFFu];
}

// exp1 to exp7 are Taylor polynomials of degree 3 to 9 in nested form, scaled by the reciprocal
// factorial at the end. They are accurate near zero and drift as x grows: at x = 1, exp1 gives
// about 2.6667 and exp7 about 2.71828.
double ArithmeticHacks::exp1(double x) { return (((x + 3) * x + 6) * x + 6) * 0.1666666567325592; }
double ArithmeticHacks::exp2(double x) {
    return ((((x + 4) * x + 12) * x + 24) * x + 24) * 0.0416666641831398;
}
double ArithmeticHacks::exp3(double x) {
    return (((((x + 5) * x + 20) * x + 60) * x + 120) * x + 120) * 0.00833333283662796;
}
double ArithmeticHacks::exp4(double x) {
    return ((((((x + 6) * x + 30) * x + 120) * x + 360) * x + 720) * x + 720) * 0.00138888880610466;
}
double ArithmeticHacks::exp5(double x) {
    return (((((((x + 7) * x + 42) * x + 210) * x + 840) * x + 2520) * x + 5040) * x + 5040) *
           0.00019841268658638;
}
double ArithmeticHacks::exp6(double x) {
    return ((((((((x + 8) * x + 56) * x + 336) * x + 1680) * x + 6720) * x + 20160) * x + 40320) * x +
            40320) *
           2.4801587301e-05;
}
double ArithmeticHacks::exp7(double x) {
    return (((((((((x + 9) * x + 72) * x + 504) * x + 3024) * x + 15120) * x + 60480) * x + 181440) * x +
             362880) *
                x +
            362880) *
           2.75573192e-06;
}

}  // namespace QORHelpers::QORHacks
