#pragma once
// Blinks a fade animator: a timer runs 0 -> 1 -> 0 every 2 x oneBlinkEveryNSeconds of unpaused
// time, and the animator is shown while the timer is above blinkAtValuesOverThan (ramping over
// the next 0.05). Idle until started; runs in the Update phase.
#include <cstdint>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "uikit/animators/ui_fade_animator.h"

namespace QORUI::Components {

class UIBlinker : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    enum class BounceMode : std::int32_t { None = 0, Up = 1, Down = 2 };

    UIFadeAnimator* myAnimator = nullptr;
    float oneBlinkEveryNSeconds = 1.0f;
    float blinkAtValuesOverThan = 0.8f;
    float blinkTimer01 = 0.0f;
    BounceMode currentMode = BounceMode::None;

    void Start() override { lerpUpdate(0.0f); }
    void StartBlinker();
    void StopBlinker();
    void OnUpdate() override;

private:
    void lerpUpdate(float x);
};

}  // namespace QORUI::Components
