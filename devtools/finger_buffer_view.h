#pragma once
// FingerBufferView: runs FingerBuffer in a developer scene. In every frame's input step, after the
// shell pumped the events into the native touch ring, it fetches the decoded samples (while the
// plugin is on) and records them; after its camera has drawn, it draws the paths over the frame with
// a yellow square around the mouse pointer. The scene must not also run the touch sampling, which
// would find the samples consumed.
#include "engine/render/camera.h"
#include "engine/render/gl_material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace QORxDebugging {

class FingerBufferView : public engine::Component {
public:
    engine::Handle<engine::Camera> overCamera;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void draw();

    int inputStep_ = 0;
    int postRender_ = 0;
    engine::Handle<engine::Camera> hooked_;
    engine::Handle<engine::GLMaterial> lines_;
};

}  // namespace QORxDebugging
