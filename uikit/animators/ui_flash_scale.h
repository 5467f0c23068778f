#pragma once
// A one-shot scale pulse: started at scaleMaxSize, the element shrinks linearly to
// scaleStartSize in animLengthInSeconds of unpaused time. Update phase.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"

namespace engine {
class RectTransform;
}

namespace QORUI::Components {

class UIFlashScale : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::RectTransform* myTform = nullptr;
    float animLengthInSeconds = 0.3f;
    float scaleStartSize = 1.0f;
    float scaleMaxSize = 2.0f;
    float bounceTimer01 = 0.0f;

    void StartFlash();
    void StopFlash();
    void OnUpdate() override;

private:
    void scaleUpdate(float x);
};

}  // namespace QORUI::Components
