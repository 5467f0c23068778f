/*
 * Places children along an arc whenever updatePositions is called, from the angles and distance
 * set on the component.
 */
#include "uikit/layout/ui_radial_layout.h"

#include <cmath>
#include <numbers>

#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_rect_transforms.h"

namespace QORUI {

void UIRadialLayout::updatePositions() {
    engine::Transform& parent = transform();
    const int n = parent.childCount();
    if (n < 2) return;
    // Both ends of the arc are occupied: 5 children over 0 to 180 degrees stand 45 apart, and over
    // 0 to 360 the last would cover the first.
    const float step = (endAngle - startAngle) / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(parent.GetChild(i));
        // A skipped child still uses up its angle and leaves a gap; inactive children are placed
        // like the others.
        if (child == nullptr) continue;
        const float degrees = startAngle + static_cast<float>(i) * step;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        QORHelpers::ExtensionsRectTransforms::SetPivotAndAnchors(*child, engine::Vector2(0.5f, 0.5f));
        // Sine gives x and cosine y, so 0 degrees points up: at distance 100, 90 degrees is (100,
        // 0).
        child->SetAnchoredPosition(engine::Vector2(std::sin(radians), std::cos(radians)) * distance);
        child->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, -degrees)));
    }
}

}  // namespace QORUI
