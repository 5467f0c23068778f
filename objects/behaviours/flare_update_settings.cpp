/*
 * Projects a light into a given camera's viewport and measures how directly it faces that camera.
 */
#include "objects/behaviours/flare_update_settings.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Helixor::Flares {

engine::Vector3 FlareUpdateSettings::CalcVPos(const engine::Camera* viewCam) const {
    return viewCam != nullptr ? viewCam->WorldToViewportPoint(wpos) : engine::Vector3(0.5f, 0.5f, 0.0f);
}

float FlareUpdateSettings::CalcDot(engine::Vector3 pos, engine::Vector3 dir, const engine::Camera* viewCam) {
    if (viewCam == nullptr) return 1.0f;
    // With a unit-length dir this runs from 1, camera straight ahead, to -1, camera behind;
    // nothing clamps it.
    return engine::Vector3::Dot((viewCam->transform().position() - pos).normalized(), dir);
}

}  // namespace Helixor::Flares
