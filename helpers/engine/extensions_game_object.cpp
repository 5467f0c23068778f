/*
 * Switches objects on and off, removes components in a controlled order and computes the world
 * corners of a mesh. Removal relies on IsBehaviourKind to decide what is disabled and destroyed
 * first, and that test consults a process-wide set of registered types. Registrations must
 * therefore be made before the removals they are meant to affect.
 */
#include "helpers/engine/extensions_game_object.h"

#include <string>
#include <unordered_set>

#include "engine/math/bounds.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace QORHelpers::ExtensionsGameObject {
namespace {
std::unordered_set<std::type_index>& NonBehaviourKinds() {
    static std::unordered_set<std::type_index> kinds;
    return kinds;
}
}  // namespace

// The comparison uses the state in the hierarchy, not the object's own flag, so under an inactive
// parent a request for false is not passed on.
void SetActive_FAST(engine::GameObject& go, bool state) {
    if (go.activeInHierarchy() != state) go.SetActive(state);
}

void RegisterNonBehaviourKind(std::type_index kind) { NonBehaviourKinds().insert(kind); }

bool IsBehaviourKind(const engine::Component& component) {
    if (dynamic_cast<const engine::Transform*>(&component) != nullptr) return false;
    if (dynamic_cast<const engine::MeshHolder*>(&component) != nullptr) return false;
    if (dynamic_cast<const engine::Renderer*>(&component) != nullptr) return false;
    // The set is matched by exact dynamic type: a class derived from a registered kind needs its
    // own registration, whereas the casts above also catch subclasses.
    return NonBehaviourKinds().count(std::type_index(typeid(component))) == 0;
}

void RemoveComponents(engine::GameObject* /*me*/, std::vector<engine::Component*>& removeList) {
    if (removeList.empty()) return;
    const auto present = [](const engine::Component* c) { return c != nullptr && !c->destroyed(); };
    // Absent and non-behaviour entries move to the back, walking from the last to the first.
    for (int i = static_cast<int>(removeList.size()) - 1; i >= 0; --i) {
        engine::Component* entry = removeList[static_cast<std::size_t>(i)];
        if (!present(entry) || !IsBehaviourKind(*entry)) {
            // Going from the last index down, the erase shifts just entries already visited. With
            // behaviours A, B and others t, r, the list A, t, B, r becomes A, B, r, t: behaviours
            // keep their order and the others end up reversed.
            removeList.erase(removeList.begin() + i);
            removeList.push_back(entry);
        }
    }
    for (engine::Component* entry : removeList) {
        if (present(entry) && IsBehaviourKind(*entry)) entry->SetEnabled(false);
    }
    for (engine::Component* entry : removeList) {
        // Presence is tested again so that an entry destroyed during an earlier step is skipped.
        if (present(entry)) engine::World::Instance().DestroyImmediate(*entry);
    }
    removeList.clear();
}

bool GetWorldBoundingBox(const engine::GameObject& obj, std::array<engine::Vector3, 8>& outCorners) {
    const engine::MeshHolder* holder = obj.GetComponent<engine::MeshHolder>();
    if (holder == nullptr) holder = obj.GetComponentInChildren<engine::MeshHolder>();
    // Filled before the first return, so a failed call leaves no corners from a previous use of
    // the array.
    outCorners.fill(engine::Vector3::zero());
    if (holder == nullptr) return false;
    const engine::Mesh* mesh = holder->sharedMesh();
    if (mesh == nullptr) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "GetWorldBoundingBox: the mesh holder of '" + obj.name() + "' holds no mesh");
        return false;
    }
    const engine::Bounds bounds = mesh->bounds();
    const engine::Vector3 low = bounds.min();
    const engine::Vector3 high = bounds.max();
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side: 1 for x, 2 for z, 4 for y. Index 5 is thus (high.x,
        // high.y, low.z).
        const engine::Vector3 local((i & 1) != 0 ? high.x : low.x, (i & 4) != 0 ? high.y : low.y,
                                    (i & 2) != 0 ? high.z : low.z);
        // Each corner is transformed separately, so a rotated object yields a rotated box, not a
        // world-aligned one.
        outCorners[static_cast<std::size_t>(i)] = obj.transform().TransformPoint(local);
    }
    return true;
}

}  // namespace QORHelpers::ExtensionsGameObject
