#pragma once
// The game's material kinds, by which every renderer asks the material store for its material, and the
// blending choice of the UI's shape and text effects.
#include <cstdint>

namespace QORRendering {

enum class LumoMaterialType : std::int32_t {
    None = 0,
    RimAdd = 1,
    RimOpaque = 2,
    LevelObjects = 3,
    LevelEnemy = 4,
    LevelWalls = 5,
    InfinitePlane = 6,
    Collectible = 7,
    EdgeLaser = 8,
    EdgeLaser_Item = 9,
    EdgeLaser_Vig = 10,
    EdgeLaser_Fog_Vig = 11,
    EdgeLaser_Fog2_Vig = 12,
    ScreenFlareBright = 13,
    ScreenFlareSimple = 14,
    ScreenEffect = 15,
    TriangleExplosion = 16,
    FreeLaser = 17,
    SkyboxAdditive = 18,
    SkyboxOpaque = 19,
    SkyboxItem = 20,
    SkyboxGrid = 21,
    UIFontExtruder = 22,
    UIFontExtruder_Mult = 23,
    UIImageExtruder = 24,
    UIImageRaw = 25,
    UIGlow = 26,
    UI_HUD = 27,
    UI_HUD_Animated = 28,
    UI_Shape_Add = 29,
    UI_Shape_Mult = 30,
    UI_Shape_Solid = 31,
    UI_Shape_Darken = 32,
    MetalGameLogo = 33,
    MatDummyHidden = 34,
};

enum class BlendingMode : std::int32_t { Additive = 0, Multiplicative = 1, Solid = 2, Darken = 3 };

}  // namespace QORRendering
