#pragma once
// The layout protocol. Components that have a size to offer (labels, images, layout groups)
// implement ILayoutElement; components that place rectangles implement ILayoutController (groups
// place their children, self controllers their own rectangle). A layout rebuild first asks every
// element of a tree for its horizontal sizes (children before parents), lets the controllers set the
// widths (parents before children), then does the same vertically.
#include "engine/math/vector2.h"

namespace engine {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Where several elements of one object answer, the highest priority's answer counts.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children; a rebuild starts at the topmost group above a changed rectangle.
class ILayoutGroup : public ILayoutController {};
// Places its own rectangle; runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController {};

// The sizes of a rectangle as its object's enabled layout elements give them: the highest priority's
// value wins, negative answers count as "none" (0 for min and preferred, -1 for flexible).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace engine
