#pragma once
// Finds the pairs of segments whose boxes overlap without testing every pair: the boxes are
// binned into a uniform grid of about one cell per segment, and a pair is visited once, in the
// first cell (lowest row, then column) that holds both. Cost grows with the segments and the
// pairs that really overlap, not with their product. Buffers are kept between uses, so a
// warmed-up grid does not allocate.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace QORMaths::QORLoopTools {

struct SegmentBox {
    float minX, minY, maxX, maxY;

    bool Overlaps(const SegmentBox& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

class SegmentGrid {
public:
    // The boxes must stay alive and unchanged while pairs are visited.
    void Build(const std::vector<SegmentBox>& boxes);

    // visit(i, j) with i < j for every pair of overlapping boxes, each pair once.
    template <typename Visit>
    void ForEachPair(Visit&& visit) const {
        const std::vector<SegmentBox>& b = *boxes_;
        int n = static_cast<int>(b.size());
        if (n <= kBruteForceLimit) {
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j < n; ++j) {
                    if (b[static_cast<std::size_t>(i)].Overlaps(b[static_cast<std::size_t>(j)])) visit(i, j);
                }
            }
            return;
        }
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                std::size_t cell = static_cast<std::size_t>(row * columns_ + column);
                int begin = cellStart_[cell];
                int end = cellStart_[cell + 1];
                for (int x = begin; x < end; ++x) {
                    int i = items_[static_cast<std::size_t>(x)];
                    const Span& si = spans_[static_cast<std::size_t>(i)];
                    for (int y = x + 1; y < end; ++y) {
                        int j = items_[static_cast<std::size_t>(y)];
                        const Span& sj = spans_[static_cast<std::size_t>(j)];
                        // Only in the first cell both share.
                        if (std::max(si.row, sj.row) != row || std::max(si.column, sj.column) != column)
                            continue;
                        if (!b[static_cast<std::size_t>(i)].Overlaps(b[static_cast<std::size_t>(j)]))
                            continue;
                        visit(i, j);
                    }
                }
            }
        }
    }

private:
    static constexpr int kBruteForceLimit = 24;
    // The first cell of a box (its lowest row and column) and how far it reaches.
    struct Span {
        int row, column, lastRow, lastColumn;
    };

    int column(float x) const {
        int c = static_cast<int>((x - minX_) * inverseWidth_);
        return std::clamp(c, 0, columns_ - 1);
    }
    int row(float y) const {
        int r = static_cast<int>((y - minY_) * inverseHeight_);
        return std::clamp(r, 0, rows_ - 1);
    }

    const std::vector<SegmentBox>* boxes_ = nullptr;
    float minX_ = 0, minY_ = 0, inverseWidth_ = 0, inverseHeight_ = 0;
    int columns_ = 1, rows_ = 1;
    std::vector<Span> spans_;
    std::vector<int> cellStart_;
    std::vector<int> items_;
};

}  // namespace QORMaths::QORLoopTools
