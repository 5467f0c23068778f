#pragma once
// The base of the UI mesh effects: it gives its element a visual power 0..1 that fades the element
// through its own copy of a registered material ("_Power"), and, with the exponent 1.3, the brightness
// of its glow. The power starts at -0.1, so the first value set always counts as a change; every change
// runs createMaterials, updateShaderValues and OnPowerChange in that order. The copy comes from the
// material recycler, one per element, and goes back when the effect is destroyed.
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/ui_vertex.h"

namespace engine {
class Material;
}

namespace QORUI {

class UIEffectBase : public engine::BaseMeshEffect {
public:
    enum class ShowMode { VisibleOver0 = 0, VisibleAt1 = 1 };
    static constexpr float kGlowExponent = 1.3f;
    static constexpr int kScratchStep = 20;

    UIEffectBase() = default;
    // A copy has its own power history and material copy.
    UIEffectBase(const UIEffectBase& other)
        : engine::BaseMeshEffect(other),
          showMode(other.showMode),
          MaxShownBrightness(other.MaxShownBrightness) {}
    ~UIEffectBase() override;

    ShowMode showMode = ShowMode::VisibleOver0;
    float MaxShownBrightness = 1.0f;

    float CurVisualPower() const { return _curVisualPower; }
    // Clamped to 0..1; a different value runs the full update.
    void SetCurVisualPower(float value);
    float CurVisualPowerOffset() const { return _curVisualPowerOffset; }
    // Not clamped; a different value runs the shader update and the power propagation.
    void SetCurVisualPowerOffset(float value);
    void ForceUpdateShaders();
    // Stores a power (clamped) without running any update.
    void SetStoredPower(float value) {
        _curVisualPower = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }
    void debugCreateMaterials() { createMaterials(); }

    float GetCurrentVisualBrightness() const;
    float GetCurrentGlowBrightness() const;
    bool IsNullMaterial() const;
    // The element's copy, made on first need from the chosen registered material.
    engine::Material* getOrCloneMaterials();
    engine::Material* clonedMaterial() const { return clonedMaterial_.Get(); }
    // Returns the copy to the recycler and forgets both materials.
    void forceFreeMaterials();

    virtual void createMaterials() {}
    virtual void OnPowerChange() {}
    // Chooses usedLumoMaterial.
    virtual void GetLumoMaterial() {}
    virtual void updateShaderValues();

    void ModifyMesh(engine::VertexHelper&) override {}
    void OnDestroy() override;

    // The triangle scratch list shared by all effects; valid only during one ModifyMesh.
    static std::vector<engine::UIVertex>& tempVertexList();
    // Raises the scratch capacity to the next multiple of 20 above `count` when it is smaller.
    static void EnsureScratchCapacity(std::size_t count);

protected:
    engine::Material* usedLumoMaterial = nullptr;
    engine::Handle<engine::Material> clonedMaterial_;
    float _curVisualPower = -0.1f;
    float _curVisualPowerOffset = 0.0f;
};

}  // namespace QORUI
