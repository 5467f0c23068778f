/*
 * Shared groundwork for input modules: telling the event system on the same object when the module
 * set changes, picking a usable hit from a sorted raycast, and moving a pointer's hover from one
 * object to another. The hover code keeps pointerEnter and the hovered list in the event data in
 * step with the exit and enter events it sends.
 */
#include "engine/ui/events/base_input_module.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine {

BaseInputModule::BaseInputModule() { m_RaycastResultCache.reserve(32); }

// Copies the input override but not the cached hits, so the copy starts with an empty cache of its
// own.
BaseInputModule::BaseInputModule(const BaseInputModule& other)
    : Component(other), inputOverride(other.inputOverride) {
    m_RaycastResultCache.reserve(32);
}

EventSystem* BaseInputModule::eventSystem() const { return gameObject().GetComponent<EventSystem>(); }

void BaseInputModule::OnEnable() {
    if (EventSystem* system = eventSystem()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* system = eventSystem()) system->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& candidate : candidates) {
        if (candidate.gameObject.Get() != nullptr) return candidate;
    }
    return RaycastResult();
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    // Climbing from a outwards makes the first match the deepest shared ancestor; objects in
    // separate trees give null.
    for (Transform* ta = &a->transform(); ta != nullptr; ta = ta->parent()) {
        for (Transform* tb = &b->transform(); tb != nullptr; tb = tb->parent()) {
            if (ta == tb) return &ta->gameObject();
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    GameObject* oldEnter = data.pointerEnter();
    // An old target that was destroyed also reads as null here. Its surviving ancestors in the
    // hovered list still get their exit, and the new chain is then entered right up to the root.
    if (newEnterTarget == nullptr || oldEnter == nullptr) {
        // Leaving everything (or coming from nowhere): every hovered object gets its exit.
        for (std::size_t i = 0; i < data.hovered.size(); ++i)
            ExecuteEvents::Execute<IPointerExitHandler>(data.hovered[i].Get(), data);
        data.hovered.clear();
        if (newEnterTarget == nullptr) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (oldEnter == newEnterTarget && newEnterTarget != nullptr) return;

    // Example: root R holds panel P with buttons A and B, and hovered is A, P, R. Moving from A to
    // B finds P, sends exit to A and enter to B, and leaves P, R, B. Moving from A to P sends no
    // enter, since P is itself the common root.
    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnterTarget);
    if (oldEnter != nullptr) {
        for (Transform* t = &oldEnter->transform(); t != nullptr; t = t->parent()) {
            if (commonRoot != nullptr && &t->gameObject() == commonRoot) break;
            ExecuteEvents::Execute<IPointerExitHandler>(&t->gameObject(), data);
            GameObject* leaving = &t->gameObject();
            data.hovered.erase(
                std::remove_if(data.hovered.begin(), data.hovered.end(),
                               [&](const Handle<GameObject>& h) { return h.Get() == leaving; }),
                data.hovered.end());
        }
    }
    data.SetPointerEnter(newEnterTarget);
    if (newEnterTarget != nullptr) {
        for (Transform* t = &newEnterTarget->transform(); t != nullptr; t = t->parent()) {
            if (&t->gameObject() == commonRoot) break;
            ExecuteEvents::Execute<IPointerEnterHandler>(&t->gameObject(), data);
            data.hovered.push_back(HandleOf(t->gameObject()));
        }
    }
}

}  // namespace engine
