#pragma once
// CameraClearHandler: exactly one camera clears the screen. Among the enabled cameras the one of lowest
// depth (the first in enable order on equal depths) clears with a solid colour, the current clear colour;
// every other camera clears nothing. An enabled instance re-checks in the Last phase of every frame; the
// start-up asks for immediate re-checks, the global settings pass the clear colour, the sky switches the
// opaque mode, and the render texturer applies the same rule to its own cameras.
//
// The state is static and shared by all instances; the program keeps one instance on
// "Prefabs/CommonManagers" (kept across loads). Clear modes and colours are written only when they differ,
// and the camera buffer only grows, so a steady scene costs a scan of its cameras: no camera write, no
// allocation. ClearManagerActive false freezes every camera as it is. Main thread only.
#include <span>
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace QORRendering {

class CameraClearHandler final : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    // Editor values no code reads.
    engine::Color color{0.1f, 0.15f, 0.1f, 0.1f};
    bool clearDepth = true;
    bool clearColor = true;

    // When false the automatic re-check and ForceUpdateClearCameraNow change nothing.
    static inline bool ClearManagerActive = true;

    // The camera chosen at the last re-check; null when none was enabled.
    static engine::Camera* currentClearCamera() { return _currentClearCamera.Get(); }
    static engine::Color currentClearColor() { return _currentClearColor; }
    static bool isOpaqueMode() { return _isOpaqueMode; }

    // Stores the colour; a clearing camera takes it as its background (and clears the stencil after the
    // lighting pass, which this renderer has no use for). Without one the next chosen camera gets it.
    static void UpdateClearColor(engine::Color color);
    static void ForceUpdateClearCameraNow() { updateClearCameras(); }
    // A new mode is stored and re-checks at once; the same mode does nothing. The mode does not change
    // the rule.
    static void SetOpaqueRenderingMode(bool mode);
    // The rule on the given cameras only (the render texturer's); the chosen one, or null.
    static engine::Camera* SetClearCamera4RenderTexture(std::span<engine::Camera* const> cameras);

    static void updateClearCameras();
    // The rule over a buffer: destroyed cameras are cleared from it, the lowest-depth enabled one clears
    // solid, every other camera (disabled ones left from earlier frames too) clears nothing.
    static engine::Camera* setClearCameraForArray(std::vector<engine::Handle<engine::Camera>>& cameras,
                                                  bool canDebug);

    void OnLastUpdate() override { updateClearCameras(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // Clear modes and background colours written to cameras since the start (the steady-scene checks).
    static long long CameraWrites() { return _cameraWrites; }
    // Back to the start-up state: active, black, not opaque, no camera, an empty buffer of 10 (tests).
    static void ResetForTests();

private:
    static void setMode(engine::Camera& camera, engine::CameraClearFlags mode);
    static void setBackground(engine::Camera& camera, engine::Color color);

    static inline engine::Handle<engine::Camera> _currentClearCamera;
    static inline std::vector<engine::Handle<engine::Camera>> cameraArray =
        std::vector<engine::Handle<engine::Camera>>(10);
    // The engine writes the enabled cameras here first; sized with cameraArray.
    static inline std::vector<engine::Camera*> _enabledScratch = std::vector<engine::Camera*>(10);
    static inline std::vector<engine::Handle<engine::Camera>> _renderTextureCameras;
    static inline engine::Color _currentClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    static inline bool _isOpaqueMode = false;
    static inline long long _cameraWrites = 0;
};

}  // namespace QORRendering
