/*
 * Each getter asks the UIMaterialNeighbours object installed at the time of the call and caches
 * nothing, so installing another one changes later answers but not the pointers callers already
 * hold.
 */
#include "uikit/gui_manager.h"

#include "uikit/effects/ui_materials.h"

namespace QORUI {

engine::Material* GUIManager::GetSpriteMaterial() {
    return UIMaterialNeighbours::Get().GetMaterialRef(LumoMaterialType::UIImageExtruder);
}

engine::Material* GUIManager::GetRawImageMaterial() {
    return UIMaterialNeighbours::Get().GetMaterialRef(LumoMaterialType::UIImageRaw);
}

engine::Texture* GUIManager::GetGlowTexture(QORHelpers::ColorSet color) {
    return UIMaterialNeighbours::Get().GetTextureByColor(color, LookupFamily::GlowSmooth);
}

engine::Texture* GUIManager::GetSpriteLightingTexture(QORHelpers::ColorSet color) {
    return UIMaterialNeighbours::Get().GetTextureByColor(color, LookupFamily::MathsLinear);
}

}  // namespace QORUI
