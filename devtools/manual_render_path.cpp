/*
 * Draws meshes by hand, grouped by layer, after a camera has drawn its scene. LumoCamera switches
 * its engine camera off and joins a list sorted by depth, which the handler renders in
 * OnLateUpdate. Post-render hooks lead to OnRenderObject, which walks the layers in the camera's
 * mask and lets the enabled LumoMeshRenderers draw. Cameras without a LumoCamera hook get one from
 * the handler. The camera list and the layer groups are shared, so enabling and disabling must
 * stay paired.
 */
#include "devtools/manual_render_path.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace QORxDebugging {

// ---- LumoCamera ----------------------------------------------------------------------------------

void LumoCamera::Awake() {
    // A camera assigned beforehand is kept; otherwise the one on the same object is taken.
    if (!cam.IsSet()) cam = engine::Handle<engine::Camera>::From(gameObject().GetComponent<engine::Camera>());
    if (engine::Camera* camera = cam.Get()) {
        // Drawn only by hand from now on.
        camera->SetEnabled(false);
        hook(*camera);
    }
}

void LumoCamera::hook(engine::Camera& camera) {
    // Remembers the camera that really carries the hooks, so unhook finds it even if cam is
    // pointed elsewhere later.
    hooked_ = engine::HandleOf(camera);
    cullToken_ = camera.onPreCull.Add([this](engine::Camera&) { listenCullRender.Call(*this); });
    preToken_ = camera.onPreRender.Add([this](engine::Camera&) { listenPreRender.Call(*this); });
    postToken_ = camera.onPostRender.Add([this](engine::Camera& drawn) {
        // The scene is drawn: the hand-drawn meshes come now, before the after-render listeners.
        if (LumoRenderHandler* handler = LumoRenderHandler::instance()) handler->OnRenderObject(drawn);
        listenPostRender.Call(*this);
    });
}

void LumoCamera::unhook() {
    // If the camera is destroyed first, its hooks have gone with it and there is nothing to
    // remove.
    if (engine::Camera* camera = hooked_.Get()) {
        camera->onPreCull.Remove(cullToken_);
        camera->onPreRender.Remove(preToken_);
        camera->onPostRender.Remove(postToken_);
    }
    hooked_ = {};
}

void LumoCamera::OnEnable() {
    LumoBehavior::OnEnable();
    LumoRenderHandler::RegisterCamera(*this);
}

void LumoCamera::OnDisable() {
    // The reverse of OnEnable: the camera leaves the list before the base class disables the
    // behaviour.
    LumoRenderHandler::UnRegisterCamera(*this);
    LumoBehavior::OnDisable();
}

// The hooks capture this, so they must not outlive the component. They stay through a disable,
// unlike the registration.
void LumoCamera::OnDestroy() { unhook(); }

// ---- LumoMeshRenderer ----------------------------------------------------------------------------

void LumoMeshRenderer::OnRenderNow(engine::Camera&) {
    // Runs before the transform is read, so a derived renderer can still pose itself for this
    // draw, as debug_rendermesh does.
    onRenderNow();
    engine::Material* material = nmMaterial.Get();
    engine::Mesh* mesh = useMesh.Get();
    // DrawMeshNow uses the pass set here, so a material whose pass cannot be set draws nothing.
    if (material == nullptr || mesh == nullptr || !engine::Graphics::SetPass(*material)) return;
    const engine::Transform& at = transform();
    engine::Graphics::DrawMeshNow(*mesh, at.position(), at.rotation());
}

void LumoMeshRenderer::OnEnable() {
    LumoBehavior::OnEnable();
    // The object's layer may change while the renderer is enabled; the remembered one leads
    // OnDisable back to the group it joined.
    joinedLayer_ = gameObject().layer;
    LumoRenderHandler::Enable(joinedLayer_, *this);
}

void LumoMeshRenderer::OnDisable() {
    if (joinedLayer_ >= 0) LumoRenderHandler::Disable(joinedLayer_, *this);
    // -1 means in no group, so a repeated disable leaves the groups alone.
    joinedLayer_ = -1;
    LumoBehavior::OnDisable();
}

// Advances the number alone; the rotation is applied at draw time, by onRenderNow.
void debug_rendermesh::OnUpdate() { angle += engine::Time::deltaTime() * kDegreesPerSecond; }

void debug_rendermesh::onRenderNow() {
    transform().SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::up()));
}

// ---- LumoRenderHandler ---------------------------------------------------------------------------

LumoRenderHandler* LumoRenderHandler::instance() {
    if (LumoRenderHandler* made = _instance.Get()) return made;
    // Covers calls made before the handler's Awake, such as a camera registering first. The object
    // found is not stored, so each such call searches again.
    return engine::World::Instance().FindObjectOfType<LumoRenderHandler>();
}

void LumoRenderHandler::Awake() { _instance = engine::HandleOf(*this); }

void LumoRenderHandler::OnDisable() {
    // The hooks capture this and would go on drawing for a disabled handler. The next OnLateUpdate
    // adds them again.
    unfollowAll();
    LumoBehavior::OnDisable();
}

void LumoRenderHandler::OnDestroy() {
    unfollowAll();
    // Another handler may have taken over the handle since; destroying this one must not clear it.
    if (_instance.Get() == this) _instance = {};
}

void LumoRenderHandler::followEngineCameras() {
    std::erase_if(followed_, [](const FollowedCamera& f) { return !f.camera; });
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        const bool known = std::any_of(followed_.begin(), followed_.end(), [camera](const FollowedCamera& f) {
            return f.camera.Get() == camera;
        });
        // A second hook on the same camera would draw its groups twice.
        if (known) continue;
        const int token = camera->onPostRender.Add([this](engine::Camera& drawn) {
            // A hand-drawn camera's own hook draws the groups (before its after-render listeners).
            const LumoCamera* byHand = drawn.gameObject().GetComponent<LumoCamera>();
            // Having a LumoCamera on the object is not enough: it must have hooked this very
            // camera, or nobody else would draw the groups for it.
            if (byHand != nullptr && byHand->hooked_.Get() == &drawn) return;
            OnRenderObject(drawn);
        });
        followed_.push_back({engine::HandleOf(*camera), token});
    }
}

void LumoRenderHandler::unfollowAll() {
    for (const FollowedCamera& f : followed_)
        if (engine::Camera* camera = f.camera.Get()) camera->onPostRender.Remove(f.postToken);
    followed_.clear();
}

void LumoRenderHandler::RegisterCamera(LumoCamera& nc) {
    // A second registration would render the camera twice a frame and overwrite the tokens needed
    // to remove the first listeners.
    if (std::find(_renderCameras.begin(), _renderCameras.end(), &nc) != _renderCameras.end()) return;
    if (_renderCameras.capacity() < 5) _renderCameras.reserve(5);
    const float depth = nc.cam ? nc.cam->depth : 0.0f;
    // Before the first camera of the same or a greater depth: the newest first among equals.
    auto at = std::find_if(_renderCameras.begin(), _renderCameras.end(), [depth](LumoCamera* other) {
        return (other->cam ? other->cam->depth : 0.0f) >= depth;
    });
    // With depths 0, 1 and 2 in the list, a new camera of depth 1 lands at index 1, ahead of the
    // older one.
    _renderCameras.insert(at, &nc);
    // The newcomer may have become the first camera, which changes who clears.
    if (LumoRenderHandler* handler = instance()) handler->setupClearCamera();
    nc.handlerTokens_[0] = nc.listenCullRender.Add(&LumoRenderHandler::OnCamCull);
    nc.handlerTokens_[1] = nc.listenPreRender.Add(&LumoRenderHandler::OnCamPre);
    nc.handlerTokens_[2] = nc.listenPostRender.Add(&LumoRenderHandler::OnCamPost);
}

void LumoRenderHandler::UnRegisterCamera(LumoCamera& nc) {
    nc.listenCullRender.Remove(nc.handlerTokens_[0]);
    nc.listenPreRender.Remove(nc.handlerTokens_[1]);
    nc.listenPostRender.Remove(nc.handlerTokens_[2]);
    nc.handlerTokens_ = {};
    // The clear settings of the remaining cameras are not redone here; OnCamPre gives the front
    // camera its clear when it renders.
    std::erase(_renderCameras, &nc);
}

void LumoRenderHandler::setupClearCamera() {
    for (std::size_t i = 0; i < _renderCameras.size(); ++i) {
        engine::Camera* camera = _renderCameras[i]->cam.Get();
        if (camera == nullptr) continue;
        // The first camera wipes the target and the later ones draw over its picture; a clear from
        // them would erase it.
        camera->clearFlags =
            i == 0 ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
        camera->backgroundColor = currentClearColor;
    }
}

void LumoRenderHandler::init() {
    // Enable calls this for every renderer, and a second run would empty the groups already
    // joined.
    if (_layerName2Index.has_value()) return;
    _layerName2Index.emplace();
    _layerIndex2Layer.clear();
    createLayer("world", RenderOrder::First);
    createLayer("objects", RenderOrder::Pass1);
    createLayer("tunnel", RenderOrder::Pass2);
    createLayer("hud", RenderOrder::HUD);
    createLayer("ui", RenderOrder::UI);
    createLayer("overlay", RenderOrder::UI_Overlay);
    for (LayerGroups& group : _groups) {
        group.renderables.clear();
        group.order.clear();
    }
}

void LumoRenderHandler::createLayer(const std::string& layerName, RenderOrder ro) {
    if (!_layerName2Index.has_value()) _layerName2Index.emplace();
    (*_layerName2Index)[layerName] = ro;
    // The two maps mirror each other, by name and by order, and are written together.
    _layerIndex2Layer[ro] = layerName;
}

void LumoRenderHandler::Enable(int layerIndex, LumoMeshRenderer& dr) {
    init();
    // The mask keeps the index within the 32 groups, so 33 would land in group 1.
    LayerGroups& group = _groups[static_cast<std::size_t>(layerIndex & 31)];
    if (group.renderables.count(&dr) != 0) return;
    group.renderables.emplace(&dr, Settings{});
    // The map answers whether a renderer is enabled, while this list keeps the order of enabling,
    // which is the drawing order. Both must change together.
    group.order.push_back(&dr);
}

void LumoRenderHandler::Disable(int layerIndex, LumoMeshRenderer& dr) {
    LayerGroups& group = _groups[static_cast<std::size_t>(layerIndex & 31)];
    if (group.renderables.erase(&dr) == 0) return;
    std::erase(group.order, &dr);
}

void LumoRenderHandler::OnCamCull(LumoCamera&) {}

void LumoRenderHandler::OnCamPre(LumoCamera& nc) {
    if (_renderCameras.empty() || _renderCameras.front() != &nc) return;
    LumoRenderHandler* handler = instance();
    engine::Camera* camera = nc.cam.Get();
    if (handler == nullptr || camera == nullptr) return;
    // The engine binds the camera's target and clears it right after this moment: that clear, of depth
    // and colour, takes the handler's colour as it is now, not the one copied at registration.
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = handler->currentClearColor;
}

void LumoRenderHandler::OnCamPost(LumoCamera&) {}

void LumoRenderHandler::OnLateUpdate() {
    // Comes before the rendering, so cameras created since the last frame are hooked by then.
    followEngineCameras();
    renderAllCameras();
}

void LumoRenderHandler::renderAllCameras() {
    // A copy: a camera's callbacks may register or unregister cameras.
    const std::vector<LumoCamera*> cameras = _renderCameras;
    for (LumoCamera* nc : cameras) {
        // An earlier camera's callbacks may have removed this one, perhaps destroying it. The
        // search compares addresses alone, so the pointer is not followed until it is known to be
        // listed.
        if (std::find(_renderCameras.begin(), _renderCameras.end(), nc) == _renderCameras.end()) continue;
        engine::Camera* camera = nc->cam.Get();
        if (camera == nullptr) continue;
        engine::Log::Warning(engine::LogChannel::Game, "OnLateUpdate: " + camera->gameObject().name());
        camera->Render();
    }
}

void LumoRenderHandler::OnRenderObject(engine::Camera& cam) {
    const int mask = cam.cullingMask;
    // -1 has every bit set: a camera left on all layers draws no groups, and one must be given a
    // narrower mask to show them.
    if (mask == -1) return;
    for (int layer = 0; layer < 32; ++layer) {
        // A mask of 6 has bits 1 and 2 set, so layers 1 and 2 are drawn, in that order.
        if ((mask & (1 << layer)) == 0) continue;
        const LayerGroups& group = _groups[static_cast<std::size_t>(layer)];
        if (!group.order.empty()) doRenderLayer(cam, group);
    }
}

void LumoRenderHandler::doRenderLayer(engine::Camera& cam, const LayerGroups& group) {
    // A copy: a renderer's draw may disable another one.
    const std::vector<LumoMeshRenderer*> renderers = group.order;
    for (LumoMeshRenderer* renderer : renderers) {
        // Asks the live map, not the copy: a renderer disabled during this pass is skipped, and
        // one enabled during it waits for the next.
        if (group.renderables.count(renderer) != 0) renderer->OnRenderNow(cam);
    }
}

void LumoRenderHandler::ResetForTests() {
    // This state is shared by all handlers and would otherwise carry over from one test to the
    // next.
    _instance = {};
    _layerName2Index.reset();
    _layerIndex2Layer.clear();
    _renderCameras.clear();
    for (LayerGroups& group : _groups) {
        group.renderables.clear();
        group.order.clear();
    }
}

}  // namespace QORxDebugging
