/*
 * Turns slot addresses into grid cells and into 2D placement in the tunnel's cross-section.
 * Reserving and placing both read an address through the same wrapping and clamping, so the cell
 * marked and the place computed agree. The geometry never looks at the taken bits. Rim and plane
 * slots are laid out as if on the top side and then turned into place, while radial slots are
 * computed at their own angle.
 */
#include "game/decoration/slot_reserver.h"

#include <algorithm>
#include <cmath>

#include "core/qor_mathf.h"

namespace Helixor {

using engine::Vector2;

// Arc 7 with an Xoffset of 5 gives 12, which wraps to -8.
int SlotReserver::Indexer::Arc() const {
    return QORCore::QORMathf::ModRanged(arcDepth.Arc() + Xoffset, -TunnelHalfDim, TunnelHalfDim - 1);
}

int SlotReserver::Indexer::Depth() const { return std::clamp(arcDepth.Depth(), 0, TunnelArrayDim - 1); }

void SlotReserver::Clear() {
    for (auto& column : _slots) column.fill(false);
}

// Raw addresses that end on the same cell compete for it: depths 19 and 25 are one slot.
bool SlotReserver::TryReserveSlot(const Indexer& si) {
    const int a = si.Arc(), d = si.Depth();
    if (Get(a, d)) return false;
    Set(a, d);
    return true;
}

int SlotReserver::CalcOffset(OffsetAngle mode) {
    switch (mode) {
        case OffsetAngle::Plus_90:
            return 5;
        case OffsetAngle::U_180:
            return 10;
        case OffsetAngle::Minus_90:
            return -5;
        default:
            return 0;
    }
}

// The shift by 2 makes each side a run of five starting at 0. Arc 0 becomes 2, the middle of Top;
// arc -3 becomes -1, wraps to 19 and is the last slot of Left.
SlotReserver::SideSelection SlotReserver::CalcSideFromX(int modX, int& subIndex) {
    const int a = QORCore::QORMathf::ModRanged(modX - SideRange.x, 0, TunnelArrayDim - 1);
    subIndex = a % TunnelSideDim;
    return static_cast<SideSelection>(a / TunnelSideDim);
}

QORCore::Int2 SlotReserver::RangeHelper(HelperRangeMode mode) {
    const int L = SideRange.y - SideRange.x + 1;
    // Arcs -3 and -2 are the last of Left and the first of Top, so they meet at a corner; each
    // step of L (5) moves one side clockwise. Results are not wrapped: Center_Bot is {10, 10},
    // which Indexer::Arc reads as -10.
    const QORCore::Int2 corner{SideRange.x - 1, SideRange.x};
    const QORCore::Int2 centre{0, 0};
    auto shifted = [](QORCore::Int2 r, int by) { return QORCore::Int2(r.x + by, r.y + by); };
    const int m = static_cast<int>(mode);
    if (m < 0) return corner;
    switch (mode) {
        case HelperRangeMode::Corner_LB:
            return shifted(corner, -L);
        case HelperRangeMode::Corner_LT:
            return corner;
        case HelperRangeMode::Corner_RT:
            return shifted(corner, L);
        case HelperRangeMode::Corner_RB:
            return shifted(corner, 2 * L);
        case HelperRangeMode::Center_Top:
            return centre;
        case HelperRangeMode::Center_Right:
            return shifted(centre, L);
        case HelperRangeMode::Center_Bot:
            return shifted(centre, 2 * L);
        case HelperRangeMode::Center_Left:
            return shifted(centre, -L);
        default:
            return centre;
    }
}

void SlotReserver::orient(float angle, Vector2& pos, Vector2& tangent) {
    const float A = angle * 0.017453292f;
    const float c = std::cos(A), s = std::sin(A);
    pos = {pos.x * c + pos.y * s, -pos.x * s + pos.y * c};
    tangent = {tangent.x * c + tangent.y * s, -tangent.x * s + tangent.y * c};
}

Vector2 SlotReserver::calcRadialCenter(QORCore::Int2 alignedXY, Vector2& tangent, float& tangentWidth) {
    const float theta = static_cast<float>(alignedXY.x) * 0.31415927f;
    const float r = calcDistanceFromTunnelCenter(alignedXY);
    // The slot is the chord over its 18 degrees, 9 to each side, so its centre lies slightly
    // inside the circle, at r * cos(9 degrees).
    const Vector2 p0 = Vector2(std::sin(theta - 0.15707964f), std::cos(theta - 0.15707964f)) * r;
    const Vector2 p1 = Vector2(std::sin(theta + 0.15707964f), std::cos(theta + 0.15707964f)) * r;
    tangent = (p1 - p0).normalized();
    tangentWidth = (p1 - p0).magnitude() / 2.0f;
    return (p0 + p1) * 0.5f;
}

Vector2 SlotReserver::GetSlotCenterAndTangent(const Indexer& si, Vector2& tangent, float& tangentWidth) {
    const int a = si.Arc();
    const int d = si.Depth();
    const float r = static_cast<float>(d) / static_cast<float>(UnitDepth);
    Vector2 c;
    float angle = si.angleOffset;
    switch (si.genType) {
        case SlotType::Rim: {
            int sub = 0;
            const SideSelection side = CalcSideFromX(a, sub);
            // Five centres from -0.8 to 0.8 with half width 0.2 fill the side from -1 to 1. Arc 6
            // at depth 3 is Right, sub 3: (0.4, 1) turns into (1, -0.4).
            const Vector2 unscaled(static_cast<float>(sub) * 0.4f - 0.8f, 1.0f);
            c = unscaled * r;
            tangentWidth = 0.2f * r;
            tangent = {1.0f, 0.0f};
            if (si.customMode == CustomMode::Look_Camera) {
                const Vector2 u = unscaled.normalized();
                tangent = {u.y, -u.x};
            }
            angle = si.angleOffset + static_cast<float>(side) * 90.0f;
            break;
        }
        case SlotType::Radial:
            c = calcRadialCenter({a, d}, tangent, tangentWidth);
            break;
        default:
            c = {static_cast<float>(a) * 1.5f, r};
            tangent = {1.0f, 0.0f};
            tangentWidth = 0.75f;
            // Plane_Top adds 0 degrees and Plane_Left 270; Look_Camera comes to a full turn and so
            // changes nothing here.
            if (si.customMode != CustomMode::None)
                angle = si.angleOffset + static_cast<float>(static_cast<int>(si.customMode) - 1) * 90.0f;
            break;
    }
    orient(angle, c, tangent);
    return c;
}

}  // namespace Helixor
