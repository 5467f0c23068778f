#pragma once
// Centres the active children of its object on the parent's origin each time it is enabled: Vertical
// lines them up side by side along X, Horizontal stacks them along Y, each child's slot being its size
// plus separationPixels. Inactive children are skipped and keep their placement.
#include "core/plain_behavior.h"

namespace QORUI {

class UICenterer : public QORCore::PlainBehavior {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    Direction direction = Direction::Vertical;
    float separationPixels = 0.0f;

    void OnEnable() override;
};

}  // namespace QORUI
