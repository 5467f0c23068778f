#pragma once
// The lit, extruded, glowing label: the label's glyph mesh is extruded by the size of wantedSizeCode,
// lit through a font material whose lighting gradient has textColor, faded by the visual power, and
// its glow object is marked for rebuilding at every text write of the label (so the glow, rebuilt at
// the late stage of the same canvas update, follows this frame's glyphs).
#include "engine/scene/handle.h"
#include "helpers/engine/color_set.h"
#include "uikit/effects/ui_effect_pars.h"
#include "uikit/text/font_manager.h"
#include "uikit/text/text.h"

namespace QORUI {

class UITextMeshExtruder : public UIEffectPars {
public:
    UITextMeshExtruder() = default;
    UITextMeshExtruder(const UITextMeshExtruder& other);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Handle<Text> myLabel;
    QORHelpers::ColorSet textColor = QORHelpers::ColorSet::Gray;
    FontSizeCode wantedSizeCode = FontSizeCode::Medium;
    int overrideWantedFontSize = 0;
    BlendingMode blendingMode = BlendingMode::Additive;
    float zOffset = 0.0f;
    int hackScale = 1;
    bool listenerInitialized = false;
    bool doEnable = true;

    void ForceColorAndBrightness(float maxBrightness, QORHelpers::ColorSet newColor);
    void ForceChangeColor(QORHelpers::ColorSet newColor);
    void ForceMaxBrightness(float maxBrightness);
    void doScale();
    void onTextChanged_TriggerGlowRebuild(Text& label);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ModifyMesh(engine::VertexHelper& vh) override;
    void GetLumoMaterial() override;
    void createMaterials() override;
    void updateShaderValues() override;

private:
    void initChangeListener();
    void removeListener();
    void updateGlowMaterial();
    void SetLightingTexture(engine::Material* material, QORHelpers::ColorSet color);

    Text::delegateTextCreated::Token listenerToken_ = 0;
};

}  // namespace QORUI
