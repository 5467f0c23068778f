/*
 * Measures UI graphics in world, pixel and viewport coordinates, and limits horizontal scrolling.
 * The corner functions first gather bounds in the rectangle's own space, carry them to the world
 * and then project them with the canvas camera. Where there is no such camera, world x and y are
 * taken as pixels. The scroll functions compare the content's anchored x with the GUI width and do
 * nothing without content.
 */
#include "helpers/engine/extensions_gui.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/screen_resizer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace QORHelpers::ExtensionsGUI {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Texture coordinates start at the bottom of the screen on every platform here.
constexpr bool kTextureCoordsTopDown = false;

// Null stands for both a graphic without a canvas and a canvas without a render camera; ToScreen
// and ToViewport treat the two alike.
Camera* CanvasCamera(const engine::Graphic& gr) {
    const engine::Canvas* canvas = gr.canvas();
    return canvas != nullptr ? canvas->renderCamera() : nullptr;
}

// The bounds of the rectangle and its active child rectangles, in the rectangle's space.
void RelativeBounds(const engine::RectTransform& root, Vector3& low, Vector3& high) {
    // The box starts inside out so that the first corner replaces both limits. lowest() is needed
    // for the high side because min() is the smallest positive float.
    low = Vector3(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f);
    high = Vector3(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), 0.0f);
    std::vector<engine::RectTransform*> rects;
    root.gameObject().GetComponentsInChildren<engine::RectTransform>(rects, false);
    std::array<Vector3, 4> corners;
    for (const engine::RectTransform* rect : rects) {
        rect->GetWorldCorners(corners);
        for (const Vector3& corner : corners) {
            const Vector3 local = root.InverseTransformPoint(corner);
            low = Vector3(std::min(low.x, local.x), std::min(low.y, local.y), 0.0f);
            high = Vector3(std::max(high.x, local.x), std::max(high.y, local.y), 0.0f);
        }
    }
    // Without this, a search that finds no active rectangle would return the inverted start
    // values.
    if (rects.empty()) low = high = Vector3();
}

Vector3 ToScreen(const Camera* camera, const Vector3& world) {
    if (camera != nullptr) return camera->WorldToScreenPoint(world);
    return Vector3(world.x, world.y, 0.0f);
}

Vector3 ToViewport(const Camera* camera, const Vector3& world) {
    if (camera != nullptr) return camera->WorldToViewportPoint(world);
    // The floor of 1 avoids a division by zero when the screen reports no size. At a width of
    // 1920, x = 960 gives 0.5.
    const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    return Vector3(world.x / w, world.y / h, 0.0f);
}

}  // namespace

// Returns the camera along with the corners so that callers project with the one belonging to this
// graphic; null is a valid result.
Camera* calcCorners_InWorld(const engine::Graphic& gr, Vector3& wLeftBot, Vector3& wRightTop) {
    const engine::RectTransform& rect = gr.rectTransform();
    Vector3 low;
    Vector3 high;
    RelativeBounds(rect, low, high);
    wLeftBot = rect.TransformPoint(Vector3(low.x, low.y, 0.0f));
    wRightTop = rect.TransformPoint(Vector3(high.x, high.y, 0.0f));
    return CanvasCamera(gr);
}

Vector4 CalcCorners_InPixels(const engine::Graphic& gr) {
    Vector3 leftBot;
    Vector3 rightTop;
    const Camera* camera = calcCorners_InWorld(gr, leftBot, rightTop);
    // The corners are not sorted after projection: for a rectangle turned by 180 degrees the first
    // pair lies to the right of and above the second.
    return wrapToVector4(Vector2(ToScreen(camera, leftBot)), Vector2(ToScreen(camera, rightTop)));
}

Vector4 CalcCorners_InViewport(const engine::Graphic& gr) {
    Vector3 leftBot;
    Vector3 rightTop;
    const Camera* camera = calcCorners_InWorld(gr, leftBot, rightTop);
    return wrapToVector4(Vector2(ToViewport(camera, leftBot)), Vector2(ToViewport(camera, rightTop)));
}

Vector4 wrapToVector4(Vector2 leftBot, Vector2 rightTop) {
    return Vector4(leftBot.x, leftBot.y, rightTop.x, rightTop.y);
}

// Projects just the rectangle's position and adds the local extents as pixels, so rotation and
// scale do not affect the size, unlike in CalcCorners_InPixels. A position at (100, 50) with
// extents from (-20, -10) to (20, 10) gives (80, 40, 120, 60).
Vector4 CalcPixelCorners(const engine::Graphic& gr) {
    const engine::RectTransform& rect = gr.rectTransform();
    Vector3 low;
    Vector3 high;
    RelativeBounds(rect, low, high);
    const Vector3 s = ToScreen(CanvasCamera(gr), rect.position());
    return Vector4(s.x + low.x, s.y + low.y, s.x + high.x, s.y + high.y);
}

// Taken from the rectangle's position, not from its bounds, so child rectangles do not shift it.
Vector2 GetCenter_InViewport(const engine::Graphic& gr) {
    return Vector2(ToViewport(CanvasCamera(gr), gr.rectTransform().position()));
}

// Maps the viewport point onto a target of forcedSize: (0.25, 0.5) on 800 by 600 gives (200, 300).
// z stays the viewport depth, and the last argument is ignored.
Vector3 CalcTextCenter(const engine::Text& text, const Camera& uiCamera, QORCore::Int2 forcedSize, int) {
    const Vector3 v = uiCamera.WorldToViewportPoint(text.rectTransform().position());
    const float y = kTextureCoordsTopDown ? 1.0f - v.y : v.y;
    return Vector3(static_cast<float>(forcedSize.x) * v.x, static_cast<float>(forcedSize.y) * y, v.z);
}

void ClampContent(engine::ScrollRect& scroll) {
    engine::RectTransform* content = scroll.content();
    if (content == nullptr) return;
    Vector2 anchored = content->anchoredPosition();
    anchored.x = std::min(anchored.x, 0.0f);
    // This limit is applied last and so wins. With a GUI width of 1000, content 1600 wide may move
    // between -600 and 0, while content 600 wide is always placed at 400.
    anchored.x = std::max(anchored.x, QORCore::ScreenResizer::guiWidth() - content->sizeDelta().x);
    content->SetAnchoredPosition(anchored);
}

bool IsAtEdge(const engine::ScrollRect& scroll) {
    const engine::RectTransform* content = scroll.content();
    if (content == nullptr) return false;
    const float x = content->anchoredPosition().x;
    // With a GUI width of 1000 and content 1600 wide, 0 and -600 are edges and -300 is not.
    // Content no wider than the GUI counts as at an edge for every x.
    return x >= 0.0f || x <= QORCore::ScreenResizer::guiWidth() - content->rect().width;
}

}  // namespace QORHelpers::ExtensionsGUI
