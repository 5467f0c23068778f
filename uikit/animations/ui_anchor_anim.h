#pragma once
// Swings a UI element sideways between its start X and the mirrored X (−X): its centre lands on
// lerp(start, −start, (cos(timer) + 1) / 2) × movementScale + positionOffset.x, the timer growing by
// animationSpeed per second of the game clock's unpaused frame time (a swing there and back about
// every 0.63 s at the default). With quantizedPositions n > 0 the blend snaps to multiples of 1 / n,
// so 2 gives the start X, the middle and the mirrored X. Update phase.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
}

namespace QORUI::Components {

class UIAnchorAnim : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    float animationSpeed = 10.0f;
    engine::Vector2 positionOffset{0.0f, 0.0f};
    float movementScale = 1.0f;
    int quantizedPositions = 0;
    engine::RectTransform* rtform = nullptr;
    engine::Vector2 origAnchor;
    float timer = 0.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Awake() override;
    void Start() override;
    void OnUpdate() override;
};

}  // namespace QORUI::Components
