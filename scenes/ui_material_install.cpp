/*
 * Answers the UI toolkit's requests for materials and lookup textures out of the game's material
 * store and texture generator. Each request is turned from the toolkit's enum or curve number into
 * the store's own type and passed on. The class adds no fields, so a single instance serves the
 * toolkit from Install until Uninstall.
 */
#include "scenes/ui_material_install.h"

#include <string>

#include "engine/scene/log.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace helixor_scenes {

using QORRendering::CurveGlowStore;
using QORRendering::CurveMathStore;
using QORRendering::LightningCurveType;
using QORRendering::LumoMaterial;
using QORRendering::LumoMaterialSetups;
using QORRendering::LumoMaterialType;
using QORRendering::TextureGenerator;

// The toolkit numbers its kinds as the store does.
engine::Material* UIMaterialInstall::GetMaterialRef(QORUI::LumoMaterialType kind) {
    // The cast carries the number over unchanged, so both enums must keep the same order: a kind
    // inserted in only one of them would fetch another kind's material.
    LumoMaterial* material = LumoMaterialSetups::GetMaterialRef(static_cast<LumoMaterialType>(kind));
    return material != nullptr ? material->material0() : nullptr;
}

engine::Texture* UIMaterialInstall::GetTextureByColor(QORHelpers::ColorSet color,
                                                      QORUI::LookupFamily family) {
    // A family that matches no case leaves this as constructed, and its texture is what the caller
    // gets.
    TextureGenerator::QorTexture found;
    switch (family) {
        case QORUI::LookupFamily::GlowSmooth:
            found = TextureGenerator::GetTextureByColor4Type(color, CurveGlowStore::CurveType::Smooth);
            break;
        case QORUI::LookupFamily::MathsGamma:
            found = TextureGenerator::GetTextureByColor4Type(color, CurveMathStore::CurveType::Gamma);
            break;
        case QORUI::LookupFamily::MathsLinear:
            found = TextureGenerator::GetTextureByColor4Type(color, CurveMathStore::CurveType::Linear);
            break;
    }
    return found.texture.Get();
}

engine::Texture* UIMaterialInstall::GetShapeLightingTexture(QORHelpers::ColorSet color, int curve) {
    // The curve arrives as a plain int, so it is checked before the cast; negative numbers and
    // Last itself are refused with a null result.
    if (curve < 0 || curve >= static_cast<int>(LightningCurveType::Last)) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "UI shape lighting: no lightning curve " + std::to_string(curve));
        return nullptr;
    }
    return TextureGenerator::GetTextureByColor4Type(color, static_cast<LightningCurveType>(curve))
        .texture.Get();
}

void UIMaterialInstall::Install() {
    // Built on the first call and kept until the program ends, so the pointer handed over stays
    // valid and a repeated Install passes the same address.
    static UIMaterialInstall instance;
    QORUI::UIMaterialNeighbours::Install(&instance);
}

void UIMaterialInstall::Uninstall() { QORUI::UIMaterialNeighbours::Install(nullptr); }

}  // namespace helixor_scenes
