/*
 * Answers where a flare's point lies in the view camera's viewport and how directly a direction
 * faces that camera, with fixed fallback values while there is no camera.
 */
#include "objects/behaviours/flare_update_settings.h"

#include "effects/flares/flare_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Helixor::Flares {

engine::Vector3 FlareUpdateSettings::CalcVPos() const {
    const engine::Camera* camera = FlareManager::ViewCam();
    return camera != nullptr ? camera->WorldToViewportPoint(wpos) : engine::Vector3(0.5f, 0.5f, 0.0f);
}

float FlareUpdateSettings::CalcDot(engine::Vector3 pos, engine::Vector3 dir) {
    const engine::Camera* camera = FlareManager::ViewCam();
    if (camera == nullptr) return 1.0f;
    // For a unit dir, 1 means it points from pos straight at the camera, 0 side-on, -1 directly
    // away.
    return engine::Vector3::Dot((camera->transform().position() - pos).normalized(), dir);
}

}  // namespace Helixor::Flares
