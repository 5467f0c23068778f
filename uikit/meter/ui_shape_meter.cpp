// The in-play distance meter drawn by the UI shape graphic in its two meter line modes: a frame
// and a vertical marker travelling from its left edge to its right edge. Every meter graphic
// draws in the box of the first one built; the marker is drawn twice (two identical copies).
#include <algorithm>

#include "helpers/engine/extensions_rect_transforms.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORUI::Components {

using engine::Vector2;
using engine::Vector3;
using QORMaths::OOBB_2D_Thin;

namespace {
// Tracks the distance travelled and draws it as a frame with a moving marker. SetNewPos and the
// reset methods change the values and mark the canvas dirty where a redraw is needed; the two
// doTunnel methods do the drawing. Each of those runs initMeter, then calcMeterCorners, then fills
// the one shared strip and hands it to drawNow. The strip and the box are shared by the graphics,
// so a shape must be drawn before the next one overwrites the points.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

std::vector<UIShapeSolid::Strip>& UIShapeSolid::meterEffectStrips() {
    static std::vector<Strip> strips;
    return strips;
}

// Empties the strips and clears the flag, so the next draw runs initMeter again and takes its own
// box as the shared one.
void UIShapeSolid::ResetMeterStatics() {
    meterInitialized = false;
    meterEffectStrips().clear();
    meterOOBB = OOBB_2D_Thin{};
}

void UIShapeSolid::ResetMeter() {
    // Slightly below zero so that a following SetNewPos with 0 meters differs from it and still
    // marks the canvas dirty.
    currentSummedMeters = -0.0001;
    storedSpeedLimitedDistanceDrift = 0.0;
}

// The marker follows the raw distance, while currentSummedMeters rises by at most MeterMaxSpeed
// per call. If that limit were 4, going from 10 to a reading of 20 would store 14 and a drift of
// 6. The drift is subtracted from the next reading, so 21 then gives 15: the excess is left out,
// not caught up. Falling distances are not limited.
void UIShapeSolid::SetNewPos(double currentRealAbsoluteMeters, double totalLengthOfTheTunnel) {
    // A zero length would divide by zero; the marker then keeps its last position.
    if (totalLengthOfTheTunnel != 0.0)
        meterCurrentLerpPosition =
            std::clamp(static_cast<float>(currentRealAbsoluteMeters / totalLengthOfTheTunnel), 0.0f, 1.0f);
    if (currentRealAbsoluteMeters == currentSummedMeters) return;
    double target = currentRealAbsoluteMeters - storedSpeedLimitedDistanceDrift;
    if (target - currentSummedMeters > MeterMaxSpeed) target = currentSummedMeters + MeterMaxSpeed;
    currentSummedMeters = target;
    storedSpeedLimitedDistanceDrift = currentRealAbsoluteMeters - target;
    QORHelpers::ExtensionsRectTransforms::DirtyCanvas(*this);
}

void UIShapeSolid::ResetRedLinePos() {
    meterCurrentLerpPosition = 0.0f;
    currentSummedMeters = 0.0;
    storedSpeedLimitedDistanceDrift = 0.0;
    QORHelpers::ExtensionsRectTransforms::DirtyCanvas(*this);
}

void UIShapeSolid::initMeter(const OOBB_2D_Thin& ownBox) {
    // Later boxes are ignored until ResetMeterStatics. The strip added below is the one
    // drawConnectedLoop and drawLine reach with front(), so this must run before them.
    if (meterInitialized) return;
    meterInitialized = true;
    std::vector<Strip>& strips = meterEffectStrips();
    strips.clear();
    strips.emplace_back().reserve(4);
    meterOOBB = ownBox;
}

void UIShapeSolid::calcMeterCorners() {
    const Vector2 Min = meterOOBB.Min, Max = meterOOBB.Max;
    // The share left free on each side: a meterAreaWidth of 0.8 gives 0.1, so a box from 0 to 200
    // has its inner edges at 20 and 180.
    const float a = (1.0f - meterAreaWidth) * 0.5f;
    const float left = Lerp(Min.x, Max.x, a);
    const float right = Lerp(Min.x, Max.x, 1.0f - a);
    const float bottom = Lerp(Min.y, Max.y, meterAreaBot);
    const float top = Lerp(Max.y, Min.y, meterAreaTop);
    // Both corner sets run top left, bottom left, bottom right, top right. drawGrid pairs them by
    // index and the marker code reads its edges from them, so the order must stay the same in
    // both.
    meterCenterCorners = {Vector2(left, top), Vector2(left, bottom), Vector2(right, bottom),
                          Vector2(right, top)};
    meterOuterCorners = {Vector2(Min.x - meterOuterPadX, Max.y + meterOuterPadY),
                         Vector2(Min.x - meterOuterPadX, Min.y - meterOuterPadY),
                         Vector2(Max.x + meterOuterPadX, Min.y - meterOuterPadY),
                         Vector2(Max.x + meterOuterPadX, Max.y + meterOuterPadY)};
}

void UIShapeSolid::clearMeter() {
    // Empties each strip but keeps the strips themselves, since the callers use front() right
    // afterwards.
    for (Strip& strip : meterEffectStrips()) strip.clear();
}

// Draws the current strip as a line and, when both powers are positive, a second time as glow.
// vidPow scales width, antialias width and power in that order; the glow has a fixed thin core of
// 0.01 and gets its spread from lineGlowWidth.
void UIShapeSolid::drawNow(Vector3 vidPow, bool doDisconnected) {
    const std::vector<Strip>& strips = meterEffectStrips();
    const int count = static_cast<int>(strips.size());
    rebuildLine(strips.data(), count, meterOOBB,
                Vector3(vidPow.x * lineWidth, vidPow.y * lineAntialiasWidth, vidPow.z * linePower),
                doDisconnected);
    if (linePower > 0.0f && lineGlowPower > 0.0f)
        rebuildLine(strips.data(), count, meterOOBB,
                    Vector3(0.01f, vidPow.y * lineGlowWidth, vidPow.z * lineGlowPower), doDisconnected);
}

void UIShapeSolid::drawConnectedLoop(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector3 vidPow) {
    clearMeter();
    Strip& strip = meterEffectStrips().front();
    strip.push_back(p0);
    strip.push_back(p1);
    strip.push_back(p2);
    strip.push_back(p3);
    // Repeats the first point so that the fourth side of the frame is drawn.
    strip.push_back(p0);
    drawNow(vidPow, true);
}

void UIShapeSolid::drawLine(Vector2 p0, Vector2 p1, Vector3 vidPow) {
    clearMeter();
    Strip& strip = meterEffectStrips().front();
    strip.push_back(p0);
    strip.push_back(p1);
    drawNow(vidPow, true);
}

// Draws only the left and right sides, at a position between the inner corners (lerp 0) and the
// outer ones (lerp 1). Values outside that range extrapolate.
void UIShapeSolid::drawGrid(float lerp, Vector3 vidPow) {
    for (int k = 0; k < 4; ++k)
        meterLerped[static_cast<std::size_t>(k)] =
            Vector2::LerpUnclamped(meterCenterCorners[static_cast<std::size_t>(k)],
                                   meterOuterCorners[static_cast<std::size_t>(k)], lerp);
    drawLine(meterLerped[0], meterLerped[1], vidPow);
    drawLine(meterLerped[2], meterLerped[3], vidPow);
}

void UIShapeSolid::doTunnelMeter_Area(const OOBB_2D_Thin& ownBox) {
    initMeter(ownBox);
    calcMeterCorners();
    drawConnectedLoop(meterOuterCorners[0], meterOuterCorners[1], meterOuterCorners[2], meterOuterCorners[3],
                      meterEdgeLinePower);
}

void UIShapeSolid::doTunnelDistanceLeftEffect_Left2Right(const OOBB_2D_Thin& ownBox) {
    initMeter(ownBox);
    calcMeterCorners();
    const float top = meterOuterCorners[0].y;
    const float bottom = meterOuterCorners[1].y;
    // The marker sticks out by this much both above and below the frame.
    const float h = (top - bottom) * HACK_PROGRESS_LINE_EXTRAHEIGHT;
    // Corners 0 and 3 are the left and right edges of the frame: with edges at 0 and 400, a
    // progress of 0.25 puts the marker at x = 100.
    const float x = Lerp(meterOuterCorners[0].x, meterOuterCorners[3].x,
                         std::clamp(meterCurrentLerpPosition, 0.0f, 1.0f));
    const Vector3 vidPow(1.3f, 1.3f, 1.3f);
    drawLine(Vector2(x, top + h), Vector2(x, bottom - h), vidPow);
    drawLine(Vector2(x, top + h), Vector2(x, bottom - h), vidPow);
}

}  // namespace QORUI::Components
