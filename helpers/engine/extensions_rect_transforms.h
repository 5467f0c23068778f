#pragma once
// Helpers over UI rectangles: sizes and edges in the parent's anchored space, placing a rectangle by
// one of its nine anchor points, stretch offsets, mirroring, the cached root-canvas scale, mapping a
// pointer into a rectangle, and FindButtonData, which fills empty component slots from a subtree.
//
// Geometry is in the rectangle's own units: its size is the engine's rectangle size, its anchored
// position the pivot's position relative to the anchors. Main thread only.
#include <array>
#include <span>
#include <vector>

#include "core/memory/arrays.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/events/event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "helpers/engine/anchor_type.h"
#include "maths/boxes/oobb_3d_thin.h"

namespace QORHelpers::ExtensionsRectTransforms {

// The cache of GetRealScale: filled by its first call, kept for the run.
struct RootCanvasCache {
    static inline bool rootCanvasInitialized = false;
    static inline engine::Vector2 rootCanvasScale;
};

float GetWidth(const engine::RectTransform& rtform);
float GetHeight(const engine::RectTransform& rtform);
engine::Vector2 GetSize(const engine::RectTransform& rtform);
// The size less the sprite's borders (left + right, bottom + top); the plain size without a sprite.
engine::Vector2 GetSizeBordered(const engine::RectTransform& rtform, const engine::Sprite* spriteBorders);

// Top, Left, Right, Bot: the coordinate of that edge in the parent's anchored space; any other anchor
// gives 0.
float GetCoord(const engine::RectTransform& trans, QORUI::AnchorType anchor);
engine::Vector2 GetCenter(const engine::RectTransform& trans);

// Moves the rectangle so that its anchor point lands at newPos (the other axis kept for the X and Y
// forms). Anchors of the middle column leave x as given (Top, Bot), of the middle row y (Left, Right).
void SetPosition(engine::RectTransform& me, engine::Vector2 newPos, QORUI::AnchorType anchor);
void SetPositionX(engine::RectTransform& me, float newPos, QORUI::AnchorType anchor);
void SetPositionY(engine::RectTransform& me, float newPos, QORUI::AnchorType anchor);
// The same with the parent's size in place of the rectangle's; nothing without a rectangle parent.
void SetPositionParent(engine::RectTransform& me, engine::Vector2 newPos, QORUI::AnchorType anchor);

// Center grows or shrinks around the pivot (works for stretched rectangles too); every other anchor
// sets the size delta.
void SetSize(engine::RectTransform& trans, float newWidth, float newHeight, QORUI::AnchorType anchor);
void SetWidth(engine::RectTransform& trans, float newSize, QORUI::AnchorType anchor);
void SetHeight(engine::RectTransform& trans, float newSize, QORUI::AnchorType anchor);
void OffsetSize(engine::RectTransform& trans, float offsetWidth, float offsetHeight,
                QORUI::AnchorType anchor);

engine::Vector2 GetStretchOffsetMin(const engine::RectTransform& trans);
engine::Vector2 GetStretchOffsetMax(const engine::RectTransform& trans);
float GetStretchOffsetLeft(const engine::RectTransform& trans);
// offset-max x as stored (not negated).
float GetStretchOffsetRight(const engine::RectTransform& trans);
void SetStretchOffsetLeftRight(engine::RectTransform& trans, float offset);
void SetStretchOffsetTopBot(engine::RectTransform& trans, float offset);
void SetStretchOffsetTopBot(engine::RectTransform& trans, float offsetTop, float offsetBot);
void SetStretchedRectSizeFromEdges(engine::RectTransform& trs, float left, float top, float right,
                                   float bottom);
void SetPivotAndAnchors(engine::RectTransform& trans, engine::Vector2 aVec);
// verticalFlip: mirror left and right (pivot, anchors and anchored x); otherwise top and bottom.
void Mirror(engine::RectTransform& rtform, bool verticalFlip);
void EnsureCapacity(engine::RectTransform& me, int hierarchyCapacity);

// Marks the graphic's vertices and its rectangle's layout for rebuilding.
void DirtyCanvas(engine::Graphic& gfx);
// The first call's (lossy scale of the graphic's rectangle / local scale of its root canvas), per
// axis; every later call returns that value, whichever graphic it is given.
engine::Vector2 GetRealScale(engine::Graphic& gfx);
// The uniform scale that makes a mesh with this box as tall as the rectangle in the world.
engine::Vector3 CalcMeshScale2MatchRectangleHeight(const engine::RectTransform& rtform,
                                                   const QORMaths::OOBB_3D_Thin& thinOOBB);
// outUV: the event's screen position in the rectangle (through its press camera) as a fraction of
// the size, from the pivot. Returns whether the rectangle holds the point. A rectangle of no width
// or height gives (0, 0) and false.
bool CalcRectangleUV4ScreenPoint(const engine::RectTransform& rtform, const engine::PointerEventData& ev,
                                 engine::Vector2& outUV);

// ---- FindButtonData ---------------------------------------------------------------------------
// Slots are read first and written only when empty (never set, or destroyed). The search covers the
// rectangle's object and its whole subtree, inactive objects included, in the engine's order.

template <class T>
T* FirstInSubtree(const engine::RectTransform& rtform) {
    return rtform.gameObject().GetComponentInChildren<T>(true);
}

template <class T>
void FindButtonData(const engine::RectTransform& rtform, engine::Handle<T>& out) {
    if (out) return;
    if (T* found = FirstInSubtree<T>(rtform)) out = engine::HandleOf(found);
}

// Two slots of different kinds: each as the single form.
template <class A, class B>
void FindButtonData(const engine::RectTransform& rtform, engine::Handle<A>& outA, engine::Handle<B>& outB) {
    FindButtonData(rtform, outA);
    FindButtonData(rtform, outB);
}

// Two slots of one kind: only when both are empty, and only when the subtree holds exactly two.
template <class T>
void FindButtonData(const engine::RectTransform& rtform, engine::Handle<T>& out1, engine::Handle<T>& out2) {
    if (out1 || out2) return;
    std::vector<T*> found;
    rtform.gameObject().GetComponentsInChildren<T>(found, true);
    if (found.size() != 2) return;
    out1 = engine::HandleOf(found[0]);
    out2 = engine::HandleOf(found[1]);
}

// One slot per rectangle: the list grows to the rectangle count when shorter (and is then new and
// empty); a list long enough keeps its contents.
template <class T>
void FindButtonData(std::span<engine::RectTransform* const> rtform, std::vector<engine::Handle<T>>& outList) {
    QORCore::QORMemory::Arrays::ResizeArray_Discard_Capacity(outList, static_cast<int>(rtform.size()));
    for (std::size_t i = 0; i < rtform.size(); ++i) {
        if (rtform[i] != nullptr) FindButtonData(*rtform[i], outList[i]);
    }
}

// Pairs of one kind per rectangle: both lists made exactly the rectangle count long (kept when they
// are), then the pair form for each rectangle.
template <class T>
void FindButtonData(std::span<engine::RectTransform* const> rtform, std::vector<engine::Handle<T>>& outList1,
                    std::vector<engine::Handle<T>>& outList2) {
    QORCore::QORMemory::Arrays::ResizeArray_Discard(outList1, static_cast<int>(rtform.size()));
    QORCore::QORMemory::Arrays::ResizeArray_Discard(outList2, static_cast<int>(rtform.size()));
    for (std::size_t i = 0; i < rtform.size(); ++i) {
        if (rtform[i] != nullptr) FindButtonData(*rtform[i], outList1[i], outList2[i]);
    }
}

}  // namespace QORHelpers::ExtensionsRectTransforms
