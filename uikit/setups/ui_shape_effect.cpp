/*
 * Gives a UI shape its material and drives its brightness. A power change runs through
 * updateShaderValues, which fetches the material once the shape is lit and then sends the
 * brightness to the shape. The material is held until forceFreeMaterials or OnDestroy releases it,
 * and after forceFreeMaterials the next lit update fetches one again.
 */
#include "uikit/setups/ui_shape_effect.h"

#include <algorithm>

#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "helpers/engine/engine_material_recycler.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace Helixor {

void UIShapeEffect::ModifyMesh(engine::VertexHelper& /*vh*/) {}

void UIShapeEffect::GetLumoMaterial() {
    // A later change of blendingMode has no effect until forceFreeMaterials sets the kind back to
    // None.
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
    engine::Material* material = own_.Get();
    if (material == nullptr) {
        // The cast needs the numbers of UIShapeMaterialKind to match those of LumoMaterialType.
        const auto kind = static_cast<QORUI::LumoMaterialType>(usedLumoMaterial);
        engine::Material* registered = QORUI::UIMaterialNeighbours::Get().GetMaterialRef(kind);
        // Nothing is stored here, so the next call tries the registry again.
        if (registered == nullptr) return;
        engine::Material* copy = engine::MeshBackend::Current() != nullptr
                                     ? QORHelpers::EngineMaterialRecycler::getUniqueEngineMaterial(registered)
                                     : nullptr;
        // Remembers whether the material came from the recycler; a registered one is shared and
        // must not be handed back by releaseOwnMaterial.
        ownIsCopy_ = copy != nullptr;
        material = ownIsCopy_ ? copy : registered;
        own_ = engine::HandleOf(material);
    }
    if (uiShape->material() != material) uiShape->SetMaterial(material);
}

void UIShapeEffect::SetCurVisualPower(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // An unchanged power sends nothing. StoreVisualPower and SetCurVisualPowerOffset only store
    // their value, so it reaches the shape at the next updateShaderValues.
    if (clamped == power_) return;
    power_ = clamped;
    updateShaderValues();
}

// Power 0.2 with offset 0.5 gives brightness 0.3, and power 1 gives 1.5, so the result may exceed
// 1 although the power is clamped.
void UIShapeEffect::updateShaderValues() {
    // A shape whose materials were released (a fader's start) takes them again once it lights up.
    if (power_ + offset_ > 0.0f) createMaterials();
    // The pulse is a relative boost: a dim (disabled) shape breathes as little as its own light.
    if (uiShape != nullptr) uiShape->SetBrightness(power_ * (1.0f + offset_));
}

void UIShapeEffect::releaseOwnMaterial() {
    if (engine::Material* copy = own_.Get(); copy != nullptr && ownIsCopy_)
        QORHelpers::EngineMaterialRecycler::freeUniqueEngineMaterial(copy);
    own_ = engine::Handle<engine::Material>();
    ownIsCopy_ = false;
}

void UIShapeEffect::forceFreeMaterials() {
    usedLumoMaterial = UIShapeMaterialKind::None;
    // The shape lets go of the material first, so it no longer draws with a copy that the recycler
    // may give to another user.
    if (uiShape != nullptr) uiShape->SetMaterial(nullptr);
    releaseOwnMaterial();
}

void UIShapeEffect::OnDestroy() { releaseOwnMaterial(); }

bool UIShapeEffect::IsEffectActive() const { return gameObject().activeInHierarchy(); }

void UIShapeEffect::ForceChangeColor(QORHelpers::ColorSet color) {
    if (uiShape != nullptr) uiShape->ForceChangeColor(color);
}

}  // namespace Helixor
