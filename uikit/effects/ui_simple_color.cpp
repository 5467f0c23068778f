/*
 * Enabling drops the glow object first, then tints the image.
 */
#include "uikit/effects/ui_simple_color.h"

namespace QORUI {

void UISimpleColor::OnEnable() {
    UIEffectPars::OnEnable();
    destroyAndDisableGlowMesh(false);
    updateShaderValues();
}

void UISimpleColor::updateShaderValues() {
    if (!image) return;
    engine::Color c = fillColor;
    // The alpha stored in fillColor is replaced here and has no effect.
    c.a = GetCurrentVisualBrightness();
    image->SetColor(c);
}

}  // namespace QORUI
