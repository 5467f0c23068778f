/*
 * Computes new vectors and scalars from vectors passed by value, mostly one component at a time.
 * The helpers in the anonymous namespace hold the rules that several functions share: how a blend
 * factor is limited, which sign zero has and when a direction is normalised. No state is kept
 * here, so the functions can be called in any order. Basis building, random draws and wave shapes
 * are passed on to other maths modules.
 */
#include "maths/vectors/extensions_vectors.h"

#include <cmath>
#include <stdexcept>

#include "core/arithmetic_hacks.h"
#include "core/lerpers.h"
#include "core/qor_mathf.h"
#include "maths/math_helpers.h"
#include "maths/random/qor_randoms.h"
#include "maths/vectors/qor_vectors.h"

namespace QORHelpers::ExtensionsVectors {

using QORCore::QORMathf;

namespace {
// Limiting t keeps the result between a and b: from 10 to 20, a t of 1.5 gives 20 and a t of -1
// gives 10.
float ClampedLerp(float a, float b, float t) { return a + (b - a) * QORMathf::Clamp01(t); }
float SignOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }
float AbsOf(float v) { return QORHacks::ArithmeticHacks::Abs(v); }
// isNormalized is a promise by the caller and is not checked. It saves a square root, but a vector
// of length 2 passed as normalised makes the projections below four times too long, since the
// direction enters them twice.
Vector3 Direction(Vector3 d, bool isNormalized) { return isNormalized ? d : d.normalized(); }
}  // namespace

Vector3 Add(Vector3 me, Vector3 val) { return {me.x + val.x, me.y + val.y, me.z + val.z}; }
Vector3 Add(Vector3 me, float x, float y, float z) { return {me.x + x, me.y + y, me.z + z}; }
Vector3 Add(Vector3 me, float val) { return {me.x + val, me.y + val, me.z + val}; }
Vector2 Add(Vector2 me, Vector2 with) { return {me.x + with.x, me.y + with.y}; }
Vector2 Add(Vector2 me, float x, float y) { return {me.x + x, me.y + y}; }
Vector2 Add(Vector2 me, float val) { return {me.x + val, me.y + val}; }
Vector3 AddXY(Vector3 me, float val) { return {me.x + val, me.y + val, 0.0f}; }
Vector3 AddXY(Vector3 me, Vector2 val) { return {me.x + val.x, me.y + val.y, 0.0f}; }
Vector2 Mult(Vector2 me, Vector2 with) { return {me.x * with.x, me.y * with.y}; }
Vector2 Mult(Vector2 me, float x, float y) { return {me.x * x, me.y * y}; }
Vector3 Mult(Vector3 me, Vector3 with) { return {me.x * with.x, me.y * with.y, me.z * with.z}; }
Vector3 Mult(Vector3 me, float x, float y, float z) { return {me.x * x, me.y * y, me.z * z}; }
// There is no test for zero: a zero component in the divisor gives infinity or NaN in that
// component.
Vector2 Div(Vector2 me, Vector2 with) { return {me.x / with.x, me.y / with.y}; }
// Squaring drops the sign, so -3 and 3 both give 9.
Vector3 Pow(Vector3 me) { return {me.x * me.x, me.y * me.y, me.z * me.z}; }
Vector3 Abs(Vector3 normal) {
    return {QORMathf::Abs(normal.x), QORMathf::Abs(normal.y), QORMathf::Abs(normal.z)};
}
// The grouping fixes the order of rounding; adding in another order can change the last bits of
// the sum.
float ComponentsSummed(Vector3 me) { return me.z + (me.x + me.y); }
void MultAtMiddle(Vector2, Vector2) {}

Vector3 Min(Vector3 me, Vector3 test) {
    // Each axis is chosen separately, so the result can mix both inputs: (1, 5, 0) and (3, 2, 0)
    // give (1, 2, 0). On a tie the component of me is kept.
    return {test.x < me.x ? test.x : me.x, test.y < me.y ? test.y : me.y, test.z < me.z ? test.z : me.z};
}
Vector3 Max(Vector3 me, Vector3 test) {
    return {test.x > me.x ? test.x : me.x, test.y > me.y ? test.y : me.y, test.z > me.z ? test.z : me.z};
}
float SmallestComponent(Vector3 me) { return QORMathf::Min(me.x, me.y, me.z); }
// The comparison is signed: (-5, 1, 2) gives 2, while BiggestAbsComponent gives 5 for the same
// vector.
float BiggestComponent(Vector3 me) { return QORMathf::Max(me.x, me.y, me.z); }
float MaxValue(Vector3 me) { return QORMathf::Max(me.x, me.y, me.z); }
float BiggestAbsComponent(Vector3 me) { return QORMathf::Max(AbsOf(me.x), AbsOf(me.y), AbsOf(me.z)); }
// Compares signed values, not magnitudes, so (-5, 2) keeps y and becomes (0, 2).
Vector2 KeepBiggestComponent(Vector2 me) { return me.x > me.y ? Vector2(me.x, 0.0f) : Vector2(0.0f, me.y); }
Vector2 KeepSmallestComponent(Vector2 me) { return me.x < me.y ? Vector2(me.x, 0.0f) : Vector2(0.0f, me.y); }
Vector2 SwapXY(Vector2 me) {
    // The swap works on the by-value parameter, so the caller's vector keeps its order.
    QORMaths::MathHelpers::swapXY(me);
    return me;
}
// Turns any pair into a valid range with the lower end in x: (5, 2) becomes (2, 5), and equal
// components are left as they are.
Vector2 Order_XY_MinMax(Vector2 me) { return me.x > me.y ? SwapXY(me) : me; }
Vector2 Order_XY_MaxMin(Vector2 me) { return me.x < me.y ? SwapXY(me) : me; }
Vector2 Sign(Vector2 me) { return {SignOf(me.x), SignOf(me.y)}; }
Vector2 Sign_ZeroIsZero(Vector2 me) {
    // Zero has to be caught before SignOf, which would answer 1 for it. (0, -3) gives (0, -1).
    return {me.x == 0.0f ? 0.0f : SignOf(me.x), me.y == 0.0f ? 0.0f : SignOf(me.y)};
}
// An exact test without tolerance, so even a tiny rounding remainder counts as non-zero.
bool AnyNonZero(Vector2 me) { return me.x != 0.0f || me.y != 0.0f; }
Vector2 FlipX(Vector2 me) { return {-me.x, me.y}; }
Vector2 FlipY(Vector2 me) { return {me.x, -me.y}; }
Vector2 Clamp01(Vector2 v) { return {QORMathf::Clamp01(v.x), QORMathf::Clamp01(v.y)}; }
Vector2 Clamp11(Vector2 v) { return {QORMathf::Clamp11(v.x), QORMathf::Clamp11(v.y)}; }
Vector2 Clamp(Vector2 v, float min, float max) {
    return {QORMathf::Clamp(v.x, min, max), QORMathf::Clamp(v.y, min, max)};
}

Vector2 Lerp(Vector2 me, Vector2 to, float lerpSingle) {
    return {ClampedLerp(me.x, to.x, lerpSingle), ClampedLerp(me.y, to.y, lerpSingle)};
}
Vector2 LerpComponents(Vector2 me, Vector2 to, Vector2 lerp) {
    // Each axis has its own factor, limited separately: from (0, 0) to (10, 10) with factors (0.5,
    // 2) the result is (5, 10).
    return {ClampedLerp(me.x, to.x, lerp.x), ClampedLerp(me.y, to.y, lerp.y)};
}
Vector3 LerpComponents(Vector3 me, Vector3 to, Vector3 lerp) {
    return {ClampedLerp(me.x, to.x, lerp.x), ClampedLerp(me.y, to.y, lerp.y),
            ClampedLerp(me.z, to.z, lerp.z)};
}
// Blends only x and y of the 3D inputs; their z is ignored because the factor has no third
// component.
Vector2 LerpComponents(Vector3 me, Vector3 to, Vector2 lerp) {
    return {ClampedLerp(me.x, to.x, lerp.x), ClampedLerp(me.y, to.y, lerp.y)};
}
float LerpRange(Vector2 me, float lerp) { return ClampedLerp(me.x, me.y, lerp); }
// Runs past the ends on purpose of its formula: for the range (10, 20) a factor of 1.5 gives 25,
// where LerpRange stops at 20.
float LerpRangeUnclamped(Vector2 me, float lerp) { return me.x + (me.y - me.x) * lerp; }
Vector3 LerpPingPong(Vector3, Vector3 from, Vector3 to, float value) {
    return Vector3::Lerp(from, to, QORMaths::Lerpers::PingPong(value, 1.0f));
}
float RandomRange(Vector2 me) {
    // Ordering first lets a caller pass the ends either way round.
    const Vector2 ordered = Order_XY_MinMax(me);
    return QORMaths::QORRandoms::RandomRange(ordered.x, ordered.y);
}

float Bot(Vector2 me) { return me.x; }
float Top(Vector2 me) { return me.y; }
// Negative when the range is reversed, since the ends are not ordered here.
float Width(Vector2 me) { return me.y - me.x; }
bool HasPointInside(Vector2 me, float point) { return me.x <= point && point <= me.y; }
// Shared ends still count as fitting: (0, 4) fits inside (0, 10).
bool FitsRegionInside(Vector2 me, Vector2 smaller) { return smaller.x >= me.x && smaller.y <= me.y; }
// Ranges that only touch are not outside each other. For (0, 10), the range (10, 12) is neither
// outside nor fits inside, so a false result here does not mean containment.
bool IsRegionOutside(Vector2 me, Vector2 smaller) { return smaller.y < me.x || smaller.x > me.y; }
// Points on the faces count as inside. Each min component must not exceed its max, or no ordinary
// point can pass on that axis.
bool IsInsideMinMaxBox(Vector3 p, Vector3 min, Vector3 max) {
    if (p.z < min.z || p.z > max.z) return false;
    if (p.y < min.y || p.y > max.y) return false;
    return !(p.x < min.x || p.x > max.x);
}

Vector2 ToVector2XY(Vector3 v) { return {v.x, v.y}; }
Vector2 ToVector2XY(Vector4 v) { return {v.x, v.y}; }
// The z value lands in the result's y. ToVector3XZ is the way back: (3, 7) with yValue 1 becomes
// (3, 1, 7).
Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
Vector3 ToVector3XY(Vector2 v, float zValue) { return {v.x, v.y, zValue}; }
Vector3 ToVector3XZ(Vector2 v, float yValue) { return {v.x, yValue, v.y}; }
Vector3 ToVector3XYZ(Vector4 v) { return {v.x, v.y, v.z}; }
Vector4 ToVector4(Vector3 me, float wValue) { return {me.x, me.y, me.z, wValue}; }
Vector4 ToVector4FromXY(Vector2 me, float zValue, float wValue) { return {me.x, me.y, zValue, wValue}; }
std::array<float, 3> ToArray(Vector3 me) { return {me.x, me.y, me.z}; }
void ToArray(Vector3 me, std::span<float> temp) {
    // The size is tested before the first write, so a refused span is left unchanged. In a longer
    // span, the elements after the third are not touched.
    if (temp.size() < 3) throw std::out_of_range("ToArray: needs three elements");
    temp[0] = me.x;
    temp[1] = me.y;
    temp[2] = me.z;
}
void ToArray(engine::Vector3d me, std::span<double> temp) {
    if (temp.size() < 3) throw std::out_of_range("ToArray: needs three elements");
    temp[0] = me.x;
    temp[1] = me.y;
    temp[2] = me.z;
}
engine::Matrix4x4 TranslationMatrix(Vector3 offset) {
    // Starting from identity leaves rotation and scale neutral; only the three translation entries
    // are then filled.
    engine::Matrix4x4 m = engine::Matrix4x4::identity();
    m.m03 = offset.x;
    m.m13 = offset.y;
    m.m23 = offset.z;
    return m;
}

// (0, 1) becomes (1, 0). The length is kept, and Left undoes the turn.
Vector2 Right(Vector2 vec) { return {vec.y, -vec.x}; }
Vector2 RightXY(Vector2 vec) { return {vec.y, -vec.x}; }
// Turns only x and y; z passes through unchanged, so the result is perpendicular to the input only
// when z is 0.
Vector3 RightXY(Vector3 vec) { return {vec.y, -vec.x, vec.z}; }
Vector2 Left(Vector2 vec) { return {-vec.y, vec.x}; }
Vector3 PerpendicularVector(Vector3 v) {
    Vector3 up, right;
    // The call fills two vectors; up is needed only as an argument and is dropped.
    QORMaths::QORVectors::Forward2RightAndUp3(v, up, right);
    return right;
}
Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 testPoint, bool isNormalized) {
    const Vector3 d = Direction(axisDirection, isNormalized);
    // The axis runs through the origin. For axis (2, 0, 0), not normalised, and point (3, 4, 0), d
    // is (1, 0, 0), the dot product is 3 and the result is (3, 0, 0).
    return d * Vector3::Dot(testPoint, d);
}
Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 linePos, Vector3 testPoint, bool isNormalized) {
    const Vector3 d = Direction(lineDirection, isNormalized);
    // Measuring from linePos moves the problem to an axis through the origin, and adding it back
    // returns to the original space. The line has no ends, so the result may lie behind linePos.
    return linePos + d * Vector3::Dot(testPoint - linePos, d);
}
Vector2 RealignPoint(Vector2 me, Vector2 posOffset, Quaternion rotOffset, float scale) {
    const Vector2 d = me - posOffset;
    // The 2D point is rotated in the z = 0 plane and the rotated z is dropped, so a rotation that
    // tilts out of that plane shortens the result.
    const Vector3 r = rotOffset * Vector3(d.x, d.y, 0.0f) * scale;
    return {r.x, r.y};
}
Vector3 RealignPoint(Vector3 me, Vector3 posOffset, Quaternion rotOffset, float scale) {
    // The offset is removed before rotating, so the turn is about posOffset, and a point there
    // maps to zero. The offset is not added back.
    return rotOffset * (me - posOffset) * scale;
}
float DirectionDot(Vector3 me, Vector3 closerWpos, Vector3 distantWpos) {
    // Both directions point at distantWpos, so the result is the cosine of the angle between them.
    // With closer (0, 0, 0) and distant (10, 0, 0), a viewer at (10, 5, 0) gets 0.
    const Vector3 a = (distantWpos - closerWpos).normalized();
    const Vector3 b = (distantWpos - me).normalized();
    return Vector3::Dot(b, a);
}
float DirectionDotLerped(Vector3 me, Vector3 closerWpos, Vector3 distantWpos, float clipDotValue) {
    return QORMaths::Lerpers::Inverse_Clamp(clipDotValue, 1.0f, DirectionDot(me, closerWpos, distantWpos));
}

bool EqualsFast(Vector2 me, Vector2 to) { return QORMaths::QORVectors::EqualsFast(me, to); }
bool EqualsFast(Vector3 me, Vector3 to) { return QORMaths::QORVectors::EqualsFast(me, to); }
bool EqualsVertex(Vector2 me, Vector2 to) { return me == to; }
float DistanceSqr(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
float DistanceSqr(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Without the square root this suits comparisons, but the limit must be squared too: a reach
    // of 5 is tested against 25.
    return dz * dz + (dx * dx + dy * dy);
}
float Distance(Vector2 a, Vector2 b) { return std::sqrt(DistanceSqr(a, b)); }

}  // namespace QORHelpers::ExtensionsVectors
