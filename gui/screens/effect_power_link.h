#pragma once
// EffectPowerLink: puts a UI mesh effect that is not a shape effect (an extruded label, a glowing
// image) behind the interface a fade animator drives, so such an element fades, pulses and dims with
// the animator of the element it belongs to, on any screen. It sits on the effect's object and lives
// as long as it. `fullAtPower` below 1 lets the element reach its full power while its animator holds
// the rest of the element dimmer (a number on a disabled button stays readable). Main thread only.
#include "engine/scene/component.h"
#include "uikit/animators/ui_effect_power.h"

namespace QORUI {
class UIEffectBase;
}

namespace Helixor {

class EffectPowerLink : public engine::Component, public QORUI::Components::IUIEffectPower {
public:
    QORUI::UIEffectBase* effect = nullptr;
    // The animator's power at which the effect reaches full power.
    float fullAtPower = 1.0f;

    float CurVisualPower() const override;
    void SetCurVisualPower(float value) override;
    void StoreVisualPower(float value) override;
    float CurVisualPowerOffset() const override;
    void SetCurVisualPowerOffset(float value) override;
    void createMaterials() override;
    void updateShaderValues() override;
    void OnPowerChange() override;
    void forceFreeMaterials() override;
    bool IsEffectActive() const override;
    void OnDestroy() override { effect = nullptr; }
};

}  // namespace Helixor
