#pragma once
// The placement of a scene object: local position, rotation and scale relative to its parent, the
// parent itself and the children in child order. Every scene object has exactly one, created with it
// and destroyed with it. Layers above may derive their own transform kind (the UI's rectangle
// transform) and create objects with it (GameObject::CreateWith); such a kind implements Clone so
// copies of its objects keep it.
//
// World values (position, rotation, lossy scale, both matrices) are cached. A change of the local
// placement or of the parent marks the transform and its whole subtree stale; the next read of a
// stale value recomputes it, from the parent's cached value where the value is a product up the
// chain. A read therefore answers exactly (to the bit) what walking the parent chain would: the
// cache only saves the repeated walk between changes. Reads fill the cache: main thread only.
#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Transform : public Component {
public:
    Transform();
    std::shared_ptr<Component> Clone() const override;

    Transform* parent() const { return parent_; }
    Transform& root();
    // worldPositionStays keeps the world position, rotation and (as far as it can) scale; otherwise the
    // local values are kept. A parent below this transform, or the transform itself, is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; "a/b" walks down one level per part.
    Transform* Find(std::string_view path) const;
    // A hint for how many children will follow; the engine may ignore it.
    void SetHierarchyCapacity(int capacity);
    int hierarchyCapacity() const { return hierarchyCapacity_; }

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        MarkWorldStale();
    }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation;
        MarkWorldStale();
    }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        MarkWorldStale();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 position() const;
    Quaternion rotation() const;
    // Product of the local scales up the chain: exact without rotation, an approximation under a
    // rotated, non-uniformly scaled parent (as a 3-vector cannot express the skew).
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    void Translate(const Vector3& offset, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

    const std::vector<Transform*>& children() const { return children_; }

protected:
    Transform(const Transform& other);

private:
    friend class World;
    friend class GameObject;

    // Which world values hold a current copy (only while the transform is not stale).
    enum CachedValue : unsigned char {
        kWorldPosition = 1,
        kWorldRotation = 2,
        kWorldScale = 4,
        kLocalToWorld = 8,
        kWorldToLocal = 16,
    };

    // Marks this transform and every descendant stale. A stale transform's descendants are all
    // stale already, so the walk stops at the first one it meets.
    void MarkWorldStale();
    // A stale transform becomes current once its ancestors are; the cached values then fill in
    // one by one as they are read.
    void RefreshIfStale() const;

    Vector3 localPosition_{0.0f, 0.0f, 0.0f};
    Quaternion localRotation_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    int hierarchyCapacity_ = 0;

    mutable bool worldStale_ = true;
    mutable unsigned char cached_ = 0;
    mutable Vector3 worldPosition_{0.0f, 0.0f, 0.0f};
    mutable Quaternion worldRotation_{0.0f, 0.0f, 0.0f, 1.0f};
    mutable Vector3 worldScale_{1.0f, 1.0f, 1.0f};
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
};

}  // namespace engine
