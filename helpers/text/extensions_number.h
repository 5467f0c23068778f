#pragma once
// Short, readable helpers on numbers: tolerance comparisons (ExtensionsFloat, ExtensionsDouble),
// parity and every-Nth tests, the rhythm selector RepeatingSteps that times a level's tunnel
// events, quantising, range tests, positive modulo, magnitudes, roots, gamma, clamps, inverse
// interpolation over loops and a few conversions (ExtensionsIntFloatDouble), and double and int
// clamps (ExtensionsMath). Members that forward to QORMathf, ArithmeticHacks or the Lerpers give
// exactly the target's result. Every clamp tests the lower bound first.
#include <cstdint>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "helpers/text/decimal.h"
#include "maths/quantize.h"

namespace QORHelpers {

// Tolerances are the stored single-precision values of 1e-3, 1e-4 and 1e-7. A difference equal to
// the tolerance is neither equal nor not-equal; NaN makes every test false.
namespace ExtensionsFloat {
inline constexpr float _3 = 0.001f;
inline constexpr float _4 = 0.0001f;
inline constexpr float _5 = 0.00001f;
inline constexpr float _6 = 0.000001f;
inline constexpr float _7 = 0.0000001f;
bool EqualTo3(float left, float right);
bool EqualTo4(float left, float right);
bool NotEqualTo3(float left, float right);
bool NotEqualTo4(float left, float right);
bool IsZero(float me7);
bool IsZero3(float me);
bool IsZero4(float me);
}  // namespace ExtensionsFloat

namespace ExtensionsDouble {
inline constexpr double _3 = 0.001;
inline constexpr double _4 = 0.0001;
inline constexpr double _5 = 0.00001;
inline constexpr double _6 = 0.000001;
inline constexpr double _7 = 0.0000001;
bool EqualTo3(double left, double right);
bool EqualTo4(double left, double right);
bool NotEqualTo3(double left, double right);
bool NotEqualTo4(double left, double right);
bool IsZero(double me7);
bool IsZero3(double me);
bool IsZero4(double me);
}  // namespace ExtensionsDouble

namespace ExtensionsIntFloatDouble {

enum class GroupNames : std::int32_t { EveryGroup = 1, Every2nd = 2, Every3rd = 3, Every4th = 4 };

inline constexpr float UV_CLAMP_THRESHOLD = 0.0001f;
inline constexpr float UV_CLAMP_0 = 0.0001f;
inline constexpr float UV_CLAMP_1 = 0.9999f;

// --- parity, every-Nth and toggles (negative numbers keep the rhythm: -1 is the last of every 3rd) ---
bool IsEven(int num);
bool IsOdd(int num);
bool IsEvenAndNonZero(int num);
bool IsOddAndNonZero(int num);
int IsEven_10(int num);
int IsEven_11(int num);
bool IsEvery3rd_First(int num);
bool IsEvery4th_First(int num);
bool IsEvery3rd_Last(int num);
bool IsEvery4th_Last(int num);
bool IsEveryNth_First(int num, int nth);
bool IsEveryNth_Last(int num, int nth);
int ToggleBoolean(int num);

// Items cut into groups of groupSize; every everyNthGroup-th group is active and within it only
// the first activeCount items. A negative offset counts groupSize - |offset| whole groups.
bool RepeatingSteps(int i, int groupSize, GroupNames everyNthGroup, int& outIndexInActiveGroup,
                    int activeCount, int groupStartOffset);

// --- modulo and circles ---
int Mod(int i, int mod);
float Mod(float v, float mod);
float ModRadCircle(float value);
float ModDegCircle(float value);
// Position 0..1 of i within a loop of mod entries (mod >= 2).
float ModLerp(int i, int mod);

// --- quantising and mirroring: maths/quantize.h ---

// --- range tests ---
bool IsBetween01(float vInclusive);
bool IsBetween(float v, float minExclusive, float maxExclusive);
bool IsBetween(float v, engine::Vector2 minMaxExclusive);
bool IsBetween(int v, int minExclusive, int maxExclusive);
bool InRange(float v, float minInclusive, float maxInclusive);
bool InRange(float v, engine::Vector2 minMaxInclusive);
bool InRange(int v, int minInclusive, int maxInclusive);

// --- magnitudes, roots and conversions ---
double Abs(double v);
float Abs(float v);
int Abs(int v);
float SqrtInv(float v);
int SqrtFloor(float v);
int Sqrt(int v);
int FloorToInt(float v);
int FloorToInt(double v);
float Percentage2Float(float v);
engine::Vector2 ToVector2(float value);
engine::Vector3 ToVector3(float value);
std::string ToSTR(int v);
bool IsValid(float me);
bool IsValid(double me);
// dec + add2DigitFraction / 100.
Decimal AddFraction(Decimal dec, int add2DigitFraction);
// The integer part (std::overflow_error outside the int range); fraction receives the hundredths
// of the part after the point, the counterpart of AddFraction.
int ToInteger2(Decimal dec, int& fraction);

// --- gamma, clamps and remaps ---
float Gamma(float valCanBeNegative, float gamma);
float GammaRanged(float val, float rangeMin, float rangeMax, float gamma);
float Clamp(float v, float minInclusive, float maxInclusive);
float Clamp(float v, engine::Vector2 minmaxInclusive);
float ClampMin(float v, float minInclusive);
float ClampMax(float v, float maxInclusive);
float Clamp0(float v);
float Clamp1(float v);
float Clamp01(float v);
float ClampUV01(float v);
float Range01To11(float val);
float Range11To01(float val);
float InvLerp(float v, float min, float max);
float InvLerp_Clamp(float v, float min, float max);
float InvLerp_LoopIterator_Safe(int index, int max, float defaultValue);
float InvLerp_LoopIterator_Centered_Safe(int index, int max, float defaultValue);

}  // namespace ExtensionsIntFloatDouble

namespace ExtensionsMath {
double Clamp(double me, double minInclusive, double maxInclusive);
int Clamp(int me, int minInclusive, int maxInclusive);
double Clamp11(double me);
int Clamp11(int me);
double Clamp01(double me);
int Clamp01(int me);
double Clamp0(double me);
int Clamp0(int me);
}  // namespace ExtensionsMath

}  // namespace QORHelpers
