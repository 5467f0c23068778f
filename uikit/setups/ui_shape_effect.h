#pragma once
// The mesh effect that gives a UI shape graphic its material and colour. The shape's mesh passes
// unchanged; the effect chooses the registry material of its blending mode once (the first choice
// is kept) and hands the shape that material. The registry is reached through UIMaterialNeighbours,
// which the program installs at start-up; until then the shape gets the default UI material.
// Its visual power times (1 + the pulse offset) reaches the shape's material as "_Power".
#include <cstdint>
#include <memory>

#include "engine/ui/mesh_modifier.h"
#include "helpers/engine/color_set.h"
#include "uikit/animators/ui_effect_power.h"

namespace engine {
class Material;
}
namespace QORUI::Components {
class UIShapeSolid;
}

namespace Helixor {

// The blending of a UI shape's material.
enum class BlendingMode : std::int32_t { Additive = 0, Multiplicative = 1, Solid = 2, Darken = 3 };

// The registry's material kinds of the UI shapes.
enum class UIShapeMaterialKind : std::int32_t {
    None = 0,
    UI_Shape_Add = 29,
    UI_Shape_Mult = 30,
    UI_Shape_Solid = 31,
    UI_Shape_Darken = 32
};

class UIShapeEffect : public engine::BaseMeshEffect, public QORUI::Components::IUIEffectPower {
public:
    BlendingMode blendingMode = BlendingMode::Additive;
    QORUI::Components::UIShapeSolid* uiShape = nullptr;
    // The kind chosen by the first GetLumoMaterial.
    UIShapeMaterialKind usedLumoMaterial = UIShapeMaterialKind::None;

    UIShapeEffect() = default;
    // A copy makes its own material copy when it first needs one.
    UIShapeEffect(const UIShapeEffect& other)
        : engine::BaseMeshEffect(other),
          blendingMode(other.blendingMode),
          uiShape(other.uiShape),
          usedLumoMaterial(other.usedLumoMaterial),
          power_(other.power_),
          offset_(other.offset_) {}
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void ModifyMesh(engine::VertexHelper& vh) override;
    // The shape draws with this effect's own copy of its blending's registered material (taken from the
    // material recycler once), so its brightness ("_Power") is its own; without a backend that can copy
    // materials (no mesh backend) the shape draws with the registered material itself.
    void createMaterials() override;
    void GetLumoMaterial();
    void ForceChangeColor(QORHelpers::ColorSet color);

    float CurVisualPower() const override { return power_; }
    void SetCurVisualPower(float value) override;
    void StoreVisualPower(float value) override { power_ = value; }
    float CurVisualPowerOffset() const override { return offset_; }
    void SetCurVisualPowerOffset(float value) override { offset_ = value; }
    void updateShaderValues() override;
    void OnPowerChange() override {}
    void forceFreeMaterials() override;
    bool IsEffectActive() const override;
    void OnDestroy() override;

private:
    float power_ = 0.0f;
    float offset_ = 0.0f;
    void releaseOwnMaterial();
    // The material the shape draws with: this effect's copy, or the registered one when no copy
    // could be made.
    engine::Handle<engine::Material> own_;
    bool ownIsCopy_ = false;
};

}  // namespace Helixor
