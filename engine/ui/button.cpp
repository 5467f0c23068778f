/*
 * Turns pointer, selection and interactability changes into a colour tint on a graphic, and runs a
 * button's click listeners. The event handlers only record flags; one state is then derived from
 * those flags and faded onto the target graphic. Clicks and submits take a separate path that
 * doesn't touch the tint.
 */
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* Selectable::targetGraphic() const {
    // An explicitly set graphic wins. Otherwise the lookup is repeated on each call, and its
    // result may be null.
    if (Graphic* set = targetGraphic_.Get()) return set;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = HandleOf(graphic); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // pointerInside_ is kept, so a control made interactable again under the pointer returns as
    // Highlighted, not Pressed or Selected.
    if (!interactable_) {
        pointerDown_ = false;
        hasSelection_ = false;
    }
    EvaluateAndTransitionToSelectionState();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: with all three flags set the state is Pressed, and releasing the
    // button gives Selected, not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic();
    if (graphic == nullptr) return;
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    // Alpha is scaled too, and nothing is clamped here: 0.8 with a multiplier of 2 is passed on as
    // 1.6.
    const Color scaled(tint.r * colors.colorMultiplier, tint.g * colors.colorMultiplier,
                       tint.b * colors.colorMultiplier, tint.a * colors.colorMultiplier);
    graphic->CrossFadeColor(scaled, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // While inactive, only the flags change; OnEnable later applies the resulting state without a
    // fade.
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() { DoStateTransition(currentSelectionState(), true); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    hasSelection_ = false;
    // Normal is forced even when not interactable, so the graphic doesn't keep a pressed or
    // disabled tint.
    DoStateTransition(SelectionState::Normal, true);
}

void Button::Press() {
    // Checked once per press: a listener that turns interactability off doesn't stop the listeners
    // after it.
    if (!IsInteractable()) return;
    // A listener may add or remove listeners: indexed over the list as it is now.
    for (std::size_t i = 0; i < onClick.size(); ++i) {
        if (onClick[i]) onClick[i]();
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
