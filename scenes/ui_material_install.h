#pragma once
// The UI toolkit's materials and lookup textures from this subsystem: the store's material of each UI
// kind, the glow and maths lookup textures of a colour set, and the shapes' lighting textures (the
// lightning family, by curve number). Installed once at start-up; Install may be called again (tests),
// Uninstall puts the toolkit's own stand-ins back.
#include "uikit/effects/ui_materials.h"

namespace helixor_scenes {

class UIMaterialInstall final : public QORUI::UIMaterialNeighbours {
public:
    engine::Material* GetMaterialRef(QORUI::LumoMaterialType kind) override;
    engine::Texture* GetTextureByColor(QORHelpers::ColorSet color, QORUI::LookupFamily family) override;
    engine::Texture* GetShapeLightingTexture(QORHelpers::ColorSet color, int curve) override;

    static void Install();
    static void Uninstall();
};

}  // namespace helixor_scenes
