/*
 * Steps a running shot and turns its progress into overlay values. OnUpdate advances the parameter
 * and passes it to update, which samples the three curves and hands the results to the overlay's
 * UpdateValues.
 */
#include "effects/overlays/screen_effect_animator.h"

#include "app/startup/device_info.h"
#include "effects/overlays/screen_effect_base.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "helpers/engine/extensions_animation_curve.h"

namespace Helixor {

void ScreenEffectAnimator::OnUpdate() {
    if (!active_) return;
    lerp_ += speed * QORCore::DeviceInfo::fFrameTimeForFPS;
    update(lerp_);
    // Tested after the step, so the curves are also sampled once past 1 and the overlay receives
    // closing values. With speed 1.5 at 1/60 s, each step adds 0.025.
    if (lerp_ > 1.0f) active_ = false;
}

void ScreenEffectAnimator::update(float lerp) {
    if (wave == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "ScreenEffectAnimator \"" + gameObject().name() + "\": no overlay to drive");
        return;
    }
    if (!curveScale || !curveThickness || !curveBrightness) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "ScreenEffectAnimator \"" + gameObject().name() +
                                     "\": a radius, thickness or brightness curve "
                                     "is missing; its overlay stays hidden");
        wave->UpdateValues(0.0f, 0.0f, 0.0f);
        return;
    }
    using QORHelpers::ExtensionsAnimationCurve::EvaluateSafe;
    const float radius = EvaluateSafe(*curveScale, lerp);
    const float thickness = EvaluateSafe(*curveThickness, lerp);
    const float brightness = EvaluateSafe(*curveBrightness, lerp);
    // Set before UpdateValues, because that call may show the overlay, and show reads
    // centerLocation to place it.
    wave->centerLocation = centerLocation;
    wave->UpdateValues(radius, thickness, brightness);
}

}  // namespace Helixor
