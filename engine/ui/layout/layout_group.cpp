/*
 * Measures the children of a layout group and places them in a row or a grid. A rebuild must call
 * the horizontal input, the horizontal setter, the vertical input and the vertical setter in that
 * order. The first call gathers the child list that the other three use, and the grid's vertical
 * input reads the width settled before it. The row's setters work from the totals stored for their
 * axis or from each child's sizes. Final positions go through SetChildAlongAxis, which measures
 * from the parent's upper left corner.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

// ---- LayoutGroup --------------------------------------------------------------------------------

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is gathered anew for each rebuild, in hierarchy order, which is also the order of
    // placement. Inactive children and those without a rectangle take no space.
    rectChildren_.clear();
    for (Transform* child : rectTransform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect != nullptr && rect->gameObject().activeInHierarchy()) rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetDirty() {
    // Changes made while a layout rebuild is running queue no further one.
    if (!isActiveAndEnabled() || CanvasUpdateRegistry::IsRebuildingLayout()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() {
    // SetDirty is not used here, because its enabled test could drop the mark just when the group
    // goes out of use and the layout has to be redone without it.
    if (CanvasUpdateRegistry::IsRebuildingLayout()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment) : VerticalAlignment(childAlignment);
}

// Gives the distance from the left or top edge at which content starts. With width 200, padding 10
// on both sides, content 100 and an alignment of 0.5, the surplus is 80 and the start 10 + 40 =
// 50. Content that is too large makes the surplus negative, so alignments above 0 move the start
// back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// pos is the distance from the parent's left or top edge to the child's near edge; a negative size
// keeps the child's own. Both anchors are pinned to the upper left corner, which makes sizeDelta
// the actual size and anchoredPosition the offset of the pivot from that corner. As y grows
// upwards, the vertical offset is negative: pos 10, size 40 and pivot 0.5 give 30 on x and -30 on
// y.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    const Vector2 corner(0.0f, 1.0f);
    if (!(child.anchorMin() == corner)) child.SetAnchorMin(corner);
    if (!(child.anchorMax() == corner)) child.SetAnchorMax(corner);
    if (size >= 0.0f) {
        Vector2 delta = child.sizeDelta();
        delta[axis] = size;
        child.SetSizeDelta(delta);
    } else {
        size = child.sizeDelta()[axis];
    }
    Vector2 anchored = child.anchoredPosition();
    anchored[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

// ---- HorizontalLayoutGroup ----------------------------------------------------------------------

void HorizontalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                          float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // With minimum and preferred equal, a child whose size is not controlled always claims its
        // present size, whatever room there is.
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    // Forced expansion gives a child at least one share of the spare room, even if it offers no
    // flexible size.
    if (expand) flexible = std::max(flexible, 1.0f);
}

// Minimums of 30 and 50 with spacing 10 and a combined padding of 20 total 20 + 40 + 60 - 10 = 110
// along the row, but 50 + 20 = 70 across it.
void HorizontalLayoutGroup::CalcAlongAxis(int axis) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // Along the row (x) the children add up; across it (y) the largest counts.
    const bool across = axis == 1;
    for (RectTransform* child : rectChildren_) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Every child added a spacing after itself, and the last one has no neighbour. An empty row
    // added none, so its totals stay at the padding.
    if (!across && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    if (axis == 1) {
        const float inner = size - static_cast<float>(padding.vertical());
        for (RectTransform* child : rectChildren_) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // The child fills the inner height up to its preferred size, or beyond it when
            // flexible. With an inner height of 80, a minimum of 20 and a preferred size of 50, it
            // gets 50, or 80 if flexible. A minimum above the inner height wins, and the child
            // then overflows.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its height and is aligned within its slot: a height of 40 in a
                // slot of 100 with alignment 0.5 starts 30 below the slot's top.
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(padding.left);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Room beyond the preferred total either shifts the whole row by the alignment or, with
    // flexible children, is dealt out by shares: a surplus of 100 over shares of 1 and 3 gives 25
    // and 75.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // The stored total includes the padding and GetStartOffset adds it again, so it is
            // taken off first.
            pos =
                GetStartOffset(axis, GetTotalPreferredSize(axis) - static_cast<float>(padding.horizontal()));
        } else {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise the factor says how far children grow from
    // minimum to preferred: totals of 100 and 200 in a width of 150 give 0.5. Below the minimum
    // total it stays 0 and the row overflows.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : rectChildren_) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        // The step is the slot's width and not the child's own, so a child of uncontrolled width
        // does not shift the slots after it.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

// ---- GridLayoutGroup ----------------------------------------------------------------------------

void GridLayoutGroup::SetCellSize(const Vector2& value) {
    if (cellSize_ == value) return;
    cellSize_ = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value) {
    if (spacing_ == value) return;
    spacing_ = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Integer division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (n + constraintCount - 1) / std::max(constraintCount, 1);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children have a root of about 3.16 and so ask for 4
        // columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column counts with one spacing and the surplus one comes off: 4 columns of 100 with
    // spacing 10 take 430 plus the padding.
    const auto width = [&](int columns) {
        return static_cast<float>(padding.horizontal()) +
               (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren_.size());
    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        rows = (n + constraintCount - 1) / std::max(constraintCount, 1);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        // This width must already be final, since the number of columns decides the height. A
        // width of 340 with padding 20, cells of 100 and spacing 10 gives 330.001 / 110, so 3
        // columns; the small addend keeps rounding from losing a column that fits exactly. 7
        // children then need 3 rows.
        const float width = rectTransform().rect().width;
        const int columns = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding.horizontal()) + spacing_.x + 0.001f) /
                              (cellSize_.x + spacing_.x))));
        rows = (n + columns - 1) / columns;
    }
    const float height = static_cast<float>(padding.vertical()) +
                         (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; the positions follow in the vertical pass, when both sizes are known.
        for (RectTransform* child : rectChildren_) {
            const Vector2 corner(0.0f, 1.0f);
            if (!(child->anchorMin() == corner)) child->SetAnchorMin(corner);
            if (!(child->anchorMax() == corner)) child->SetAnchorMax(corner);
            if (!(child->sizeDelta() == cellSize_)) child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // An empty grid has to stop here, because the clamps to 1..n below need n to be at least 1.
    if (n == 0) return;
    const Vector2 size = rectTransform().rect().size();
    const auto fitting = [&](float extent, float pad, float cell, float gap) {
        // A step of 0 or less cannot be divided by meaningfully, so one cell is assumed.
        if (cell + gap <= 0.0f) return 1;
        return std::max(1, static_cast<int>(std::floor((extent - pad + gap + 0.001f) / (cell + gap))));
    };
    int cellsX = fitting(size.x, static_cast<float>(padding.horizontal()), cellSize_.x, spacing_.x);
    int cellsY = fitting(size.y, static_cast<float>(padding.vertical()), cellSize_.y, spacing_.y);
    const int count = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = (n + count - 1) / count;
    }
    // The remainder picks the right-hand corners and the quotient the lower ones: a value of 2
    // gives cornerX 0 and cornerY 1, so filling starts at the lower left.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    // perMainAxis is where the filling wraps, while actualX and actualY bound the block that gets
    // aligned by the number of children. With room for 5 columns but only 3 children, actualX is
    // 3, so the three cells are centred as a block and not as part of five.
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMainAxis - 1) / perMainAxis);
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled row by row, child 5 lands at x = 2, y = 1. Starting from a
        // right-hand corner mirrors x to 3 - 1 - 2 = 0, which leaves the gaps of an unfinished row
        // on the left.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
