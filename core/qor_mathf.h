#pragma once
// QORMathf: the framework's scalar maths. Every member is static, allocation-free and pure except the
// forms taking a reference, which change only that variable. Several results are contract to the bit
// (the 2^21 float-to-int conversion snaps before flooring), so nothing here may be "simplified" into
// the library floor.
#include <cstdint>

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORCore {

struct Int2;

class QORMathf {
public:
    static constexpr double SQRT_2 = 1.4142135623730951;
    static constexpr double SQRT_3 = 1.7320508075688772;
    static constexpr double SIN_45 = 0.7071067811865475;
    static constexpr double TAN_30 = 0.5773502691896258;
    static constexpr double SQRT_PI = 1.7724538509055159;
    // The float nearest 2*pi (bit pattern 0x40C90FDB).
    static constexpr float F_PI2 = 6.2831855f;
    static constexpr float RAD_360 = 6.2831855f;
    static constexpr float FULL_360_RAD = 6.2831855f;

    // The following and the preceding corner of a triangle.
    static constexpr std::uint16_t modPlus1Table[3] = {1, 2, 0};
    static constexpr std::uint16_t modMinus1Table[3] = {2, 0, 1};

    // --- Integer modulo and wrapping ---
    // Positive modulo: 0..mod-1; negative values count back from mod; a value or mod of 0 gives 0.
    static int Mod(int value, int mod);
    // Wraps value into [min, max] stepping round the range both ways; bounds are exchanged when min >= max.
    static int ModRanged(int value, int rangeMin_Inclusive, int rangeMax_Inclusive);
    static void AddMod(int& num, int mod) { num = (num + 1 < mod) ? num + 1 : 0; }
    static int ModVertex(int val, int mod, int loopSkip) { return val >= mod + loopSkip ? val - mod : val; }
    // Only 0, 1 and 2 are corners: anything else throws std::out_of_range.
    static std::uint16_t ModPlus1TriangleCorner(std::uint16_t cornerIndex);
    static std::uint16_t ModMinus1TriangleCorner(std::uint16_t cornerIndex);
    // Smallest multiple of mod not below num (mod > 0); -5 with 3 gives -3.
    static int RoundUp(int num, int mod);

    // --- Floating modulo and angle wraps ---
    static float nfmod(float a, float b);
    static double nfmod(double a, double b);
    static float Mod(float value, float mod) { return nfmod(value, mod); }
    static double Mod(double value, double mod) { return nfmod(value, mod); }
    static float ModRanged(float value, float rangeMin_Inclusive, float rangeMax_Exclusive);
    static float ModRadCircle(float value) { return ModRanged(value, 0.0f, FULL_360_RAD); }
    static float ModDegCircle(float value) { return ModRanged(value, 0.0f, 360.0f); }
    static float Clamp360Angle(float a, float limit);

    // --- Rounding, powers and conversions ---
    // Snaps to quarters (eighths below zero) before flooring in [-4096, 8191]: 2.9 gives 3. Scores,
    // frame counts and UI subdivisions depend on this exact result. Outside that range: exact floor.
    static int FloorToInt(float v);
    static int FloorToInt_0_16383(float v);
    static int FloorToInt_4096_8191(float v);
    static int FloorToInt_N4096_0(float v);
    // The mathematical floor as an int; not-a-number and out-of-range values give INT_MIN.
    static int ExactFloorToInt(float v);
    static int RoundToInt(float v);
    static int PowToInt(float f, float p);
    static int Pow10ToInt(float p) { return PowToInt(10.0f, p); }
    static float Stepping(float value, float spacing);
    static float RescaleRange(float value, float left, float right, float newleft, float newright) {
        return (value - left) * ((newright - newleft) / (right - left)) + newleft;
    }
    static float CosRanged(float value, float newMin, float newMax);
    static float SinRanged(float value, float newMin, float newMax);
    static float Gamma(float val, float gamma);
    static double Abs(double v);
    static float Abs(float v);
    static float SqrtInv(float v);
    static int SqrtFloor(float v);
    static int Sqrt(int v);

    // --- Clamps: the lower bound is tested first, so min wins when min > max ---
    static int Clamp(int me, int min, int max) { return me < min ? min : (me > max ? max : me); }
    static double Clamp(double me, double min, double max) { return me < min ? min : (me > max ? max : me); }
    static float Clamp(float me, float min, float max) { return me < min ? min : (me > max ? max : me); }
    static int Clamp11(int me) { return Clamp(me, -1, 1); }
    static float Clamp11(float w) { return Clamp(w, -1.0f, 1.0f); }
    static int Clamp01(int me) { return Clamp(me, 0, 1); }
    static float Clamp01(float me) { return Clamp(me, 0.0f, 1.0f); }
    static double Clamp01(double me) { return Clamp(me, 0.0, 1.0); }
    static float Clamp0(float me) { return me < 0.0f ? 0.0f : me; }
    static void Clamp(engine::Vector2& values, float min, float max);
    static void Clamp(engine::Vector3& values, float min, float max);
    static void Clamp01(engine::Vector3& values) { Clamp(values, 0.0f, 1.0f); }
    static void Clamp(Int2& values, int min, int max);

    // --- Minimum and maximum ---
    // Branch-free difference tricks; valid while other - second fits in 32 bits.
    static int Min(int other, int second);
    static int Max(int other, int second);
    static void MinMax(int other, int second, int& min, int& max);
    static float Min(float _a, float _b, float _c);
    static float Max(float _a, float _b, float _c);
    static engine::Vector2 Min(engine::Vector2 _a, engine::Vector2 _b, engine::Vector2 _c);
    static engine::Vector2 Max(engine::Vector2 _a, engine::Vector2 _b, engine::Vector2 _c);
    // A not-a-number argument gives not-a-number.
    static double Min(double _a, double _b);
    static double Max(double _a, double _b);

    // --- Wrapping a 3D vector in place: one correction step per component ---
    static void Repeat(engine::Vector3& me, engine::Vector3 scale);
    static void RepeatXYZ(engine::Vector3& me, float scale);
    // Target [min, max]: a component equal to the maximum stays.
    static void RepeatXYZ(engine::Vector3& me, const engine::Bounds& b);
    static void RepeatXZ(engine::Vector3& me, float scale);
};

}  // namespace QORCore
