#pragma once
// Spreads its children over an arc: child i of n sits at angle startAngle + i x (endAngle -
// startAngle) / (n - 1) degrees, `distance` from the centre (0 degrees up, growing clockwise), turned by
// minus that angle about the view axis. With fewer than 2 children nothing moves.
#include "engine/scene/component.h"

namespace QORUI {

class UIRadialLayout : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    float startAngle = 0.0f;
    float endAngle = 180.0f;
    float distance = 100.0f;

    void updatePositions();
};

}  // namespace QORUI
