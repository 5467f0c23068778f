/*
 * Renders the scene as seen backwards from a followed transform into a square texture. Setup
 * stores the parameters, and init makes the texture and configures the camera from them. Enabling
 * the probe puts it on RenderManager's list and disabling takes it off; updateReflections then
 * calls Render on the listed probes. Render draws nothing until both camera and texture exist.
 */
#include "render/reflection_generator.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "render/render_manager.h"

namespace QORRendering {

ReflectionGenerator* ReflectionGenerator::CreateReflectionProbe(engine::Transform* follow, const char*) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("ReflectionProbe");
    ReflectionGenerator& probe = object->AddComponent<ReflectionGenerator>();
    probe.Setup(32, 0.1f, 150.0f, follow);
    return &probe;
}

void ReflectionGenerator::Setup(int res, float nearPlane, float farPlane, engine::Transform* follow) {
    resolution = res;
    nearClip = nearPlane;
    farClip = farPlane;
    followPoint = engine::Handle<engine::Transform>::From(follow);
    init();
}

void ReflectionGenerator::init() {
    createTexture2D(resolution);
    updateCamera("Default");
}

void ReflectionGenerator::createTexture2D(int size) {
    // A texture of the right width is kept. Going from 32 to 64 destroys the old one, and the
    // reset handle makes the test below create the new one in the same call.
    if (tex2d && tex2d->width() != size) {
        engine::World::Instance().Destroy(tex2d.Get());
        tex2d.Reset();
    }
    if (!tex2d) tex2d = engine::RenderTexture::Create(size, size, 16);
}

void ReflectionGenerator::updateCamera(const char* layerName) {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    // A camera already on the object is reused, so running init again only rewrites its settings.
    if (camera == nullptr) camera = &gameObject().AddComponent<engine::Camera>();
    cam = engine::Handle<engine::Camera>::From(camera);
    const int layer = engine::Layers::NameToLayer(layerName);
    // Layer 3 gives the mask 8. A negative index must not reach the shift, so it gives an empty
    // mask.
    camera->cullingMask = layer >= 0 ? 1 << layer : 0;
    camera->nearClipPlane = nearClip;
    camera->farClipPlane = farClip;
    camera->fieldOfView = 90.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The camera stays disabled because Render draws it by an explicit call.
    camera->SetEnabled(false);
}

void ReflectionGenerator::Render(Direction) {
    engine::Camera* camera = cam.Get();
    if (camera == nullptr || !tex2d) return;
    // Without a live followed transform the probe still renders, from the pose it last had.
    if (engine::Transform* follow = followPoint.Get()) {
        transform().SetPosition(follow->position());
        // Multiplying on the right turns the probe about the followed transform's own up axis, not
        // the world's.
        transform().SetRotation(follow->rotation() * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    camera->SetTargetTexture(tex2d.Get());
    camera->Render();
}

void ReflectionGenerator::OnEnable() { RenderManager::AddReflectionProbe(this); }
void ReflectionGenerator::OnDisable() { RenderManager::RemoveReflectionProbe(this); }

void ReflectionGenerator::Start() {
    // Covers a probe whose camera was not set by updateCamera; it looks for an existing camera and
    // does not add one.
    if (!cam) cam = engine::Handle<engine::Camera>::From(gameObject().GetComponent<engine::Camera>());
}

}  // namespace QORRendering
