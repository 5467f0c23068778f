/*
 * Sets poses, layers and parents on scene transforms, and searches or destroys what hangs below
 * them. The layer and destroy walks run over the copy made by GetChildren, while the two searches
 * read the live child lists. Both searches are recursive, look only below the starting transform,
 * and stop at the first match.
 */
#include "helpers/engine/extensions_transform.h"

#include "engine/math/quaternion.h"
#include "engine/scene/world.h"
#include "helpers/engine/extensions_matrix.h"

namespace QORHelpers::ExtensionsTransform {

void LocalPosition(engine::Transform& tf, engine::Vector2 p) {
    tf.SetLocalPosition({p.x, p.y, tf.localPosition().z});
}

void SetY(engine::Transform& tf, float y) {
    const engine::Vector3 p = tf.localPosition();
    tf.SetLocalPosition({p.x, y, p.z});
}

void SetTransformFromMatrix(engine::Transform& transform, const engine::Matrix4x4& matrix) {
    transform.SetLocalPosition({matrix.m03, matrix.m13, matrix.m23});
    // The rotation comes from two directions, column 2 as forward and column 1 as up. Those
    // columns still carry the scale, which is extracted separately on the next line.
    transform.SetLocalRotation(engine::Quaternion::LookRotation({matrix.m02, matrix.m12, matrix.m22},
                                                                {matrix.m01, matrix.m11, matrix.m21}));
    transform.SetLocalScale(ExtensionsMatrix::ExtractScaleFromMatrix(matrix));
}

void SetTransformFromMatrix_Fast(engine::Transform& transform, const engine::Matrix4x4& matrix) {
    transform.SetLocalPosition({matrix.m03, matrix.m13, matrix.m23});
    // Fixed at one, so a scale held in the matrix does not reach the transform.
    transform.SetLocalScale(engine::Vector3::one());
    transform.SetLocalRotation(ExtensionsMatrix::ToQuaternion(matrix));
}

void EnsureCapacity(engine::Transform& me, int hierarchyCapacity) {
    // The test keeps a larger reservation from being replaced by a smaller one: asking for 50 when
    // 200 is reserved changes nothing.
    if (me.hierarchyCapacity() < hierarchyCapacity) me.SetHierarchyCapacity(hierarchyCapacity);
}

void AddChild(engine::Transform& me, engine::Transform& child, bool worldStays) {
    child.SetParent(&me, worldStays);
}

void SetLayersRecursive(engine::Transform& from, int layer) {
    from.gameObject().layer = layer;
    for (engine::Transform* child : GetChildren(from)) SetLayersRecursive(*child, layer);
}

void SetParentAndLayerRecursive(engine::Transform& me, engine::Transform& parent) {
    me.SetParent(&parent, false);
    SetLayersRecursive(me, parent.gameObject().layer);
}

void Destroy(engine::GameObject& go) { engine::World::Instance().Destroy(go); }
void DestroyImmediate(engine::GameObject& go) { engine::World::Instance().DestroyImmediate(go); }

std::vector<engine::Transform*> GetChildren(const engine::Transform& root) {
    // Sized up front and filled by index, so the result stays valid as a list when the caller then
    // changes the hierarchy.
    std::vector<engine::Transform*> children(static_cast<std::size_t>(root.childCount()));
    for (int i = 0; i < root.childCount(); ++i)
        children[static_cast<std::size_t>(i)] = root.children()[static_cast<std::size_t>(i)];
    return children;
}

void DestroyChildren(engine::Transform& root) {
    // A copy: destroying changes the child list while we walk it.
    for (engine::Transform* child : GetChildren(root)) Destroy(child->gameObject());
}

void DestroyChildren0(engine::Transform& root, bool immediate) {
    const auto children = GetChildren(root);
    // Starts at 1 to spare the child at index 0; with one child or none the loop does nothing.
    // Indexing the copy keeps positions steady even when immediate destruction shortens the live
    // list.
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (immediate) {
            DestroyImmediate(children[i]->gameObject());
        } else {
            Destroy(children[i]->gameObject());
        }
    }
}

namespace {
engine::Transform* FindNameBelow(const engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.children()) {
        // Any part of the name matches, so "Arm" finds "LeftArm", and an empty name matches the
        // first child.
        if (child->gameObject().name().find(name) != std::string::npos) return child;
        if (child->childCount() > 0) {
            if (engine::Transform* found = FindNameBelow(*child, name)) return found;
        }
    }
    return nullptr;
}
}  // namespace

engine::Transform* FindInChildren(const engine::Transform* root, std::string_view name) {
    // Counted before the root test, so a call with an absent root is counted too.
    engine::SceneSearches::Count();
    if (root == nullptr || root->gameObject().destroyed()) return nullptr;
    return FindNameBelow(*root, name);
}

bool IsInSameHierarchy(const engine::Transform& root, const engine::Transform& sameOrChild) {
    // Compares addresses, beginning with the children: passing root itself as sameOrChild gives
    // false.
    for (engine::Transform* child : root.children()) {
        if (child == &sameOrChild) return true;
        if (child->childCount() > 0 && IsInSameHierarchy(*child, sameOrChild)) return true;
    }
    return false;
}

engine::Vector3 InvTformNormal(const engine::Transform& tform, engine::Vector3 normal) {
    return tform.InverseTransformDirection(normal);
}

}  // namespace QORHelpers::ExtensionsTransform
