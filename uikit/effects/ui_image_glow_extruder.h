#pragma once
// The lit icon: the image's mesh is extruded, lit through a copy of the sprite material (the raw-image
// material for Raw icons) whose lighting gradient has imageColor, and its glow object follows the
// icon glow settings of its type. A Raw icon never glows; settings without caps remove the glow for
// good. On enabling the element may keep an aspect ratio by width or by height.
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "helpers/engine/color_set.h"
#include "uikit/effects/ui_effect_pars.h"
#include "uikit/effects/ui_font_effect_setup.h"

namespace QORUI {

class UIImageGlowExtruder : public UIEffectPars {
public:
    enum class KeepAspectMode { None = 0, KeepWidth = 1, KeepHeight = 2 };

    UIImageGlowExtruder() = default;
    UIImageGlowExtruder(const UIImageGlowExtruder& other);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    UIFontEffectSetup::IconType iconType = UIFontEffectSetup::IconType::Default;
    float iconHorizontal = 3.0f;
    float iconVertical = 3.0f;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Graphic> rawImage;
    QORHelpers::ColorSet imageColor = QORHelpers::ColorSet::Gray;
    float zOffset = 0.0f;
    KeepAspectMode aspectMode = KeepAspectMode::None;
    float aspectKeep = 4.0f / 3.0f;

    void OnEnable() override;
    void ModifyMesh(engine::VertexHelper& vh) override;
    void GetLumoMaterial() override;
    void createMaterials() override;
    void updateShaderValues() override;
    void adjustAspect();
};

}  // namespace QORUI
