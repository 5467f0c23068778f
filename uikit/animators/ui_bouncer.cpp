/*
 * Alternates between a cosine swing and a rest, tracked by two timers of which the mode picks the
 * active one. The offset is always added to the position captured in Start, so it does not drift,
 * and y is rewritten with its starting value.
 */
#include "uikit/animators/ui_bouncer.h"

#include <cmath>

#include "core/tick.h"
#include "engine/ui/rect_transform.h"

namespace QORUI::Components {

void UIBouncer::Start() {
    if (myTform != nullptr) origPosition = myTform->anchoredPosition();
}

void UIBouncer::OnUpdate() {
    const float dt = QORCore::Tick::deltaTimeUnscaled();
    if (currentMode == BounceMode::Delay) {
        delayTimer += dt;
        // Returning here leaves the element where the swing ended for the whole rest.
        if (delayTimer < delayBetweenBounces2) return;
        bounceTimer01 += delayTimer - delayBetweenBounces2;
        delayTimer = 0.0f;
        currentMode = BounceMode::Bounce;
    }
    bounceTimer01 += bounceFrequency2 * dt;
    if (bounceTimer01 >= 1.0f) {
        delayTimer += bounceTimer01 - 1.0f;
        bounceTimer01 = 0.0f;
        currentMode = BounceMode::Delay;
    }
    const float a = mirroredTime ? -bounceAmount2 : bounceAmount2;
    // The cosine is 1 at both timer 0 and timer 1, so resetting the timer causes no jump. With an
    // amount of 3, Centered runs from 3 to -3 and back, and ToRight from 6 to 0 and back.
    const float c = std::cos(6.2831853f * bounceTimer01);
    float offset = 0.0f;
    switch (bounceDirection) {
        case BounceDirection::Centered:
            offset = a * c;
            break;
        case BounceDirection::ToLeft:
            offset = -a * (1.0f + c);
            break;
        case BounceDirection::ToRight:
            offset = a * (1.0f + c);
            break;
    }
    if (myTform != nullptr)
        myTform->SetAnchoredPosition(engine::Vector2(origPosition.x + offset, origPosition.y));
}

}  // namespace QORUI::Components
