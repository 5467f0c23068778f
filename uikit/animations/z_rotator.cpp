/*
 * Adds scaled frame time to an angle and writes it as the whole local rotation; until Start caches
 * the transform, Update does nothing.
 */
#include "uikit/animations/z_rotator.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace QORAnimation {

void ZRotator::Start() { rtform = &transform(); }

void ZRotator::Update() {
    if (rtform == nullptr) return;
    angle += engine::Time::deltaTime() * speed * 0.1f;
    rtform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

}  // namespace QORAnimation
