#pragma once
// Two camera components that act only where a scene holds them (no code of the game creates them):
//  - CameraEventListener forwards its camera's three moments (before culling, before drawing, after
//    drawing) to callbacks, making its line material current for immediate drawing first;
//  - ClearScreenOnOrientationEvent clears its camera to black for framesToClear frames after the screen
//    size changes or the application loses focus, then restores returnToClearType. The restore is a
//    frame-delayed call that runs even when the component has been disabled or destroyed meanwhile.
// Main thread only.
#include <functional>
#include <vector>

#include "core/plain_behavior.h"
#include "core/screen_resizer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/handle.h"

namespace QORRendering {

class CameraEventListener final : public QORCore::PlainBehavior {
public:
    std::function<void()> listenCullRender;
    std::function<void()> listenPostRender;
    std::function<void()> listenPreRender;
    // Editor-set; its first pass is made current before each callback.
    engine::Handle<engine::Material> lineMat;

    engine::Camera* cam() const { return _cam.Get(); }

    void Start() override;
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override;

private:
    void moment(const std::function<void()>& callback);
    void unsubscribe();
    engine::Handle<engine::Camera> _cam;
    int _cullId = 0;
    int _preId = 0;
    int _postId = 0;
};

class ClearScreenOnOrientationEvent final : public QORCore::PlainBehavior {
public:
    engine::CameraClearFlags clearType = engine::CameraClearFlags::SolidColor;
    engine::CameraClearFlags returnToClearType = engine::CameraClearFlags::SolidColor;
    int framesToClear = 10;

    engine::Camera* thisCamera() const { return _thisCamera.Get(); }

    // Clears to black now and schedules the restore; nothing without a camera.
    void OnScreenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation orientation);
    // A lost focus clears as a resize does; a regained one does nothing.
    void onFocusLost(bool focus);
    void onOriented();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static void screenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation orientation);
    static std::vector<ClearScreenOnOrientationEvent*>& listening();
    engine::Handle<engine::Camera> _thisCamera;
};

}  // namespace QORRendering
