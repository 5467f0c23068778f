#pragma once
// Two gears turning in mesh: its own rect turns by the device's frame time for its target frame
// rate × speed degrees every frame (a fixed step per frame, whatever the real time), the angle
// wrapped into [0, 360); the linked gear turns the other way by the teeth ratio, so gears of 10
// and 20 teeth turn the second by −0.5 × the angle (plus its offset). Update phase. A linked gear
// of 0 teeth is not turned (one log line).
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"

namespace engine {
class RectTransform;
}

namespace QORAnimation {

class GUI_GearRotator : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    float speed = 100.0f;
    engine::RectTransform* linkedGear = nullptr;
    int myTeethCount = 0;
    int linkedTeethCount = 0;
    float linkedAngleOffset = 0.0f;
    engine::RectTransform* rtform = nullptr;
    float angle = 0.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;
    void OnUpdate() override;

private:
    bool warnedNoTeeth = false;
};

}  // namespace QORAnimation
