#pragma once
// Helpers over UI graphics and scroll views: a graphic's corners in world, screen and viewport
// space through the camera its canvas is drawn with, a label's centre, the horizontal clamp of a
// scroll view's content, and FindButtonData for a fading animator's shape effects.
//
// Corners are those of the bounds of the graphic's rectangle and its active child rectangles, in the
// rectangle's own space. Without a camera (an overlay canvas) the screen point of a world point is
// its x and y, and the viewport point that over the screen size. Main thread only.
#include <vector>

#include "core/int_vectors.h"
#include "core/memory/arrays.h"
#include "core/memory/list_pool.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text/text.h"

namespace QORHelpers::ExtensionsGUI {

// The world camera of the graphic's canvas (null without one); the corners at min (x, y, 0) and
// max (x, y, 0) of the bounds, carried to the world.
engine::Camera* calcCorners_InWorld(const engine::Graphic& gr, engine::Vector3& wLeftBot,
                                    engine::Vector3& wRightTop);
// (left, bottom, right, top) of those corners as screen pixels, or in viewport coordinates.
engine::Vector4 CalcCorners_InPixels(const engine::Graphic& gr);
engine::Vector4 CalcCorners_InViewport(const engine::Graphic& gr);
engine::Vector4 wrapToVector4(engine::Vector2 leftBot, engine::Vector2 rightTop);
// The screen point of the rectangle's world position plus the bounds taken as pixels.
engine::Vector4 CalcPixelCorners(const engine::Graphic& gr);
engine::Vector2 GetCenter_InViewport(const engine::Graphic& gr);
// (forcedSize.x * v.x, forcedSize.y * v.y, v.z) for the viewport point v of the label's rectangle
// through uiCamera. extraPixels is not used.
engine::Vector3 CalcTextCenter(const engine::Text& text, const engine::Camera& uiCamera,
                               QORCore::Int2 forcedSize, int extraPixels);
// The content's anchored x clamped to at most 0, then to at least guiWidth - its width (which wins
// when the content is narrower than the screen); y kept.
void ClampContent(engine::ScrollRect& scroll);
bool IsAtEdge(const engine::ScrollRect& scroll);

namespace detail {
template <class P>
const engine::Component* AsComponent(P* component) {
    return component;
}
template <class P>
const engine::Component* AsComponent(const engine::Handle<P>& component) {
    return component.Get();
}
}  // namespace detail

// With a fading animator (Fader, derived from animBase's type), the shape effect (Effect) on the
// object of each of its uiEffects (components, held by pointer or handle), in order, copied into slots 0.. of
// outEffects (grown to the count found when shorter). Anything else leaves outEffects as it was.
template <class Fader, class Effect, class AnimatorBase>
void FindButtonData(AnimatorBase* animBase, std::vector<engine::Handle<Effect>>& outEffects) {
    auto* fader = dynamic_cast<Fader*>(animBase);
    if (fader == nullptr) return;
    std::vector<Effect*>* found = QORCore::ListPool<Effect*>::Get(10, 40);
    for (const auto& effect : fader->uiEffects) {
        const engine::Component* holder = detail::AsComponent(effect);
        if (holder == nullptr) continue;
        if (Effect* shape = holder->gameObject().template GetComponent<Effect>()) found->push_back(shape);
    }
    QORCore::QORMemory::Arrays::ResizeArray_Discard_Capacity(outEffects, static_cast<int>(found->size()));
    for (std::size_t i = 0; i < found->size(); ++i) outEffects[i] = engine::HandleOf((*found)[i]);
    QORCore::ListPool<Effect*>::Release(found);
}

}  // namespace QORHelpers::ExtensionsGUI
