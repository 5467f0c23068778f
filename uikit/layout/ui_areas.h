#pragma once
// Splits its rectangle into two columns at creation: area 0 from the left edge to slicingLerp, area 1
// from there to the right edge, each inset by its pads and by areaSpacing on the inner side (so the
// two are 2 x areaSpacing apart). Rows are not split. It removes itself at start.
#include <vector>

#include "core/plain_behavior.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace QORUI {

class UIAreas : public QORCore::PlainBehavior {
public:
    enum class SlicingAxis { Columns = 0, Rows = 1 };

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    SlicingAxis slicingAxis = SlicingAxis::Columns;
    float slicingLerp = 0.5f;
    float leftPad = 15.0f;
    float rightPad = 15.0f;
    float topPad = 15.0f;
    float bottomPad = 15.0f;
    float areaSpacing = 15.0f;
    // The first two are used.
    std::vector<engine::Handle<engine::RectTransform>> areas;

    void Awake() override;
    void Start() override;
};

}  // namespace QORUI
