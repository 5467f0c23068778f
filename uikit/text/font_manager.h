#pragma once
// The shared font material settings, one record per colour and blending mode (key = colour + mode x
// 256): the font material of the kind for the mode (Multiplicative its own kind, every other mode the
// additive one) and the gamma lighting texture of the colour. A record that is not valid yet (its
// texture or material missing) is returned but not cached, so the next request tries again.
#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "helpers/engine/color_set.h"

namespace QORUI {

enum class BlendingMode { Additive = 0, Multiplicative = 1, Solid = 2, Darken = 3 };

class FontManager {
public:
    struct LumoFontSetting {
        QORHelpers::ColorSet lightingColor = QORHelpers::ColorSet::Gray;
        // Held by handle: a record outlives the materials and textures of a world that was reset.
        engine::Handle<engine::Material> lumoMaterial;
        engine::Handle<engine::Texture> fontLightingTexture;
        bool IsValid() const { return fontLightingTexture && lumoMaterial; }
    };

    static std::int32_t CreateID(QORHelpers::ColorSet color, BlendingMode mode);
    static LumoFontSetting GetFont(QORHelpers::ColorSet color, BlendingMode mode);
    static void fillFontSettings(LumoFontSetting& record, QORHelpers::ColorSet color, BlendingMode mode);
    static void init();
    static std::size_t CachedCount();
    // Forgets every record (tests).
    static void ResetForTests();

private:
    static std::unordered_map<std::int32_t, LumoFontSetting>& fontSettings();
};

}  // namespace QORUI
