#pragma once
// The two components that install the shared GUI camera. SetAsGUICamera stores its object's camera as
// the GUI camera at creation and removes itself. InitCanvasCamera, at start, moves the canvas on its
// object onto the stored GUI camera (plane distance halfway between its clip planes), destroying the
// canvas's own camera's object when that is another camera; then it hands the GUI camera to the
// device's depth-direction hook.
#include "engine/scene/component.h"

namespace QORUI {

class SetAsGUICamera : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Awake() override;
};

class InitCanvasCamera : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    bool replaceCanvasCameraToCommonGUICamera = true;

    void Start() override;
};

}  // namespace QORUI
