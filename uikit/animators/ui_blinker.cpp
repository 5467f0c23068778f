/*
 * Runs a timer up and down between 0 and 1 and turns each value into a forced power on the fade
 * animator. Starting and stopping both reset the timer and push 0, so each leaves the animator
 * hidden at once.
 */
#include "uikit/animators/ui_blinker.h"

#include <algorithm>

#include "core/tick.h"

namespace QORUI::Components {

void UIBlinker::StartBlinker() {
    currentMode = BounceMode::Up;
    blinkTimer01 = 0.0f;
    lerpUpdate(0.0f);
}

void UIBlinker::StopBlinker() {
    currentMode = BounceMode::None;
    blinkTimer01 = 0.0f;
    lerpUpdate(0.0f);
}

void UIBlinker::OnUpdate() {
    if (currentMode == BounceMode::None) return;
    const float d = QORCore::Tick::fDeltaUnpausedTick() / oneBlinkEveryNSeconds;
    if (currentMode == BounceMode::Up)
        blinkTimer01 += d;
    else
        blinkTimer01 -= d;
    // Overshoot is dropped at either end, so one long frame causes at most one change of
    // direction.
    if (currentMode == BounceMode::Up && blinkTimer01 >= 1.0f) {
        blinkTimer01 = 1.0f;
        currentMode = BounceMode::Down;
    } else if (currentMode == BounceMode::Down && blinkTimer01 <= 0.0f) {
        blinkTimer01 = 0.0f;
        currentMode = BounceMode::Up;
    }
    lerpUpdate(blinkTimer01);
}

void UIBlinker::lerpUpdate(float x) {
    if (myAnimator == nullptr) return;
    const float b = blinkAtValuesOverThan;
    const float top = std::clamp(b + 0.05f, 0.0f, 1.0f);
    // The unclamped remap of [b, top] onto [0, 1]; an empty range gives 0.
    const float remapped = top != b ? (x - b) / (top - b) : 0.0f;
    // With b = 0.8 the ramp ends at 0.85, so x = 0.825 gives half power.
    const float v = std::clamp(remapped, 0.0f, 1.0f);
    if (v > 0.0f)
        myAnimator->OnPanelShow(UIAnimatorBase::FadeMode::Force);
    else
        myAnimator->OnPanelHide(UIAnimatorBase::FadeMode::Force);
    // This must come last: the forced show above sets full power, and this call replaces it with
    // the partial value.
    myAnimator->ForceSetPower(v);
}

}  // namespace QORUI::Components
