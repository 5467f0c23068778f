#pragma once
// RenderTexturer: a set of cameras drawn into one texture of the screen's size divided by
// resolutionDivision, shown on a quad that a viewer camera looks at. At start the texture is made, the
// quad scaled to fill the viewer's view, the viewer's object activated and the clearing rule of
// CameraClearHandler applied to the texture's cameras. A screen-size event re-makes the texture only when
// the size changed. StopRendering (the logo intro, when skipped and before it loads the next scene)
// deactivates the cameras of the last instance made and takes their target away.
//
// The scene holds the component and sets its references; nothing of the game creates one. The texture
// is owned by the component and destroyed with it. Main thread only.
#include <vector>

#include "core/plain_behavior.h"
#include "core/screen_resizer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace QORRendering {

class RenderTexturer final : public QORCore::PlainBehavior {
public:
    std::vector<engine::Handle<engine::Camera>> renderToTextureCameras;
    engine::Handle<engine::MeshRenderer> quadMeshRenderer;
    engine::Handle<engine::Camera> viewerCamera;
    engine::Handle<engine::Transform> quad;
    int depthBuffer = 0;
    int resolutionDivision = 1;
    engine::FilterMode filtering = engine::FilterMode::Bilinear;
    int antialiasing = 1;

    engine::RenderTexture* renderTexture() const { return _renderTexture.Get(); }
    int GetWidth() const { return rWidth; }
    int GetHeight() const { return rHeight; }

    // The last instance made; a destroyed one is not replaced until another is made.
    static RenderTexturer* instance() { return _instance.Get(); }
    // On the last instance made: every existing camera of its list is deactivated and loses its target.
    // Nothing when none was made; one log line when it was destroyed.
    static void StopRendering();

    void OnScreenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation orientation);
    void allocateRenderTextureAndAlignQuad();
    void killTexture();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A copy of the editor values: the texture stays with this one.
    std::shared_ptr<engine::Component> Clone() const override;

private:
    static void screenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation orientation);
    static std::vector<RenderTexturer*>& alive();
    engine::Material* quadMaterial() const;

    engine::Handle<engine::RenderTexture> _renderTexture;
    int rWidth = 0;
    int rHeight = 0;
    static inline engine::Handle<RenderTexturer> _instance;
};

}  // namespace QORRendering
