/*
 * Counts down a delay, then runs a 0 to 1 timer that drives both scale and brightness through
 * lerpUpdate. Either target may be absent, and the other still animates.
 */
#include "uikit/animators/ui_flash_zoomer.h"

#include "core/tick.h"
#include "engine/ui/rect_transform.h"

namespace QORUI::Components {

void UIFlashZoomer::StartFlash() {
    currentMode = BounceMode::Active;
    bounceTimer01 = 0.0f;
    lerpUpdate(0.0f);
    timerDelay = startDelay;
}

void UIFlashZoomer::StopFlash() {
    currentMode = BounceMode::None;
    bounceTimer01 = 0.0f;
    lerpUpdate(0.0f);
}

void UIFlashZoomer::OnUpdate() {
    if (currentMode != BounceMode::Active) return;
    const float dt = QORCore::Tick::fDeltaUnpausedTick();
    timerDelay -= dt;
    // The delay goes on falling below 0 during the flash, which the repeat below relies on.
    if (timerDelay >= 0.0f) return;
    bounceTimer01 += dt / animLengthInSeconds;
    float x = bounceTimer01;
    if (bounceTimer01 >= 1.0f) {
        bounceTimer01 = 1.0f;
        currentMode = BounceMode::None;
        x = 1.0f;
        if (repeatDelay > 0.0f) {
            // Adding to the negative rest measures repeats from start to start: after a 0.3 second
            // flash, a repeatDelay of 4 leaves about 3.7 seconds to wait.
            timerDelay += repeatDelay;
            currentMode = BounceMode::Active;
            bounceTimer01 = 0.0f;
            x = 0.0f;
        }
    }
    lerpUpdate(x);
}

void UIFlashZoomer::lerpUpdate(float x) {
    const float scale = scaleStartSize + (scaleMaxSize - scaleStartSize) * x;
    if (myTform != nullptr) myTform->SetLocalScale(engine::Vector3(scale, scale, scale));
    const float brightness = startBrightness + (endBrightness - startBrightness) * x;
    // At x = 0 the flag hides the element during delays instead of showing startBrightness.
    const float power = (x <= 0.0f && invisbleWhenZeroLerp) ? 0.0f : brightness;
    if (myAnimator == nullptr) return;
    if (power > 0.0f)
        myAnimator->OnPanelShow(UIAnimatorBase::FadeMode::Force);
    else
        myAnimator->OnPanelHide(UIAnimatorBase::FadeMode::Force);
    // Called after the forced show, which would otherwise leave the power at 1.
    myAnimator->ForceSetPower(power);
}

}  // namespace QORUI::Components
