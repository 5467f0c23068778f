/*
 * The re-check gathers the enabled cameras into cameraArray, lets setClearCameraForArray pick one
 * and set the clear modes, then gives the chosen camera the stored colour. A colour change goes
 * straight to the remembered camera, while a change of opaque mode runs a full re-check. Clear
 * modes and backgrounds are written through setMode and setBackground, which skip equal values and
 * count real changes in _cameraWrites.
 */
#include "render/camera_clear_handler.h"

#include "app/startup/device_info.h"

namespace QORRendering {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Handle;

void CameraClearHandler::setMode(Camera& camera, CameraClearFlags mode) {
    if (camera.clearFlags == mode) return;
    camera.clearFlags = mode;
    ++_cameraWrites;
}

void CameraClearHandler::setBackground(Camera& camera, engine::Color color) {
    // Exact: the colour's own == is approximate and would keep a slightly different colour.
    const engine::Color& now = camera.backgroundColor;
    if (now.r == color.r && now.g == color.g && now.b == color.b && now.a == color.a) return;
    camera.backgroundColor = color;
    ++_cameraWrites;
}

void CameraClearHandler::UpdateClearColor(engine::Color color) {
    _currentClearColor = color;
    Camera* camera = _currentClearCamera.Get();
    if (camera == nullptr) return;
    setBackground(*camera, color);
    camera->clearStencilAfterLightingPass = true;
}

void CameraClearHandler::SetOpaqueRenderingMode(bool mode) {
    if (mode == _isOpaqueMode) return;
    _isOpaqueMode = mode;
    updateClearCameras();
}

// Only clear modes are set here: the chosen camera neither becomes _currentClearCamera nor
// receives the clear colour. The buffer is refilled on each call, so cameras of an earlier call
// are not touched.
Camera* CameraClearHandler::SetClearCamera4RenderTexture(std::span<Camera* const> cameras) {
    _renderTextureCameras.clear();
    for (Camera* camera : cameras) _renderTextureCameras.push_back(engine::HandleOf(camera));
    return setClearCameraForArray(_renderTextureCameras, false);
}

void CameraClearHandler::updateClearCameras() {
    if (!ClearManagerActive) return;
    const int count = Camera::allCamerasCount();
    // A new buffer only when the old one is too short; slots past `count` keep earlier cameras.
    if (static_cast<int>(cameraArray.size()) < count) {
        cameraArray.resize(static_cast<std::size_t>(count));
        _enabledScratch.resize(static_cast<std::size_t>(count));
    }
    const int written = Camera::GetAllCameras(_enabledScratch);
    // Only the first `written` slots are refreshed. If the last of three cameras was just
    // disabled, slot 2 still holds it and the rule below can set it to clear nothing. A leftover
    // slot may also repeat a camera from a lower slot; both visits write the same mode.
    for (int i = 0; i < written; ++i) {
        Handle<Camera>& slot = cameraArray[static_cast<std::size_t>(i)];
        if (slot.Get() != _enabledScratch[static_cast<std::size_t>(i)])
            slot = engine::HandleOf(_enabledScratch[static_cast<std::size_t>(i)]);
    }
    Camera* chosen = setClearCameraForArray(cameraArray, false);
    if (chosen == nullptr) {
        // With no enabled camera the old choice is forgotten, but _currentClearColor stays for the
        // next one chosen.
        _currentClearCamera.Reset();
        return;
    }
    if (_currentClearCamera.Get() != chosen) _currentClearCamera = engine::HandleOf(chosen);
    setBackground(*chosen, _currentClearColor);
    if (QORCore::DeviceInfo::IsIPHONEX()) chosen->clearStencilAfterLightingPass = true;
}

Camera* CameraClearHandler::setClearCameraForArray(std::vector<Handle<Camera>>& cameras, bool /*canDebug*/) {
    if (cameras.empty()) return nullptr;
    Camera* chosen = nullptr;
    for (const Handle<Camera>& slot : cameras) {
        Camera* camera = slot.Get();
        if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
        // The strict comparison keeps the first camera on a tie: depths 1, -1, -1 choose the
        // second. The choice must be complete before the next loop writes modes, since a later
        // camera may lie lower.
        if (chosen == nullptr || camera->depth < chosen->depth) chosen = camera;
    }
    for (Handle<Camera>& slot : cameras) {
        Camera* camera = slot.Get();
        if (camera == nullptr) {
            // A handle that is set but yields no camera refers to a destroyed one. The slot is
            // emptied, not erased, so the buffer keeps its size.
            if (slot.IsSet()) slot.Reset();
            continue;
        }
        setMode(*camera, camera == chosen ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing);
    }
    return chosen;
}

void CameraClearHandler::ResetForTests() {
    ClearManagerActive = true;
    _currentClearCamera.Reset();
    // Both buffers must have the same length: updateClearCameras tests only the size of
    // cameraArray before it resizes the two.
    cameraArray.assign(10, Handle<Camera>());
    _enabledScratch.assign(10, nullptr);
    _renderTextureCameras.clear();
    _currentClearColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    _isOpaqueMode = false;
    _cameraWrites = 0;
}

}  // namespace QORRendering
