#include "helpers/engine/extensions_game_object.h"

#include <unordered_set>

#include "engine/scene/world.h"

namespace QORHelpers::ExtensionsGameObject {
namespace {
std::unordered_set<std::type_index>& NonBehaviourKinds() {
    static std::unordered_set<std::type_index> kinds;
    return kinds;
}
}  // namespace

void SetActive_FAST(engine::GameObject& go, bool state) {
    if (go.activeInHierarchy() != state) go.SetActive(state);
}

void RegisterNonBehaviourKind(std::type_index kind) { NonBehaviourKinds().insert(kind); }

bool IsBehaviourKind(const engine::Component& component) {
    if (dynamic_cast<const engine::Transform*>(&component) != nullptr) return false;
    return NonBehaviourKinds().count(std::type_index(typeid(component))) == 0;
}

void RemoveComponents(engine::GameObject* /*me*/, std::vector<engine::Component*>& removeList) {
    if (removeList.empty()) return;
    const auto present = [](const engine::Component* c) { return c != nullptr && !c->destroyed(); };
    // Absent and non-behaviour entries move to the back, walking from the last to the first.
    for (int i = static_cast<int>(removeList.size()) - 1; i >= 0; --i) {
        engine::Component* entry = removeList[static_cast<std::size_t>(i)];
        if (!present(entry) || !IsBehaviourKind(*entry)) {
            removeList.erase(removeList.begin() + i);
            removeList.push_back(entry);
        }
    }
    for (engine::Component* entry : removeList) {
        if (present(entry) && IsBehaviourKind(*entry)) entry->SetEnabled(false);
    }
    for (engine::Component* entry : removeList) {
        if (present(entry)) engine::World::Instance().DestroyImmediate(*entry);
    }
    removeList.clear();
}

}  // namespace QORHelpers::ExtensionsGameObject
