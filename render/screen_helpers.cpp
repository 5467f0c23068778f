/*
 * Three independent components that fit a scene object to the screen: one gives its image or
 * renderer an own dither material, one makes its transform wobble, and one scales its transform to
 * fill a camera's view. Each reads its starting values in Start, and the later steps rely on them.
 * The wobble and the fit then rewrite the transform from those stored values every frame, so
 * nothing adds up over time.
 */
#include "render/screen_helpers.h"

#include <algorithm>
#include <cmath>

#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/math/perlin_noise.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "maths/color/colors.h"
#include "render/dither_texture.h"
#include "render/lumo_material.h"
#include "render/render_neighbours.h"

namespace QORRendering {

// --- MaterialSetDithering ---

std::shared_ptr<engine::Component> MaterialSetDithering::Clone() const {
    // The material copy is left out because each component destroys its own in OnDestroy; a shared
    // one would be destroyed twice. The clone makes its copy in its own Start.
    auto copy = std::make_shared<MaterialSetDithering>();
    copy->intensityScale = intensityScale;
    copy->uiDitheringMaterial = uiDitheringMaterial;
    copy->uiMode = uiMode;
    return copy;
}

// A raw image takes precedence, and if it has no material to copy, the renderer is not tried
// instead. For a renderer, the first material slot is the source. uiMode is overwritten with the
// branch taken, so a value set beforehand has no effect.
void MaterialSetDithering::Start() {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend == nullptr) return;
    engine::Material* copy = nullptr;
    if (auto* image = gameObject().GetComponent<engine::RawImage>()) {
        if (const engine::Material* source = uiDitheringMaterial.Get()) copy = backend->CloneMaterial(source);
        if (copy != nullptr) image->SetMaterial(copy);
        uiMode = true;
    } else {
        auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
        if (renderer != nullptr && !renderer->materialSlots().empty() && renderer->materialSlots()[0])
            copy = backend->CloneMaterial(renderer->materialSlots()[0].Get());
        if (copy != nullptr) renderer->SetSharedMaterial(copy);
        uiMode = false;
    }
    if (copy == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "MaterialSetDithering on '" + gameObject().name() + "': no material to dither");
        return;
    }
    // The handle has to be stored before updateScreenSizeToShader, which finds the copy through it
    // and does nothing while it is empty.
    _cloneMaterial = engine::Handle<engine::Material>::From(copy);
    int side = 0;
    copy->SetTexture(LumoMaterial::Property_DitherTexture, DitherTexture::Get8x8DitheringTexture(side));
    updateScreenSizeToShader();
}

// Start calls this once. A later change of intensityScale or of the screen size reaches the
// material only through another call.
void MaterialSetDithering::updateScreenSizeToShader() {
    engine::Material* copy = _cloneMaterial.Get();
    if (copy == nullptr) return;
    copy->SetFloat("_Intensity", intensityScale);
    const engine::Vector2 s = QORMaths::QORColor::Colors::DitheringScaleForCurrentRenderingSize(
        QORCore::ScreenResizer::screenWidth(), QORCore::ScreenResizer::screenHeight());
    copy->SetVector(LumoMaterial::Property_ScreenInfo, engine::Vector4(s.x, s.y, 0.0f, 0.0f));
}

void MaterialSetDithering::OnDestroy() {
    if (engine::Material* copy = _cloneMaterial.Get())
        if (engine::MeshBackend* backend = engine::MeshBackend::Current()) backend->DestroyMaterial(copy);
    _cloneMaterial.Reset();
}

// --- FilmWaving ---

void FilmWaving::Start() {
    // The rest position and the power are taken once, so a later change of scale or screen height
    // is not followed. With wavePower 5, a local scale y of 2 and a height of 1000, pixelPower is
    // 0.01. The lower limit of 1 avoids a division by zero.
    origPos = transform().localPosition();
    const int screenHeight = std::max(1, engine::Screen::height());
    pixelPower = wavePower * (transform().localScale().y / static_cast<float>(screenHeight));
}

// Changes no state. With noise values from 0 to 1, the cosine part lies within 1 and the noise
// part within 0.5, so the offset stays within 0.75 * pixelPower either way.
float FilmWaving::Offset(float t) const {
    const float a = std::cos(t * waveSpeed * 0.5f);
    const float b = std::cos(t * waveSpeed * 0.979f);
    const float u = engine::PerlinNoise(1.0f, t);
    const float v = engine::PerlinNoise(4.5325f, t * 1.3231f);
    return pixelPower * (((a + b) * 0.5f + ((u - 0.5f) + (v - 0.5f)) * 0.5f) * 0.5f);
}

void FilmWaving::OnUpdate() {
    timer += QORCore::Tick::deltaTimeUnscaled() * waveSpeed;
    // The offset is added to the stored rest position, not to the current one, so it cannot drift;
    // any other movement of this transform is overwritten.
    transform().SetLocalPosition(engine::Vector3(origPos.x, origPos.y + Offset(timer), origPos.z));
}

// --- ScaleToViewport ---

void ScaleToViewport::Start() {
    // A camera set beforehand is kept; otherwise the parent's camera is looked up.
    if (!cam) {
        if (engine::Transform* parent = transform().parent())
            cam = engine::HandleOf(parent->gameObject().GetComponent<engine::Camera>());
    }
    // Read before the first align, which writes this same z back each time.
    originalDistance = transform().localPosition().z;
}

void ScaleToViewport::OnLastUpdate() {
    if (!cam) {
        engine::Handle<engine::Camera> view = RenderNeighbours::Get().PlayerViewCamera();
        if (view) cam = view;
    }
    if (cam) align();
}

// With an orthographic size of 5 and a view of 1600 x 800 pixels, aspect is 2, h is 10 and w is
// 20, and the bottom left position is (-10, -5). In perspective the height grows with
// originalDistance, so a start distance of 0 gives a scale of 0. A pixel height of 0 falls back to
// an aspect of 1.
void ScaleToViewport::align() {
    const engine::Camera* camera = cam.Get();
    if (camera == nullptr) return;
    const int pixelHeight = camera->pixelHeight();
    const float aspect =
        pixelHeight > 0 ? static_cast<float>(camera->pixelWidth()) / static_cast<float>(pixelHeight) : 1.0f;
    const float h = camera->orthographic
                        ? 2.0f * camera->orthographicSize
                        : 2.0f * std::tan(camera->fieldOfView * 0.5f * 0.017453292f) * originalDistance;
    const float w = aspect * h;
    transform().SetLocalScale(engine::Vector3(w, h, 1.0f));
    transform().SetLocalPosition(bottomLeftCorner ? engine::Vector3(-w / 2.0f, -h / 2.0f, originalDistance)
                                                  : engine::Vector3(0.0f, 0.0f, originalDistance));
}

}  // namespace QORRendering
