#pragma once
// ScreenEffectAnimator: plays one shot on one overlay. Shoot restarts the shot parameter at 0; from the
// next frame's Update phase on it advances by speed times the fixed frame time of the target frame rate
// (1/60 s, or 1/30 s when saving battery), so a shot lasts the same number of frames however late frames
// run, and each step feeds the three curves (radius, thickness, brightness) at the parameter into the
// overlay with the animator's centre. The step in which the parameter passes 1 is the last (at 60 fps:
// 61 steps, the last at 1.0166664). The overlay keeps the values of that step, so it ends hidden when the
// curves end at 0. Without an overlay, or with a curve missing, a step shows nothing (one log line) and
// the shot still runs and stops as usual. Main thread only; not copied with its object.
#include <optional>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"

namespace Helixor {

class ScreenEffect_Base;

class ScreenEffectAnimator final : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    ScreenEffect_Base* wave = nullptr;
    std::optional<engine::AnimationCurve> curveScale;
    std::optional<engine::AnimationCurve> curveThickness;
    std::optional<engine::AnimationCurve> curveBrightness;
    engine::Vector2 centerLocation{0.0f, 0.0f};
    float speed = 1.0f;

    void Shoot() {
        lerp_ = 0.0f;
        active_ = true;
    }
    void OnUpdate() override;

    bool active() const { return active_; }
    float lerp() const { return lerp_; }

private:
    void update(float lerp);

    float lerp_ = 0.0f;
    bool active_ = false;
};

}  // namespace Helixor
