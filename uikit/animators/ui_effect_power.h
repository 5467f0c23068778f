#pragma once
// What a fade animator drives on a UI mesh effect: a visual power from 0 (hidden) to 1 (shown)
// with a pulse offset on top, and the effect's own material copies. Effects implement it; the
// animator holds them through it. Main thread only.

namespace QORUI::Components {

class IUIEffectPower {
public:
    virtual ~IUIEffectPower() = default;

    virtual float CurVisualPower() const = 0;
    // Clamped to 0..1; the effect refreshes only when the clamped value changes.
    virtual void SetCurVisualPower(float value) = 0;
    // The stored power overwritten as given (no clamp, no refresh).
    virtual void StoreVisualPower(float value) = 0;
    virtual float CurVisualPowerOffset() const = 0;
    virtual void SetCurVisualPowerOffset(float value) = 0;
    virtual void createMaterials() = 0;
    virtual void updateShaderValues() = 0;
    virtual void OnPowerChange() = 0;
    // Releases the effect's material copies.
    virtual void forceFreeMaterials() = 0;
    // Whether the effect's scene object is active in the hierarchy.
    virtual bool IsEffectActive() const = 0;
};

}  // namespace QORUI::Components
