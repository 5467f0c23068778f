#pragma once
// A camera: a component that looks along its object's +z (left-handed world, +y up) and owns the
// projection the renderer draws its view with. Its pose is the transform's world position and
// rotation; the transform's scale does not change the view.
//
// Coordinate spaces of the conversions:
//   viewport  x, y in 0..1 across the camera's rectangle on the screen, from its bottom-left; z is the
//             distance in front of the camera along its forward axis (negative behind it);
//   screen    pixels from the bottom-left of the screen (engine::Screen), z as for the viewport.
// worldToCameraMatrix() maps into the GL-style view space (looking along -z), so that
// projectionMatrix() * worldToCameraMatrix() is the clip-space transform of the drawn image.
// A point in the camera's own plane (distance 0) has no perspective viewport position (the divide
// gives infinities). Main thread only, like every engine object.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;

    Camera() = default;
    ~Camera() override;
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    // The first enabled camera (of an active object) tagged "MainCamera", in the order the cameras
    // were enabled; null when there is none.
    static Camera* main();
    // Every enabled camera of an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float fieldOfView = 60.0f;  // vertical, degrees (perspective only)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic only)
    // The camera's part of the screen, normalised (0..1 from the bottom-left); clamped to the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;  // draw order among cameras: lower draws first
    // Per-layer culling distances (0 = the far plane); spherical compares distances from the camera
    // position, planar (false) the depth along its forward axis.
    std::array<float, kLayerCount> layerCullDistances{};
    bool layerCullSpherical = false;

    // Width over height: the pixel rectangle's unless set; 1 for a rectangle of no height.
    float aspect() const;
    void SetAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // An axis of the pixel rectangle that has no size maps to 0.
    Vector3 ScreenToViewportPoint(const Vector3& position) const;

    // From the near plane through the viewport (or screen) point: away from the camera position for a
    // perspective camera, along the forward axis for an orthographic one. z of the point is not read.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    // Half the view's height at `distance` in front of the camera, in world units.
    float HalfHeightAtDistance(float distance) const;

    // A kind derived from Camera that overrides these calls them first: they keep the camera lists.
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspectOverride_ = 0.0f;  // 0: follow the pixel rectangle
};

}  // namespace engine
