#include "uikit/setups/ui_shape_effect.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace Helixor {

void UIShapeEffect::ModifyMesh(engine::VertexHelper& /*vh*/) {}

void UIShapeEffect::GetLumoMaterial() {
    if (usedLumoMaterial != UIShapeMaterialKind::None) return;
    switch (blendingMode) {
        case BlendingMode::Multiplicative:
            usedLumoMaterial = UIShapeMaterialKind::UI_Shape_Mult;
            break;
        case BlendingMode::Solid:
            usedLumoMaterial = UIShapeMaterialKind::UI_Shape_Solid;
            break;
        case BlendingMode::Darken:
            usedLumoMaterial = UIShapeMaterialKind::UI_Shape_Darken;
            break;
        default:
            usedLumoMaterial = UIShapeMaterialKind::UI_Shape_Add;
            break;
    }
}

void UIShapeEffect::createMaterials() {
    GetLumoMaterial();
    if (uiShape == nullptr || usedLumoMaterial == UIShapeMaterialKind::None) return;
    const auto kind = static_cast<QORUI::LumoMaterialType>(usedLumoMaterial);
    if (engine::Material* material = QORUI::UIMaterials::GetMaterialRef(kind)) uiShape->SetMaterial(material);
}

void UIShapeEffect::SetCurVisualPower(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == power_) return;
    power_ = clamped;
    updateShaderValues();
}

void UIShapeEffect::updateShaderValues() {
    if (uiShape != nullptr) uiShape->SetBrightness(power_ + offset_);
}

void UIShapeEffect::forceFreeMaterials() {
    usedLumoMaterial = UIShapeMaterialKind::None;
    if (uiShape != nullptr) uiShape->SetMaterial(nullptr);
}

bool UIShapeEffect::IsEffectActive() const { return gameObject().activeInHierarchy(); }

void UIShapeEffect::ForceChangeColor(QORHelpers::ColorSet color) {
    if (uiShape != nullptr) uiShape->ForceChangeColor(color);
}

}  // namespace Helixor
