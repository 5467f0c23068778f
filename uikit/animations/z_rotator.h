#pragma once
// Turns its transform about the view axis at speed × 0.1 degrees per second of the engine's scaled
// frame time (10 degrees per second at the default), so it slows with the time scale and stops at 0.
// The angle is not wrapped. A plain engine component (engine frame); the cut-out grid gives one to
// each of its outline objects.
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace QORAnimation {

class ZRotator : public engine::Component {
public:
    float speed = 100.0f;
    engine::Transform* rtform = nullptr;
    float angle = 0.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;
    void Update() override;
};

}  // namespace QORAnimation
