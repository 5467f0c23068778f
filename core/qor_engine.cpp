/*
 * Instantiates, copies, looks up and destroys engine objects and switches scenes, all through
 * static calls; the one value kept between calls is the handle of the scheduled collection. Every
 * way of making a game object ends in instAllowSave, which instantiates first and attaches to a
 * parent second. Material copies and the destroys of meshes and materials ask for the mesh backend
 * anew on each call. LoadScene passes the request to the scene manager and, for a load that
 * replaces the scene, then schedules the collection. The searches are recursive walks over child
 * transforms that stop at the first match, while GetAllInChildren walks the whole tree.
 */
#include "core/qor_engine.h"

#include <string>

#include "core/jobs/qor_threading_rx.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace QORCore {

namespace {
engine::LoadSceneMode Mode(bool additive) {
    return additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
}
// Pending collections keep their handles here so that they are not lost before they run.
engine::ScheduleHandle pendingCollection;
}  // namespace

engine::Handle<engine::GameObject> QOREngine::Inst(std::string_view str) {
    // Asked before loading so that an unknown path is reported by name. If the template exists but
    // loading still yields nothing, the empty handle below is returned without a message from
    // here.
    if (!engine::Resources::HasTemplate(str)) {
        engine::Log::WarningOnce(engine::LogChannel::Core,
                                 "QOREngine.Inst: no object template at '" + std::string(str) + "'");
        return {};
    }
    engine::Handle<engine::GameObject> prefab = engine::Resources::LoadTemplate(str);
    if (!prefab) return {};
    return instAllowSave(*prefab, nullptr, false);
}

engine::Handle<engine::GameObject> QOREngine::Inst(const engine::GameObject& prefab) {
    return instAllowSave(prefab, nullptr, false);
}

engine::Handle<engine::GameObject> QOREngine::Inst(const engine::GameObject& prefab,
                                                   engine::Transform* parentTo, bool worldPositionStays) {
    return instAllowSave(prefab, parentTo, worldPositionStays);
}

engine::Handle<engine::GameObject> QOREngine::instAllowSave(const engine::GameObject& prefab,
                                                            engine::Transform* parentTo,
                                                            bool worldPositionStays) {
    engine::Handle<engine::GameObject> made = engine::Resources::Instantiate(prefab);
    // The parent is tested here because the overloads without one pass null; their
    // worldPositionStays of false is then never used.
    if (made && parentTo != nullptr) made->transform().SetParent(parentTo, worldPositionStays);
    return made;
}

namespace {
// The result is not cached, so a backend installed later is picked up by the next call. Callers
// must handle null; `what` serves only to name the calling operation in the warning.
engine::MeshBackend* Backend(std::string_view what) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Core,
                                 "QOREngine." + std::string(what) + ": no mesh backend installed");
    return backend;
}
}  // namespace

engine::Material* QOREngine::Inst(const engine::Material& mat) {
    engine::MeshBackend* backend = Backend("Inst(material)");
    return backend != nullptr ? backend->CloneMaterial(&mat) : nullptr;
}

engine::Handle<engine::Texture2D> QOREngine::Inst(const engine::Texture2D& texture) {
    return engine::Texture2D::CreateCopy(texture);
}

engine::Handle<engine::RenderTexture> QOREngine::Inst(const engine::RenderTexture& texture) {
    engine::Handle<engine::RenderTexture> copy =
        engine::RenderTexture::Create(texture.width(), texture.height(), texture.depth(), texture.format());
    // Creation can yield an empty handle, and the setters below would dereference it. Size, depth
    // and format are given at creation; name and sampling settings have to be carried over one by
    // one.
    if (!copy) return copy;
    copy->SetName(texture.name());
    copy->SetFilterMode(texture.filterMode());
    copy->SetWrapMode(texture.wrapMode());
    copy->anisoLevel = texture.anisoLevel;
    copy->antiAliasing = texture.antiAliasing;
    return copy;
}

void QOREngine::Destroy(engine::Mesh* mesh) {
    // Tested before the backend lookup, so destroying null logs no warning even when no backend is
    // installed.
    if (mesh == nullptr) return;
    if (engine::MeshBackend* backend = Backend("Destroy(mesh)")) backend->DestroyMesh(mesh);
}

void QOREngine::Destroy(engine::Material* material) {
    if (material == nullptr) return;
    if (engine::MeshBackend* backend = Backend("Destroy(material)")) backend->DestroyMaterial(material);
}

// Called after the load has been requested. There is a single slot for the handle, so a second
// full load within the two frames overwrites the first one's handle.
void QOREngine::ScheduleCollection() {
    // Two frames later the new scene runs and what the old one held has been let go.
    pendingCollection =
        QORThreadingRx::InvokeFrameDelayed(2, [] { engine::Memory::RequestFullCollection(); });
}

void QOREngine::LoadScene(std::string_view str, bool additive) {
    // Matches the text anywhere in the name, so "Levels/Main_Hall" is logged too. The line is
    // written before the request and therefore says nothing about whether the load succeeded.
    if (str.find("Main_") != std::string_view::npos)
        engine::Log::Info(engine::LogChannel::Core,
                          "LoadScene: '" + std::string(str) + "' " + (additive ? "True" : "False"));
    engine::SceneManager::LoadScene(str, Mode(additive));
    // An additive load keeps the scenes already open, so there is no old scene whose memory could
    // be reclaimed.
    if (!additive) ScheduleCollection();
}

void QOREngine::LoadScene(int index, bool additive) {
    engine::SceneManager::LoadScene(index, Mode(additive));
    if (!additive) ScheduleCollection();
}

void QOREngine::LoadSceneA(std::string_view str, bool additive) {
    auto op = engine::SceneManager::LoadSceneAsync(str, Mode(additive));
    // The operation can be empty, hence the test. Activation is allowed at once, so the scene goes
    // live without a further call; the operation itself is not returned to the caller.
    if (op) op->allowSceneActivation = true;
}

void QOREngine::LoadSceneA(int index, bool additive) {
    auto op = engine::SceneManager::LoadSceneAsync(index, Mode(additive));
    if (op) op->allowSceneActivation = true;
}

// A scene that cannot be loaded is skipped silently: no log line here and no result to tell the
// caller.
void QOREngine::TryLoadScene(std::string_view str, bool additive) {
    if (engine::SceneManager::CanLoad(str)) LoadScene(str, additive);
}

void QOREngine::TryLoadSceneA(std::string_view str, bool additive) {
    if (engine::SceneManager::CanLoad(str)) LoadSceneA(str, additive);
}

bool QOREngine::IsSceneLoaded() {
    // With no scene open there is no active scene to ask. The answer concerns the active scene
    // alone, not others loaded additively.
    if (engine::SceneManager::sceneCount() == 0) return false;
    return engine::SceneManager::GetActiveScene().isLoaded();
}

namespace {
// Depth first, parents before children, active transforms only; T narrows what may answer.
template <class T>
T* FindActiveBelow(engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        // Skipping an inactive child skips its whole subtree as well, since the recursion below is
        // never reached.
        if (child == nullptr || !child->gameObject().activeInHierarchy()) continue;
        if (child->gameObject().name() == name) {
            // A matching name of the wrong type does not end the search: a plain transform with
            // the right name is passed over and its children are still examined.
            if (auto* match = dynamic_cast<T*>(child)) return match;
        }
        // A child's subtree is finished before its next sibling is looked at, so a deep match
        // under the first child wins over a direct second child of the same name.
        if (T* found = FindActiveBelow<T>(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

engine::Transform* QOREngine::FindTransform(engine::Transform& parent, std::string_view name) {
    // The starting transform is compared without the active test, so it can be returned while
    // inactive.
    if (parent.gameObject().name() == name) return &parent;
    return FindActiveBelow<engine::Transform>(parent, name);
}

engine::RectTransform* QOREngine::FindTransform(engine::RectTransform& parent, std::string_view name) {
    if (parent.gameObject().name() == name) return &parent;
    return FindActiveBelow<engine::RectTransform>(parent, name);
}

std::vector<engine::GameObject*> QOREngine::GetAllInChildren(engine::GameObject& par) {
    std::vector<engine::GameObject*> list;
    // Room for 50 spares small trees repeated regrowth; it is not a limit.
    list.reserve(50);
    list.push_back(&par);
    rInChildren(par, list);
    return list;
}

// Appends what lies below root but not root itself, which is why the caller adds par first. A root
// with children A (holding A1) and B gives root, A, A1, B.
void QOREngine::rInChildren(engine::GameObject& root, std::vector<engine::GameObject*>& list) {
    engine::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        list.push_back(&child);
        rInChildren(child, list);
    }
}

}  // namespace QORCore
