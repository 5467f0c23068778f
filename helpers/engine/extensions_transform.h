#pragma once
// Helpers over the engine's scene graph: parenting, destroying children, searching the hierarchy,
// setting a pose from a matrix and component searches that leave out the starting object. Main
// thread only. Results are raw pointers valid until the engine's next destroy step (keep handles
// across frames). Absent objects follow the engine's test: a destroyed object is absent.
#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace QORHelpers::ExtensionsTransform {

// (p.x, p.y, current local z).
void LocalPosition(engine::Transform& tf, engine::Vector2 p);
void SetY(engine::Transform& tf, float y);
// Position from column 3, rotation by look rotation of columns 2 and 1, scale from the columns.
void SetTransformFromMatrix(engine::Transform& transform, const engine::Matrix4x4& matrix);
// Position from column 3, unit scale, rotation by the trace method.
void SetTransformFromMatrix_Fast(engine::Transform& transform, const engine::Matrix4x4& matrix);
// Raises the reserved capacity of the subtree; never lowers it.
void EnsureCapacity(engine::Transform& me, int hierarchyCapacity);
void AddChild(engine::Transform& me, engine::Transform& child, bool worldStays);
// Makes me a child of parent (local pose kept) and puts me's whole subtree on parent's layer.
void SetParentAndLayerRecursive(engine::Transform& me, engine::Transform& parent);
// Sets the layer of from's object, then of each child in child order, depth first.
void SetLayersRecursive(engine::Transform& from, int layer);

void Destroy(engine::GameObject& go);
void DestroyImmediate(engine::GameObject& go);
// The direct children are copied first, then destroyed from the copy.
void DestroyChildren(engine::Transform& root);
// Every direct child but the first (the template its caller clones).
void DestroyChildren0(engine::Transform& root, bool immediate);
std::vector<engine::Transform*> GetChildren(const engine::Transform& root);

// Depth first, parent before its children; a child whose name contains `name` (case-sensitive)
// matches. root itself is not tested; an absent root gives none.
engine::Transform* FindInChildren(const engine::Transform* root, std::string_view name);
bool IsInSameHierarchy(const engine::Transform& root, const engine::Transform& sameOrChild);
// A world-space direction in tform's local space (rotation only).
engine::Vector3 InvTformNormal(const engine::Transform& tform, engine::Vector3 normal);

// Every T in the subtree (inactive objects too when disabledAlso) except those on me itself.
template <class T>
std::vector<T*> GetComponentsInChildrenOnly(const engine::Transform& me, bool disabledAlso) {
    std::vector<T*> found;
    me.gameObject().GetComponentsInChildren<T>(found, disabledAlso);
    std::vector<T*> result;
    result.reserve(10);
    for (T* component : found) {
        if (&component->transform() != &me) result.push_back(component);
    }
    return result;
}

}  // namespace QORHelpers::ExtensionsTransform
