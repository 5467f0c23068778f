/*
 * Finds components by type, walking down from an object through its children or up through its
 * parents. The downward searches recurse through the detail helpers, so SceneSearches counts one
 * per call, not one per object visited.
 */
#pragma once
// Searches over a scene object's hierarchy (included by game_object.h; not for direct use).
#include "engine/scene/game_object.h"
#include "engine/scene/scene_searches.h"
#include "engine/scene/transform.h"

namespace engine {
namespace detail {

template <class T>
T* FindInChildren(const GameObject& object, bool includeInactive) {
    // An inactive object ends the search of its whole branch, as nothing below it can be active in
    // the hierarchy.
    if (!includeInactive && !object.activeInHierarchy()) return nullptr;
    if (T* found = object.GetComponent<T>()) return found;
    for (Transform* child : object.transform().children()) {
        if (T* found = FindInChildren<T>(child->gameObject(), includeInactive)) return found;
    }
    return nullptr;
}

// Appends to out without clearing it, so results from several calls can be gathered in one list.
template <class T>
void CollectInChildren(const GameObject& object, std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    object.GetComponents<T>(out);
    for (Transform* child : object.transform().children()) {
        CollectInChildren<T>(child->gameObject(), out, includeInactive);
    }
}

}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    SceneSearches::Count();
    return detail::FindInChildren<T>(*this, includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    SceneSearches::Count();
    detail::CollectInChildren<T>(*this, out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        // Skips this object but keeps climbing, since an inactive object may have an active
        // parent.
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (T* found = object.GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
