#pragma once
// Where the UI effects get their materials and lookup textures: the registered material of a kind and
// the lookup texture of a colour set in a curve family. The rendering layer installs its registry once
// at start-up (Install); until then every kind is the engine's default UI material and every lookup
// is one flat white texture, so the effects run, copy and parameterise their materials the same way.
#include <functional>

#include "helpers/engine/color_set.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace QORUI {

// The material kinds of the UI toolkit's effects (the rendering registry's numbering).
enum class LumoMaterialType {
    UIFontExtruder = 22,
    UIFontExtruder_Mult = 23,
    UIImageExtruder = 24,
    UIImageRaw = 25,
    UIGlow = 26,
    UI_Shape_Add = 29,
    UI_Shape_Mult = 30,
    UI_Shape_Solid = 31,
    UI_Shape_Darken = 32,
};

// The lookup-texture families the UI reads: glow textures (smooth curve) and maths textures (gamma
// curve: text lighting; linear curve: sprite lighting).
enum class LookupFamily { GlowSmooth = 0, MathsGamma = 1, MathsLinear = 2 };

class UIMaterials {
public:
    using MaterialOfKind = std::function<engine::Material*(LumoMaterialType)>;
    using LookupTexture = std::function<engine::Texture*(QORHelpers::ColorSet, LookupFamily)>;
    // The shapes' lighting lookup of a colour set and brightness curve (by number, 0 is Laser1).
    using ShapeLightingTexture = std::function<engine::Texture*(QORHelpers::ColorSet, int curve)>;

    // The source material of a kind (copies are taken from it), or null when it does not exist yet.
    static engine::Material* GetMaterialRef(LumoMaterialType kind);
    // The lookup texture, or null while the textures are not generated yet.
    static engine::Texture* GetTextureByColor(QORHelpers::ColorSet color, LookupFamily family);
    // The shape lighting texture, or null until the rendering side installs its textures (a shape
    // then samples its graphic's own texture).
    static engine::Texture* GetShapeLightingTexture(QORHelpers::ColorSet color, int curve);

    static void Install(MaterialOfKind materials, LookupTexture textures);
    static void InstallShapeLighting(ShapeLightingTexture textures);
    // Back to the plain stand-ins (tests).
    static void ResetForTests();

private:
    static MaterialOfKind& materials();
    static LookupTexture& textures();
    static ShapeLightingTexture& shapeLighting();
};

}  // namespace QORUI
