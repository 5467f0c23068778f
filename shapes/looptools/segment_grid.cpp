/*
 * Bins boxes into a uniform grid stored as one flat item array plus a start offset per cell, which
 * ForEachPair then walks. A box is entered in each cell its extent covers, by counting entries per
 * cell, summing the counts and filling. The boxes are kept by pointer, not copied.
 */
#include "shapes/looptools/segment_grid.h"

#include <cmath>

namespace QORMaths::QORLoopTools {

void SegmentGrid::Build(const std::vector<SegmentBox>& boxes) {
    boxes_ = &boxes;
    int n = static_cast<int>(boxes.size());
    // For so few boxes ForEachPair compares them directly under the same limit and reads none of
    // the grid's fields.
    if (n <= kBruteForceLimit) return;
    float maxX = boxes.front().maxX, maxY = boxes.front().maxY;
    minX_ = boxes.front().minX;
    minY_ = boxes.front().minY;
    for (const SegmentBox& box : boxes) {
        minX_ = std::min(minX_, box.minX);
        minY_ = std::min(minY_, box.minY);
        maxX = std::max(maxX, box.maxX);
        maxY = std::max(maxY, box.maxY);
    }
    float width = maxX - minX_;
    float height = maxY - minY_;
    // About one cell per segment, shaped like the boxes' extent.
    if (width <= 0.0f || height <= 0.0f) {
        columns_ = width > 0.0f ? n : 1;
        rows_ = height > 0.0f ? n : 1;
    } else {
        double aspect = static_cast<double>(width) / height;
        // For 100 boxes in an extent four times as wide as high: sqrt(100 * 4) = 20 columns, then
        // 100 / 20 = 5 rows.
        columns_ = std::clamp(static_cast<int>(std::lround(std::sqrt(n * aspect))), 1, n);
        rows_ = std::clamp(n / columns_, 1, n);
    }
    inverseWidth_ = width > 0.0f ? static_cast<float>(columns_) / width : 0.0f;
    inverseHeight_ = height > 0.0f ? static_cast<float>(rows_) / height : 0.0f;

    int cells = columns_ * rows_;
    cellStart_.assign(static_cast<std::size_t>(cells) + 1, 0);
    spans_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const SegmentBox& box = boxes[i];
        Span s{row(box.minY), column(box.minX), row(box.maxY), column(box.maxX)};
        spans_[i] = s;
        for (int r = s.row; r <= s.lastRow; ++r) {
            for (int c = s.column; c <= s.lastColumn; ++c)
                ++cellStart_[static_cast<std::size_t>(r * columns_ + c) + 1];
        }
    }
    // Counts 2, 0, 3 sit in the slots as 0 2 0 3 and sum to 0 2 2 5. The fill lowers them to 0 0 2
    // 2, and the shift gives the starts 0 2 2 and the end 5.
    for (int cell = 0; cell < cells; ++cell)
        cellStart_[static_cast<std::size_t>(cell) + 1] += cellStart_[static_cast<std::size_t>(cell)];
    items_.resize(static_cast<std::size_t>(cellStart_.back()));
    // Fill from each cell's end backwards, so that the counts need no second array.
    for (int i = n - 1; i >= 0; --i) {
        // Going down through the indices leaves each cell's items ascending, which gives visit its
        // i < j.
        const Span& s = spans_[static_cast<std::size_t>(i)];
        for (int r = s.row; r <= s.lastRow; ++r) {
            for (int c = s.column; c <= s.lastColumn; ++c) {
                std::size_t cell = static_cast<std::size_t>(r * columns_ + c);
                items_[static_cast<std::size_t>(--cellStart_[cell + 1])] = i;
            }
        }
    }
    // The backward fill left each cell's start in the slot after it: shift down by one.
    for (int cell = 0; cell < cells; ++cell)
        cellStart_[static_cast<std::size_t>(cell)] = cellStart_[static_cast<std::size_t>(cell) + 1];
    cellStart_[static_cast<std::size_t>(cells)] = static_cast<int>(items_.size());
}

}  // namespace QORMaths::QORLoopTools
