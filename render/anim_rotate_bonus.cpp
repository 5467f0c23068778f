/*
 * Appends a small turn, proportional to the unscaled frame time, to the model's local rotation on
 * every update.
 */
#include "render/anim_rotate_bonus.h"

#include "core/tick.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace Helixor {

void AnimRotateBonus::OnUpdate() {
    // At 0.02 s per frame t is 0.2, so the default y angle of 2.2 gives a turn of 0.44 degrees.
    const float t = QORCore::Tick::deltaTimeUnscaled() * 10.0f;
    engine::Transform& me = transform();
    me.SetLocalRotation(me.localRotation() *
                        engine::Quaternion::Euler(angles.x * t, angles.y * t, angles.z * t));
}

}  // namespace Helixor
