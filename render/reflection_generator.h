#pragma once
// ReflectionGenerator: a probe that renders the view from a followed point (turned to look backwards)
// into a texture when the render hub asks (RenderManager::updateReflections, early in the game
// manager's frame). It registers with the hub while enabled. No code of the game creates one; the
// renderer offers no cube textures, so the probe keeps its 2D texture only and GetCubemap is none.
#include <memory>

#include "core/plain_behavior.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace QORRendering {

class ReflectionGenerator final : public QORCore::PlainBehavior {
public:
    enum class Direction : int { East = 1, West = 2, Top = 4, Down = 8, North = 16, South = 32, All = 63 };

    int resolution = 64;
    float nearClip = 0.1f;
    float farClip = 150.0f;
    engine::Handle<engine::Transform> followPoint;
    engine::Handle<engine::Camera> cam;

    // A new probe object (resolution 32, near 0.1, far 150) following the transform; the layer name is
    // not used (the probe's camera always draws "Default").
    static ReflectionGenerator* CreateReflectionProbe(engine::Transform* follow, const char* layers);

    void Setup(int res, float nearPlane, float farPlane, engine::Transform* follow);
    void init();
    void Render(Direction direction);
    engine::RenderTexture* GetTexture2D() const { return tex2d.Get(); }
    engine::Texture* GetCubemap() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    void createTexture2D(int size);
    void updateCamera(const char* layerName);
    engine::Handle<engine::RenderTexture> tex2d;
};

}  // namespace QORRendering
