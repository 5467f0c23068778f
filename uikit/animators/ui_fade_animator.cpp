/*
 * Show and hide calls set a target power, and OnUpdateTick moves the current power towards it and
 * adds the pulse. Power changes go through setNewPowers, which keeps the raycast catcher and the
 * effects in step with the value. Forced calls skip the easing and apply their value at once. The
 * effects are raw pointers that this class never deletes, so they must outlive their entries in
 * the list.
 */
#include "uikit/animators/ui_fade_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "engine/ui/graphic.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORUI::Components {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void UIFadeAnimator::Start() {
    if (autoShowMode == AutoShowMode::ScriptControlled) return;
    _visualPowerLerpTarget = 0.0f;
    freeAllViz();
    setNewPowers(0.0f, false);
}

// Stores the power, reapplies the click rule, then passes the value to each active effect. With
// forceUpdateShader it also overwrites the stored power without the clamp and rebuilds the
// materials and shader values, so a blink above 1 can reach the effect.
void UIFadeAnimator::setNewPowers(float value, bool forceUpdateShader) {
    curLerpPower = value;
    if (myRaycastCatcher != nullptr) {
        bool hittable = false;
        switch (clickableMode) {
            case ShowMode::Always:
                hittable = true;
                break;
            case ShowMode::RaycastOver0:
                hittable = value > 0.0f;
                break;
            case ShowMode::RaycastAt1:
                hittable = value >= 1.0f;
                break;
            default:
                hittable = false;
                break;
        }
        myRaycastCatcher->SetRaycastTarget(hittable);
    }
    for (IUIEffectPower* effect : uiEffects) {
        if (effect == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Ui,
                                     "fade animator: an empty effect entry is skipped");
            continue;
        }
        // Inactive effects are skipped and keep their old power until a later call finds them
        // active.
        if (!effect->IsEffectActive()) continue;
        effect->SetCurVisualPower(value);
        if (forceUpdateShader) {
            effect->StoreVisualPower(value);
            effect->createMaterials();
            effect->updateShaderValues();
            effect->OnPowerChange();
        }
    }
}

void UIFadeAnimator::OnPanelShow(FadeMode showMode) {
    // A disabled fader refuses to show, while OnPanelHide has no such check and still works.
    if (!isFaderActive) return;
    currentMode = showMode;
    _visualPowerLerpTarget = 1.0f;
    if (showMode == FadeMode::Force) setNewPowers(1.0f, false);
}

void UIFadeAnimator::OnPanelHide(FadeMode fadeMode) {
    currentMode = fadeMode;
    _visualPowerLerpTarget = 0.0f;
    if (fadeMode == FadeMode::Force) setNewPowers(0.0f, false);
}

// Lifts a visible item by 0.5 and leaves the target alone, so later ticks ease it back: 0.4 jumps
// to 0.9. A hidden item stays hidden.
void UIFadeAnimator::OnActiveBlink() {
    if (curLerpPower > 0.0f && isFaderActive) setNewPowers(std::min(1.5f, curLerpPower + 0.5f), false);
}

void UIFadeAnimator::DoBlinkOnce() {
    if (!isFaderActive) return;
    const float v = std::min(1.5f, curLerpPower + 0.5f);
    _visualPowerLerpTarget = v;
    setNewPowers(v, true);
    // With the target back at 0, the flash fades out to hidden over the following ticks.
    _visualPowerLerpTarget = 0.0f;
}

void UIFadeAnimator::ForceSetPower(float value) {
    // Target and power get the same value, so the next tick has nothing to ease and the value
    // holds.
    _visualPowerLerpTarget = value;
    setNewPowers(value, true);
}

void UIFadeAnimator::OnUpdateTick(float tick) {
    curPulsePhase += tick / pulseSpeed2;
    // Every animator of every panel steps each frame, shown or not. A step of less than one turn wraps
    // by one subtraction, which is exact there and so equals fmod; anything else goes through fmod.
    if (curPulsePhase >= kTwoPi && curPulsePhase < 2.0f * kTwoPi) {
        curPulsePhase -= kTwoPi;
    } else if (!(curPulsePhase >= 0.0f && curPulsePhase < kTwoPi)) {
        // fmod keeps the sign of its input, so a negative phase needs one more turn to land in
        // range: -1 becomes about 5.28.
        curPulsePhase = std::fmod(curPulsePhase, kTwoPi);
        if (curPulsePhase < 0.0f) curPulsePhase += kTwoPi;
    }
    // The phase has already advanced, so a disabled fader keeps its pulse time; its power drops to
    // 0 without easing.
    if (!isFaderActive) {
        if (curLerpPower != 0.0f) setNewPowers(0.0f, false);
        return;
    }
    float p = curLerpPower;
    const float t = _visualPowerLerpTarget;
    float d = 0.0f;
    // The speed fields are seconds for a full fade, and the sign of d carries the direction. Force
    // falls under the interaction speeds here.
    if (p < t)
        d = currentMode == FadeMode::PanelChange ? panelFadeInSpeed : fadeInSpeed2;
    else if (p > t)
        d = -(currentMode == FadeMode::PanelChange ? panelFadeOutSpeed : fadeOutSpeed2);
    if (d != 0.0f) {
        // A tick of 0.03 at 0.3 seconds moves the power by 0.1; the two checks below stop it from
        // passing the target.
        p += tick / d;
        if (d > 0.0f && p > t) p = t;
        if (d < 0.0f && p < t) p = t;
        setNewPowers(p, false);
    }
    const float o = curLerpPower > 0.0f ? std::cos(curPulsePhase) * pulsePower2 : 0.0f;
    for (IUIEffectPower* effect : uiEffects) {
        // Shader values are refreshed only when the offset differs, so a hidden animator, whose
        // offset is 0, costs no refresh once that 0 is stored.
        if (effect == nullptr || effect->CurVisualPowerOffset() == o) continue;
        effect->SetCurVisualPowerOffset(o);
        effect->updateShaderValues();
        effect->OnPowerChange();
    }
    // Limits a blink's excess to one tick: 1.5 eases from its raised value above, then continues
    // from at most 1.
    curLerpPower = std::clamp(curLerpPower, 0.0f, 1.0f);
}

void UIFadeAnimator::ClonePulsePhase(UIFadeAnimator& to) const {
    to.curPulsePhase = curPulsePhase;
    to.pulsePower2 = pulsePower2;
    to.pulseSpeed2 = pulseSpeed2;
}

void UIFadeAnimator::sliderSetNewColor(QORHelpers::ColorSet clr) {
    for (IUIEffectPower* effect : uiEffects) {
        // A null entry also casts to null and ends in the same warning.
        auto* shapeEffect = dynamic_cast<Helixor::UIShapeEffect*>(effect);
        if (shapeEffect == nullptr || shapeEffect->uiShape == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Ui,
                                     "fade animator: a colour change needs shape effects with their shape");
            continue;
        }
        shapeEffect->uiShape->guiColor = clr;
    }
}

void UIFadeAnimator::updateRaycatcherClickability(bool clickable) {
    // This lasts only until the next setNewPowers call, which applies clickableMode again.
    if (myRaycastCatcher != nullptr) myRaycastCatcher->SetRaycastTarget(clickable);
}

void UIFadeAnimator::freeAllViz() {
    for (IUIEffectPower* effect : uiEffects)
        if (effect != nullptr) effect->forceFreeMaterials();
    // The unforced path is used because the forced one would create again the materials just
    // released.
    setNewPowers(0.0f, false);
}

}  // namespace QORUI::Components
