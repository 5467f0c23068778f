#pragma once
// The base of the components that place the children of their rectangle. Children are the active
// child rectangles, in child order. A group offers its own sizes to the layout above it (the
// totals its subclass computes) and is rebuilt whenever its rectangle changes, it is enabled or
// disabled, or SetDirty is called (a child added without a graphic of its own needs that call).
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component,
                    public ILayoutElement,
                    public ILayoutGroup,
                    public RectTransformListener {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void SetDirty();
    RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of this size starts along the axis, after the padding and the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places its edge `pos` from it along the axis,
    // with `size` (or its own size when size is negative).
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

// Children in one row, left to right, each sized between its minimum and preferred width (and
// sharing the rest by flexibility), with `spacing` between them.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;
};

// Children in cells of cellSize, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value);
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
};

}  // namespace engine
