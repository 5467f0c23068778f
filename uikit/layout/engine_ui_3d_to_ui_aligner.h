#pragma once
// Keeps a 3D object glued to the lower-left corner of a HUD rectangle: every frame while ImActive,
// its object is placed where the player's view camera sees that corner, at the marker HUD's depth
// HUD_Z. The camera is found, as the HUD aligner finds it, through the player's camera controller, and
// kept until it is destroyed; without one nothing moves. With ImActive off the object stays where it
// is. A plain engine component (engine frame).
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace QORUI {

class EngineUI_HUD_Aligner;

class EngineUI_3D_To_UI_Aligner : public engine::Component {
public:
    EngineUI_HUD_Aligner* hudPosition = nullptr;
    bool ImActive = true;
    engine::Transform* myTform = nullptr;
    engine::Handle<engine::Camera> plrCam;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Update() override;
};

}  // namespace QORUI
