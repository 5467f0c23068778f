#pragma once
// The static material and texture look-ups of the UI images: the registered sprite and raw-image
// materials, the glow texture of a colour set (smooth glow curve) and the sprite lighting texture of
// a colour set (linear maths curve). Null while the registry or the textures do not exist yet.
#include "helpers/engine/color_set.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace QORUI {

class GUIManager {
public:
    static engine::Material* GetSpriteMaterial();
    static engine::Material* GetRawImageMaterial();
    static engine::Texture* GetGlowTexture(QORHelpers::ColorSet color);
    static engine::Texture* GetSpriteLightingTexture(QORHelpers::ColorSet color);
};

}  // namespace QORUI
