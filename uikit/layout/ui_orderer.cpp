/*
 * Positions and sizes the active children of a rectangle by cell. ForceRealign calls the virtual
 * alignNow2, where UIOrderer settles the column count, collects the children, derives rows and
 * cell size, and then writes each child's placement. CellFraction turns a column or row index into
 * a share of the area, which Lerp maps onto its edges.
 */
#include "uikit/layout/ui_orderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/startup/device_info.h"
#include "core/memory/list_pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/rect_transform.h"

namespace QORUI {
namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The fraction of the area at which cell k of n sits.
float CellFraction(int k, int n, UIOrderer::PositionMode mode) {
    // Five cells sit at 0, 0.25, 0.5, 0.75 and 1. A single cell gets 0, the left or top edge,
    // which also avoids dividing by n - 1 = 0.
    if (mode == UIOrderer::PositionMode::UseFullArea)
        return n > 1 ? Clamp01(static_cast<float>(k) / static_cast<float>(n - 1)) : 0.0f;
    // Cell centres: four cells sit at 0.125, 0.375, 0.625 and 0.875.
    return Clamp01(static_cast<float>(k) / static_cast<float>(n) + 0.5f / static_cast<float>(n));
}
}  // namespace

void UIOrdererBase::ForceRealign(bool /*isAlsoShown*/) { alignNow2(); }

void UIOrderer::alignNow2() {
    auto* area = dynamic_cast<engine::RectTransform*>(&transform());
    if (area == nullptr) return;

    int columns = gridColumns;
    // With gridColumns 2 and an offset of 1, ColumnsPlus gives 3 columns and ColumnsSet gives 1.
    if (specialMode != TabletSpecialMode::None && QORCore::DeviceInfo::IsHugeTabletScreen())
        columns = specialMode == TabletSpecialMode::ColumnsSet ? specialColumnsOffset
                                                               : columns + specialColumnsOffset;
    // Must come before the row count below, which divides by columns.
    if (columns < 1) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "UIOrderer '" + gameObject().name() + "': fewer than 1 column; 1 is used");
        columns = 1;
    }

    // The list is borrowed from a pool and goes back at the end, so an early return added in
    // between must release it too.
    std::vector<engine::RectTransform*>* children = QORCore::ListPool<engine::RectTransform*>::Get(16);
    for (int i = 0; i < area->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(area->GetChild(i));
        if (child != nullptr && child->gameObject().activeInHierarchy()) children->push_back(child);
    }
    const int count = static_cast<int>(children->size());
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns make 3 rows.
    int rows = (count + columns - 1) / columns;
    if (orderMode == OrderMode::Vertical) {
        rows = count;
        columns = 1;
    } else if (orderMode == OrderMode::Horizontal) {
        // With no children this makes columns 0; the checks in the cell sizes below prevent the
        // division, and the placement loop does not run.
        columns = count;
        rows = 1;
    }

    const engine::Rect r = area->rect();
    const float left = r.xMin(), bottom = r.yMin(), right = r.xMax(), top = r.yMax();
    float w = widthSizingMode == SizingMode::ResizeCellsToGrid && columns > 0
                  ? r.width / static_cast<float>(columns)
                  : cellSize.x;
    float h = heightSizingMode == SizingMode::ResizeCellsToGrid && rows > 0
                  ? r.height / static_cast<float>(rows)
                  : cellSize.y;
    w -= cellShrinking.x;
    h -= cellShrinking.y;
    // Uses the height after shrinking and replaces the width computed above, but it reaches a
    // child only if widthSizingMode is not KeepOriginalSize.
    if (keepAspectFromHeight) w = h * cellAspect;
    // Comes after the sizes on purpose: a lone child in a 3-column grid 600 wide still gets a
    // 200-wide cell (before shrinking), yet is placed as the only cell, centred when evenly
    // spaced.
    if (count == 1) columns = rows = 1;

    for (int i = 0; i < count; ++i) {
        engine::RectTransform& child = *(*children)[static_cast<std::size_t>(i)];
        // Fills row by row: with 3 columns, child 4 goes to column 1 of row 1.
        const int column = i % columns;
        const int row = i / columns;
        float x = Lerp(left, right, CellFraction(column, columns, positionMode));
        float y = Lerp(top, bottom, CellFraction(row, rows, positionMode));
        // A fixed pitch replaces one axis only; the other keeps its fraction of the area.
        if (absoluteMode == AbsoluteMode::ColumnSpacing)
            x = left + static_cast<float>(column) * absoluteSpacing;
        if (absoluteMode == AbsoluteMode::LineSpacing) y = top - static_cast<float>(row) * absoluteSpacing;
        child.SetAnchoredPosition(engine::Vector2(x, y));
        const engine::Vector2 own = child.sizeDelta();
        child.SetSizeDelta(engine::Vector2(widthSizingMode != SizingMode::KeepOriginalSize ? w : own.x,
                                           heightSizingMode != SizingMode::KeepOriginalSize ? h : own.y));
        child.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    QORCore::ListPool<engine::RectTransform*>::Release(children);
}

}  // namespace QORUI
