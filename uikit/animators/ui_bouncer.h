#pragma once
// Swings an element sideways about the position it had at start: a cosine swing of
// bounceAmount2 at bounceFrequency2, then a rest of delayBetweenBounces2, for as long as it is
// enabled. Runs on the engine's unscaled frame delta (it moves while the game is paused or
// slowed). Update phase.
#include <cstdint>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
}

namespace QORUI::Components {

class UIBouncer : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    enum class BounceDirection : std::int32_t { Centered = 0, ToLeft = 1, ToRight = 2 };
    enum class BounceMode : std::int32_t { Delay = 0, Bounce = 1 };

    engine::RectTransform* myTform = nullptr;
    BounceDirection bounceDirection = BounceDirection::Centered;
    bool mirroredTime = false;
    float bounceFrequency2 = 1.0f;
    float bounceAmount2 = 3.0f;
    float delayBetweenBounces2 = 0.3f;
    engine::Vector2 origPosition;
    float bounceTimer01 = 0.0f;
    float delayTimer = 0.0f;
    BounceMode currentMode = BounceMode::Bounce;

    void Start() override;
    void OnUpdate() override;
};

}  // namespace QORUI::Components
