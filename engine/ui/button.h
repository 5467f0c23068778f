#pragma once
// Selectable elements and the button. A selectable shows its state through its target graphic
// (by default the graphic on its object) with a colour tint: Normal, Highlighted while a pointer is
// over it, Pressed while one is down on it, Selected while it is the selected object, Disabled when
// not interactable. A button calls its click listeners on a left-button click (or a submit).
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    enum class Transition { None = 0, ColorTint = 1 };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows the state on the target graphic (at once when instant).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

private:
    Handle<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    // The click listeners, called in the order added.
    std::vector<std::function<void()>> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine
