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
//
// Drawing: every enabled camera draws each frame (the renderer's Render hook) in ascending depth,
// cameras of equal depth in the order they were enabled; a disabled camera draws only when asked
// (Render). A camera draws the objects of the layers in its culling mask into its part of the screen,
// or of its target texture; first it clears as its clear flags say: a solid colour with depth, depth
// only, or nothing at all (what the cameras before it drew stays, depth included). The callbacks run
// before culling, before drawing and after drawing. Depth is reversed on the GPU (near 1, far 0).
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/plane.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Camera;
class Cubemap;
class RenderTexture;

enum class CameraClearFlags : std::int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's callbacks at one moment of its drawing; a callback may remove itself while called.
class CameraEvent {
public:
    using Callback = std::function<void(Camera&)>;
    int Add(Callback callback);
    void Remove(int id);
    void Invoke(Camera& camera);
    bool empty() const { return callbacks_.empty(); }

private:
    std::vector<std::pair<int, Callback>> callbacks_;
    int nextId_ = 1;
    int invoking_ = 0;
};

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
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // Writes the enabled cameras into the caller's buffer (as many as fit); returns how many it wrote.
    static int GetAllCameras(std::span<Camera*> buffer);

    float fieldOfView = 60.0f;  // vertical, degrees (perspective only)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic only)
    // The camera's part of the screen (or of its target texture), normalised (0..1 from the
    // bottom-left); clamped to it.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;    // draw order among cameras: lower draws first
    int cullingMask = -1;  // one bit per layer
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;  // Skybox clears as SolidColor here
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Kept for callers that set it; there is no stencil here.
    bool clearStencilAfterLightingPass = false;
    CameraEvent onPreCull;
    CameraEvent onPreRender;
    CameraEvent onPostRender;

    // Where the camera draws: a render texture, or the screen (null).
    RenderTexture* targetTexture() const;
    void SetTargetTexture(RenderTexture* target);
    // Draws the camera now, enabled or not, into its target.
    void Render();
    // Draws the camera now into the faces of the cube named by the mask (bit i = CubemapFace i; 63 all):
    // from its position, looking along each face's axis (Cubemap::FaceRotation) with a 90 degree square
    // view, its clip planes, mask and clear flags; each image is read back into the cube's texels, stored
    // upside down as the cube's layout wants (cubemap.h). The camera's rotation, view and target are put
    // back afterwards; Apply on the cube uploads the faces. False (logged) without a running device or
    // for a cube that keeps no texels.
    bool RenderToCubemap(Cubemap& cubemap, int faceMask = 63);
    // The six planes of the view volume in world space: left, right, bottom, top, near, far, each with
    // its unit normal pointing inside.
    void CalculateFrustumPlanes(Plane (&planes)[6]) const;
    // projectionMatrix() with the depth turned round for the GPU: near maps to depth 1, far to 0.
    Matrix4x4 gpuProjectionMatrix() const;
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
    Handle<RenderTexture> target_;
};

}  // namespace engine
