/*
 * Enabling an icon runs updateShaderValues, which has createMaterials set up the material copy and
 * then passes the icon type's settings to the glow object, and finally corrects the aspect ratio.
 * ModifyMesh extrudes the graphic separately, preferring image when rawImage is set too. With
 * neither set, updateShaderValues does nothing and the mesh is cleared.
 */
#include "uikit/effects/ui_image_glow_extruder.h"

#include "engine/render/mesh_backend.h"
#include "helpers/engine/extensions_rect_transforms.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/gui_manager.h"

namespace QORUI {
namespace {
constexpr const char* kPropertyLightingTexture = "_LightingGradient";
}

// The image and rawImage handles are not copied, so a clone has no graphic to light or extrude
// until one is assigned.
UIImageGlowExtruder::UIImageGlowExtruder(const UIImageGlowExtruder& other)
    : UIEffectPars(other),
      iconType(other.iconType),
      iconHorizontal(other.iconHorizontal),
      iconVertical(other.iconVertical),
      imageColor(other.imageColor),
      zOffset(other.zOffset),
      aspectMode(other.aspectMode),
      aspectKeep(other.aspectKeep) {}

void UIImageGlowExtruder::OnEnable() {
    UIEffectPars::OnEnable();
    if (iconType == UIFontEffectSetup::IconType::Raw) destroyAndDisableGlowMesh(false);
    updateShaderValues();
    adjustAspect();
}

void UIImageGlowExtruder::ModifyMesh(engine::VertexHelper& vh) {
    engine::Graphic* source = image ? static_cast<engine::Graphic*>(image.Get()) : rawImage.Get();
    if (source == nullptr) {
        vh.Clear();
        return;
    }
    CreateExtrudedMesh(vh, source->rectTransform(), zOffset, iconHorizontal, iconVertical);
}

// aspectKeep is width divided by height; zero is refused because KeepWidth divides by it. At 4/3,
// a 120 x 120 rectangle becomes 120 x 90 with KeepWidth and 160 x 120 with KeepHeight.
void UIImageGlowExtruder::adjustAspect() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect == nullptr || aspectMode == KeepAspectMode::None || aspectKeep == 0.0f) return;
    namespace RT = QORHelpers::ExtensionsRectTransforms;
    const engine::Vector2 size = RT::GetSize(*rect);
    if (aspectMode == KeepAspectMode::KeepWidth) {
        RT::SetSize(*rect, size.x, size.x / aspectKeep, AnchorType::Center);
    } else {
        RT::SetSize(*rect, size.y * aspectKeep, size.y, AnchorType::Center);
    }
}

void UIImageGlowExtruder::GetLumoMaterial() {
    if (usedLumoMaterial != nullptr) return;
    usedLumoMaterial = iconType == UIFontEffectSetup::IconType::Raw ? GUIManager::GetRawImageMaterial()
                                                                    : GUIManager::GetSpriteMaterial();
}

void UIImageGlowExtruder::createMaterials() {
    GetLumoMaterial();
    // Everything below is skipped once a copy exists, so changing imageColor afterwards alters
    // neither the lighting gradient nor the glow's colour through this method.
    if (clonedMaterial_) return;
    engine::Material* copy = getOrCloneMaterials();
    if (copy == nullptr) return;
    if (image) {
        image->SetMaterial(copy);
        image->SetMaskable(false);
    } else if (rawImage) {
        rawImage->SetMaterial(copy);
    }
    copy->SetTexture(kPropertyLightingTexture, GUIManager::GetSpriteLightingTexture(imageColor));
    if (UIGlowCreator* glow = glowMesh.Get()) {
        // The colour must be set before updateShaderValues, because the glow picks its texture
        // from glowColor there.
        glow->glowColor = imageColor;
        if (!doGlowMesh) glow->glowRegions.clear();
        glow->recalcGlowTransform();
        glow->updateShaderValues();
    }
}

void UIImageGlowExtruder::updateShaderValues() {
    if (!image && !rawImage) return;
    createMaterials();
    UIEffectPars::updateShaderValues();
    if (UIGlowCreator* glow = glowMesh.Get()) {
        const UIFontEffectSetup::GlowMeshSettings settings = UIFontEffectSetup::GetIconGlowSettings(iconType);
        if (settings.glowEdgeSubdivision != 0) {
            glow->setGlowMeshParameters(settings);
        } else {
            destroyAndDisableGlowMesh(false);
        }
    }
}

}  // namespace QORUI
