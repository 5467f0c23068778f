#pragma once
// The transform of a UI element: a rectangle placed inside its parent's rectangle by anchors.
//
// anchorMin / anchorMax are points of the parent rectangle (0..1 of its size, from its bottom-left);
// the element's size is the anchors' span of the parent plus sizeDelta; pivot (0..1 of the element's
// size) is the element's own origin, the point the local position places; anchoredPosition is the
// pivot's offset from the anchor reference point (the anchors, interpolated by the pivot where they
// are apart). A parent that is not a rectangle transform counts as a rectangle of no size at its
// origin, so there the size is sizeDelta and anchoredPosition the local x, y.
//
// Layout changes (anchors, pivot, size) keep anchoredPosition and re-place the child rectangles so
// that they keep theirs; anchoredPosition itself is read from the local position on every call, so a
// move through the plain Transform setters or a re-parenting is seen at once. Every rectangle whose
// size changed tells the RectTransformListener components of its object. Main thread only.
#include <array>
#include <memory>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace engine {

// Told when the rectangle of the rect transform of its object changes size or shape (its own
// layout, or its parent's rectangle changing under it). Components implement it.
class RectTransformListener {
public:
    virtual ~RectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    std::shared_ptr<Component> Clone() const override;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& value);
    void SetAnchorMax(const Vector2& value);
    void SetPivot(const Vector2& value);
    void SetSizeDelta(const Vector2& value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // anchoredPosition with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);

    // The bottom-left corner's offset from the bottom-left anchor, and the top-right corner's from
    // the top-right anchor. Setting one moves that corner only.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);

    // The size along one axis becomes `size`, anchors and pivot kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: the pivot is at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in local space (z = 0) or carried to the world
    // by this transform.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The parent as a rectangle transform, or null.
    RectTransform* parentRectTransform() const;
    // Tells the listeners of this object that the rectangle changed.
    void NotifyDimensionsChanged();

protected:
    RectTransform(const RectTransform& other) = default;

private:
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    void PlaceAt(const Vector2& anchored, const Rect& parentRect);
    template <class Change>
    void ChangeLayout(Change&& change);
    // Children keep their anchoredPosition after this rectangle changed from `before`.
    void ReplaceChildren(const Rect& before);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
