#pragma once
// Camera helpers: viewport anchor points, the visible size at a distance, fade factors by distance
// and by viewing direction, per-layer culling distances, landscape pixel sizes and a pixel-perfect
// orthographic size. They act on the camera they are given; main thread only.
#include <cstdint>
#include <span>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace QORHelpers::ExtensionsCamera {

enum class ViewportCorner : std::int32_t {
    LeftTop = 0,
    RightTop = 1,
    RightBot = 2,
    LeftBot = 3,
    Left = 4,
    Top = 5,
    Right = 6,
    Bot = 7,
    Center = 8,
};

// The corner's viewport point scaled about the centre by scaleXY (1 the corner, 0 the centre), at
// z = nearClip. The camera is not read; a value outside the enumeration gives the centre.
engine::Vector3 ViewportPoint(const engine::Camera& cam, ViewportCorner corner, float nearClip,
                              float scaleXY);
// The viewport point of the rectangle's world position.
engine::Vector3 CalcCenter_InViewport(const engine::Camera& cam, const engine::RectTransform& rtform);
// (width, height) of the view at distance: the orthographic extent, or the field of view's.
engine::Vector2 CalcSizeAtDistance(const engine::Camera& cam, float distance);
// 0 at or before the near plane, 1 at or beyond the far plane (or fogDist), linear between.
float LerpForDistance(const engine::Camera& cam, float distance);
float LerpForFog(const engine::Camera& cam, float fogDist, float distance);
float CameraDirectionDot(const engine::Camera& cam, engine::Vector3 closerWpos, engine::Vector3 distantWpos);
float CameraDirectionDotLerp(const engine::Camera& cam, engine::Vector3 closerWpos,
                             engine::Vector3 distantWpos, float fadeInDotValue);
// Copies up to 32 distances (one per layer; missing ones become 0, the far plane) and switches to
// planar culling.
void SetCullingDistancesPerLayer(engine::Camera& camera, std::span<const float> dists);
int WidthLandscape(const engine::Camera& camera);
int HeightLandscape(const engine::Camera& camera);
// Orthographic size h / (2 m) for the screen height h, with m the multiple of pixelsPerUnit nearest
// to h / verticalUnitsOnScreen. A zero unit count, or a multiple of 0, leaves the size as it is and
// logs (the plain formula would divide by zero).
void SetPixelPerfect(engine::Camera& camera, int verticalUnitsOnScreen, int pixelsPerUnit);

}  // namespace QORHelpers::ExtensionsCamera
