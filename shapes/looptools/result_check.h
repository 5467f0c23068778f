#pragma once
// The check a boolean operation's result must pass before the operation reports success. It
// looks only at the result's corners, not at how they were made, so a fault of the overlay
// shows up here instead of reaching a caller:
// - every loop has at least three and at most 65535 corners (edges number them in 16 bits),
//   and no edge of zero length;
// - no edge crosses another, of its own loop or of another one, and no two edges overlap;
//   loops may touch at corners (or a corner may touch an edge) only where the passes through
//   that point do not cross each other there;
// - windings follow the operation's rules: the loops of the region's pieces wind one way and
//   holes the other, a hole lying inside an odd number of other loops and a piece inside an
//   even number (a difference has no holes at all);
// - the region's area (pieces minus holes) lies within the bounds the caller gives.
// All orientation tests are exact, so touching is never mistaken for crossing.
#include <vector>

#include "engine/math/vector2.h"
#include "shapes/looptools/segment_grid.h"

namespace QORMaths::QORLoopTools {

class ResultCheck {
public:
    struct Span {
        int first;
        int count;
    };
    struct Rules {
        // Pieces are clockwise (union, difference) or counter-clockwise (intersection).
        bool piecesClockwise = true;
        bool holesAllowed = true;
        double minArea = 0.0;
        double maxArea = 0.0;
        double areaTolerance = 0.0;
    };

    static ResultCheck& Shared();

    // nullptr when the loops pass, else what failed.
    const char* Check(const std::vector<engine::Vector2>& points, const std::vector<Span>& loops,
                      const Rules& rules);

    // The region's area of the last check (pieces minus holes).
    double RegionArea() const { return regionArea_; }

private:
    const char* checkEdges(const std::vector<engine::Vector2>& points, const std::vector<Span>& loops);
    const char* checkTouches(const std::vector<engine::Vector2>& points, const std::vector<Span>& loops);
    const char* checkNesting(const std::vector<engine::Vector2>& points, const std::vector<Span>& loops,
                             const Rules& rules);

    std::vector<SegmentBox> boxes_;
    std::vector<int> edgeLoop_;
    SegmentGrid grid_;
    std::vector<engine::Vector2> touches_;
    struct Ray {
        double x, y;
        int pass;
    };
    std::vector<Ray> rays_;
    std::vector<int> open_;
    std::vector<double> areas_;
    std::vector<SegmentBox> loopBoxes_;
    double regionArea_ = 0.0;
};

}  // namespace QORMaths::QORLoopTools
