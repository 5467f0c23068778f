/*
 * Turns a growing timer into a cosine blend and places the rect between its start X and the
 * mirrored one. Start records the X that every later update computes from, so movement never
 * accumulates.
 */
#include "uikit/animations/ui_anchor_anim.h"

#include <cmath>

#include "core/tick.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_rect_transforms.h"
#include "helpers/text/extensions_number.h"

namespace QORUI::Components {

void UIAnchorAnim::Awake() { rtform = dynamic_cast<engine::RectTransform*>(&transform()); }

void UIAnchorAnim::Start() {
    if (rtform != nullptr) origAnchor = rtform->anchoredPosition();
}

void UIAnchorAnim::OnUpdate() {
    if (rtform == nullptr) return;
    timer += QORCore::Tick::fDeltaUnpausedTick() * animationSpeed;
    // A timer of 0 gives b = 1, so the swing begins at the mirrored side.
    float b = (std::cos(timer) + 1.0f) / 2.0f;
    if (quantizedPositions > 0)
        b = QORHelpers::ExtensionsIntFloatDouble::RoundToClosestStepping(
            b, 1.0f / static_cast<float>(quantizedPositions));
    // With a start X of 30, b = 0.25 gives 30 - 60 × 0.25 = 15.
    const float x = origAnchor.x + (-origAnchor.x - origAnchor.x) * b;
    QORHelpers::ExtensionsRectTransforms::SetPositionX(*rtform, x * movementScale + positionOffset.x,
                                                       QORUI::AnchorType::Center);
}

}  // namespace QORUI::Components
