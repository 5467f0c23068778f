#pragma once
// Bit-level arithmetic: the fast float-to-int conversion behind QORMathf::FloorToInt, branch-free
// signs, magnitudes, minimum and maximum, parity, small moduli, integer logarithms, bit counts,
// exponential approximations and swaps. Every member is pure except the two tables built on first
// use. The conversions are exact to the bit (scores and frame counts depend on their snapping),
// so they read the float's pattern rather than calling floor.
#include <array>
#include <cstdint>

namespace QORHelpers::QORHacks {

class ArithmeticHacks {
public:
    // Five views of one 8-byte storage place. The views are copied bit for bit (no union tricks):
    // writing one and reading another reinterprets the same bytes.
    class HackFloatDouble {
    public:
        double d() const;
        float f() const;
        std::int32_t i() const;
        std::uint16_t s1() const;
        std::int16_t ss() const;
        void set_d(double v);
        void set_f(float v);
        void set_i(std::int32_t v);
        void set_s1(std::uint16_t v);
        void set_ss(std::int16_t v);

    private:
        std::array<std::uint8_t, 8> bytes_{};
    };

    // --- members the rest of the system relies on ---
    // For -4096 <= v <= 8191 the signed 2^21 conversion (value snapped to quarters, eighths below
    // zero, then floored); otherwise, and for NaN, the exact floor.
    static int Float2IntCast_Safe(float v);
    // x mod 3 for the corner numbers 0..3 its callers pass.
    static int Mod3In5(int x);
    static bool IsEven(int i) { return (i & 1) == 0; }
    static bool IsOdd(int i) { return (i & 1) != 0; }
    static int IsEven_10(int i) { return (i & 1) ^ 1; }
    static int IsEven_11(int i);
    static float Abs(float x);
    static double Abs(double x);
    // (v ^ (v >> 31)) - (v >> 31): the most negative int comes back unchanged.
    static int Abs(int v);

    // --- conversions and comparisons ---
    static int FloatFloor2Int_4096_8191(float f);
    static int FloatFloor2Int_4096_8191_c(float f);
    static int FloatFloor2Int_0_16383(float f);
    static int FloatFloor2Int_N4096_0(float f);
    static int DoubleFloor2Int_2147483648_2147483647(double d);
    static int DoubleFloor2Int_2147483648_2147483647_u(double d);
    static float FloatTruncate(float localf);
    static bool FloatCompareFast(float a, float b);
    // d rounded to `digits` significant bits (Veltkamp's splitting); digits must lie in 0..53.
    static double AdjustPrecisionSafely(double d, int digits);
    static const std::array<double, 54>& PowersOfTwoPlusOne();
    static float sample(float v);
    // The engine's exact floor conversion: floor(v) as an int; NaN and out-of-range values give the
    // integer-indefinite value (the most negative int), as the hardware conversion does.
    static int ExactFloorToInt(float v);

    // --- signs, magnitudes, minimum and maximum ---
    static int SignFlip(int i);
    static int SignNonNegative(int v);
    static int SignNegative(int v);
    static int Sign(int v);
    static int SignOrZero(int v);
    static bool IsSignsOpposite(int x, int y);
    static bool IsSignsEqual(int x, int y);
    static int Abs1(int x);
    static int Abs2(int x);
    static int _Min(int x, int y);
    static int _Max(int x, int y);
    // Difference forms: valid while x - y does not overflow.
    static int Min(int x, int y);
    static int Max(int x, int y);
    static void MinMax(int x, int y, int& min, int& max);
    static bool IsPow2(std::uint32_t v);
    static int SetOrClearBits(int value, int set1OrClear0, int bitMask);
    static int IsOdd_10(int i) { return i & 1; }
    static int IsOdd_11(int i);

    // --- small moduli and swaps ---
    static int ModFast2(int v) { return v & 1; }
    static int ModFast4(int v) { return v & 3; }
    static int ModFast8(int v) { return v & 7; }
    static int Mod3In5_HACK(int x);
    static int Mod3In5_HACK2(int x);
    static std::uint16_t Mod3InPositive(int x);
    static std::uint32_t ModDivisionBy_1s(std::uint32_t n, int s);
    // n mod (2^s - 1) without division; s (taken modulo 32) must lie in 1..31, otherwise the digit
    // sum never shrinks and the call is refused with std::out_of_range.
    static std::uint32_t ModDivisionBy_1sMinus1(std::uint32_t n, int s);
    static void SwapInts_XOR(int& x, int& y);
    static void SwapInts_XOR2(int& x, int& y);
    static void SwapInts_unXOR(int& x, int& y);
    static void SwapInts_XOR(std::int64_t& x, std::int64_t& y);

    // --- integer logarithms and bit counts: floor(log2 v) for v >= 1 ---
    static int Log2(int v);
    static int LogDeBruijn(int v);
    // Negative arguments are outside the table and fail with std::out_of_range.
    static int LogLookup(int i);
    static int LogDoubleLookup(int i);
    static std::uint32_t FloorLog2(std::uint32_t x);
    static std::uint32_t CeilingLog2(std::uint32_t x);
    static std::uint32_t NumBitsSet(std::uint32_t x);

    // --- exponential approximations ---
    static double Exp(double x);
    static double FastExp(double x);
    static double __FastExp(double x) { return FastExp(x); }
    static double exp1(double x);
    static double exp2(double x);
    static double exp3(double x);
    static double exp4(double x);
    static double exp5(double x);
    static double exp6(double x);
    static double exp7(double x);

    static const std::array<int, 32> MultiplyDeBruijnBitPosition;
    static const std::array<int, 16> nobranch;
    static const std::array<double, 256>& ExpAdjustment();
    // floor(log2 k) for k = 1..255 (element 0 is 0), built on first use.
    static const std::array<int, 256>& lookup();
};

}  // namespace QORHelpers::QORHacks
