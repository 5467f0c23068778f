/*
 * Turns pointer events into a position across the rectangle and passes it to the listeners. Down,
 * click and drag events share Report, and singleClickToggleButton decides which of them get that
 * far.
 */
#include "uikit/clicks/ui_click_area.h"

#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_rect_transforms.h"

namespace QORUI {

void UIClickAreaBase::DoEvent(float value) {
    // The loop holds iterators into the vector, so a listener must not add or remove entries while
    // it runs.
    for (const auto& listener : OnValueChanged) {
        if (listener) listener(value);
    }
}

void UIClickAreaSlider::Report(const engine::PointerEventData& eventData) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    if (rect == nullptr) return;
    engine::Vector2 uv;
    // Points outside the rectangle are reported as well.
    QORHelpers::ExtensionsRectTransforms::CalcRectangleUV4ScreenPoint(*rect, eventData, uv);
    // uv.x is measured from the pivot: with a centred pivot the left edge gives -0.5, reported as
    // 0.
    DoEvent(uv.x + 0.5f);
}

void UIClickAreaSlider::OnPointerDown(engine::PointerEventData& eventData) { Report(eventData); }

void UIClickAreaSlider::OnPointerClick(engine::PointerEventData& eventData) {
    if (!singleClickToggleButton) Report(eventData);
}

void UIClickAreaSlider::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (singleClickToggleButton) eventData.SetPointerDrag(nullptr);
}

void UIClickAreaSlider::OnBeginDrag(engine::PointerEventData& eventData) { Report(eventData); }
void UIClickAreaSlider::OnDrag(engine::PointerEventData& eventData) { Report(eventData); }
void UIClickAreaSlider::OnEndDrag(engine::PointerEventData& eventData) { Report(eventData); }

}  // namespace QORUI
