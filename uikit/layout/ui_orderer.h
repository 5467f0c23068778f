#pragma once
// Orderers lay out the active children of their rectangle when asked (pages call ForceRealign each
// time they are shown). UIOrderer places them on a grid, in one column or in one row: rows run from
// the top down and columns from the left; a child's anchored position is its cell's point, its size
// follows the sizing modes and its scale becomes 1. Inactive children are skipped and keep their
// placement.
#include "core/plain_behavior.h"
#include "engine/math/vector2.h"

namespace QORUI {

class UIOrdererBase : public QORCore::PlainBehavior {
public:
    // Lays out at once; the flag is not used.
    void ForceRealign(bool isAlsoShown);
    virtual void alignNow2() {}
};

class UIOrderer : public UIOrdererBase {
public:
    enum class OrderMode { GridColumns = 0, Vertical = 1, Horizontal = 2 };
    // A different column count on huge tablet screens.
    enum class TabletSpecialMode { None = 0, ColumnsPlus = 1, ColumnsSet = 2 };
    // Cell centres, or edge to edge (the first and last cells on the area's edges).
    enum class PositionMode { EvenlySpacedInsideArea = 0, UseFullArea = 1 };
    // Rows or columns at a fixed pitch from the top or the left.
    enum class AbsoluteMode { None = 0, LineSpacing = 1, ColumnSpacing = 2 };
    enum class SizingMode { KeepOriginalSize = 0, UseCustomCellSize = 1, ResizeCellsToGrid = 2 };

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    OrderMode orderMode = OrderMode::GridColumns;
    // Fewer than 1 is taken as 1 (with one log line).
    int gridColumns = 2;
    TabletSpecialMode specialMode = TabletSpecialMode::None;
    int specialColumnsOffset = 1;
    PositionMode positionMode = PositionMode::EvenlySpacedInsideArea;
    AbsoluteMode absoluteMode = AbsoluteMode::None;
    float absoluteSpacing = 40.0f;
    SizingMode widthSizingMode = SizingMode::KeepOriginalSize;
    SizingMode heightSizingMode = SizingMode::KeepOriginalSize;
    engine::Vector2 cellSize{200.0f, 30.0f};
    bool keepAspectFromHeight = false;
    float cellAspect = 1.0f;
    engine::Vector2 cellShrinking{0.0f, 0.0f};

    void alignNow2() override;
};

}  // namespace QORUI
