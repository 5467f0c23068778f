#pragma once
// The two components that install the shared GUI camera. SetAsGUICamera stores its object's camera as
// the GUI camera at creation and removes itself. InitCanvasCamera, at start, moves the canvas on its
// object onto the stored GUI camera (plane distance halfway between its clip planes), destroying the
// canvas's own camera's object when that is another camera; then it hands the GUI camera to the
// device's depth-direction hook. BuildGuiCamera makes the shared GUI camera itself.
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace QORUI {

// The shared GUI camera on a new object "GUICamera": the "UI" layer only, drawn after the 3D views
// (depth 10), clearing depth only, and stored as the GUI camera through SetAsGUICamera.
engine::Camera& BuildGuiCamera();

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
