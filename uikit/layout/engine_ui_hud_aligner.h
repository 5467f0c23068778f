#pragma once
// Pins a 3D object to a spot of the interface: every frame while ImActive, rootToAlignToMyCenter is
// placed where the player's view camera sees the lower-left corner of this graphic's rectangle, at the
// marker HUD's depth HUD_Z. The graphic draws nothing. The camera is found on first use through the
// player's camera controller; without one nothing moves.
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace QORUI {

class EngineUI_HUD_Aligner : public engine::Graphic {
public:
    // The depth in front of the player's camera at which the 3D HUD markers stand.
    static constexpr float HUD_Z = 2.15f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    bool ImActive = true;
    engine::Transform* rootToAlignToMyCenter = nullptr;
    engine::Handle<engine::Camera> plrCam;

    void Update() override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace QORUI
