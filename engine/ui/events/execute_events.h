#pragma once
// Delivering events to handler components. Execute calls every enabled component of the object that
// implements the handler, in component order; ExecuteHierarchy tries the object, then each ancestor,
// and stops at the first that handled it; GetEventHandler finds that object without calling it.
// Handlers may change the scene while called: the component list is re-read at each step.
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {

namespace ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        if (dynamic_cast<Handler*>(component.get()) != nullptr) return true;
    }
    return false;
}

template <class Handler>
bool Execute(GameObject* target, typename Handler::Data& eventData) {
    if (target == nullptr || target->destroyed() || !target->activeInHierarchy()) return false;
    bool handled = false;
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            Handler::Invoke(*handler, eventData);
            handled = true;
        }
    }
    return handled;
}

template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
    if (root == nullptr) return nullptr;
    for (Transform* t = &root->transform(); t != nullptr; t = t->parent()) {
        if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

template <class Handler>
GameObject* ExecuteHierarchy(GameObject* root, typename Handler::Data& eventData) {
    if (root == nullptr) return nullptr;
    for (Transform* t = &root->transform(); t != nullptr; t = t->parent()) {
        if (Execute<Handler>(&t->gameObject(), eventData)) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace ExecuteEvents

}  // namespace engine
