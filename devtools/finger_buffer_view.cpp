/*
 * Ties the finger recorder to two engine callbacks for as long as the component is enabled: an
 * input step that records and a camera hook that draws. Both are registered in OnEnable and taken
 * back in OnDisable, while the line material outlives a disable.
 */
#include "devtools/finger_buffer_view.h"

#include "devtools/finger_buffer.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "input/android_native_input.h"

namespace QORxDebugging {

using QORCore::QORInput::AndroidNativeInput;

void FingerBufferView::OnEnable() {
    inputStep_ = engine::Input::AddModuleStep([] {
        if (!AndroidNativeInput::isActive()) return;
        AndroidNativeInput::checkNewInput();
        FingerBuffer::UpdateFingerBuffer();
    });
    if (engine::Camera* camera = overCamera.Get()) {
        // Remembers the camera actually hooked, so OnDisable unhooks that one even if overCamera
        // has been changed since.
        hooked_ = overCamera;
        postRender_ = camera->onPostRender.Add([this](engine::Camera&) { draw(); });
    }
}

void FingerBufferView::OnDisable() {
    engine::Input::RemoveModuleStep(inputStep_);
    inputStep_ = 0;
    if (engine::Camera* camera = hooked_.Get()) camera->onPostRender.Remove(postRender_);
    hooked_ = {};
    postRender_ = 0;
}

void FingerBufferView::OnDestroy() {
    if (lines_) engine::World::Instance().Destroy(lines_.Get());
}

void FingerBufferView::draw() {
    // Created on the first draw; after a failed creation the next draw tries again.
    if (!lines_) {
        lines_ = engine::GLMaterial::Create("lines_colored");
        if (!lines_) return;
    }
    if (!engine::Graphics::SetPass(*lines_)) return;
    engine::Graphics::PushMatrix();
    engine::Graphics::LoadOrtho();
    FingerBuffer::onRenderImage(engine::Input::mousePosition());
    engine::Graphics::PopMatrix();
}

}  // namespace QORxDebugging
