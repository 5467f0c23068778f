#pragma once
// A stand-in for the UI toolkit's materials in tests: each answer a test sets answers as the test says;
// every other one goes on to the neighbours installed before (the program's, or the toolkit's own plain
// material and flat lookup). Installed while it lives; the earlier neighbours come back when it goes.
#include <functional>

#include "uikit/effects/ui_materials.h"

namespace uikit_test {

class UIMaterialsDouble final : public QORUI::UIMaterialNeighbours {
public:
    UIMaterialsDouble() : previous_(&QORUI::UIMaterialNeighbours::Get()) {
        QORUI::UIMaterialNeighbours::Install(this);
    }
    ~UIMaterialsDouble() override { QORUI::UIMaterialNeighbours::Install(previous_); }
    UIMaterialsDouble(const UIMaterialsDouble&) = delete;
    UIMaterialsDouble& operator=(const UIMaterialsDouble&) = delete;

    std::function<engine::Material*(QORUI::LumoMaterialType)> materialOfKind;
    std::function<engine::Texture*(QORHelpers::ColorSet, QORUI::LookupFamily)> lookupTexture;
    std::function<engine::Texture*(QORHelpers::ColorSet, int)> shapeLighting;

    engine::Material* GetMaterialRef(QORUI::LumoMaterialType kind) override {
        return materialOfKind ? materialOfKind(kind) : previous_->GetMaterialRef(kind);
    }
    engine::Texture* GetTextureByColor(QORHelpers::ColorSet color, QORUI::LookupFamily family) override {
        return lookupTexture ? lookupTexture(color, family) : previous_->GetTextureByColor(color, family);
    }
    engine::Texture* GetShapeLightingTexture(QORHelpers::ColorSet color, int curve) override {
        return shapeLighting ? shapeLighting(color, curve) : previous_->GetShapeLightingTexture(color, curve);
    }

private:
    QORUI::UIMaterialNeighbours* previous_;
};

}  // namespace uikit_test
