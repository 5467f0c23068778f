/*
 * Answers geometric questions about a camera and writes a few of its settings. The query functions
 * read the camera's planes, aspect and position and leave the arithmetic to the shared maths
 * helpers, so they keep no state between calls. SetCullingDistancesPerLayer and SetPixelPerfect
 * are the two that modify the camera; the latter also depends on the current screen height, so its
 * result goes stale when the screen size changes.
 */
#include "helpers/engine/extensions_camera.h"

#include <algorithm>
#include <string>

#include "core/lerpers.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "maths/geometry/qor_space.h"
#include "maths/math_helpers.h"
#include "maths/vectors/extensions_vectors.h"

namespace QORHelpers::ExtensionsCamera {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;
using QORMaths::Lerpers;

Vector3 ViewportPoint(const Camera& /*cam*/, ViewportCorner corner, float nearClip, float scaleXY) {
    // Starting at the centre covers both Center and values outside the enumeration, which match no
    // case.
    Vector2 base(0.5f, 0.5f);
    switch (corner) {
        case ViewportCorner::LeftTop:
            base = Vector2(0.0f, 1.0f);
            break;
        case ViewportCorner::RightTop:
            base = Vector2(1.0f, 1.0f);
            break;
        case ViewportCorner::RightBot:
            base = Vector2(1.0f, 0.0f);
            break;
        case ViewportCorner::LeftBot:
            base = Vector2(0.0f, 0.0f);
            break;
        case ViewportCorner::Left:
            base = Vector2(0.0f, 0.5f);
            break;
        case ViewportCorner::Top:
            base = Vector2(0.5f, 1.0f);
            break;
        case ViewportCorner::Right:
            base = Vector2(1.0f, 0.5f);
            break;
        case ViewportCorner::Bot:
            base = Vector2(0.5f, 0.0f);
            break;
        case ViewportCorner::Center:
            break;
    }
    // Scaling works on the offset from the centre: RightTop with scaleXY 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75 on both axes. A scale above 1 lands outside the viewport.
    return Vector3(0.5f + (base.x - 0.5f) * scaleXY, 0.5f + (base.y - 0.5f) * scaleXY, nearClip);
}

Vector3 CalcCenter_InViewport(const Camera& cam, const engine::RectTransform& rtform) {
    return cam.WorldToViewportPoint(rtform.position());
}

Vector2 CalcSizeAtDistance(const Camera& cam, float distance) {
    // An orthographic view has the same size at every distance, so distance is ignored here.
    // orthographicSize is half the height: size 5 with aspect 2 gives (20, 10).
    if (cam.orthographic) {
        const float size = cam.orthographicSize;
        return Vector2(2.0f * size * cam.aspect(), 2.0f * size);
    }
    return QORMaths::QORSpace::CalcViewPlaneSizeAtDistance(cam.fieldOfView, cam.aspect(), distance);
}

float LerpForDistance(const Camera& cam, float distance) {
    return Lerpers::Inverse_Clamp(cam.nearClipPlane, cam.farClipPlane, distance);
}

// With the near plane at 1 and fogDist 101, a distance of 51 gives 0.5.
float LerpForFog(const Camera& cam, float fogDist, float distance) {
    return Lerpers::Inverse_Clamp(cam.nearClipPlane, fogDist, distance);
}

float CameraDirectionDot(const Camera& cam, Vector3 closerWpos, Vector3 distantWpos) {
    return ExtensionsVectors::DirectionDot(cam.transform().position(), closerWpos, distantWpos);
}

// Remaps the dot product so that fadeInDotValue becomes 0 and exact alignment becomes 1: with
// fadeInDotValue 0.5, a dot of 0.75 gives 0.5.
float CameraDirectionDotLerp(const Camera& cam, Vector3 closerWpos, Vector3 distantWpos,
                             float fadeInDotValue) {
    return Lerpers::Inverse_Clamp(fadeInDotValue, 1.0f, CameraDirectionDot(cam, closerWpos, distantWpos));
}

void SetCullingDistancesPerLayer(Camera& camera, std::span<const float> dists) {
    // Clearing first keeps layers beyond the end of dists from holding distances set by an earlier
    // call; an empty span therefore resets every layer.
    camera.layerCullDistances.fill(0.0f);
    const std::size_t count = std::min(dists.size(), camera.layerCullDistances.size());
    std::copy_n(dists.begin(), count, camera.layerCullDistances.begin());
    camera.layerCullSpherical = false;
}

// The longer side counts as the width whatever the orientation: a 1080 by 1920 view gives 1920
// here and 1080 from HeightLandscape.
int WidthLandscape(const Camera& camera) { return std::max(camera.pixelWidth(), camera.pixelHeight()); }

int HeightLandscape(const Camera& camera) { return std::min(camera.pixelWidth(), camera.pixelHeight()); }

void SetPixelPerfect(Camera& camera, int verticalUnitsOnScreen, int pixelsPerUnit) {
    if (verticalUnitsOnScreen == 0) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "SetPixelPerfect: verticalUnitsOnScreen is 0; orthographic size unchanged");
        return;
    }
    const int h = engine::Screen::height();
    // The division is between integers and drops the remainder. For 1080 pixels, 10 units and 32
    // pixels per unit, 108 goes to the multiple 96, and the size becomes 1080 / 192 = 5.625.
    const float m = QORMaths::MathHelpers::NearestMultiple(h / verticalUnitsOnScreen, pixelsPerUnit);
    // Reached when the pixels per requested unit lie closer to 0 than to pixelsPerUnit, as with
    // 1080 pixels over 100 units at 32: 10 goes to 0.
    if (m == 0.0f) {
        engine::Log::Warning(engine::LogChannel::Helpers, "SetPixelPerfect: no pixel multiple of " +
                                                              std::to_string(pixelsPerUnit) + " for " +
                                                              std::to_string(h) + " pixels over " +
                                                              std::to_string(verticalUnitsOnScreen) +
                                                              " units; orthographic size unchanged");
        return;
    }
    camera.orthographicSize = static_cast<float>(h) / (2.0f * m);
}

}  // namespace QORHelpers::ExtensionsCamera
