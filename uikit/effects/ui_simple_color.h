#pragma once
// The plain member of the effect family: it tints an image with fillColor, the alpha following the
// visual brightness. It never glows and takes no material copy; the mesh stays as the image made it.
#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "uikit/effects/ui_effect_pars.h"

namespace QORUI {

class UISimpleColor : public UIEffectPars {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Color fillColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Handle<engine::Image> image;

    void OnEnable() override;
    void ModifyMesh(engine::VertexHelper&) override {}
    void createMaterials() override {}
    void updateShaderValues() override;
};

}  // namespace QORUI
