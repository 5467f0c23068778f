#pragma once
// Turns a rect about the view axis at speed degrees per second of the game clock's unpaused frame
// time, so it keeps turning while the game is paused or slowed. The angle is not wrapped. Update
// phase; the rect is its own unless one is set.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"

namespace engine {
class RectTransform;
}

namespace QORAnimation {

class GUI_ZRotator : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::RectTransform* rtform = nullptr;
    float speed = 100.0f;
    float angle = 0.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;
    void OnUpdate() override;
};

}  // namespace QORAnimation
