/*
 * Accepts or rejects a set of closed loops by their corner coordinates, returning a text for the
 * failure it meets or nullptr. Per-loop tests and signed areas come first, then edge pairs from
 * the grid, then points where corners coincide, then nesting, and last the total area. The order
 * matters: the edge pass collects the touch points that the corner pass consumes, and the nesting
 * pass reads the signed areas and counts on loops that don't cross. Scratch vectors are members,
 * so one instance serves one call at a time.
 */
#include "shapes/looptools/result_check.h"

#include <algorithm>
#include <cmath>

#include "shapes/looptools/exact_orientation.h"

namespace QORMaths::QORLoopTools {

using engine::Vector2;

namespace {

bool same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Along the line of two collinear segments: the coordinate that varies most.
bool alongX(Vector2 a, Vector2 b) { return std::fabs(b.x - a.x) >= std::fabs(b.y - a.y); }

// Upper half-plane (with the positive x axis) first, then the lower one.
int half(double x, double y) { return (y > 0.0 || (y == 0.0 && x > 0.0)) ? 0 : 1; }

}  // namespace

// Built on first use and then kept with its grown buffers. Callers share its last result too, so
// RegionArea must be read before the next Check.
ResultCheck& ResultCheck::Shared() {
    static ResultCheck check;
    return check;
}

// The loops must lie back to back in points with the first at 0, because checkEdges uses an edge's
// number as the index of its start corner. An empty list of loops has area 0, so the area bounds
// alone decide about it.
const char* ResultCheck::Check(const std::vector<Vector2>& points, const std::vector<Span>& loops,
                               const Rules& rules) {
    areas_.clear();
    regionArea_ = 0.0;
    for (const Span& loop : loops) {
        if (loop.count < 3) return "a loop with fewer than three corners";
        // Edges number their corners in 16 bits.
        if (loop.count > 65535) return "a loop of more than 65535 corners";
        double twice = 0.0;
        for (int k = 0; k < loop.count; ++k) {
            Vector2 a = points[static_cast<std::size_t>(loop.first + k)];
            Vector2 b = points[static_cast<std::size_t>(loop.first + (k + 1 == loop.count ? 0 : k + 1))];
            // Later steps need a direction from each edge: the fold-back test, the choice of axis
            // in alongX and the rays around a touch point.
            if (same(a, b)) return "an edge of zero length";
            // Shoelace sum, positive for a counter-clockwise loop: (0,0), (4,0), (4,4), (0,4) adds
            // 0 + 16 + 16 + 0 = 32, so the area is 16.
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        areas_.push_back(twice / 2.0);
    }
    if (const char* why = checkEdges(points, loops)) return why;
    if (const char* why = checkTouches(points, loops)) return why;
    if (const char* why = checkNesting(points, loops, rules)) return why;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        bool clockwise = areas_[i] < 0.0;
        bool piece = clockwise == rules.piecesClockwise;
        // With clockwise pieces, areas of -16 and +4 are a piece and a hole, giving 16 - 4 = 12.
        regionArea_ += piece ? std::fabs(areas_[i]) : -std::fabs(areas_[i]);
    }
    if (regionArea_ < rules.minArea - rules.areaTolerance) return "less area than the inputs allow";
    if (regionArea_ > rules.maxArea + rules.areaTolerance) return "more area than the inputs allow";
    return nullptr;
}

// Tests pairs of edges whose boxes overlap, and gathers in touches_ the points where corners of
// two non-neighbouring edges coincide; the order of passes around those points is left to
// checkTouches.
const char* ResultCheck::checkEdges(const std::vector<Vector2>& points, const std::vector<Span>& loops) {
    boxes_.clear();
    edgeLoop_.clear();
    touches_.clear();
    for (int l = 0; l < static_cast<int>(loops.size()); ++l) {
        const Span& loop = loops[static_cast<std::size_t>(l)];
        for (int k = 0; k < loop.count; ++k) {
            Vector2 a = points[static_cast<std::size_t>(loop.first + k)];
            Vector2 b = points[static_cast<std::size_t>(loop.first + (k + 1 == loop.count ? 0 : k + 1))];
            boxes_.push_back(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
            edgeLoop_.push_back(l);
        }
    }
    if (boxes_.empty()) return nullptr;
    // Edge e of the flat list starts at points[e] (loops are stored one after another).
    auto endOf = [&](int e) {
        const Span& loop = loops[static_cast<std::size_t>(edgeLoop_[static_cast<std::size_t>(e)])];
        // A loop with first 4 and count 3 holds corners 4, 5 and 6, so endOf(6) wraps to 4.
        return e + 1 < loop.first + loop.count ? e + 1 : loop.first;
    };
    auto previousOf = [&](int v) {
        const Span& loop = loops[static_cast<std::size_t>(edgeLoop_[static_cast<std::size_t>(v)])];
        return v > loop.first ? v - 1 : loop.first + loop.count - 1;
    };
    // A corner v lying inside edge (a, b): its pass must stay on one side of the edge.
    auto passCrosses = [&](int v, Vector2 a, Vector2 b) {
        // A zero on either side means that the neighbouring edge runs along (a, b). That is no
        // crossing here, because the pair made of those two edges is reported as overlapping or
        // folding back.
        int before = ExactOrientation::Sign(a, b, points[static_cast<std::size_t>(previousOf(v))]);
        int after = ExactOrientation::Sign(a, b, points[static_cast<std::size_t>(endOf(v))]);
        return before * after < 0;
    };
    const char* why = nullptr;
    grid_.Build(boxes_);
    grid_.ForEachPair([&](int e, int f) {
        // The grid walk has no early exit, so after a failure the remaining pairs are passed over.
        if (why != nullptr) return;
        int e1 = endOf(e), f1 = endOf(f);
        Vector2 a = points[static_cast<std::size_t>(e)], b = points[static_cast<std::size_t>(e1)];
        Vector2 c = points[static_cast<std::size_t>(f)], d = points[static_cast<std::size_t>(f1)];
        if (e1 == f || f1 == e) {
            // Neighbours share a corner; they must not fold back onto each other.
            Vector2 shared = e1 == f ? b : a;
            Vector2 p = e1 == f ? a : c;
            Vector2 q = e1 == f ? d : b;
            if (ExactOrientation::Sign(p, shared, q) == 0) {
                // Going straight on through the shared corner is allowed. For p (0,0), shared
                // (4,0) and q (1,0) the directions are (4,0) and (-3,0), and their dot product of
                // -12 shows the reversal.
                double ux = static_cast<double>(shared.x) - p.x, uy = static_cast<double>(shared.y) - p.y;
                double wx = static_cast<double>(q.x) - shared.x, wy = static_cast<double>(q.y) - shared.y;
                if (ux * wx + uy * wy < 0.0) why = "an edge that folds back";
            }
            return;
        }
        int o1 = ExactOrientation::Sign(a, b, c);
        int o2 = ExactOrientation::Sign(a, b, d);
        // Both ends of the second edge lie strictly on one side of the first, so the two can't
        // meet. A zero must go on, since it can be a touch.
        if (o1 != 0 && o1 == o2) return;
        int o3 = ExactOrientation::Sign(c, d, a);
        int o4 = ExactOrientation::Sign(c, d, b);
        if (o3 != 0 && o3 == o4) return;
        if (o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0) {
            why = "edges that cross";
            return;
        }
        if (o1 == 0 && o2 == 0) {
            // On one line: apart, end to end, or overlapping.
            bool x = alongX(a, b);
            double e0 = x ? a.x : a.y, eEnd = x ? b.x : b.y;
            double g0 = x ? c.x : c.y, gEnd = x ? d.x : d.y;
            // The stretch both edges cover on the chosen axis. (0,0) to (4,0) and (4,0) to (7,0)
            // give lo 4 and hi 4, a touch at b; starting the second at (3,0) gives lo 3 and an
            // overlap.
            double lo = std::max(std::min(e0, eEnd), std::min(g0, gEnd));
            double hi = std::min(std::max(e0, eEnd), std::max(g0, gEnd));
            if (hi > lo) {
                why = "edges that overlap";
            } else if (hi == lo) {
                touches_.push_back(same(a, c) || same(a, d) ? a : b);
            }
            return;
        }
        // One end lies on the other segment: at its corner, or inside it.
        if (o1 == 0) {
            // Here d is off the line through a and b, and a and b aren't strictly on one side of
            // the line through c and d, so c lies within the segment. A match with an end is only
            // recorded, because one pair of edges doesn't show the whole pass.
            if (same(c, a) || same(c, b)) {
                touches_.push_back(c);
            } else if (passCrosses(f, a, b)) {
                why = "a corner that passes through an edge";
            }
        }
        if (o2 == 0) {
            if (same(d, a) || same(d, b)) {
                touches_.push_back(d);
            } else if (passCrosses(f1, a, b)) {
                why = "a corner that passes through an edge";
            }
        }
        // Where a coincides with c or d, the o1 or o2 branch has recorded the point already.
        if (o3 == 0 && !same(a, c) && !same(a, d) && passCrosses(e, c, d))
            why = "a corner that passes through an edge";
        if (o4 == 0 && !same(b, c) && !same(b, d) && passCrosses(e1, c, d))
            why = "a corner that passes through an edge";
    });
    return why;
}

// At a point where several passes meet, the passes must nest around it like brackets: listed
// by angle, a pass's two edges enclose whole passes only.
const char* ResultCheck::checkTouches(const std::vector<Vector2>& points, const std::vector<Span>& loops) {
    if (touches_.empty()) return nullptr;
    std::sort(touches_.begin(), touches_.end(),
              [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Several pairs of edges can report one point, and unique drops only adjacent repeats, hence
    // the sort before it.
    touches_.erase(std::unique(touches_.begin(), touches_.end(), same), touches_.end());
    for (Vector2 at : touches_) {
        rays_.clear();
        int passes = 0;
        for (const Span& loop : loops) {
            for (int k = 0; k < loop.count; ++k) {
                if (!same(points[static_cast<std::size_t>(loop.first + k)], at)) continue;
                Vector2 before =
                    points[static_cast<std::size_t>(loop.first + (k == 0 ? loop.count - 1 : k - 1))];
                Vector2 after =
                    points[static_cast<std::size_t>(loop.first + (k + 1 == loop.count ? 0 : k + 1))];
                rays_.push_back(
                    {static_cast<double>(before.x) - at.x, static_cast<double>(before.y) - at.y, passes});
                rays_.push_back(
                    {static_cast<double>(after.x) - at.x, static_cast<double>(after.y) - at.y, passes});
                ++passes;
            }
        }
        if (passes < 2) continue;
        auto earlier = [](const Ray& r, const Ray& s) {
            // Turn alone can't order a full circle, so rays are split into halves first. Opposite
            // directions land in different halves: (1,0) in half 0, (-1,0) in half 1.
            int hr = half(r.x, r.y), hs = half(s.x, s.y);
            if (hr != hs) return hr < hs;
            return ExactOrientation::Turn(r.x, r.y, s.x, s.y) > 0;
        };
        std::sort(rays_.begin(), rays_.end(), earlier);
        for (std::size_t i = 0; i < rays_.size(); ++i) {
            const Ray& r = rays_[i];
            const Ray& s = rays_[(i + 1) % rays_.size()];
            // Rays with the same direction are neighbours after sorting. They are turned down
            // before the bracket test, which needs a definite order.
            if (half(r.x, r.y) == half(s.x, s.y) && ExactOrientation::Turn(r.x, r.y, s.x, s.y) == 0 &&
                r.x * s.x + r.y * s.y > 0.0 && rays_.size() > 1) {
                return "edges that leave a shared corner the same way";
            }
        }
        open_.clear();
        for (const Ray& r : rays_) {
            // Passes in the order 0 1 1 0 close like brackets. In 0 1 0 1 the second 0 finds 1 on
            // top while 0 is still open, so the two passes cross.
            if (!open_.empty() && open_.back() == r.pass) {
                open_.pop_back();
            } else if (std::find(open_.begin(), open_.end(), r.pass) != open_.end()) {
                return "loops that cross at a shared corner";
            } else {
                open_.push_back(r.pass);
            }
        }
    }
    return nullptr;
}

// Counts the other loops around a test point of each loop and compares the parity with the loop's
// winding. A piece at depth 0, a hole in it at depth 1 and a piece in that hole at depth 2 all
// agree. One point per loop stands for the whole loop because crossings were ruled out before.
const char* ResultCheck::checkNesting(const std::vector<Vector2>& points, const std::vector<Span>& loops,
                                      const Rules& rules) {
    loopBoxes_.clear();
    for (const Span& loop : loops) {
        SegmentBox box{
            points[static_cast<std::size_t>(loop.first)].x, points[static_cast<std::size_t>(loop.first)].y,
            points[static_cast<std::size_t>(loop.first)].x, points[static_cast<std::size_t>(loop.first)].y};
        for (int k = 1; k < loop.count; ++k) {
            Vector2 p = points[static_cast<std::size_t>(loop.first + k)];
            box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x),
                   std::max(box.maxY, p.y)};
        }
        loopBoxes_.push_back(box);
    }
    for (std::size_t i = 0; i < loops.size(); ++i) {
        bool clockwise = areas_[i] < 0.0;
        bool hole = clockwise != rules.piecesClockwise;
        if (hole && !rules.holesAllowed) return "a hole where none may be";
        // The middle of the loop's longest edge: it lies on no other loop (they may only touch).
        const Span& loop = loops[i];
        double bestLength = -1.0, px = 0.0, py = 0.0;
        for (int k = 0; k < loop.count; ++k) {
            Vector2 a = points[static_cast<std::size_t>(loop.first + k)];
            Vector2 b = points[static_cast<std::size_t>(loop.first + (k + 1 == loop.count ? 0 : k + 1))];
            double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
            double length = dx * dx + dy * dy;
            if (length > bestLength) {
                bestLength = length;
                px = a.x + 0.5 * dx;
                py = a.y + 0.5 * dy;
            }
        }
        int depth = 0;
        for (std::size_t j = 0; j < loops.size(); ++j) {
            if (j == i) continue;
            const SegmentBox& box = loopBoxes_[j];
            if (px < box.minX || px > box.maxX || py < box.minY || py > box.maxY) continue;
            const Span& other = loops[j];
            int winding = 0;
            for (int k = 0; k < other.count; ++k) {
                Vector2 a = points[static_cast<std::size_t>(other.first + k)];
                Vector2 b =
                    points[static_cast<std::size_t>(other.first + (k + 1 == other.count ? 0 : k + 1))];
                // An end at exactly py counts as below, so a boundary that passes through that
                // height at a corner is counted once, not twice.
                bool aAbove = a.y > py, bAbove = b.y > py;
                if (aAbove == bAbove) continue;
                // Edges to the right of the point count +1 going up and -1 going down. For (2,2),
                // the edge (4,0) to (4,4) gives 0 * 2 - (-2) * 4 = 8 and adds 1; (0,4) to (0,0)
                // also gives 8 but goes down, so it adds nothing.
                double side = (static_cast<double>(b.x) - a.x) * (py - a.y) -
                              (px - a.x) * (static_cast<double>(b.y) - a.y);
                if (bAbove) {
                    if (side > 0.0) ++winding;
                } else if (side < 0.0) {
                    --winding;
                }
            }
            if (winding != 0) ++depth;
        }
        if ((depth % 2 == 1) != hole)
            return hole ? "a hole outside every piece" : "a piece inside another piece";
    }
    return nullptr;
}

}  // namespace QORMaths::QORLoopTools
