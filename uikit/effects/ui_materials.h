#pragma once
// The UI effects' material kinds and lookup families, and UIMaterialNeighbours, where the effects get
// their materials and lookup textures.
#include "core/game_hooks.h"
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

// UIMaterialNeighbours: where the UI effects get their materials and lookup textures. The program
// installs one object at start-up (Install) that answers from the rendering store and the lookup-texture
// generator; until then the material and lookup defaults are the toolkit's own plain stand-ins (the
// engine's default UI material, one flat white lookup texture), so the effects run, copy and
// parameterise their materials the same way, and the shape lighting reports once that it was reached and
// answers none (tests install their own). Main thread only.
class UIMaterialNeighbours {
public:
    virtual ~UIMaterialNeighbours() = default;

    // The source material of a kind (copies are taken from it), or null when it does not exist yet.
    virtual engine::Material* GetMaterialRef(LumoMaterialType kind);
    // The lookup texture, or null while the textures are not generated yet.
    virtual engine::Texture* GetTextureByColor(QORHelpers::ColorSet color, LookupFamily family);
    // The shapes' lighting lookup of a colour set and brightness curve (by number, 0 is Laser1), or null
    // (a shape then samples its graphic's own texture).
    virtual engine::Texture* GetShapeLightingTexture(QORHelpers::ColorSet /*color*/, int /*curve*/) {
        QORCore::DefaultReached<"UIMaterialNeighbours::GetShapeLightingTexture">();
        return nullptr;
    }

    static UIMaterialNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(UIMaterialNeighbours* neighbours) { installed_ = neighbours; }

private:
    static UIMaterialNeighbours& defaults() {
        static UIMaterialNeighbours none;
        return none;
    }
    static inline UIMaterialNeighbours* installed_ = nullptr;
};

}  // namespace QORUI
