/*
 * Measures a 3D box: its diagonal, its size and axes as seen from a face, its corners, and where
 * it fits in a rectangle. Points grow Min and Max, and Finish then derives the diagonal from them.
 * The face queries start from GetWHDByDirection, whose in-plane axis order directionVector has to
 * mirror. The placement query turns all corners, collects their extent and hands it to the same
 * range arithmetic that the unrotated variant uses.
 */
#include "maths/boxes/oobb_3d_thin.h"

#include <climits>
#include <cmath>

#include "engine/math/mathf.h"
#include "maths/vectors/qor_vectors.h"

namespace QORMaths {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

const OOBB_3D_Thin OOBB_3D_Thin::zero{};
// The private cache members keep the struct from being an aggregate, so Max is set on a local box
// that then initialises the constant.
const OOBB_3D_Thin OOBB_3D_Thin::failedOne = [] {
    OOBB_3D_Thin box;
    box.Max = Vector3(1, 1, 1);
    return box;
}();

namespace {
// -1, 0 or 1: a zero size stays zero.
float SignZeroIsZero(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

Vector3 OOBB_3D_Thin::PivotCenterMaxZ() const {
    const Vector3 c = Center();
    return {c.x, c.y, Max.z};
}

// A single point has no diagonal, so zeroing the cache here makes it valid without a call to
// Finish.
void OOBB_3D_Thin::Init(Vector3 value) {
    Min = value;
    Max = value;
    diameter = 0.0f;
    diameterSqr = 0.0f;
}

void OOBB_3D_Thin::Update_FAST(Vector3 value) { QORVectors::UpdateMinMax(value, Min, Max); }

// Costs a square root per point. For a run of points, call Update_FAST on each and Finish once at
// the end.
void OOBB_3D_Thin::Update_SLOW(Vector3 value) {
    Update_FAST(value);
    Finish();
}

void OOBB_3D_Thin::Update(const OOBB_3D_Thin& oobb) {
    Update_FAST(oobb.Min);
    Finish();
    Update_FAST(oobb.Max);
    Finish();
}

// A size of (2, 3, 6) gives a squared diagonal of 49 and a diagonal of 7.
void OOBB_3D_Thin::Finish() {
    diameterSqr = (Max - Min).sqrMagnitude();
    diameter = std::sqrt(diameterSqr);
}

// Both corners move by the same amount, so the size stays the same and the cached diagonal needs
// no Finish.
void OOBB_3D_Thin::OffsetHack(Vector3 amount) {
    Min += amount;
    Max += amount;
}

// For a box 2 wide, 3 high and 5 deep, ToLeft gives (5, 3, 2): the face spans depth by height and
// the width lies along its normal.
Vector3 OOBB_3D_Thin::GetWHDByDirection(Direction dir) const {
    const float w = Width(), h = Height(), d = Depth();
    switch (dir) {
        case Direction::ToLeft:
        case Direction::ToRight:
            return {d, h, w};
        case Direction::ToUp:
        case Direction::ToDown:
            return {w, d, h};
        default:  // ToForward, ToBack and anything outside 0..5
            return {w, h, d};
    }
}

// With the same 2 x 3 x 5 box, ToUp sees a face of 2 by 5, so the result is (2.5, 1).
Vector2 OOBB_3D_Thin::GetSurfaceWiderNarrowerSize4Face(Direction dir) const {
    const Vector3 whd = GetWHDByDirection(dir);
    const float a = whd.x * 0.5f;
    const float b = whd.y * 0.5f;
    return a > b ? Vector2(a, b) : Vector2(b, a);
}

OOBB_3D_Thin::SurfaceInfo OOBB_3D_Thin::GetSurfaceVectors4Face(Direction face) const {
    return {getSurfaceLevelVector4Face(face), getSurfaceWiderVector4Face(face),
            getSurfaceNarrowerVector4Face(face)};
}

// The face's plane coordinate on its normal axis, measured from the frame's origin and not from
// the box centre.
Vector3 OOBB_3D_Thin::getSurfaceLevelVector4Face(Direction dir) const {
    switch (dir) {
        case Direction::ToLeft:
            return {Min.x, 0.0f, 0.0f};
        case Direction::ToUp:
            return {0.0f, Max.y, 0.0f};
        case Direction::ToRight:
            return {Max.x, 0.0f, 0.0f};
        case Direction::ToDown:
            return {0.0f, Min.y, 0.0f};
        case Direction::ToForward:
            return {0.0f, 0.0f, Max.z};
        default:
            return {0.0f, 0.0f, Min.z};
    }
}

// Yields an axis direction, not a length. For the 2 x 3 x 5 box and ToLeft the halves are 2.5 and
// 1.5, so the first is kept, its sign is 1, and directionVector places it on z: (0, 0, 1).
Vector3 OOBB_3D_Thin::getSurfaceWiderVector4Face(Direction dir) const {
    const Vector3 whd = GetWHDByDirection(dir);
    const float a = whd.x * 0.5f;
    const float b = whd.y * 0.5f;
    // The smaller side zeroed; on a tie the second side remains.
    const Vector2 kept = a > b ? Vector2(a, 0.0f) : Vector2(0.0f, b);
    return directionVector(Vector2(SignZeroIsZero(kept.x), SignZeroIsZero(kept.y)), dir);
}

Vector3 OOBB_3D_Thin::getSurfaceNarrowerVector4Face(Direction dir) const {
    const Vector3 whd = GetWHDByDirection(dir);
    const float a = whd.x * 0.5f;
    const float b = whd.y * 0.5f;
    // The larger side zeroed; on a tie the second side remains.
    const Vector2 kept = a < b ? Vector2(a, 0.0f) : Vector2(0.0f, b);
    return directionVector(Vector2(SignZeroIsZero(kept.x), SignZeroIsZero(kept.y)), dir);
}

// Puts face coordinates back on box axes. On the left and right faces v.x goes to z because
// GetWHDByDirection lists depth first there; change the two together.
Vector3 OOBB_3D_Thin::directionVector(Vector2 v, Direction dir) {
    switch (dir) {
        case Direction::ToLeft:
        case Direction::ToRight:
            return {0.0f, v.y, v.x};
        case Direction::ToUp:
        case Direction::ToDown:
            return {v.x, 0.0f, v.y};
        default:
            return {v.x, v.y, 0.0f};
    }
}

std::array<float, 6> OOBB_3D_Thin::initCornerTempIndices() const {
    return {Min.x, Max.x, Min.y, Max.y, Min.z, Max.z};
}

// Each bit chooses within one min/max pair of the array: index 5 (binary 101) reads t[1], t[2] and
// t[5], which is Max.x, Min.y, Max.z.
Vector3 OOBB_3D_Thin::getCornerByIndex(const std::array<float, 6>& t, int index) {
    return {t[(index & 1) ? 1 : 0], t[(index & 2) ? 3 : 2], t[(index & 4) ? 5 : 4]};
}

Vector3 OOBB_3D_Thin::GetCorner(int index) const {
    return getCornerByIndex(initCornerTempIndices(), index & 7);
}

// o holds the box extent as (min x, min y, max x, max y) relative to its origin. Low extents are
// subtracted from the low sides and high extents from the high sides.
Vector4 OOBB_3D_Thin::calcPositionMaxArea_LB_RT(Vector4 r, Vector4 o, float d) {
    return {r.x + d - o.x, r.y + d - o.y, r.z - d - o.z, r.w - d - o.w};
}

Vector4 OOBB_3D_Thin::CalcPositionMaxArea_LB_RT(Vector4 boxMinMax_LB_RT, Quaternion rot,
                                                float distanceFromTunnelEdge) const {
    const std::array<float, 6> corners = initCornerTempIndices();
    // After a turn any corner may become the extreme one, so all eight are measured, and corner 0
    // seeds both bounds. A box (0, 0, 0)..(2, 1, 1) turned a quarter about z spans x -1..0 and y
    // 0..2; in the rectangle (0, 0, 10, 10) with distance 1 the range is (2, 1, 9, 7).
    Vector3 lo = rot * getCornerByIndex(corners, 0);
    Vector3 hi = lo;
    for (int i = 1; i < 8; ++i) QORVectors::UpdateMinMax(rot * getCornerByIndex(corners, i), lo, hi);
    return calcPositionMaxArea_LB_RT(boxMinMax_LB_RT, Vector4(lo.x, lo.y, hi.x, hi.y),
                                     distanceFromTunnelEdge);
}

Vector4 OOBB_3D_Thin::CalcPositionMaxArea_LB_RT_OBSOLETE(Vector4 boxMinMax_LB_RT,
                                                         float distanceFromTunnelEdge) const {
    return calcPositionMaxArea_LB_RT(boxMinMax_LB_RT, Vector4(Min.x, Min.y, Max.x, Max.y),
                                     distanceFromTunnelEdge);
}

// The count follows from the line's length over the box's smallest side: length 10 and side 2 give
// floor(4.9) + 1 = 5. A line of zero length still gets 2.
int OOBB_3D_Thin::CalcOptimalRayMarchCount(Vector3 lineStart, Vector3 lineEnd) const {
    const float length = (lineEnd - lineStart).magnitude();
    const Vector3 size = Max - Min;
    const float s = engine::Mathf::Min(engine::Mathf::Min(size.x, size.y), size.z);
    // Written as a negation so that a NaN side is caught along with zero and negative ones, before
    // the division.
    if (!(s > 0.0f)) return 1;
    const float steps = std::floor(length * 0.98f / s) + 1.0f;
    if (!std::isfinite(steps)) return 2;  // a non-finite line: the smallest march
    // INT_MAX rounds up to 2^31 as a float, so values that pass this test fit an int; casting a
    // larger one would be undefined.
    if (steps >= static_cast<float>(INT_MAX)) return INT_MAX;
    return steps > 2.0f ? static_cast<int>(steps) : 2;
}

}  // namespace QORMaths
