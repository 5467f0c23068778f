#pragma once
// Touch strips that report where they were touched. UIClickAreaBase::DoEvent calls the OnValueChanged
// listeners (bound by the scene builder) in order with the value. UIClickAreaSlider reports the
// pointer's position across its rectangle on pointer down and while dragging: 0 at the left edge and
// 1 at the right edge with the pivot in the centre (0.5 .. 1.5 with the pivot on the left), values
// beyond the edges included. A click reports too, unless singleClickToggleButton, which also cancels
// drags so that a tap reports exactly once.
#include <functional>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/ui/events/event_interfaces.h"

namespace QORUI {

class UIClickAreaBase : public QORCore::PlainBehavior {
public:
    using UISliderOnValue = std::vector<std::function<void(float)>>;

    UISliderOnValue OnValueChanged;

    void DoEvent(float value);
};

class UIClickAreaSlider : public UIClickAreaBase,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IDropHandler {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    bool singleClickToggleButton = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData&) override {}

private:
    void Report(const engine::PointerEventData& eventData);
};

}  // namespace QORUI
