#include "uikit/setups/ui_shape_effect.h"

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
    if (uiShape == nullptr || !materialOfKind) return;
    if (engine::Material* material = materialOfKind(usedLumoMaterial)) uiShape->SetMaterial(material);
}

void UIShapeEffect::ForceChangeColor(QORHelpers::ColorSet color) {
    if (uiShape != nullptr) uiShape->ForceChangeColor(color);
}

}  // namespace Helixor
