/*
 * Reads and writes the layout of UI rectangles, and relates them to canvas scale, mesh size and
 * pointer position. The position setters turn a wanted edge or centre into an anchored position
 * through PositionX and PositionY, and GetCoord goes the other way for single edges. SetWidth,
 * SetHeight and OffsetSize fill in the current size and end in SetSize. Two things outlive a call
 * and are shared by all callers: tempCorners, overwritten on each use, and the scale held in
 * RootCanvasCache.
 */
#include "helpers/engine/extensions_rect_transforms.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "maths/vectors/extensions_vectors.h"
#include "maths/vectors/qor_vectors.h"

namespace QORHelpers::ExtensionsRectTransforms {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using QORUI::AnchorType;

namespace {

// Reused by CalcMeshScale2MatchRectangleHeight for the world corners.
std::array<Vector3, 4> tempCorners;

// Top, Bot and Center belong to neither the left nor the right column; PositionX relies on that to
// tell its cases apart.
bool LeftColumn(AnchorType a) {
    return a == AnchorType::TopLeft || a == AnchorType::Left || a == AnchorType::BotLeft;
}
bool RightColumn(AnchorType a) {
    return a == AnchorType::TopRight || a == AnchorType::Right || a == AnchorType::BotRight;
}
bool TopRow(AnchorType a) {
    return a == AnchorType::TopLeft || a == AnchorType::Top || a == AnchorType::TopRight;
}
bool BottomRow(AnchorType a) {
    return a == AnchorType::BotLeft || a == AnchorType::Bot || a == AnchorType::BotRight;
}

// The anchored x (or y) that puts the anchor point at newPos, for pivot v and size w.
float PositionX(float newPos, float v, float w, AnchorType anchor) {
    // The pivot lies v * w to the right of the left edge. With width 200, pivot 0.25 and newPos
    // 10, Left gives 60, Right gives 10 - 150 = -140 and Center gives 10 - 50 = -40.
    if (LeftColumn(anchor)) return newPos + v * w;
    if (RightColumn(anchor)) return newPos - (1.0f - v) * w;
    if (anchor == AnchorType::Center) return newPos - (0.5f - v) * w;
    // Top and Bot say nothing about x, so the pivot itself is placed at newPos, not the middle of
    // the rectangle.
    return newPos;
}

float PositionY(float newPos, float v, float h, AnchorType anchor) {
    if (anchor == AnchorType::Center) return newPos - (0.5f - v) * h;
    if (BottomRow(anchor)) return newPos + v * h;
    if (TopRow(anchor)) return newPos - (1.0f - v) * h;
    // Left and Right reach this line and place the pivot at newPos.
    return newPos;
}

}  // namespace

float GetWidth(const RectTransform& rtform) { return rtform.rect().width; }
float GetHeight(const RectTransform& rtform) { return rtform.rect().height; }
Vector2 GetSize(const RectTransform& rtform) { return rtform.rect().size(); }

// Border x and z come off the width, y and w off the height. The result is not clamped, so borders
// wider than the rectangle give a negative size.
Vector2 GetSizeBordered(const RectTransform& rtform, const engine::Sprite* spriteBorders) {
    const Vector2 size = GetSize(rtform);
    if (spriteBorders == nullptr) return size;
    const engine::Vector4& b = spriteBorders->border();
    return Vector2(size.x - (b.z + b.x), size.y - (b.w + b.y));
}

// Measured in the same frame as the anchored position. With anchored x 60, pivot 0.25 and width
// 200, Left is 10 and Right is 210. Only the four edges have a coordinate; corners and Center give
// 0, which cannot be told from a real 0.
float GetCoord(const RectTransform& trans, AnchorType anchor) {
    const Vector2 p = trans.anchoredPosition();
    const Vector2 v = trans.pivot();
    const Vector2 size = GetSize(trans);
    switch (anchor) {
        case AnchorType::Top:
            return p.y + (1.0f - v.y) * size.y;
        case AnchorType::Left:
            return p.x - v.x * size.x;
        case AnchorType::Right:
            return p.x + (1.0f - v.x) * size.x;
        case AnchorType::Bot:
            return p.y - v.y * size.y;
        default:
            return 0.0f;
    }
}

// The middle of opposite edges, so it does not depend on where the pivot sits: edges at 10 and 210
// give 110.
Vector2 GetCenter(const RectTransform& trans) {
    return Vector2((GetCoord(trans, AnchorType::Left) + GetCoord(trans, AnchorType::Right)) * 0.5f,
                   (GetCoord(trans, AnchorType::Top) + GetCoord(trans, AnchorType::Bot)) * 0.5f);
}

void SetPosition(RectTransform& me, Vector2 newPos, AnchorType anchor) {
    const Vector2 size = GetSize(me);
    const Vector2 v = me.pivot();
    me.SetAnchoredPosition(
        Vector2(PositionX(newPos.x, v.x, size.x, anchor), PositionY(newPos.y, v.y, size.y, anchor)));
}

// Both coordinates are written together, so the current y is read first and put back unchanged.
void SetPositionX(RectTransform& me, float newPos, AnchorType anchor) {
    const Vector2 anchored = me.anchoredPosition();
    me.SetAnchoredPosition(Vector2(PositionX(newPos, me.pivot().x, GetWidth(me), anchor), anchored.y));
}

void SetPositionY(RectTransform& me, float newPos, AnchorType anchor) {
    const Vector2 anchored = me.anchoredPosition();
    me.SetAnchoredPosition(Vector2(anchored.x, PositionY(newPos, me.pivot().y, GetHeight(me), anchor)));
}

// Does nothing without a parent rectangle. The pivot offset is scaled by the parent's size, not by
// the rectangle's own: with a parent 400 wide, pivot 0.25 and newPos.x 0, Left gives 100.
void SetPositionParent(RectTransform& me, Vector2 newPos, AnchorType anchor) {
    const RectTransform* parent = me.parentRectTransform();
    if (parent == nullptr) return;
    const Vector2 size = GetSize(*parent);
    const Vector2 v = me.pivot();
    me.SetAnchoredPosition(
        Vector2(PositionX(newPos.x, v.x, size.x, anchor), PositionY(newPos.y, v.y, size.y, anchor)));
}

void SetSize(RectTransform& trans, float newWidth, float newHeight, AnchorType anchor) {
    // Every anchor but Center takes this path, whichever it is. The request is stored as the size
    // delta, which is the final size when the two anchors coincide.
    if (anchor != AnchorType::Center) {
        trans.SetSizeDelta(Vector2(newWidth, newHeight));
        return;
    }
    // Moves the edges by their share of the change so that the pivot point stays put. Going from
    // width 100 to 140 with pivot 0.25 moves the left edge 10 to the left and the right edge 30 to
    // the right. Size and both offsets are read before the first write, because that write already
    // alters the rectangle.
    const Vector2 size = GetSize(trans);
    const float dw = newWidth - size.x;
    const float dh = newHeight - size.y;
    const Vector2 v = trans.pivot();
    const Vector2 offsetMin = trans.offsetMin();
    const Vector2 offsetMax = trans.offsetMax();
    trans.SetOffsetMin(Vector2(offsetMin.x - dw * v.x, offsetMin.y - dh * v.y));
    trans.SetOffsetMax(Vector2(offsetMax.x + dw * (1.0f - v.x), offsetMax.y + dh * (1.0f - v.y)));
}

// The height goes through SetSize as well, at its current value, so both axes are written.
void SetWidth(RectTransform& trans, float newSize, AnchorType anchor) {
    SetSize(trans, newSize, GetHeight(trans), anchor);
}

void SetHeight(RectTransform& trans, float newSize, AnchorType anchor) {
    SetSize(trans, GetWidth(trans), newSize, anchor);
}

void OffsetSize(RectTransform& trans, float offsetWidth, float offsetHeight, AnchorType anchor) {
    const Vector2 size = GetSize(trans);
    SetSize(trans, size.x + offsetWidth, size.y + offsetHeight, anchor);
}

Vector2 GetStretchOffsetMin(const RectTransform& trans) { return trans.offsetMin(); }
Vector2 GetStretchOffsetMax(const RectTransform& trans) { return trans.offsetMax(); }
float GetStretchOffsetLeft(const RectTransform& trans) { return trans.offsetMin().x; }
// The raw offset, so an inset from the right edge is negative: after SetStretchOffsetLeftRight
// with 10 this returns -10.
float GetStretchOffsetRight(const RectTransform& trans) { return trans.offsetMax().x; }

// A positive offset pulls both sides inwards, hence the minus on the maximum; a negative one
// pushes them outwards. The y offsets are kept.
void SetStretchOffsetLeftRight(RectTransform& trans, float offset) {
    trans.SetOffsetMin(Vector2(offset, trans.offsetMin().y));
    trans.SetOffsetMax(Vector2(-offset, trans.offsetMax().y));
}

void SetStretchOffsetTopBot(RectTransform& trans, float offset) {
    trans.SetOffsetMin(Vector2(trans.offsetMin().x, offset));
    trans.SetOffsetMax(Vector2(trans.offsetMax().x, -offset));
}

// The bottom belongs to the minimum corner and the top to the maximum, so the arguments land in
// the opposite order to the parameter list.
void SetStretchOffsetTopBot(RectTransform& trans, float offsetTop, float offsetBot) {
    trans.SetOffsetMin(Vector2(trans.offsetMin().x, offsetBot));
    trans.SetOffsetMax(Vector2(trans.offsetMax().x, -offsetTop));
}

// All four arguments are insets from the edges: (10, 20, 30, 40) stores minimum (10, 40) and
// maximum (-30, -20).
void SetStretchedRectSizeFromEdges(RectTransform& trs, float left, float top, float right, float bottom) {
    trs.SetOffsetMin(Vector2(left, bottom));
    trs.SetOffsetMax(Vector2(-right, -top));
}

// With both anchors on one point the rectangle no longer stretches with its parent, the case in
// which SetSize's size delta is the size itself.
void SetPivotAndAnchors(RectTransform& trans, Vector2 aVec) {
    trans.SetPivot(aVec);
    trans.SetAnchorMin(aVec);
    trans.SetAnchorMax(aVec);
}

// verticalFlip mirrors left and right, the other case top and bottom. All values are read before
// the first write, as the new minimum anchor needs the old maximum.
void Mirror(RectTransform& rtform, bool verticalFlip) {
    const Vector2 pivot = rtform.pivot();
    const Vector2 anchorMin = rtform.anchorMin();
    const Vector2 anchorMax = rtform.anchorMax();
    const Vector2 anchored = rtform.anchoredPosition();
    if (verticalFlip) {
        rtform.SetPivot(Vector2(1.0f - pivot.x, pivot.y));
        // Minimum and maximum trade places so that they stay in order: anchors 0.1 to 0.4 become
        // 0.6 to 0.9.
        rtform.SetAnchorMin(Vector2(1.0f - anchorMax.x, anchorMin.y));
        rtform.SetAnchorMax(Vector2(1.0f - anchorMin.x, anchorMax.y));
        rtform.SetAnchoredPosition(Vector2(-anchored.x, anchored.y));
    } else {
        rtform.SetPivot(Vector2(pivot.x, 1.0f - pivot.y));
        rtform.SetAnchorMin(Vector2(anchorMin.x, 1.0f - anchorMax.y));
        rtform.SetAnchorMax(Vector2(anchorMax.x, 1.0f - anchorMin.y));
        rtform.SetAnchoredPosition(Vector2(anchored.x, -anchored.y));
    }
}

// Only ever raises the capacity; a smaller request is ignored.
void EnsureCapacity(RectTransform& me, int hierarchyCapacity) {
    if (me.hierarchyCapacity() < hierarchyCapacity) me.SetHierarchyCapacity(hierarchyCapacity);
}

void DirtyCanvas(engine::Graphic& gfx) {
    gfx.SetVerticesDirty();
    gfx.SetLayoutDirty();
}

// The graphic's world scale with the root canvas's own scale divided out; without a canvas the
// divisor is 1. World scale 3 under a root scale of 1.5 gives 2. The result is stored, and later
// calls return it without looking at gfx for as long as the flag stays set.
Vector2 GetRealScale(engine::Graphic& gfx) {
    if (!RootCanvasCache::rootCanvasInitialized) {
        const Vector3 lossy = gfx.rectTransform().lossyScale();
        Vector3 root(1.0f, 1.0f, 1.0f);
        if (const engine::Canvas* canvas = gfx.canvas())
            root = canvas->rootCanvas()->transform().localScale();
        RootCanvasCache::rootCanvasScale = Vector2(lossy.x / root.x, lossy.y / root.y);
        RootCanvasCache::rootCanvasInitialized = true;
    }
    return RootCanvasCache::rootCanvasScale;
}

Vector3 CalcMeshScale2MatchRectangleHeight(const RectTransform& rtform,
                                           const QORMaths::OOBB_3D_Thin& thinOOBB) {
    rtform.GetWorldCorners(tempCorners);
    // Corner 2 lies diagonally opposite corner 0, so their difference in y is the height of an
    // upright rectangle.
    const float worldHeight = tempCorners[2].y - tempCorners[0].y;
    const float m = ExtensionsVectors::MaxValue(thinOOBB.RawSize());
    // Dividing by the rectangle's world scale allows for a mesh that inherits it. A world height
    // of 200, a largest box side of 4 and a scale of 2 give 25, and 4 * 25 * 2 is 200 again.
    const float s = worldHeight / m / rtform.lossyScale().y;
    return QORMaths::QORVectors::ValueToVector3(s);
}

bool CalcRectangleUV4ScreenPoint(const RectTransform& rtform, const engine::PointerEventData& ev,
                                 Vector2& outUV) {
    // Cleared first, so the early return leaves a zero UV and not the caller's old value.
    outUV = Vector2();
    const Vector2 size = GetSize(rtform);
    // A rectangle of no size has no fraction to give (the division would make infinities).
    if (size.x == 0.0f || size.y == 0.0f) return false;
    Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rtform, ev.position,
                                                                         ev.pressEventCamera(), local))
        outUV = Vector2(local.x / size.x, local.y / size.y);
    // The test uses the rectangle's own space, where the UV is also measured: it is not shifted to
    // a corner. With a rectangle from -50 to 50, local x 25 gives 0.25 and the left edge gives
    // -0.5.
    return rtform.rect().Contains(local);
}

}  // namespace QORHelpers::ExtensionsRectTransforms
