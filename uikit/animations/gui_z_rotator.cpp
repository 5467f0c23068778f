/*
 * Each update adds to the angle and writes it as the rect's whole local rotation, replacing any
 * other tilt; if the transform is not a rect, nothing turns.
 */
#include "uikit/animations/gui_z_rotator.h"

#include "core/tick.h"
#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform.h"

namespace QORAnimation {

void GUI_ZRotator::Start() {
    if (rtform == nullptr) rtform = dynamic_cast<engine::RectTransform*>(&transform());
}

void GUI_ZRotator::OnUpdate() {
    if (rtform == nullptr) return;
    angle += QORCore::Tick::fDeltaUnpausedTick() * speed;
    rtform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

}  // namespace QORAnimation
