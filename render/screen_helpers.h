#pragma once
// Small screen components that act only where a scene holds them (no code of the game creates them):
//  - MaterialSetDithering: at start gives its raw image (or else its renderer) an own copy of the ordered
//    dither material: "_DitherTex" the 8 x 8 pattern, "_Intensity" = intensityScale and "_ScreenInfo"
//    the pattern's repeats across the screen ((width + 1) / 8, (height + 1) / 8). The copy goes with it;
//    the shader kind `ui_dithering` reads these values.
//  - FilmWaving: a vertical wobble of its transform, two cosines and two noise lines on the unscaled
//    clock (Update phase), pixelPower = wavePower x local scale y / screen height.
//  - ScaleToViewport: fits its transform to its camera's view at its start distance every frame (Last
//    phase): (w, h, 1) with h = 2 x orthographic size, or 2 tan(fov / 2) x distance, and w = aspect x h;
//    at (-w/2, -h/2, distance) with bottomLeftCorner, else (0, 0, distance). Without a camera it takes
//    viewport 0's view camera once that exists, and does nothing until then.
// Main thread only.
#include "core/lumo_behavior.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace QORRendering {

class MaterialSetDithering final : public QORCore::LumoBehavior {
public:
    float intensityScale = 0.3f;
    // Editor-set: the material a raw image gets a copy of.
    engine::Handle<engine::Material> uiDitheringMaterial;
    bool uiMode = true;

    engine::Material* cloneMaterial() const { return _cloneMaterial.Get(); }
    void updateScreenSizeToShader();

    void Start() override;
    void OnDestroy() override;
    // A copy of the editor values; the material copy stays with this one.
    std::shared_ptr<engine::Component> Clone() const override;

private:
    engine::Handle<engine::Material> _cloneMaterial;
};

class FilmWaving final : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    float wavePower = 5.0f;
    float waveSpeed = 1.0f;
    engine::Vector3 origPos;
    float pixelPower = 0.0f;
    float timer = 1245.9724f;

    // The offset of the wobble at a timer value.
    float Offset(float atTimer) const;

    void Start() override;
    void OnUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class ScaleToViewport final : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    bool bottomLeftCorner = false;
    engine::Handle<engine::Camera> cam;
    float originalDistance = 0.0f;
    // Kept for the editor; not used.
    float lerp = 0.0f;
    engine::Handle<engine::Texture> newTexture;

    void align();

    void Start() override;
    void OnLastUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORRendering
