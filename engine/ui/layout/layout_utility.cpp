/*
 * Answers what minimum, preferred and flexible size a rectangle has along an axis (0 for width,
 * otherwise height) by polling the layout elements on its object. The queries go through Property,
 * which settles each value separately, so the minimum may come from one component and the
 * preferred size from another. Where no element answers, the size is 0.
 */
#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The value of the highest-priority enabled element that answers (value >= 0); `fallback` when none.
template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    float value = fallback;
    int priority = -2147483647;
    for (const auto& component : rect.gameObject().components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element == nullptr) continue;
        const float answer = get(*element);
        // A negative answer means the element has no say in this value, so one of lower priority
        // can still supply it.
        if (answer < 0.0f) continue;
        const int p = element->layoutPriority();
        // Answers of 20 at priority 1 and 50 at priority 0 give 20; at equal priority the larger,
        // 50, wins in either component order.
        if (p > priority) {
            priority = p;
            value = answer;
        } else if (p == priority && answer > value) {
            value = answer;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? Property(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : Property(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A preferred size of 50 with a minimum of 80 gives 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
