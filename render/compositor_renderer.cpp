/*
 * Runs a chain of effects by drawing one quad per effect, then reads the end result back into a
 * texture. Render fetches each material from the store, fits the quad with scaleQuad, draws with
 * drawInto and swaps the two render textures, so the newest picture is in currentSource when a
 * step starts. The materials sit in static members shared by all renderers, so their vectors are
 * set again before each draw. The handles to the camera, quad and mesh renderer must be filled
 * before Render is called; Create does so.
 */
#include "render/compositor_renderer.h"

#include <algorithm>
#include <string>

#include "engine/render/render_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "render/screen_quad.h"

namespace QORRendering::Compositing {

using engine::Handle;
using engine::RenderTexture;
using engine::Vector2;
using engine::Vector4;

// --- the effect materials ---

const std::vector<std::string>& CompositorEffectStore::effectNamesCache() {
    // An empty list means that the paths are not built, so they come back after flushAllMaterials.
    // Each path stands at the index of its type's number, and Last gets none.
    if (_effectNamesCache.empty()) {
        _effectNamesCache.reserve(32);
        for (int t = 0; t < static_cast<int>(EffectType::Last); ++t)
            _effectNamesCache.push_back(std::string(effectsBaseName) +
                                        EffectTypeName(static_cast<EffectType>(t)));
    }
    return _effectNamesCache;
}

// failedNow is true only for the call that makes the failed entry; later calls give none with
// failedNow false. GetMaterial logs on that flag and so reports a type once, while Render tests
// the pointer and reports it on every run.
engine::Material* CompositorEffectStore::find(EffectType type, bool& failedNow) {
    failedNow = false;
    if (!_built) {
        _built = true;
        _effectMaterials.reserve(32);
        effectNamesCache();
    }
    const int key = static_cast<int>(type);
    auto found = _effectMaterials.find(key);
    if (found != _effectMaterials.end()) return found->second.Get();
    Handle<engine::Material> material;
    // Last, like any number outside 0..31, has no path: its handle stays empty and is cached as a
    // failure.
    if (key >= 0 && key < static_cast<int>(effectNamesCache().size()))
        material = engine::RenderAssets::LoadMaterial(effectNamesCache()[static_cast<std::size_t>(key)]);
    failedNow = !material;
    // A failed load is kept too: the next request does not try again.
    _effectMaterials.emplace(key, material);
    return material.Get();
}

engine::Material* CompositorEffectStore::GetMaterial(EffectType type) {
    bool failedNow = false;
    engine::Material* material = find(type, failedNow);
    if (failedNow)
        engine::Log::Error(engine::LogChannel::Render,
                           std::string("compositor: no material for the effect ") + EffectTypeName(type));
    return material;
}

// Failed entries go as well, so a type that had no material gets another try, and GetMaterial
// another log line.
void CompositorEffectStore::flushAllMaterials() {
    _effectMaterials.clear();
    _effectNamesCache.clear();
    _built = false;
}

// --- the renderer ---

CompositorRenderer* CompositorRenderer::instance() {
    // While no compositor is found, each call searches the scene again.
    if (!_instance)
        _instance = engine::HandleOf(engine::World::Instance().FindObjectOfType<CompositorRenderer>());
    return _instance.Get();
}

CompositorRenderer& CompositorRenderer::Create() {
    // A negative layer number becomes 0, because the culling mask below shifts by it.
    const int layer = std::max(0, engine::Layers::NameToLayer("Ignore"));
    Handle<engine::GameObject> object = engine::GameObject::Create("Compositor");
    object->layer = layer;
    object->transform().SetPosition(engine::Vector3(0.0f, -5000.0f, 0.0f));
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 10.0f;
    camera.cullingMask = 1 << layer;
    camera.clearFlags = engine::CameraClearFlags::Nothing;
    camera.backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera.SetEnabled(false);
    Handle<engine::GameObject> quad = engine::GameObject::Create("CompositorQuad");
    quad->layer = layer;
    quad->transform().SetParent(&object->transform(), false);
    // One unit ahead lies between the near plane at 0.1 and the far plane at 10, so the quad is
    // not clipped.
    quad->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 1.0f));
    quad->AddComponent<engine::MeshFilter>().SetSharedMesh(ScreenQuad::Create());
    engine::MeshRenderer& renderer = quad->AddComponent<engine::MeshRenderer>();
    // The component is added before its three handles are set, which works because Awake reads
    // none of them.
    CompositorRenderer& compositor = object->AddComponent<CompositorRenderer>();
    compositor.compCamera = engine::HandleOf(camera);
    compositor.effectQuad = engine::HandleOf(quad->transform());
    compositor.quadRenderer = engine::HandleOf(renderer);
    return compositor;
}

void CompositorRenderer::Awake() { _instance = engine::HandleOf(this); }

void CompositorRenderer::OnDestroy() {
    CleanRenderTargets();
    // Another compositor may have registered since; its registration must outlive this one.
    if (_instance.Get() == this) _instance.Reset();
}

void CompositorRenderer::CleanRenderTargets() {
    // The loop goes over the addresses of the handles, so the members themselves are emptied. A
    // second call finds nothing to destroy.
    for (Handle<RenderTexture>* t : {&currentSource, &currentTarget}) {
        if (RenderTexture* texture = t->Get()) engine::World::Instance().Destroy(texture);
        t->Reset();
    }
}

// The view is one unit high and width / height wide. For a 512 x 256 target the full quad is 2 x
// 1; a squeeze of (0.5, 1) makes it 1 x 1, half the target's width.
void CompositorRenderer::scaleQuad(int width, int height, Vector2 squeeze) {
    engine::Transform* quad = effectQuad.Get();
    if (quad == nullptr || height <= 0) return;
    quad->SetLocalScale(
        engine::Vector3(squeeze.x * static_cast<float>(width) / static_cast<float>(height), squeeze.y, 1.0f));
}

// The target comes in by reference because a texture of another size is destroyed and replaced in
// the caller's handle. A null return means that the draw was made; otherwise the text is the
// reason, worded to end the line that RunFails logs.
const char* CompositorRenderer::drawInto(Handle<RenderTexture>& target, int width, int height,
                                         engine::Material& material, bool clearFirst) {
    engine::Camera* camera = compCamera.Get();
    engine::MeshRenderer* renderer = quadRenderer.Get();
    if (camera == nullptr || renderer == nullptr) return "its camera or quad is gone";
    RenderTexture* texture = target.Get();
    if (texture == nullptr || texture->width() != width || texture->height() != height) {
        if (texture != nullptr) engine::World::Instance().Destroy(texture);
        target = RenderTexture::Create(width, height, 0);
        texture = target.Get();
        if (texture == nullptr) return "no render texture of its size could be made";
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        texture->SetFilterMode(engine::FilterMode::Bilinear);
    }
    // The renderer gets the cached material itself, so its textures and vectors must be set before
    // this call.
    renderer->SetSharedMaterial(&material);
    // A squeezed quad leaves part of the target uncovered: the camera clears it to black first.
    camera->clearFlags =
        clearFirst ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->SetTargetTexture(texture);
    camera->Render();
    // The camera lets go of the texture, which a later size change or CleanRenderTargets may
    // destroy.
    camera->SetTargetTexture(nullptr);
    return nullptr;
}

void CompositorRenderer::clear(RenderTexture& target) {
    engine::Camera* camera = compCamera.Get();
    engine::MeshRenderer* renderer = quadRenderer.Get();
    if (camera == nullptr || renderer == nullptr) return;
    const bool shown = renderer->enabled();
    // With the quad hidden the camera draws nothing but its background. The former state is put
    // back below, or the next drawInto would draw no quad.
    renderer->SetEnabled(false);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->SetTargetTexture(&target);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    renderer->SetEnabled(shown);
}

namespace {

// The one line a failed run logs: which step of the chain stopped it and why.
bool RunFails(const std::string& step, const char* why) {
    engine::Log::Error(engine::LogChannel::Render, "compositor: " + step + " " + why + "; the run fails");
    return false;
}

std::string EffectStep(std::size_t index, EffectType type) {
    return "effect " + std::to_string(index + 1) + " (" + EffectTypeName(type) + ")";
}

}  // namespace

// The caller's texture is first touched after the last draw, which is why a failing step leaves it
// unchanged. With no effects the result is a plain copy of input 0.
bool CompositorRenderer::Render(Handle<engine::Texture2D>& result, std::span<const Effect> effects,
                                std::span<engine::Texture* const> inputs) {
    engine::Texture* base = inputs.empty() ? nullptr : inputs[0];
    if (base == nullptr || base->width() <= 0 || base->height() <= 0) {
        engine::Log::Error(engine::LogChannel::Render, "compositor: a pass with no base image draws nothing");
        return false;
    }
    if (inputs.size() > 3)
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "compositor: a pass reads at most three inputs; the others are left out");
    bool failedNow = false;
    engine::Material* copy = CompositorEffectStore::find(EffectType::Copy, failedNow);
    if (copy == nullptr) return RunFails("the copy of the base image", "has no material");
    scaleQuad(base->width(), base->height(), {1.0f, 1.0f});
    copy->SetTexture(kBufferNames[0], base);
    copy->SetVector("_Pars", Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    copy->SetVector("_Pan", Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    // For a 200 x 100 image this is (0.005, 0.01, 0.0025, 0.005).
    copy->SetVector(
        "_Sizes",
        Vector4(1.0f / static_cast<float>(base->width()), 1.0f / static_cast<float>(base->height()),
                0.5f / static_cast<float>(base->width()), 0.5f / static_cast<float>(base->height())));
    if (const char* why = drawInto(currentTarget, base->width(), base->height(), *copy, false))
        return RunFails("the copy of the base image failed:", why);
    // The picture just drawn becomes the source, and the other texture is free to be drawn over.
    // Without the swap the first effect would read and write different pictures than intended, as
    // drawInto fills currentTarget.
    swapTargetBuffers();

    for (std::size_t index = 0; index < effects.size(); ++index) {
        const Effect& effect = effects[index];
        engine::Material* material = CompositorEffectStore::find(effect.effectType, failedNow);
        if (material == nullptr) return RunFails(EffectStep(index, effect.effectType), "has no material");
        // The size comes from the copy of input 0 and stays the same down the chain. Even a Scale
        // changes the quad and not the texture, so both render textures are reused from step to
        // step.
        const int w = currentSource->width();
        const int h = currentSource->height();
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        material->SetTexture(kBufferNames[0], currentSource.Get());
        // A missing input is set to null on purpose: the material is cached and would otherwise
        // keep the texture of an earlier run.
        for (std::size_t i = 1; i < 3; ++i)
            material->SetTexture(kBufferNames[i], i < inputs.size() ? inputs[i] : nullptr);
        material->SetVector("_Sizes", Vector4(1.0f / fw, 1.0f / fh, 0.5f / fw, 0.5f / fh));
        material->SetVector("_Pars", effect.effectParameters);
        const Vector4& o = effect.inputPixelOffsets;
        // Pixels become parts of the image: an offset of 10 on a width of 200 gives -0.05. The
        // second input's offset is also divided by the size of the source, not by its own.
        material->SetVector("_Pan", Vector4(-o.x / fw, -o.y / fh, -o.z / fw, -o.w / fh));
        // Only for Scale are x and y a size of the quad; for a blur, x is the radius and must not
        // stretch it.
        const Vector2 squeeze =
            effect.effectType == EffectType::Scale ? effect.valueScale() : Vector2(1.0f, 1.0f);
        scaleQuad(w, h, squeeze);
        if (const char* why =
                drawInto(currentTarget, w, h, *material, squeeze.x != 1.0f || squeeze.y != 1.0f))
            return RunFails(EffectStep(index, effect.effectType) + " failed:", why);
        swapTargetBuffers();
    }

    // The swap after each draw has left the final picture in currentSource.
    RenderTexture* last = currentSource.Get();
    const int w = last->width();
    const int h = last->height();
    engine::Texture2D* out = result.Get();
    if (out == nullptr || out->width() != w || out->height() != h) {
        Handle<engine::Texture2D> made =
            engine::Texture2D::Create(w, h, engine::TextureFormat::ARGB32, false);
        // The old texture is destroyed only once its replacement exists, so a failure here still
        // leaves the caller's texture whole.
        if (!made) return RunFails("the result", "has no texture of its size");
        if (out != nullptr) engine::World::Instance().Destroy(out);
        result = made;
        out = result.Get();
        out->SetFilterMode(engine::FilterMode::Bilinear);
        out->SetWrapMode(engine::TextureWrapMode::Clamp);
    }
    // ReadPixels takes its pixels from the active render texture, so the last picture is made
    // active for the read and the former one is put back.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(last);
    out->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    RenderTexture::SetActive(previous);
    out->Apply(false, false);
    return true;
}

}  // namespace QORRendering::Compositing
