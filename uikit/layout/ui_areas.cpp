/*
 * Places two rectangles side by side once, in Awake, by setting their anchors, pivots and edge
 * insets. Start then removes the component, whether or not Awake found anything to split.
 */
#include "uikit/layout/ui_areas.h"

#include "engine/scene/world.h"
#include "helpers/engine/extensions_rect_transforms.h"

namespace QORUI {
namespace RT = QORHelpers::ExtensionsRectTransforms;

void UIAreas::Awake() {
    PlainBehavior::Awake();
    if (areas.size() < 2 || !areas[0] || !areas[1] || slicingAxis != SlicingAxis::Columns) return;
    engine::RectTransform& first = *areas[0];
    engine::RectTransform& second = *areas[1];
    first.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    first.SetAnchorMax(engine::Vector2(slicingLerp, 1.0f));
    second.SetAnchorMin(engine::Vector2(slicingLerp, 0.0f));
    second.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    first.SetPivot(engine::Vector2(0.5f, 0.5f));
    second.SetPivot(engine::Vector2(0.5f, 0.5f));
    // The insets go left, top, right, bottom, so areaSpacing is the right inset of the first area
    // and the left inset of the second. In a parent 1000 wide with the default values, the areas
    // span 15 to 485 and 515 to 985.
    RT::SetStretchedRectSizeFromEdges(first, leftPad, topPad, areaSpacing, bottomPad);
    RT::SetStretchedRectSizeFromEdges(second, areaSpacing, topPad, rightPad, bottomPad);
}

void UIAreas::Start() { engine::World::Instance().Destroy(*this); }

}  // namespace QORUI
