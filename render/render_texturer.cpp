/*
 * Keeps the off-screen texture, the cameras drawing into it and the quad showing it in step with
 * the screen size. Instances enter a static list in Awake and leave it in OnDestroy, and a single
 * static listener passes screen events on to those in the list. Start and each resize go through
 * allocateRenderTextureAndAlignQuad, which replaces the texture when needed and then fits the
 * quad. killTexture undoes the wiring before the texture is destroyed, both on replacement and at
 * the end.
 */
#include "render/render_texturer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "render/camera_clear_handler.h"

namespace QORRendering {

using engine::Camera;

std::vector<RenderTexturer*>& RenderTexturer::alive() {
    static std::vector<RenderTexturer*> list;
    return list;
}

// Walks a snapshot, because a handler could add or remove texturers and invalidate iterators of
// the live list. The lookup before each call skips one that has left the list meanwhile; one added
// during the walk is not called.
void RenderTexturer::screenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation o) {
    const std::vector<RenderTexturer*> now = alive();
    for (RenderTexturer* texturer : now) {
        const auto& list = alive();
        if (std::find(list.begin(), list.end(), texturer) != list.end())
            texturer->OnScreenResized(width, height, o);
    }
}

std::shared_ptr<engine::Component> RenderTexturer::Clone() const {
    auto copy = std::make_shared<RenderTexturer>(*this);
    // The copy constructor also copied the texture handle. Left in place, both components would
    // refer to one texture and either could destroy it under the other.
    copy->_renderTexture.Reset();
    copy->rWidth = copy->rHeight = 0;
    return copy;
}

// The first entry registers the shared listener and OnDestroy of the last one removes it, so it is
// registered once however many texturers exist. The latest Awake decides which instance
// StopRendering acts on.
void RenderTexturer::Awake() {
    _instance = engine::HandleOf(this);
    auto& list = alive();
    if (list.empty()) QORCore::ScreenResizer::AddListener(&RenderTexturer::screenResized);
    list.push_back(this);
}

void RenderTexturer::OnDestroy() {
    auto& list = alive();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty()) QORCore::ScreenResizer::RemoveListener(&RenderTexturer::screenResized);
    killTexture();
}

void RenderTexturer::Start() {
    allocateRenderTextureAndAlignQuad();
    if (Camera* viewer = viewerCamera.Get()) viewer->gameObject().SetActive(true);
    std::vector<Camera*> cameras;
    cameras.reserve(renderToTextureCameras.size());
    // An empty handle goes in as a null pointer, so the list keeps its length and order.
    for (const auto& camera : renderToTextureCameras) cameras.push_back(camera.Get());
    CameraClearHandler::SetClearCamera4RenderTexture(cameras);
}

void RenderTexturer::OnScreenResized(int, int, QORCore::ScreenResizer::LumoOrientation) {
    allocateRenderTextureAndAlignQuad();
}

engine::Material* RenderTexturer::quadMaterial() const {
    engine::MeshRenderer* renderer = quadMeshRenderer.Get();
    if (renderer == nullptr || renderer->materialSlots().empty()) return nullptr;
    return renderer->materialSlots()[0].Get();
}

void RenderTexturer::allocateRenderTextureAndAlignQuad() {
    // A divisor below 1 counts as 1. A 1920 by 1080 screen with divisor 2 gives 960 by 540, with
    // fractions cut off.
    const int division = std::max(1, resolutionDivision);
    const int w = QORCore::ScreenResizer::screenWidth() / division;
    const int h = QORCore::ScreenResizer::screenHeight() / division;
    engine::RenderTexture* texture = _renderTexture.Get();
    // When the size is unchanged the texture stays, but the quad is still fitted below. After a
    // failed creation the handle is empty, so the next call tries again.
    if (texture == nullptr || texture->width() != w || texture->height() != h) {
        killTexture();
        rWidth = w;
        rHeight = h;
        _renderTexture = engine::RenderTexture::Create(w, h, depthBuffer);
        texture = _renderTexture.Get();
        if (texture != nullptr) {
            texture->SetName("RenderBuffer_" + gameObject().name());
            texture->antiAliasing = antialiasing;
            texture->anisoLevel = 0;
            texture->SetWrapMode(engine::TextureWrapMode::Clamp);
            texture->SetFilterMode(filtering);
            for (const auto& camera : renderToTextureCameras)
                if (Camera* c = camera.Get()) c->SetTargetTexture(texture);
            if (engine::Material* material = quadMaterial()) material->SetTexture("_MainTex", texture);
        }
    }
    engine::Transform* quadTransform = quad.Get();
    const Camera* viewer = viewerCamera.Get();
    // Besides the missing references, this keeps a zero height out of the aspect division.
    if (quadTransform == nullptr || viewer == nullptr || h <= 0) return;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    if (viewer->orthographic) {
        // orthographicSize is half the visible height: size 5 at 16:9 gives a quad of about 17.8
        // by 10.
        const float s = viewer->orthographicSize;
        quadTransform->SetLocalScale(engine::Vector3(aspect * 2.0f * s, 2.0f * s, 1.0f));
    } else {
        // Height of the view at the quad's depth, with the angle converted from degrees to
        // radians: 60 degrees at z = 10 gives about 11.55. The local z serves as the distance, so
        // the quad must be placed in the viewer's own space.
        const float t =
            2.0f * std::tan(viewer->fieldOfView * 0.5f * 0.017453292f) * quadTransform->localPosition().z;
        quadTransform->SetLocalScale(engine::Vector3(aspect * t, t, 1.0f));
    }
}

// Material and cameras let go of the texture before it is destroyed, so neither is left pointing
// at it.
void RenderTexturer::killTexture() {
    if (engine::Material* material = quadMaterial()) material->SetTexture("_MainTex", nullptr);
    for (const auto& camera : renderToTextureCameras)
        if (Camera* c = camera.Get()) c->SetTargetTexture(nullptr);
    if (engine::RenderTexture* texture = _renderTexture.Get()) engine::World::Instance().Destroy(texture);
    _renderTexture.Reset();
}

void RenderTexturer::StopRendering() {
    RenderTexturer* texturer = _instance.Get();
    if (texturer == nullptr) {
        // A handle that is set but yields nothing means the instance was destroyed; one never set
        // means none was made, which passes silently.
        if (_instance.IsSet())
            engine::Log::WarningOnce(
                engine::LogChannel::Render,
                "RenderTexturer.StopRendering: its last instance is gone; nothing stopped");
        return;
    }
    for (const auto& camera : texturer->renderToTextureCameras) {
        if (Camera* c = camera.Get()) {
            c->gameObject().SetActive(false);
            c->SetTargetTexture(nullptr);
        }
    }
}

}  // namespace QORRendering
