#pragma once
// A button that shows off by itself: from its start it toggles between its pressed and normal look at
// the end of the frame, once at once and then every 60 frames (the first toggle shows Pressed). Input
// is handled by the button as usual. The repeating call ends when the button is destroyed.
#include "engine/scene/scheduler.h"
#include "engine/ui/button.h"

namespace QORUI {

class FakeButton : public engine::Button {
public:
    FakeButton() = default;
    // A copy starts its own repeating call.
    FakeButton(const FakeButton& other) : engine::Button(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::ScheduleHandle handle;
    bool click = false;

    void Start() override;
    void OnDestroy() override;

private:
    void Toggle();
};

}  // namespace QORUI
