/*
 * Gives a label its extruded mesh and lit material, and keeps the glow object matched to it. Awake
 * finds the label, subscribes to its text changes and runs updateShaderValues, which creates the
 * materials and passes colour and size settings to the glow. From then on each text change marks
 * the glow dirty, and ModifyMesh extrudes the label's glyphs. The Force methods change colour or
 * brightness later by updating the material already made.
 */
#include "uikit/text/ui_text_mesh_extruder.h"

#include <cmath>

#include "app/startup/game_runtime_setup.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "uikit/effects/ui_font_effect_setup.h"
#include "uikit/effects/ui_glow_creator.h"

namespace QORUI {
namespace {
constexpr const char* kPropertyLightingTexture = "_LightingGradient";
}

// The label, the listener token and listenerInitialized are left out on purpose: the copy has to
// find its own label and subscribe for itself in Awake. With the flag copied it would never
// subscribe, and it would later remove a token that is not its own.
UITextMeshExtruder::UITextMeshExtruder(const UITextMeshExtruder& other)
    : UIEffectPars(other),
      textColor(other.textColor),
      wantedSizeCode(other.wantedSizeCode),
      overrideWantedFontSize(other.overrideWantedFontSize),
      blendingMode(other.blendingMode),
      zOffset(other.zOffset),
      hackScale(other.hackScale),
      doEnable(other.doEnable) {}

void UITextMeshExtruder::Awake() {
    UIEffectPars::Awake();
    // A label assigned beforehand is kept; otherwise the Text on the same object is used. This
    // must come before initChangeListener, which does nothing without a label.
    if (!myLabel) myLabel = engine::HandleOf(gameObject().GetComponent<Text>());
    initChangeListener();
    if (glowMesh) glowMesh->DirtyNow();
    updateShaderValues();
}

void UITextMeshExtruder::OnEnable() {
    // With doEnable off the base class is not enabled either, though Awake has already done its
    // set-up.
    if (!doEnable) return;
    if (glowMesh) glowMesh->DirtyNow();
    UIEffectPars::OnEnable();
    updateShaderValues();
}

void UITextMeshExtruder::Start() {
    UIEffectPars::Start();
    // The glow's stored power only; no update runs.
    if (UIGlowCreator* glow = glowMesh.Get()) glow->SetStoredPower(CurVisualPower());
}

void UITextMeshExtruder::OnDestroy() {
    // The listener captures this, so it has to be gone before the object is.
    removeListener();
    UIEffectPars::OnDestroy();
}

void UITextMeshExtruder::initChangeListener() {
    // Both label and glow must be present when Awake runs, the only caller; a glow assigned later
    // is not subscribed.
    if (listenerInitialized || !myLabel || !glowMesh) return;
    listenerToken_ =
        myLabel->listenMyChanges.Add([this](Text& label) { onTextChanged_TriggerGlowRebuild(label); });
    listenerInitialized = true;
}

void UITextMeshExtruder::removeListener() {
    if (!listenerInitialized) return;
    if (myLabel) myLabel->listenMyChanges.Remove(listenerToken_);
    listenerInitialized = false;
}

void UITextMeshExtruder::onTextChanged_TriggerGlowRebuild(Text&) {
    if (UIGlowCreator* glow = glowMesh.Get()) glow->DirtyNow();
}

void UITextMeshExtruder::ModifyMesh(engine::VertexHelper& vh) {
    if (!myLabel) return;
    // The depth follows wantedSizeCode rather than the label's own code, so it survives doScale
    // switching the label to Ignore.
    const engine::Vector2 size = UIFontEffectSetup::GetFontExtrudeSize(wantedSizeCode);
    CreateExtrudedMesh(vh, myLabel->rectTransform(), zOffset, size.x, size.y);
}

void UITextMeshExtruder::GetLumoMaterial() {
    if (usedLumoMaterial == nullptr)
        usedLumoMaterial = FontManager::GetFont(textColor, blendingMode).lumoMaterial.Get();
}

void UITextMeshExtruder::SetLightingTexture(engine::Material* material, QORHelpers::ColorSet color) {
    if (material == nullptr) return;
    material->SetTexture(kPropertyLightingTexture,
                         FontManager::GetFont(color, blendingMode).fontLightingTexture.Get());
}

void UITextMeshExtruder::createMaterials() {
    GetLumoMaterial();
    // Everything below runs only until a cloned material exists. Later colour changes therefore do
    // not arrive through here, which is why the Force methods call SetLightingTexture themselves.
    if (clonedMaterial_) return;
    engine::Material* copy = getOrCloneMaterials();
    if (myLabel && copy != nullptr) myLabel->SetMaterial(copy);
    const FontManager::LumoFontSetting record = FontManager::GetFont(textColor, blendingMode);
    usedLumoMaterial = record.lumoMaterial.Get();
    if (copy != nullptr) copy->SetTexture(kPropertyLightingTexture, record.fontLightingTexture.Get());
    updateGlowMaterial();
}

void UITextMeshExtruder::updateGlowMaterial() {
    UIGlowCreator* glow = glowMesh.Get();
    if (glow == nullptr) return;
    const UIFontEffectSetup::GlowMeshSettings settings =
        UIFontEffectSetup::GetFontGlowSettings(wantedSizeCode);
    const float scaleX = transform().localScale().x;
    // Compensates for the object's own scale: an offset of 6 at scale 2 is stored as 3. A zero
    // scale leaves the offset undivided.
    glow->glowWidthOffset = scaleX != 0.0f ? settings.glowWidthOffset / scaleX : settings.glowWidthOffset;
    glow->glowColor = textColor;
    if (!doGlowMesh) glow->glowRegions.clear();
    glow->recalcGlowTransform();
    glow->updateShaderValues();
}

void UITextMeshExtruder::updateShaderValues() {
    createMaterials();
    if (doGlowMesh && glowMesh) {
        const UIFontEffectSetup::GlowMeshSettings settings =
            UIFontEffectSetup::GetFontGlowSettings(wantedSizeCode);
        // A size whose settings have no edge subdivision gets no glow mesh at all.
        if (settings.glowEdgeSubdivision != 0) {
            glowMesh->setGlowMeshParameters(settings);
        } else {
            destroyAndDisableGlowMesh(false);
        }
    }
    UIEffectPars::updateShaderValues();
}

void UITextMeshExtruder::ForceColorAndBrightness(float maxBrightness, QORHelpers::ColorSet newColor) {
    MaxShownBrightness = maxBrightness;
    SetCurVisualPower(maxBrightness);
    // Set before createMaterials, so that a material made for the first time already takes the new
    // colour; for an existing one the call to SetLightingTexture below does the work.
    textColor = newColor;
    createMaterials();
    if (myLabel) SetLightingTexture(myLabel->material(), newColor);
    updateGlowMaterial();
}

void UITextMeshExtruder::ForceChangeColor(QORHelpers::ColorSet newColor) {
    textColor = newColor;
    createMaterials();
    if (myLabel) SetLightingTexture(myLabel->material(), newColor);
    updateGlowMaterial();
}

void UITextMeshExtruder::ForceMaxBrightness(float maxBrightness) {
    // Only the limit changes here; unlike ForceColorAndBrightness, the current visual power is
    // left alone.
    MaxShownBrightness = maxBrightness;
    createMaterials();
}

void UITextMeshExtruder::doScale() {
    // Enlarges the object and shrinks the font by the same factor: with hackScale 2 and a wanted
    // size of 40, the scale is 2 and the font size 20. The division is between integers, so 25
    // becomes 12.
    const auto s = static_cast<float>(hackScale);
    transform().SetLocalScale(engine::Vector3(s, s, s));
    if (!myLabel) return;
    if (hackScale > 1) myLabel->SetFontSizeCode(FontSizeCode::Ignore);
    int size = overrideWantedFontSize;
    if (size < 1) {
        // With neither an explicit size nor a code the font size stays as it is, but the scale
        // above has already been applied.
        if (wantedSizeCode == FontSizeCode::Ignore) return;
        size = QORPersistent::GameRuntimeSetup::FontPixelSize(
            static_cast<QORPersistent::FontSizeCode>(static_cast<int>(wantedSizeCode)));
    }
    // A hackScale of 0 passes the size undivided, which avoids a division by zero.
    myLabel->SetFontSize(hackScale != 0 ? size / hackScale : size);
}

}  // namespace QORUI
