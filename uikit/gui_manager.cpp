#include "uikit/gui_manager.h"

#include "uikit/effects/ui_materials.h"

namespace QORUI {

engine::Material* GUIManager::GetSpriteMaterial() {
    return UIMaterials::GetMaterialRef(LumoMaterialType::UIImageExtruder);
}

engine::Material* GUIManager::GetRawImageMaterial() {
    return UIMaterials::GetMaterialRef(LumoMaterialType::UIImageRaw);
}

engine::Texture* GUIManager::GetGlowTexture(QORHelpers::ColorSet color) {
    return UIMaterials::GetTextureByColor(color, LookupFamily::GlowSmooth);
}

engine::Texture* GUIManager::GetSpriteLightingTexture(QORHelpers::ColorSet color) {
    return UIMaterials::GetTextureByColor(color, LookupFamily::MathsLinear);
}

}  // namespace QORUI
