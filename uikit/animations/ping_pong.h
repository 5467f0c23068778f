#pragma once
// Back-and-forth animations on the engine's scaled frame time: time grows by speed × 0.04 per
// second (4 at the default) and the triangle wave of period 1 over it (0 → 1 → 0) drives
//   PiingPongScaler  the uniform local scale between pingPongRange x and y (four full cycles a
//                    second between 0.2 and 4 at the defaults);
//   PingPongMover    the local position between startPosition and endPosition.
// Both stop with the time scale at 0. Plain engine components (engine frame); the cut-out grid gives
// a scaler to each of its outline objects.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace QORAnimation {

class PiingPongScaler : public engine::Component {
public:
    float speed = 100.0f;
    engine::Vector2 pingPongRange{0.2f, 4.0f};
    engine::Transform* rtform = nullptr;
    float time = 0.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;
    void Update() override;
};

class PingPongMover : public engine::Component {
public:
    engine::Vector3 startPosition;
    engine::Vector3 endPosition;
    float speed = 100.0f;
    float time = 0.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Update() override;
};

}  // namespace QORAnimation
