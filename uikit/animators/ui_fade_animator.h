#pragma once
// The fade animator: drives the visual power of its effects towards a target (1 shown, 0
// hidden) at the panel or the interaction speed, adds a slow cosine pulse, and lets its raycast
// catcher take taps only as its click rule says. It is ticked by its page with the unpaused
// screen tick. At start, an animator that is not script-controlled hides and releases its
// effects' materials. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/engine/color_set.h"
#include "uikit/animators/ui_animator_base.h"
#include "uikit/animators/ui_effect_power.h"

namespace engine {
class Graphic;
}

namespace QORUI::Components {

class UIFadeAnimator : public UIAnimatorBase {
public:
    enum class ShowMode : std::int32_t { Never = 0, Always = 1, RaycastOver0 = 2, RaycastAt1 = 3 };

    ShowMode clickableMode = ShowMode::Never;
    engine::Graphic* myRaycastCatcher = nullptr;
    std::vector<IUIEffectPower*> uiEffects;
    float _visualPowerLerpTarget = 0.0f;
    float panelFadeInSpeed = 0.3f;
    float panelFadeOutSpeed = 0.3f;
    float fadeInSpeed2 = 0.13f;
    float fadeOutSpeed2 = 0.13f;
    float pulseSpeed2 = 0.5652161f;
    float pulsePower2 = 0.0614459f;
    bool isFaderActive = true;
    float curPulsePhase = 0.0f;
    FadeMode currentMode = FadeMode::Force;
    float curLerpPower = 0.0f;

    float visualPowerLerpTarget() const { return _visualPowerLerpTarget; }
    void SetVisualPowerLerpTarget(float value) { _visualPowerLerpTarget = value; }

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;

    void OnPanelShow(FadeMode showMode) override;
    void OnPanelHide(FadeMode fadeMode) override;
    void OnActiveBlink() override;
    void DoBlinkOnce() override;
    void ForceSetPower(float value);
    void OnUpdateTick(float tick);

    bool IsFullPower() const { return _visualPowerLerpTarget <= curLerpPower; }
    bool IsVisible() const { return curLerpPower > 0.0f; }
    bool IsHidden() const { return curLerpPower <= 0.0f; }
    void ClonePulsePhase(UIFadeAnimator& to) const;
    // Every effect must be a shape effect with its shape set: the shape's colour set changes.
    void sliderSetNewColor(QORHelpers::ColorSet clr);
    void updateRaycatcherClickability(bool clickable);
    void freeAllViz();

private:
    void setNewPowers(float value, bool forceUpdateShader);
};

}  // namespace QORUI::Components
