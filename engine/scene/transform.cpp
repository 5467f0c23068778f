/*
 * Stores each object's placement relative to its parent and works out world values on demand. A
 * change marks the object and its descendants stale; the next read of a world value clears the
 * mark from the root down and computes just the value asked for, with one bit in cached_ for each.
 * World setters convert into the parent's space and store local values, so the local placement
 * stays the single source. Point and vector conversions walk the parent chain directly and leave
 * the caches alone.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Scale division that leaves an axis alone when the divisor is zero (a flattened parent cannot be undone).
float SafeDivide(float value, float by) { return by == 0.0f ? value : value / by; }

}  // namespace

Transform::Transform() = default;

// The placement only: parent and children belong to the copy's own hierarchy, and its world values
// are computed afresh there.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      hierarchyCapacity_(other.hierarchyCapacity_) {}

// Stopping at a stale node is right only because everything below it is stale too. Code that
// changes a local value or a parent link must come through here, or the subtree keeps serving old
// world values.
void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    cached_ = 0;
    for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RefreshIfStale() const {
    if (!worldStale_) return;
    // Current only below a current parent: that keeps "stale implies every descendant stale" true,
    // which lets MarkWorldStale stop early.
    if (parent_ != nullptr) parent_->RefreshIfStale();
    // Current means no more than that marks will reach this node again; with cached_ at 0, each
    // world value is still computed at its first read.
    worldStale_ = false;
    cached_ = 0;
}

std::shared_ptr<Component> Transform::Clone() const {
    return std::shared_ptr<Transform>(new Transform(*this));
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) at = at->parent_;
    return *at;
}

// An object counts as its own child here, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

// With worldPositionStays false the local values are kept, so the object moves with its new
// parent. Passing the present parent changes nothing, not even the sibling order.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error(LogChannel::Engine,
                   "SetParent: '" + gameObject().name() + "' cannot be put under itself or its own child");
        return;
    }
    if (parent != nullptr && parent->gameObject().isTemplate_ != gameObject().isTemplate_) {
        Log::Error(LogChannel::Engine,
                   "SetParent: a template's object and a scene object cannot be parented to each other");
        return;
    }
    // Read before the links change, because these values come through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    if (oldParent != nullptr) {
        auto& siblings = oldParent->children_;
        // Relies on parent_ and the parent's children_ always being changed together: find must
        // succeed, as erasing end() is undefined.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent != nullptr) parent->children_.push_back(this);
    // Needed even when no setter follows, to drop values reached through the old parent. It also
    // keeps the rule that nothing below a stale parent is current, as the new parent may be stale.
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale is a product per axis, so it is undone per axis: world scale 2 under a
        // parent of scale 4 gives local 0.5. A parent axis of 0 leaves the world value as the
        // local one.
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        SetLocalScale(Vector3(SafeDivide(worldScale.x, parentScale.x),
                              SafeDivide(worldScale.y, parentScale.y),
                              SafeDivide(worldScale.z, parentScale.z)));
    }
    // Comes last, so the World is told once links and placement are settled.
    if (!gameObject().isTemplate_) World::Instance().OnParentChanged(gameObject(), oldParent);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error(LogChannel::Engine,
                   "Transform::GetChild: index " + std::to_string(index) + " is out of range");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// For a root this is the position in its scene's root list, or 0 when it has no scene or is not
// listed.
int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        const Scene* scene = gameObject().scene();
        if (scene == nullptr) return 0;
        const auto& roots = scene->rootObjects();
        auto at = std::find(roots.begin(), roots.end(), &gameObject());
        return at == roots.end() ? 0 : static_cast<int>(at - roots.begin());
    }
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The object is taken out first, so index counts in the list without it. Moving A to 2 in A, B, C,
// D gives B, C, A, D. An index beyond the end, such as the full count SetAsLastSibling passes, is
// clamped to the last place. Roots are left as they are.
void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Follows names one level at a time: "arm/hand" looks for a direct child "arm", then for "hand"
// below it. The first child with a matching name is taken without going back, so a later twin is
// not tried when the rest of the path fails. An empty path gives this object.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        // The npos test is essential: npos + 1 wraps to 0, so substr would return the same path
        // again and the loop would not end.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::SetHierarchyCapacity(int capacity) {
    hierarchyCapacity_ = capacity;
    // Reserves room for direct children only; zero and negative capacities are just stored.
    if (capacity > 0) children_.reserve(static_cast<std::size_t>(capacity));
}

Vector3 Transform::position() const {
    RefreshIfStale();
    if ((cached_ & kWorldPosition) == 0) {
        // Carried up the chain point-wise, exactly as TransformPoint does: the parents' cached
        // matrices would round differently.
        worldPosition_ = parent_ == nullptr ? localPosition_ : parent_->TransformPoint(localPosition_);
        cached_ |= kWorldPosition;
    }
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    RefreshIfStale();
    if ((cached_ & kWorldRotation) == 0) {
        // The local rotation applies first, then the parent's; swapping the factors would give
        // another rotation.
        worldRotation_ = parent_ == nullptr ? localRotation_ : parent_->rotation() * localRotation_;
        cached_ |= kWorldRotation;
    }
    return worldRotation_;
}

// Multiplies per axis and ignores rotations in between: parent (2, 1, 1) and local (1, 3, 1) give
// (2, 3, 1). Under a rotated, unevenly scaled parent this cannot express the resulting skew, which
// the matrix does hold.
Vector3 Transform::lossyScale() const {
    RefreshIfStale();
    if ((cached_ & kWorldScale) == 0) {
        worldScale_ = parent_ == nullptr ? localScale_ : Vector3::Scale(parent_->lossyScale(), localScale_);
        cached_ |= kWorldScale;
    }
    return worldScale_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

// Solves parent * local = rotation for local, hence the inverse on the left.
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ == nullptr ? rotation : Quaternion::Inverse(parent_->rotation()) * rotation);
}

// Stores both values before marking, so the subtree is walked once.
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    MarkWorldStale();
}

// The order is free: each setter converts through the parent alone, so this object's own new
// position does not affect its rotation.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    RefreshIfStale();
    if ((cached_ & kLocalToWorld) == 0) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ == nullptr ? local : parent_->localToWorldMatrix() * local;
        cached_ |= kLocalToWorld;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    RefreshIfStale();
    if ((cached_ & kWorldToLocal) == 0) {
        worldToLocal_ = localToWorldMatrix().inverse();
        cached_ |= kWorldToLocal;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale, rotate, translate, then up the chain: the same as the matrix, without building it.
    Vector3 result = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
    return parent_ == nullptr ? result : parent_->TransformPoint(result);
}

// Undoes TransformPoint in reverse, starting at the root: translation, rotation, then scale. For a
// root at (10, 0, 0) with scale 2 and no rotation, (14, 0, 0) becomes (2, 0, 0). An axis scaled by
// 0 is passed on undivided, as its original value is lost.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = parent_ == nullptr ? point : parent_->InverseTransformPoint(point);
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return Vector3(SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
                   SafeDivide(unrotated.z, localScale_.z));
}

// Applies rotation alone, so scale does not change the length; TransformVector applies scale as
// well.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

// Like TransformPoint without the translation, so it suits offsets and not places.
Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 result = localRotation_ * Vector3::Scale(localScale_, vector);
    return parent_ == nullptr ? result : parent_->TransformVector(result);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Vector3 inParent = parent_ == nullptr ? vector : parent_->InverseTransformVector(vector);
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * inParent;
    return Vector3(SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
                   SafeDivide(unrotated.z, localScale_.z));
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

void Transform::Translate(const Vector3& offset, bool inWorldSpace) {
    if (inWorldSpace) {
        SetPosition(position() + offset);
    } else {
        // The offset is turned to the object's axes but not scaled: 1 along its forward moves it 1
        // world unit even when its scale is 5.
        SetPosition(position() + TransformDirection(offset));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (inWorldSpace) {
        // A turn on the left acts about the world axes; on the right, as below, it acts about the
        // object's own.
        SetRotation(turn * rotation());
    } else {
        SetLocalRotation(localRotation_ * turn);
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 forwardDirection = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (forwardDirection.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(forwardDirection, worldUp));
}

}  // namespace engine
