/*
 * Sums added values in one "+" label and, once no more arrive for collectSeconds, sends the total
 * flying from one anchor to another while it fades out. AddValue fills the sum and restarts the
 * wait; UpdateFlyers, called with the elapsed time, runs the flash, the wait and the flight. Start
 * must come first, as it finds the labels and reads both anchors.
 */
#include "gui/hud/ui_label_mover.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "uikit/animators/ui_animator_base.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace Helixor {

using QORUI::ExtensionsText;
using QORUI::UITextMeshExtruder;
using QORUI::Components::UIAnimatorBase;
using Fade = UIAnimatorBase::FadeMode;

namespace {

template <class T>
T* FoundUnder(engine::RectTransform* rect) {
    return rect != nullptr ? rect->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

void Write(UITextMeshExtruder* label, std::string_view text) {
    if (label != nullptr && label->myLabel) ExtensionsText::Text(*label->myLabel, text);
}

// The label's brightness in `color`; its lighting is set again only when the colour changes (the
// flash and the flight rewrite the brightness every frame, in one colour).
void Brighten(UITextMeshExtruder& label, float brightness, QORHelpers::ColorSet color) {
    if (label.textColor != color) {
        label.ForceColorAndBrightness(brightness, color);
        return;
    }
    label.MaxShownBrightness = brightness;
    label.SetCurVisualPower(brightness);
    label.createMaterials();
}

}  // namespace

void UILabelMover::initRefs() {
    labelNew = FoundUnder<UITextMeshExtruder>(tformNew);
    animNew = FoundUnder<UIAnimatorBase>(tformNew);
    // Sized like rootFlyers with null for absent parts, so one index serves all three lists.
    labelFlyers.assign(rootFlyers.size(), nullptr);
    animFlyers.assign(rootFlyers.size(), nullptr);
    for (std::size_t i = 0; i < rootFlyers.size(); ++i) {
        labelFlyers[i] = FoundUnder<UITextMeshExtruder>(rootFlyers[i]);
        animFlyers[i] = FoundUnder<UIAnimatorBase>(rootFlyers[i]);
    }
}

void UILabelMover::Start() {
    initRefs();
    if (tformNew != nullptr) fromAnchor = tformNew->anchoredPosition();
    if (tformMoveToLocation != nullptr) toAnchor = tformMoveToLocation->anchoredPosition();
}

UITextMeshExtruder* UILabelMover::flyerLabel() const {
    // A negative index would become a huge one here and fail the bounds check, giving no label.
    const auto i = static_cast<std::size_t>(currentFlyersIndex);
    return i < labelFlyers.size() ? labelFlyers[i] : nullptr;
}

void UILabelMover::reset() {
    collectedValue = 0;
    timerCollected = 0.0f;
    for (std::size_t i = 0; i < rootFlyers.size(); ++i) {
        if (i < labelFlyers.size() && labelFlyers[i] != nullptr) {
            Write(labelFlyers[i], {});
            labelFlyers[i]->ForceColorAndBrightness(0.0f, flyerColor);
        }
        if (i < animFlyers.size() && animFlyers[i] != nullptr) animFlyers[i]->OnPanelShow(Fade::Force);
    }
    if (animNew != nullptr) animNew->OnPanelHide(Fade::Force);
}

void UILabelMover::AddValue(int value) {
    if (value < 0) return;
    collectedValue += value;
    // Each addition restarts the wait: 50 and then 30 before it runs out show "+80" and make one
    // flight of 80. Zero is accepted and restarts it too.
    timerCollected = collectSeconds;
    flashTimer = 1.0f;
    if (labelNew != nullptr && labelNew->myLabel)
        ExtensionsText::Text(*labelNew->myLabel, "+", collectedValue);
    if (animNew != nullptr) animNew->OnItemVis(collectedValue >= 1, Fade::Force, Fade::Force);
}

void UILabelMover::UpdateFlyers(bool /*panelVisible*/, bool /*endlessLevel*/, float tick) {
    timerCollected -= tick;
    if (flashTimer > 0.0f) {
        // Runs from 1 down to 0 over flashInSeconds; at 0.5 the brightness is midway between flash
        // and normal.
        flashTimer = std::clamp(flashTimer - tick / flashInSeconds, 0.0f, 1.0f);
        if (labelNew != nullptr) {
            const float brightness =
                newValueNormalBrightness + (newValueFlashBrightness - newValueNormalBrightness) * flashTimer;
            Brighten(*labelNew, brightness, flyerColor);
        }
    }
    // The timer keeps falling below zero, so this branch runs on every idle call; clearing the sum
    // after the start is what keeps a total from flying twice.
    if (timerCollected <= 0.0f) {
        if (collectedValue > 0) startFlight(collectedValue);
        collectedValue = 0;
        Write(labelNew, {});
        if (animNew != nullptr) animNew->OnPanelHide(Fade::Force);
    }
    advanceFlight(tick);
}

void UILabelMover::startFlight(int value) {
    if (value <= 0) return;
    if (UITextMeshExtruder* label = flyerLabel(); label != nullptr && label->myLabel)
        ExtensionsText::Text(*label->myLabel, value);
    timerFlyerTick = 1.0f;
    flyerActive = true;
    // A zero step puts the flyer at its start at normal brightness, also when an earlier flight
    // was still under way.
    advanceFlight(0.0f);
}

void UILabelMover::advanceFlight(float tick) {
    if (!flyerActive) return;
    timerFlyerTick = std::clamp(timerFlyerTick - tick / flyTimeInSeconds, 0.0f, 1.0f);
    // With 0.25 of the time left, p is 0.75: three quarters of the way along, at a quarter of the
    // normal brightness.
    const float p = 1.0f - timerFlyerTick;
    const auto i = static_cast<std::size_t>(currentFlyersIndex);
    if (i < rootFlyers.size() && rootFlyers[i] != nullptr)
        rootFlyers[i]->SetAnchoredPosition(fromAnchor + (toAnchor - fromAnchor) * p);
    if (UITextMeshExtruder* label = flyerLabel())
        Brighten(*label, newValueNormalBrightness * (1.0f - p), flyerColor);
    // Checked last, so the final step has already put the flyer on the target with brightness 0.
    if (timerFlyerTick <= 0.0f) flyerActive = false;
}

}  // namespace Helixor
