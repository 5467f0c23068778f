/*
 * Keeps one fader object, its camera and its material copy in static handles and brings them in
 * line with a stored colour once per frame. Setting the fade creates the fader on demand but only
 * stores the alpha; the frame step that Init registers later calls updateMaterial, which switches
 * the camera and the input gate and writes the colour. A handle that is set but no longer resolves
 * means the fader was lost, and forgetLostFader then releases what remains and stops the step.
 */
#include "render/global_screen_fader.h"

#include <algorithm>

#include "core/execution_manager.h"
#include "core/lumo_update_interfaces.h"
#include "core/qor_engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "input/lumo_touch_module.h"
#include "render/lumo_material.h"
#include "render/screen_quad.h"

namespace QORRendering {

namespace {

using QORCore::QORInput::LumoTouchModule;

// The fade's frame step. Not a component of the fader's object: it must run after that object went
// with its scene, to reopen the gate the fader closed.
class FaderFrameStep final : public QORCore::ILumoUpdate_LastSingle {
public:
    void OnLastUpdate() override { GlobalScreenFader::updateMaterial(); }
};

// One static object, so that adding and removing the update name the same address and it outlives
// every scene.
FaderFrameStep& frameStep() {
    static FaderFrameStep step;
    return step;
}

// Far from everything else, on a layer only its camera draws.
const engine::Vector3 kFaderPlace{0.0f, 5000.0f, 0.0f};

}  // namespace

void GlobalScreenFader::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        // A negative lookup result becomes layer 0, which keeps the shift in the culling mask
        // valid.
        const int layer = std::max(0, engine::Layers::NameToLayer("Ignore"));
        root.layer = layer;
        root.transform().SetPosition(kFaderPlace);
        engine::Camera& camera = root.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1.0f;
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 10.0f;
        camera.depth = kCameraDepth;
        camera.clearFlags = engine::CameraClearFlags::Nothing;
        camera.cullingMask = 1 << layer;
        // Starts off to match _shown being false; updateMaterial turns it on once the fade passes
        // nearBlack.
        camera.SetEnabled(false);
        engine::Handle<engine::GameObject> quad = engine::GameObject::Create("FaderQuad");
        quad->layer = layer;
        quad->transform().SetParent(&root.transform(), false);
        // Depth 1 lies between the clip planes at 0.1 and 10, so the camera sees the quad.
        quad->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 1.0f));
        // Wider than any screen's aspect at an orthographic half height of 1.
        quad->transform().SetLocalScale(engine::Vector3(20.0f, 4.0f, 1.0f));
        engine::MeshFilter& filter = quad->AddComponent<engine::MeshFilter>();
        filter.SetSharedMesh(ScreenQuad::Create());
        engine::MeshRenderer& renderer = quad->AddComponent<engine::MeshRenderer>();
        if (engine::MeshBackend* backend = engine::MeshBackend::Current())
            renderer.SetSharedMaterial(backend->CreateMaterial("screen_fader"));
    });
}

void GlobalScreenFader::Init() {
    // With both alive this returns at once, which lets Fade call Init on every use.
    if (_faderMaterial && _faderCamera) return;
    // A handle still set here points to a lost fader. It is cleared first so that its material
    // copy is freed and a gate it closed is reopened before the handles are overwritten.
    if (_faderObject.IsSet() || _faderMaterial.IsSet()) forgetLostFader();
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst(kTemplatePath);
    if (!object) return;
    engine::Camera* camera = object->GetComponent<engine::Camera>();
    engine::Transform& root = object->transform();
    engine::MeshRenderer* renderer =
        root.childCount() > 0 ? root.GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    engine::Material* shared = renderer != nullptr && !renderer->materialSlots().empty()
                                   ? renderer->materialSlots()[0].Get()
                                   : nullptr;
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (camera == nullptr || shared == nullptr || backend == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            std::string(kTemplatePath) + ": no camera or quad material; the fader is off");
        // Nothing has been stored yet, so the next Fade call tries again; without this each try
        // would leave another object in the scene.
        engine::World::Instance().Destroy(object.Get());
        return;
    }
    // The quad draws with its own copy, so the colour written every frame never reaches the
    // template's material.
    engine::Material* copy = backend->CloneMaterial(shared);
    copy->SetName("fadeMaterialClone");
    renderer->SetSharedMaterial(copy);
    _faderObject = object;
    _faderCamera = engine::HandleOf(camera);
    _faderMaterial = engine::Handle<engine::Material>::From(copy);
    _shown = false;
    QORCore::QORThreading2::ExecutionManager::AddUpdate(&frameStep());
}

// Reading can create the fader too. If the old one was lost, Init has just zeroed the alpha, so
// the result is 0.
float GlobalScreenFader::Fade() {
    Init();
    return _color.a;
}

void GlobalScreenFader::Fade(float value) {
    // Must come before the store: replacing a lost fader zeroes the alpha, and a value stored
    // earlier would be wiped.
    Init();
    _color.a = std::clamp(value, 0.0f, 1.0f);
}

void GlobalScreenFader::Color(engine::Color value) {
    _color.r = value.r;
    _color.g = value.g;
    _color.b = value.b;
}

void GlobalScreenFader::updateMaterial() {
    // Neither handle set means no fader was made, or it was already forgotten.
    if (!_faderMaterial.IsSet() && !_faderCamera.IsSet()) return;
    if (!_faderMaterial || !_faderCamera) {
        forgetLostFader();
        return;
    }
    // The comparison is strict: a fade of exactly 0.003 counts as hidden, 0.01 as shown.
    const bool shown = _color.a > nearBlack;
    engine::Camera& camera = *_faderCamera;
    if (camera.enabled() != shown) camera.SetEnabled(shown);
    if (shown != _shown) {
        _shown = shown;
        LumoTouchModule::faderInputEnabled(!shown);
    }
    _faderMaterial->SetVector(LumoMaterial::Property_Color, engine::Vector4(_color));
}

void GlobalScreenFader::forgetLostFader() {
    // Has to read _shown before the next line clears it, or the gate would stay closed with no
    // fader left to open it.
    if (_shown) LumoTouchModule::faderInputEnabled(true);
    _shown = false;
    // Only the alpha is reset; red, green and blue carry over to the next fader.
    _color.a = 0.0f;
    // The copy is a World asset: it does not go with the object.
    if (engine::Material* copy = _faderMaterial.Get())
        if (engine::MeshBackend* backend = engine::MeshBackend::Current()) backend->DestroyMaterial(copy);
    // The object can outlive its camera or material, and is then removed here.
    if (engine::GameObject* object = _faderObject.Get()) engine::World::Instance().Destroy(object);
    _faderMaterial.Reset();
    _faderCamera.Reset();
    _faderObject.Reset();
    // Init adds the step again with the next fader.
    QORCore::QORThreading2::ExecutionManager::RemoveUpdate(&frameStep());
}

// Handles are dropped without destroying what they point to, and the input gate is left as it is.
void GlobalScreenFader::ResetForTests() {
    QORCore::QORThreading2::ExecutionManager::RemoveUpdate(&frameStep());
    _faderMaterial.Reset();
    _faderCamera.Reset();
    _faderObject.Reset();
    _color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    _shown = false;
}

}  // namespace QORRendering
