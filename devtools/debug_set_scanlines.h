#pragma once
// debug_SetScanlines: keeps a quad (the object, a child of a camera) covering that camera's whole
// view at its starting distance, for a scanline overlay: every frame, in the Last phase, its scale
// becomes the view's width and height there (centred, or from the bottom-left corner), and its
// material's "_ScreenInfo" gets (0, pixel height - 1, 0, 0). The camera is the parent's, else viewport
// 0's; without one nothing happens that frame.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace QORxDebugging {

class debug_SetScanlines : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    bool bottomLeftCorner = false;
    engine::Handle<engine::Camera> cam;
    float originalDistance = 0.0f;
    float lerp = 0.0f;                           // read by no operation
    engine::Handle<engine::Texture> newTexture;  // read by no operation
    engine::Handle<engine::Material> mat;

    void Start() override;
    void OnLastUpdate() override;
    void align();
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    bool materialFetched_ = false;
};

}  // namespace QORxDebugging
