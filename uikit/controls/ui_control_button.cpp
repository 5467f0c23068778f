/*
 * Fires button actions on pointer-down and tracks the holding pointer in pressingID.
 * UIControlButton sends the first press and the held repeats through click(), with OnUpdate timing
 * the repeats; UIScriptableButton fires once per press. Release, cancel and disable all reset
 * pressingID, which makes the button ready for the next press.
 */
#include "uikit/controls/ui_control_button.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/tick.h"
#include "engine/ui/events/event_data.h"

namespace QORUI::Components {

void UIControlButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (isPressed()) return;
    // Set before click(), so an action that disables or cancels the button leaves it released.
    pressingID = eventData.pointerId;
    repeatTimer = 0.0f;
    repeatEvery = REPEAT_START_DELAY;
    click();
}

void UIControlButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId == pressingID) pressingID = kNotPressed;
}

void UIControlButton::OnCancel(engine::BaseEventData& /*eventData*/) { cancel(); }

void UIControlButton::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void UIControlButton::OnDisable() {
    UIControlBase::OnDisable();
    // A disabled button may not get its pointer-up; a stale id would block later presses.
    pressingID = kNotPressed;
}

void UIControlButton::OnUpdate() {
    if (!repeaterEnabled || !isPressed()) return;
    repeatTimer += QORCore::Tick::fDeltaUnpausedTick();
    if (repeatTimer >= repeatEvery) {
        // Subtracting keeps the overshoot for the next interval, and must happen before
        // repeatEvery shrinks.
        repeatTimer -= repeatEvery;
        click();
        // The waits run 0.6, 0.39, 0.25, 0.16, 0.11 and then stay at 0.07 s.
        repeatEvery = std::clamp(repeatEvery * 0.65f, 0.07f, 10.0f);
    }
}

void UIControlButton::click() {
    clickFeedback(playUIClickSound);
    onAction.Invoke(0);
    blinkAll();
}

void UIScriptableButton::SetCallbackAndValue(std::function<void(const std::string&)> callback,
                                             std::string value) {
    onCallback_String = std::move(callback);
    sValue = std::move(value);
    // OnPointerDown calls whichever callbacks are set, so the other kind is dropped here.
    onCallback_Int = nullptr;
}

void UIScriptableButton::SetCallbackAndValue(std::function<void(int)> callback, int value) {
    onCallback_Int = std::move(callback);
    iValue = value;
    onCallback_String = nullptr;
}

void UIScriptableButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (pressingID != kNotPressed) return;
    pressingID = eventData.pointerId;
    clickFeedback(playUIClickSound);
    if (onCallback_String) onCallback_String(sValue);
    if (onCallback_Int) onCallback_Int(iValue);
    blinkAll();
}

void UIScriptableButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId == pressingID) pressingID = kNotPressed;
}

void UIScriptableButton::OnCancel(engine::BaseEventData& /*eventData*/) { cancel(); }

void UIScriptableButton::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void UIScriptableButton::OnDisable() {
    UIControlBase::OnDisable();
    pressingID = kNotPressed;
}

}  // namespace QORUI::Components
