/*
 * Lines up the active children around the parent's centre in two passes: the first sums their
 * slots, the second walks a cursor from minus half that sum. Both axes are accumulated, but only
 * the one chosen by direction is written.
 */
#include "uikit/layout/ui_centerer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_rect_transforms.h"

namespace QORUI {
namespace RT = QORHelpers::ExtensionsRectTransforms;

void UICenterer::OnEnable() {
    engine::Transform& parent = transform();
    const auto slotOf = [this](const engine::RectTransform& child) {
        return RT::GetSize(child) + engine::Vector2(separationPixels, separationPixels);
    };
    // Both passes must use this same filter; a child counted in only one of them would push the
    // line off centre.
    const auto activeChild = [&parent](int i) -> engine::RectTransform* {
        auto* child = dynamic_cast<engine::RectTransform*>(parent.GetChild(i));
        return child != nullptr && child->gameObject().activeInHierarchy() ? child : nullptr;
    };
    engine::Vector2 total;
    for (int i = 0; i < parent.childCount(); ++i) {
        if (engine::RectTransform* child = activeChild(i)) total = total + slotOf(*child);
    }
    // Widths 100 and 60 with a separation of 10 give slots of 110 and 70, a total of 180 and a
    // start at -90; the centres land at -35 and 55.
    engine::Vector2 cursor = total * -0.5f;
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::RectTransform* child = activeChild(i);
        if (child == nullptr) continue;
        const engine::Vector2 slot = slotOf(*child);
        const engine::Vector2 centre = cursor + slot * 0.5f;
        if (direction == Direction::Vertical) {
            RT::SetPositionX(*child, centre.x, AnchorType::Center);
        } else {
            RT::SetPositionY(*child, centre.y, AnchorType::Center);
        }
        cursor = centre + slot * 0.5f;
    }
}

}  // namespace QORUI
