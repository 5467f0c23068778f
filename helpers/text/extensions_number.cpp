/*
 * Provides small numeric helpers: tolerance comparisons, index patterns, range tests, clamps,
 * remaps and decimal splitting. Some forward to the maths library, others compute directly or
 * build on their neighbours, as GammaRanged does on Clamp and Gamma. The code holds no state of
 * its own; results are returned, and RepeatingSteps and ToInteger2 also write to a reference
 * parameter. Unusable input is handled case by case, with a fallback value, a false answer or an
 * exception.
 */
#include "helpers/text/extensions_number.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/arithmetic_hacks.h"
#include "core/lerpers.h"
#include "core/qor_mathf.h"
#include "helpers/text/str.h"

namespace QORHelpers {

using QORCore::QORMathf;
using QORHacks::ArithmeticHacks;

namespace ExtensionsFloat {
bool EqualTo3(float left, float right) { return QORMathf::Abs(left - right) < _3; }
bool EqualTo4(float left, float right) { return QORMathf::Abs(left - right) < _4; }
// Not the exact negation of EqualTo3: both comparisons are strict, so a difference of exactly _3
// makes both answer false.
bool NotEqualTo3(float left, float right) { return QORMathf::Abs(left - right) > _3; }
bool NotEqualTo4(float left, float right) { return QORMathf::Abs(left - right) > _4; }
bool IsZero(float me7) { return QORMathf::Abs(me7) < _7; }
bool IsZero3(float me) { return QORMathf::Abs(me) < _3; }
bool IsZero4(float me) { return QORMathf::Abs(me) < _4; }
}  // namespace ExtensionsFloat

namespace ExtensionsDouble {
bool EqualTo3(double left, double right) { return QORMathf::Abs(left - right) < _3; }
bool EqualTo4(double left, double right) { return QORMathf::Abs(left - right) < _4; }
bool NotEqualTo3(double left, double right) { return QORMathf::Abs(left - right) > _3; }
bool NotEqualTo4(double left, double right) { return QORMathf::Abs(left - right) > _4; }
bool IsZero(double me7) { return QORMathf::Abs(me7) < _7; }
bool IsZero3(double me) { return QORMathf::Abs(me) < _3; }
bool IsZero4(double me) { return QORMathf::Abs(me) < _4; }
}  // namespace ExtensionsDouble

namespace ExtensionsIntFloatDouble {

bool IsEven(int num) { return ArithmeticHacks::IsEven(num); }
bool IsOdd(int num) { return ArithmeticHacks::IsOdd(num); }
// Zero counts as even, so it has to be excluded explicitly.
bool IsEvenAndNonZero(int num) { return num != 0 && IsEven(num); }
bool IsOddAndNonZero(int num) { return num != 0 && IsOdd(num); }
int IsEven_10(int num) { return ArithmeticHacks::IsEven_10(num); }
int IsEven_11(int num) { return ArithmeticHacks::IsEven_11(num); }
bool IsEvery3rd_First(int num) { return QORMathf::Mod(num, 3) == 0; }
bool IsEvery4th_First(int num) { return QORMathf::Mod(num, 4) == 0; }
// Counting items from 0, the First test picks 0, 3, 6 and this one picks 2, 5, 8, the closing item
// of each group of three.
bool IsEvery3rd_Last(int num) { return QORMathf::Mod(num, 3) == 2; }
bool IsEvery4th_Last(int num) { return QORMathf::Mod(num, 4) == 3; }
bool IsEveryNth_First(int num, int nth) { return QORMathf::Mod(num, nth) == 0; }
// With nth 5 this picks 4, 9, 14.
bool IsEveryNth_Last(int num, int nth) { return QORMathf::Mod(num, nth) + 1 == nth; }
// Looks only at the lowest bit: 0 and 2 give 1, 1 and 3 give 0.
int ToggleBoolean(int num) { return (num & 1) == 0 ? 1 : 0; }

// Splits items into groups of groupSize and answers whether item i is among the first activeCount
// items of every Nth group. With groupSize 3, every second group, activeCount 2 and offset 0, item
// 7 lies in group 2 at index 1 and is active; item 5 lies in group 1 and is not.
bool RepeatingSteps(int i, int groupSize, GroupNames everyNthGroup, int& outIndexInActiveGroup,
                    int activeCount, int groupStartOffset) {
    // Set first so that the early returns leave a defined value behind.
    outIndexInActiveGroup = 0;
    if (i < 0 || groupSize <= 0) return false;
    const int every = static_cast<int>(everyNthGroup);
    // Below 2 there is no pattern to apply: the answer is true without looking at activeCount, and
    // the index stays 0.
    if (every < 2) return true;
    if (activeCount < 0) activeCount = 0;
    if (groupStartOffset < 0) groupStartOffset = groupSize - Abs(groupStartOffset);
    // 64-bit so that large offsets cannot overflow the item index.
    const std::int64_t j =
        static_cast<std::int64_t>(i) - static_cast<std::int64_t>(groupStartOffset) * groupSize;
    // Items before the starting group must stop here: integer division rounds towards zero, so j =
    // -1 would otherwise count as part of group 0.
    if (j < 0) return false;
    if ((j / groupSize) % every != 0) return false;
    outIndexInActiveGroup = static_cast<int>(j % groupSize);
    // The index is already stored, so a false answer from this line still reports the position:
    // item 8 in the example above gives index 2.
    return outIndexInActiveGroup < activeCount;
}

int Mod(int i, int mod) { return QORMathf::Mod(i, mod); }
float Mod(float v, float mod) { return QORMathf::Mod(v, mod); }
float ModRadCircle(float value) { return QORMathf::ModRadCircle(value); }
float ModDegCircle(float value) { return QORMathf::ModDegCircle(value); }
// Maps one cycle onto 0..1 with both ends reached: for mod 4, i = 3 gives 1 and i = 4 starts again
// at 0. mod must be at least 2, since mod - 1 is the divisor.
float ModLerp(int i, int mod) {
    return static_cast<float>(QORMathf::Mod(i, mod)) / static_cast<float>(mod - 1);
}

bool IsBetween01(float vInclusive) { return vInclusive >= 0.0f && vInclusive <= 1.0f; }
// IsBetween leaves out both limits while InRange accepts them: for limits 1 and 3, the value 1
// passes only InRange.
bool IsBetween(float v, float minExclusive, float maxExclusive) {
    return minExclusive < v && v < maxExclusive;
}
bool IsBetween(float v, engine::Vector2 minMaxExclusive) {
    return minMaxExclusive.x < v && v < minMaxExclusive.y;
}
bool IsBetween(int v, int minExclusive, int maxExclusive) { return minExclusive < v && v < maxExclusive; }
bool InRange(float v, float minInclusive, float maxInclusive) {
    return minInclusive <= v && v <= maxInclusive;
}
bool InRange(float v, engine::Vector2 minMaxInclusive) {
    return minMaxInclusive.x <= v && v <= minMaxInclusive.y;
}
bool InRange(int v, int minInclusive, int maxInclusive) { return minInclusive <= v && v <= maxInclusive; }

double Abs(double v) { return ArithmeticHacks::Abs(v); }
float Abs(float v) { return ArithmeticHacks::Abs(v); }
int Abs(int v) { return ArithmeticHacks::Abs(v); }
float SqrtInv(float v) { return 1.0f / std::sqrt(v); }
int SqrtFloor(float v) { return QORMathf::FloorToInt_0_16383(std::sqrt(v)); }
int Sqrt(int v) { return QORMathf::FloorToInt_0_16383(std::sqrt(static_cast<float>(v))); }
int FloorToInt(float v) { return QORMathf::FloorToInt(v); }
int FloorToInt(double v) {
    // Truncation; values outside the int range saturate instead of being undefined.
    if (std::isnan(v)) return 0;
    // Both limits are exact in double, so what passes these two tests fits an int once truncated.
    // NaN would fail both comparisons and reach the cast, which is why it is handled first.
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
float Percentage2Float(float v) { return v * 0.01f; }
engine::Vector2 ToVector2(float value) { return {value, value}; }
engine::Vector3 ToVector3(float value) { return {value, value, value}; }
std::string ToSTR(int v) { return QORCore::STR::Fast(v); }
// False for NaN and for both infinities.
bool IsValid(float me) { return std::isfinite(me); }
bool IsValid(double me) { return std::isfinite(me); }

// The integer counts hundredths: 25 added to 1.5 gives 1.75, 125 adds 1.25, and a negative number
// subtracts.
Decimal AddFraction(Decimal dec, int add2DigitFraction) {
    return dec + Decimal::FromScaled(add2DigitFraction, 2);
}

// Splits the value into a whole part and signed hundredths: -1.759 gives -1 and -75. For -0.25 the
// whole part is 0, so the sign survives only in fraction.
int ToInteger2(Decimal dec, int& fraction) {
    const std::int64_t whole = dec.TruncateToInt64();
    // Checked before fraction is written, so the caller's variable is unchanged when this throws.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        throw std::overflow_error("ToInteger2: value outside the int range");
    }
    const Decimal part = dec.FractionalPart();
    // Hundredths of the fraction, truncated: scale the unscaled part to two places.
    std::int64_t hundredths = part.unscaled();
    // At most one of the two loops runs: 0.759 at scale 3 goes from 759 to 75, 0.5 at scale 1 goes
    // from 5 to 50.
    for (int s = part.scale(); s > 2; --s) hundredths /= 10;
    for (int s = part.scale(); s < 2; ++s) hundredths *= 10;
    fraction = static_cast<int>(hundredths);
    return static_cast<int>(whole);
}

float Gamma(float valCanBeNegative, float gamma) {
    // The sign is taken out and put back because std::pow returns NaN for a negative base with a
    // fractional exponent. With gamma 2, -0.25 gives -0.5. gamma must not be zero.
    const float s = valCanBeNegative < 0.0f ? -1.0f : 1.0f;
    return s * std::pow(s * valCanBeNegative, 1.0f / gamma);
}

float GammaRanged(float val, float rangeMin, float rangeMax, float gamma) {
    const float span = rangeMax - rangeMin;
    // An empty range has only one possible answer, and returning it avoids a division by zero.
    if (span == 0.0f) return rangeMin;
    // Normalises to 0..1, applies the curve and scales back: 2.5 in 0..10 with gamma 2 goes 0.25,
    // 0.5, 5.
    return rangeMin + span * Gamma((Clamp(val, rangeMin, rangeMax) - rangeMin) / span, gamma);
}

float Clamp(float v, float minInclusive, float maxInclusive) {
    return QORMathf::Clamp(v, minInclusive, maxInclusive);
}
float Clamp(float v, engine::Vector2 minmaxInclusive) {
    return QORMathf::Clamp(v, minmaxInclusive.x, minmaxInclusive.y);
}
// NaN fails the comparison and is returned unchanged; the same holds for ClampMax, Clamp0 and
// Clamp1.
float ClampMin(float v, float minInclusive) { return v < minInclusive ? minInclusive : v; }
float ClampMax(float v, float maxInclusive) { return v > maxInclusive ? maxInclusive : v; }
float Clamp0(float v) { return v < 0.0f ? 0.0f : v; }
float Clamp1(float v) { return v > 1.0f ? 1.0f : v; }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float ClampUV01(float v) {
    const float c = Clamp(v, 0.0f, 1.0f);
    // After clamping, values past either threshold snap to exactly 0 or 1.
    if (c < UV_CLAMP_0) return 0.0f;
    if (c > UV_CLAMP_1) return 1.0f;
    return c;
}
// Maps 0..1 onto -1..1 without clamping, so 0.25 gives -0.5; Range11To01 reverses it.
float Range01To11(float val) { return val + val - 1.0f; }
float Range11To01(float val) { return (val + 1.0f) * 0.5f; }
// The library takes the limits first and the value last, so the arguments change order here.
float InvLerp(float v, float min, float max) { return QORMaths::Lerpers::Inverse(min, max, v); }
float InvLerp_Clamp(float v, float min, float max) { return QORMaths::Lerpers::Inverse_Clamp(min, max, v); }
float InvLerp_LoopIterator_Safe(int index, int max, float defaultValue) {
    // max is the number of iterations. With fewer than two, max - 1 would be zero or negative, so
    // the caller's default is used. For max 5, index 2 gives 0.5.
    if (max < 2) return defaultValue;
    return static_cast<float>(index) / static_cast<float>(max - 1);
}
float InvLerp_LoopIterator_Centered_Safe(int index, int max, float defaultValue) {
    if (max < 2) return defaultValue;
    const float m = static_cast<float>(max);
    // Equals (index + 0.5) / max, the centre of each of max equal cells: for max 4 the results are
    // 0.125, 0.375, 0.625 and 0.875.
    return 0.5f / m + static_cast<float>(index) / static_cast<float>(max - 1) * (1.0f - 1.0f / m);
}

}  // namespace ExtensionsIntFloatDouble

namespace ExtensionsMath {
double Clamp(double me, double minInclusive, double maxInclusive) {
    // The lower limit is tested first, so a value below it gets that limit even if the limits are
    // reversed.
    return me < minInclusive ? minInclusive : (me > maxInclusive ? maxInclusive : me);
}
int Clamp(int me, int minInclusive, int maxInclusive) {
    return me < minInclusive ? minInclusive : (me > maxInclusive ? maxInclusive : me);
}
double Clamp11(double me) { return Clamp(me, -1.0, 1.0); }
// For integers this yields the sign: -5 gives -1, 0 stays 0 and 5 gives 1.
int Clamp11(int me) { return Clamp(me, -1, 1); }
double Clamp01(double me) { return Clamp(me, 0.0, 1.0); }
int Clamp01(int me) { return Clamp(me, 0, 1); }
double Clamp0(double me) { return me < 0.0 ? 0.0 : me; }
int Clamp0(int me) { return me < 0 ? 0 : me; }
}  // namespace ExtensionsMath

}  // namespace QORHelpers
