/*
 * CameraEventListener hooks its own camera's events from Start until OnDestroy. The
 * ClearScreenOnOrientationEvent components share one static list and one subscription to the
 * screen resizer, which screenResized fans out to them, while each listens for focus by itself.
 * Resize, lost focus and Start all lead to OnScreenResized, which sets the clear mode and
 * schedules its restore.
 */
#include "render/camera_helpers.h"

#include <algorithm>

#include "core/execution_order_pre.h"
#include "core/jobs/qor_threading_rx.h"
#include "engine/render/gl_material.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"

namespace QORRendering {

using engine::Camera;

// --- CameraEventListener ---

std::shared_ptr<engine::Component> CameraEventListener::Clone() const {
    // Only the settings are copied. The camera handle and the three ids start empty, so the copy
    // subscribes for itself in Start and its unsubscribe cannot remove the original's callbacks.
    auto copy = std::make_shared<CameraEventListener>();
    copy->listenCullRender = listenCullRender;
    copy->listenPostRender = listenPostRender;
    copy->listenPreRender = listenPreRender;
    copy->lineMat = lineMat;
    return copy;
}

void CameraEventListener::Start() {
    // Drops earlier subscriptions first, so a repeated Start does not make each moment fire twice.
    // On the first call _cam is empty and nothing is removed.
    unsubscribe();
    Camera* camera = gameObject().GetComponent<Camera>();
    _cam = engine::HandleOf(camera);
    if (camera == nullptr) return;
    // The callbacks are read when the moment comes, so code may set them after the start.
    _cullId = camera->onPreCull.Add([this](Camera&) { moment(listenCullRender); });
    _preId = camera->onPreRender.Add([this](Camera&) { moment(listenPreRender); });
    _postId = camera->onPostRender.Add([this](Camera&) { moment(listenPostRender); });
}

// The subscribed lambdas capture this, so they must leave the camera's events before the component
// is gone.
void CameraEventListener::OnDestroy() { unsubscribe(); }

void CameraEventListener::unsubscribe() {
    // The camera may have been destroyed first; then there is nothing to remove and only the ids
    // are cleared.
    if (Camera* camera = _cam.Get()) {
        camera->onPreCull.Remove(_cullId);
        camera->onPreRender.Remove(_preId);
        camera->onPostRender.Remove(_postId);
    }
    _cullId = _preId = _postId = 0;
}

void CameraEventListener::moment(const std::function<void()>& callback) {
    // The pass is set even when the callback is empty. Without a line material, or with one that
    // is not a GLMaterial, the cast gives null and the current pass stays as it was.
    if (auto* material = dynamic_cast<engine::GLMaterial*>(lineMat.Get()))
        engine::Graphics::SetPass(*material);
    if (callback) callback();
}

// --- ClearScreenOnOrientationEvent ---

std::vector<ClearScreenOnOrientationEvent*>& ClearScreenOnOrientationEvent::listening() {
    static std::vector<ClearScreenOnOrientationEvent*> list;
    return list;
}

void ClearScreenOnOrientationEvent::screenResized(int width, int height,
                                                  QORCore::ScreenResizer::LumoOrientation orientation) {
    // A copy: a handler may enable or disable another listener.
    const std::vector<ClearScreenOnOrientationEvent*> now = listening();
    for (ClearScreenOnOrientationEvent* listener : now) {
        const auto& list = listening();
        // The live list is searched again before each call, because an earlier handler may have
        // removed this listener; the search compares the pointer without following it. A listener
        // added during the loop waits for the next resize.
        if (std::find(list.begin(), list.end(), listener) != list.end())
            listener->OnScreenResized(width, height, orientation);
    }
}

void ClearScreenOnOrientationEvent::OnEnable() {
    auto& list = listening();
    // The first component to enable subscribes the class and the last to disable unsubscribes it,
    // so the resizer holds one entry for them all. The test must come before push_back, or the
    // list would not be empty.
    if (list.empty()) QORCore::ScreenResizer::AddListener(&ClearScreenOnOrientationEvent::screenResized);
    list.push_back(this);
    QORCore::QORThreading2::ExecutionOrderPre::AddFocusListener(this,
                                                                [this](bool focus) { onFocusLost(focus); });
}

void ClearScreenOnOrientationEvent::OnDisable() {
    auto& list = listening();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty()) QORCore::ScreenResizer::RemoveListener(&ClearScreenOnOrientationEvent::screenResized);
    // The focus listener was registered with this as its key, and its lambda captures this, so it
    // has to go with the component's disable.
    QORCore::QORThreading2::ExecutionOrderPre::RemoveFocusListener(this);
}

void ClearScreenOnOrientationEvent::Start() {
    // The camera must be found before the call below, which returns at once without one. For the
    // same reason a resize that arrives between OnEnable and the first Start has no effect.
    _thisCamera = engine::HandleOf(gameObject().GetComponent<Camera>());
    OnScreenResized(QORCore::ScreenResizer::screenWidth(), QORCore::ScreenResizer::screenHeight(),
                    QORCore::ScreenResizer::orientation());
}

void ClearScreenOnOrientationEvent::OnScreenResized(int, int, QORCore::ScreenResizer::LumoOrientation) {
    Camera* camera = _thisCamera.Get();
    if (camera == nullptr) return;
    camera->clearFlags = clearType;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The restore holds the camera and the mode, not this component: it also runs after a disable.
    QORCore::QORThreadingRx::InvokeFrameDelayed(framesToClear,
                                                [camera = _thisCamera, mode = returnToClearType] {
                                                    // The mode was copied when the call was scheduled,
                                                    // so a later change of returnToClearType affects
                                                    // only later restores. A camera destroyed in the
                                                    // meantime is skipped.
                                                    if (Camera* c = camera.Get()) c->clearFlags = mode;
                                                });
}

void ClearScreenOnOrientationEvent::onFocusLost(bool focus) {
    if (focus) return;
    OnScreenResized(QORCore::ScreenResizer::screenWidth(), QORCore::ScreenResizer::screenHeight(),
                    QORCore::ScreenResizer::orientation());
}

// Restores the mode at once but does not cancel a pending delayed restore, which still writes its
// own copied mode when its frame comes.
void ClearScreenOnOrientationEvent::onOriented() {
    if (Camera* camera = _thisCamera.Get()) camera->clearFlags = returnToClearType;
}

}  // namespace QORRendering
