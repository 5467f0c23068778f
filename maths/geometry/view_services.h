#pragma once
// What the screen and ray utilities need of the engine's cameras and physics, behind a small
// interface until the engine offers its own: a camera that maps world points to viewport points,
// turns screen points into rays and reports its frustum planes, and a physics ray cast.
// The runtime settings fill the game camera (SetGameCamera) and the main camera; without a ray
// cast installed every cast answers "no hit".
#include "engine/math/vector3.h"
#include "maths/geometry/plane.h"

namespace QORMaths {

struct Ray {
    engine::Vector3 origin;
    engine::Vector3 direction;
    engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
};

class IViewCamera {
public:
    virtual ~IViewCamera() = default;
    // x and y 0..1 across the view from the bottom left, z the distance in front of the camera.
    virtual engine::Vector3 WorldToViewportPoint(engine::Vector3 world) const = 0;
    // A ray from the camera through a screen point in pixels (y up from the bottom).
    virtual Ray ScreenPointToRay(engine::Vector3 screen) const = 0;
    virtual float nearClipPlane() const = 0;
    // Left, right, bottom, top, near, far; normals pointing into the view volume.
    virtual void GetFrustumPlanes(Plane (&planes)[6]) const = 0;
};

class ViewServices {
public:
    // Casts a ray up to maxDistance against all layers; true and the nearest hit, or false.
    using RaycastFunction = bool (*)(const Ray& ray, float maxDistance, RaycastHit& hit);

    static IViewCamera* GameCamera() { return gameCamera; }
    static void SetGameCamera(IViewCamera* camera) { gameCamera = camera; }
    static IViewCamera* MainCamera() { return mainCamera; }
    static void SetMainCamera(IViewCamera* camera) { mainCamera = camera; }
    static float ScreenHeight() { return screenHeight; }
    static void SetScreenHeight(float pixels) { screenHeight = pixels; }
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    // A null function restores the cast that never hits.
    static void SetRaycast(RaycastFunction function) { raycast = function; }

private:
    static inline IViewCamera* gameCamera = nullptr;
    static inline IViewCamera* mainCamera = nullptr;
    static inline float screenHeight = 1080.0f;
    static inline RaycastFunction raycast = nullptr;
};

}  // namespace QORMaths
