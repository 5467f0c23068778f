#pragma once
// GlobalScreenFader: a colour laid over the whole screen, its alpha the fade (0 clear .. 1 covered).
//
// Init instantiates the object template "Prefabs/Common/GlobalFader" once: a camera drawing after every
// other one (depth 100) that clears nothing and sees only its own quad, and a child quad whose renderer
// gets a copy of the template's alpha-blended "_Color" material ("fadeMaterialClone"). The object goes
// with the scene that was active at Init; a later Init makes a new one.
//
// Fade (set) stores the alpha (clamped to 0..1); Color (set) stores red, green and blue and keeps the
// alpha. The fade is applied every frame in the Last phase (updateMaterial): "_Color" takes the colour,
// the camera is enabled exactly while the fade is above nearBlack (0.003), and while it is shown the
// touch module's fader input gate is closed. The gate is shared with the black-out, so the fader writes
// it only when its own shown state changes: a hidden fader never opens a gate the black-out closed. A
// fader whose object went with its scene counts as hidden (fade 0) and reopens a gate it closed.
// Main thread only.
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace QORRendering {

class GlobalScreenFader {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/GlobalFader";
    static constexpr float nearBlack = 0.003f;
    // Depth of the fader's camera: after every camera of the game.
    static constexpr float kCameraDepth = 100.0f;

    // Editor values no code reads.
    static inline engine::Color fadeColor{0.0f, 0.0f, 0.0f, 0.0f};
    static inline engine::Color clearColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Creates the fader unless it exists (registering the template when nobody has).
    static void Init();
    // Init, then the alpha of the colour.
    static float Fade();
    // Init, then the alpha, clamped to 0..1; shown from the next updateMaterial.
    static void Fade(float value);
    static engine::Color Color() { return _color; }
    static void Color(engine::Color value);
    // Applies the fade now; nothing until Init made the fader.
    static void updateMaterial();

    // True while the fader covers the screen (its camera is on and the gate closed by it).
    static bool IsShown() { return _shown; }
    static engine::Camera* faderCamera() { return _faderCamera.Get(); }
    static engine::Material* faderMaterial() { return _faderMaterial.Get(); }

    // The code-built template (a camera, its quad and the "screen_fader" material).
    static void RegisterTemplate();
    // Forgets the fader and its colour, unregisters the frame step (tests; the World is reset apart).
    static void ResetForTests();

private:
    // Drops the fader whose object is gone: hidden, alpha 0, the gate reopened when it closed it.
    static void forgetLostFader();

    static inline engine::Handle<engine::Material> _faderMaterial;
    static inline engine::Handle<engine::Camera> _faderCamera;
    static inline engine::Handle<engine::GameObject> _faderObject;
    static inline engine::Color _color{0.0f, 0.0f, 0.0f, 0.0f};
    static inline bool _shown = false;
};

}  // namespace QORRendering
