#pragma once
// Small pure functions over the engine's 2D, 3D and 4-component vectors: component arithmetic,
// ordering, interpolation, ranges (a 2D vector read as an interval, x its lower end and y its upper
// end), conversions, perpendiculars, projections and equality. Values in, values out; nothing
// allocates except the ToArray that returns a new array. RandomRange draws from the engine's global
// random (main thread, not reproducible).
#include <array>
#include <span>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3d.h"
#include "engine/math/vector4.h"

namespace QORHelpers::ExtensionsVectors {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// --- component arithmetic ---
Vector3 Add(Vector3 me, Vector3 val);
Vector3 Add(Vector3 me, float x, float y, float z);
Vector3 Add(Vector3 me, float val);
Vector2 Add(Vector2 me, Vector2 with);
Vector2 Add(Vector2 me, float x, float y);
Vector2 Add(Vector2 me, float val);
// The result's z is 0, not me.z.
Vector3 AddXY(Vector3 me, float val);
Vector3 AddXY(Vector3 me, Vector2 val);
Vector2 Mult(Vector2 me, Vector2 with);
Vector2 Mult(Vector2 me, float x, float y);
Vector3 Mult(Vector3 me, Vector3 with);
Vector3 Mult(Vector3 me, float x, float y, float z);
Vector2 Div(Vector2 me, Vector2 with);
// Each component squared.
Vector3 Pow(Vector3 me);
Vector3 Abs(Vector3 normal);
float ComponentsSummed(Vector3 me);
// Kept for its three callers: it has no effect (the receiver is a copy and nothing is returned).
void MultAtMiddle(Vector2 me, Vector2 scale);

// --- components, signs and order ---
Vector3 Min(Vector3 me, Vector3 test);
Vector3 Max(Vector3 me, Vector3 test);
float SmallestComponent(Vector3 me);
float BiggestComponent(Vector3 me);
float MaxValue(Vector3 me);
float BiggestAbsComponent(Vector3 me);
// Ties keep y.
Vector2 KeepBiggestComponent(Vector2 me);
Vector2 KeepSmallestComponent(Vector2 me);
Vector2 SwapXY(Vector2 me);
Vector2 Order_XY_MinMax(Vector2 me);
Vector2 Order_XY_MaxMin(Vector2 me);
// 1 for zero or positive, -1 for negative.
Vector2 Sign(Vector2 me);
Vector2 Sign_ZeroIsZero(Vector2 me);
bool AnyNonZero(Vector2 me);
Vector2 FlipX(Vector2 me);
Vector2 FlipY(Vector2 me);
Vector2 Clamp01(Vector2 v);
Vector2 Clamp11(Vector2 v);
Vector2 Clamp(Vector2 v, float min, float max);

// --- interpolation and random values ---
Vector2 Lerp(Vector2 me, Vector2 to, float lerpSingle);
Vector2 LerpComponents(Vector2 me, Vector2 to, Vector2 lerp);
Vector3 LerpComponents(Vector3 me, Vector3 to, Vector3 lerp);
Vector2 LerpComponents(Vector3 me, Vector3 to, Vector2 lerp);
float LerpRange(Vector2 me, float lerp);
float LerpRangeUnclamped(Vector2 me, float lerp);
// from -> to by the triangle wave of value with period 1; me is not read.
Vector3 LerpPingPong(Vector3 me, Vector3 from, Vector3 to, float value);
// A value between the range's ends (taken in ascending order), both inclusive.
float RandomRange(Vector2 me);

// --- ranges and boxes ---
float Bot(Vector2 me);
float Top(Vector2 me);
float Width(Vector2 me);
bool HasPointInside(Vector2 me, float point);
bool FitsRegionInside(Vector2 me, Vector2 smaller);
bool IsRegionOutside(Vector2 me, Vector2 smaller);
bool IsInsideMinMaxBox(Vector3 p, Vector3 min, Vector3 max);

// --- conversions ---
Vector2 ToVector2XY(Vector3 v);
Vector2 ToVector2XY(Vector4 v);
Vector2 ToVector2XZ(Vector3 v);
Vector3 ToVector3XY(Vector2 v, float zValue);
Vector3 ToVector3XZ(Vector2 v, float yValue);
Vector3 ToVector3XYZ(Vector4 v);
Vector4 ToVector4(Vector3 me, float wValue);
Vector4 ToVector4FromXY(Vector2 me, float zValue, float wValue);
std::array<float, 3> ToArray(Vector3 me);
// Writes x, y, z; an array shorter than 3 is refused with std::out_of_range.
void ToArray(Vector3 me, std::span<float> temp);
void ToArray(engine::Vector3d me, std::span<double> temp);
engine::Matrix4x4 TranslationMatrix(Vector3 offset);

// --- perpendiculars and geometry ---
// (y, -x): a quarter turn clockwise.
Vector2 Right(Vector2 vec);
Vector2 RightXY(Vector2 vec);
Vector3 RightXY(Vector3 vec);
// (-y, x): a quarter turn counter-clockwise.
Vector2 Left(Vector2 vec);
Vector3 PerpendicularVector(Vector3 v);
Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 testPoint, bool isNormalized);
Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 linePos, Vector3 testPoint, bool isNormalized);
Vector2 RealignPoint(Vector2 me, Vector2 posOffset, Quaternion rotOffset, float scale);
Vector3 RealignPoint(Vector3 me, Vector3 posOffset, Quaternion rotOffset, float scale);
// 1 when the viewer at me looks at the distant point along closer -> distant, -1 past it.
float DirectionDot(Vector3 me, Vector3 closerWpos, Vector3 distantWpos);
float DirectionDotLerped(Vector3 me, Vector3 closerWpos, Vector3 distantWpos, float clipDotValue);

// --- equality and distance ---
// Squared distance below the smallest positive float: in practice exact equality.
bool EqualsFast(Vector2 me, Vector2 to);
bool EqualsFast(Vector3 me, Vector3 to);
// The engine's equality: squared distance below 9.99999944e-11.
bool EqualsVertex(Vector2 me, Vector2 to);
float DistanceSqr(Vector2 a, Vector2 b);
float DistanceSqr(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);

}  // namespace QORHelpers::ExtensionsVectors
