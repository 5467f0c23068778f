#pragma once
// Scene-object helpers: a cheap activation switch, ordered removal of components, and component
// searches that leave out the object they start from (ExtensionsEngine, ExtensionsEngineFast), and
// the world corners of an object's mesh bounds.
#include <array>
#include <typeindex>
#include <vector>

#include "core/memory/list_pool.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace QORHelpers {

namespace ExtensionsGameObject {

// Calls the engine's SetActive only when state differs from the object's active-in-hierarchy.
void SetActive_FAST(engine::GameObject& go, bool state);

// Behaviour-kind components (scripts, switched through their enabled flag) are disabled first,
// in list order, and destroyed before the others; then every present entry is destroyed at once
// and the list is cleared. `me` is not used.
void RemoveComponents(engine::GameObject* me, std::vector<engine::Component*>& removeList);

// The engine has no separate base for script components: every component counts as behaviour-kind
// except the transform, mesh holders and renderers (engine/render/mesh_backend.h) and the kinds
// registered here (colliders register themselves when they exist).
void RegisterNonBehaviourKind(std::type_index kind);
bool IsBehaviourKind(const engine::Component& component);

// The eight corners of the mesh bounds of obj's mesh holder (or, when obj has none, of the first one
// in its active subtree), x varying fastest, then z, then y: (min.x, min.y, min.z), (max.x, min.y,
// min.z), (min.x, min.y, max.z), ... (max.x, max.y, max.z); carried to the world by obj's own
// transform even when the holder is on a descendant. outCorners is zeroed first; false, corners
// zero, when there is no holder or it holds no mesh (the latter logged).
bool GetWorldBoundingBox(const engine::GameObject& obj, std::array<engine::Vector3, 8>& outCorners);

template <class T>
void RegisterNonBehaviourKind() {
    RegisterNonBehaviourKind(std::type_index(typeid(T)));
}

}  // namespace ExtensionsGameObject

namespace ExtensionsEngine {

// The first T in go's subtree (inactive objects included) that is not on go itself.
template <class T>
T* GetComponentInChildrenOnly(const engine::GameObject& go) {
    std::vector<T*> found;
    go.GetComponentsInChildren<T>(found, true);
    for (T* component : found) {
        if (&component->gameObject() != &go) return component;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GetComponentsInChildrenOnly(const engine::GameObject& go, bool hiddenAlso) {
    std::vector<T*> found;
    go.GetComponentsInChildren<T>(found, hiddenAlso);
    std::vector<T*> result;
    result.reserve(10);
    for (T* component : found) {
        if (&component->transform() != &go.transform()) result.push_back(component);
    }
    return result;
}

// Each direct child's own T, in child order; inactive children only when hiddenAlso.
template <class T>
std::vector<T*> GetComponentsInChildLevelOnly(const engine::GameObject& go, bool hiddenAlso) {
    std::vector<T*> result;
    result.reserve(static_cast<std::size_t>(go.transform().childCount()));
    for (engine::Transform* child : go.transform().children()) {
        const engine::GameObject& object = child->gameObject();
        if (!hiddenAlso && !object.activeInHierarchy()) continue;
        if (T* own = object.GetComponent<T>()) result.push_back(own);
    }
    return result;
}

// The first T on an ancestor's own object, active or not; none for a root.
template <class T>
T* GetComponentInParentHidden(const engine::GameObject& go) {
    for (const engine::Transform* at = go.transform().parent(); at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

// Every T on the parent and its ancestors (inactive included), nearest first.
template <class T>
std::vector<T*> GetComponentsInParentOnly(const engine::GameObject& go) {
    std::vector<T*> result;
    for (const engine::Transform* at = go.transform().parent(); at != nullptr; at = at->parent()) {
        at->gameObject().GetComponents<T>(result);
    }
    return result;
}

template <class T>
T* GetComponentInParentOnly(const engine::GameObject& go) {
    if (go.transform().parent() == nullptr) return nullptr;
    const auto all = GetComponentsInParentOnly<T>(go);
    return all.empty() ? nullptr : all.front();
}

}  // namespace ExtensionsEngine

namespace ExtensionsEngineFast {

// The same answer as ExtensionsEngine::GetComponentInChildrenOnly, searched in a list borrowed from
// the list pool (capacity 10, growth step 10) and returned before the result is.
template <class T>
T* GetComponentInChildrenOnly_NoGC(const engine::GameObject& go) {
    std::vector<T*>* found = QORCore::ListPool<T*>::Get(10, 10);
    go.GetComponentsInChildren<T>(*found, true);
    T* result = nullptr;
    for (T* component : *found) {
        if (&component->gameObject() != &go) {
            result = component;
            break;
        }
    }
    QORCore::ListPool<T*>::Release(found);
    return result;
}

}  // namespace ExtensionsEngineFast

}  // namespace QORHelpers
