#pragma once
// What the screen and ray utilities need beyond the engine's cameras: the game camera that the
// runtime settings fill (SetGameCamera: viewport 0's camera) and a physics ray cast. The main
// camera is the engine's (engine::Camera::main()), the screen height the engine's Screen. Without a
// ray cast installed every cast answers "no hit".
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"
#include "engine/scene/handle.h"

namespace QORMaths {

struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
};

class ViewServices {
public:
    // Casts a ray up to maxDistance against all layers; true and the nearest hit, or false.
    using RaycastFunction = bool (*)(const engine::Ray& ray, float maxDistance, RaycastHit& hit);

    // The game camera while it exists; null when none was set or it was destroyed.
    static engine::Camera* GameCamera() { return gameCamera.Get(); }
    static void SetGameCamera(engine::Camera* camera) {
        gameCamera = camera != nullptr ? engine::HandleOf(*camera) : engine::Handle<engine::Camera>();
    }
    static bool Raycast(const engine::Ray& ray, float maxDistance, RaycastHit& hit);
    // A null function restores the cast that never hits.
    static void SetRaycast(RaycastFunction function) { raycast = function; }

private:
    static inline engine::Handle<engine::Camera> gameCamera;
    static inline RaycastFunction raycast = nullptr;
};

}  // namespace QORMaths
