/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot and the size delta, and
 * keeps the tree below consistent when one of these changes. Only the local position is stored for
 * placement; the anchored position is computed from it and converted back by PlaceAt. The anchor,
 * pivot and size setters go through ChangeLayout, which restores the anchored position, notifies
 * listeners and lets ReplaceChildren carry the change down. The offset setters and
 * SetSizeWithCurrentAnchors are built on those setters.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"

namespace engine {

namespace {
Vector2 XY(const Vector3& v) { return Vector2(v.x, v.y); }
Vector2 LerpEach(const Vector2& a, const Vector2& b, const Vector2& t) {
    return Vector2(a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y);
}
}  // namespace

std::shared_ptr<Component> RectTransform::Clone() const {
    // The copy constructor is protected, so std::make_shared could not call it; plain new inside
    // the class can.
    return std::shared_ptr<RectTransform>(new RectTransform(*this));
}

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
    const RectTransform* above = parentRectTransform();
    return above != nullptr ? above->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 400 *
    // 0.5 + 20 = 220; a pivot of 0.5 then puts the left edge at -110.
    const Vector2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-(pivot_ * size), size);
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    // For a parent spanning -200 to 200 and anchors at 0.25 and 0.75, a pivot of 0.5 gives 0 and a
    // pivot of 0 gives -100, the left anchor.
    return parentRect.position() + parentRect.size() * LerpEach(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::PlaceAt(const Vector2& anchored, const Rect& parentRect) {
    const Vector2 at = AnchorReferenceIn(parentRect) + anchored;
    SetLocalPosition(Vector3(at.x, at.y, localPosition().z));
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::anchoredPosition() const {
    return XY(localPosition()) - AnchorReferenceIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // The rectangle keeps its size and pivot, so the children (placed relative to the pivot) stay.
    PlaceAt(value, ParentRect());
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 anchored = anchoredPosition();
    return Vector3(anchored.x, anchored.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector2 at = AnchorReferenceIn(ParentRect()) + XY(value);
    SetLocalPosition(Vector3(at.x, at.y, value.z));
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
    const Rect parentRect = ParentRect();
    // The old rectangle and anchored position must be read before change() runs, since both depend
    // on the fields it overwrites.
    const Rect before = RectIn(parentRect);
    const Vector2 anchored = XY(localPosition()) - AnchorReferenceIn(parentRect);
    change();
    PlaceAt(anchored, parentRect);
    // A new pivot moves the rectangle in local space even at the same size, so it also counts as a
    // change here and re-places the children.
    if (RectIn(parentRect) != before) NotifyDimensionsChanged();
    ReplaceChildren(before);
}

void RectTransform::NotifyDimensionsChanged() {
    for (const auto& component : gameObject().components()) {
        if (component->destroyed()) continue;
        if (auto* listener = dynamic_cast<RectTransformListener*>(component.get()))
            listener->OnRectTransformDimensionsChange();
    }
}

void RectTransform::ReplaceChildren(const Rect& before) {
    const Rect now = rect();
    // Ends the recursion: children depend on this rectangle alone, so an unchanged one leaves the
    // whole subtree as it is.
    if (now == before) return;
    for (Transform* child : children()) {
        auto* element = dynamic_cast<RectTransform*>(child);
        if (element == nullptr) continue;
        const Rect childBefore = element->RectIn(before);
        // The child's local position still belongs to the old parent rectangle, so its anchored
        // position has to be worked out against `before`, not `now`.
        const Vector2 anchored = XY(element->localPosition()) - element->AnchorReferenceIn(before);
        element->PlaceAt(anchored, now);
        if (element->RectIn(now) != childBefore) element->NotifyDimensionsChanged();
        element->ReplaceChildren(childBefore);
    }
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    ChangeLayout([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(const Vector2& value) {
    ChangeLayout([&] { anchorMax_ = value; });
}
void RectTransform::SetPivot(const Vector2& value) {
    ChangeLayout([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(const Vector2& value) {
    ChangeLayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 shift = value - offsetMin();
    // The pivot takes the part of the shift that keeps the opposite corner still. With pivot 0.5,
    // anchored position 0 and size delta 100, moving the minimum from -50 to -30 gives position 10
    // and size delta 80, so the maximum stays at 50.
    const Vector2 anchored = anchoredPosition() + shift * (Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 shift = value - offsetMax();
    // Mirror of SetOffsetMin: in the same setup, moving the maximum from 50 to 70 gives position
    // 10 and size delta 120, and the minimum stays at -50.
    const Vector2 anchored = anchoredPosition() + shift * pivot_;
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    // Takes out the part of the size that the anchors already span: for size 300 in a parent 400
    // wide with anchors 0.25 and 0.75, the delta is 300 - 200 = 100.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& corner : corners) corner = TransformPoint(corner);
}

}  // namespace engine
