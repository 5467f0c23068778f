#include "uikit/effects/ui_materials.h"

#include <utility>

#include "engine/render/builtin_materials.h"
#include "engine/render/texture_2d.h"

namespace QORUI {
namespace {
engine::Material* PlainMaterial(LumoMaterialType) { return engine::BuiltinMaterials::UIDefault(); }

engine::Texture* FlatLookup(QORHelpers::ColorSet, LookupFamily) {
    // Made on first use, and again after the world let it go (a reset between tests).
    static engine::Handle<engine::Texture2D> flat;
    if (!flat) {
        flat = engine::Texture2D::Create(4, 4);
        if (flat) {
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) flat->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            flat->Apply();
        }
    }
    return flat.Get();
}
}  // namespace

UIMaterials::MaterialOfKind& UIMaterials::materials() {
    static MaterialOfKind installed = PlainMaterial;
    return installed;
}

UIMaterials::LookupTexture& UIMaterials::textures() {
    static LookupTexture installed = FlatLookup;
    return installed;
}

UIMaterials::ShapeLightingTexture& UIMaterials::shapeLighting() {
    static ShapeLightingTexture installed;
    return installed;
}

engine::Material* UIMaterials::GetMaterialRef(LumoMaterialType kind) { return materials()(kind); }

engine::Texture* UIMaterials::GetTextureByColor(QORHelpers::ColorSet color, LookupFamily family) {
    return textures()(color, family);
}

engine::Texture* UIMaterials::GetShapeLightingTexture(QORHelpers::ColorSet color, int curve) {
    return shapeLighting() ? shapeLighting()(color, curve) : nullptr;
}

void UIMaterials::InstallShapeLighting(ShapeLightingTexture t) { shapeLighting() = std::move(t); }

void UIMaterials::Install(MaterialOfKind m, LookupTexture t) {
    if (m) materials() = std::move(m);
    if (t) textures() = std::move(t);
}

void UIMaterials::ResetForTests() {
    materials() = PlainMaterial;
    textures() = FlatLookup;
    shapeLighting() = nullptr;
}

}  // namespace QORUI
