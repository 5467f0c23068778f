#pragma once
// A zoom flash of a fade animator: after startDelay, the element grows from scaleStartSize to
// scaleMaxSize in animLengthInSeconds while its brightness runs from startBrightness to
// endBrightness; flashes repeat repeatDelay seconds apart (0: once, then it stays at the end
// state). Unpaused time; Update phase; idle until started.
#include <cstdint>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "uikit/animators/ui_fade_animator.h"

namespace engine {
class RectTransform;
}

namespace QORUI::Components {

class UIFlashZoomer : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    enum class BounceMode : std::int32_t { None = 0, Active = 1 };

    engine::RectTransform* myTform = nullptr;
    UIFadeAnimator* myAnimator = nullptr;
    float startDelay = 1.0f;
    float repeatDelay = 4.0f;
    float animLengthInSeconds = 0.3f;
    float scaleStartSize = 1.0f;
    float scaleMaxSize = 6.0f;
    float startBrightness = 0.15f;
    float endBrightness = 0.0f;
    bool invisbleWhenZeroLerp = true;
    float bounceTimer01 = 0.0f;
    float timerDelay = 0.0f;
    BounceMode currentMode = BounceMode::None;

    void StartFlash();
    void StopFlash();
    void OnUpdate() override;

private:
    void lerpUpdate(float x);
};

}  // namespace QORUI::Components
