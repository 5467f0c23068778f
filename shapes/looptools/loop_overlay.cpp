#include "shapes/looptools/loop_overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shapes/looptools/exact_orientation.h"

namespace QORMaths::QORLoopTools {

using engine::Vector2;

namespace {

// The snap distance per unit of the largest coordinate: about a float step. The tests of
// side and crossing are exact and corners are taken as given, so snapping only absorbs the
// rounding of computed crossing points; anything wider would shave real slivers off a result.
constexpr double kSnapPerUnit = 1.0 / (1 << 23);
// A loop whose corners all lie within this (per unit of the largest coordinate) of one line
// has no area.
constexpr double kFlatPerUnit = 1.0 / (1 << 23);
constexpr double kTwoPi = 6.283185307179586;
// Loops with more edges than this get buckets for the point test.
constexpr int kBucketsFrom = 48;
// Up to this many edge pairs of two loops are tested without a grid.
constexpr int kPairsByHand = 256;

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

double sqrDistance(Vector2 a, Vector2 b) {
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

LoopOverlay& LoopOverlay::Shared() {
    static LoopOverlay overlay;
    return overlay;
}

void LoopOverlay::clear() {
    loops_.clear();
    pos_.clear();
    vloop_.clear();
    parent_.clear();
    nodePos_.clear();
    boxes_.clear();
    splits_.clear();
    crossings_.clear();
    fragments_.clear();
    arcs_.clear();
    dirArcs_.clear();
    pipStart_.clear();
    pipItems_.clear();
    records_.clear();
    results_.clear();
    points_.clear();
    pointNode_.clear();
    leftOut_.clear();
    inputArea_.clear();
    inputPerimeter_.clear();
    inputHole_.clear();
    refusedInput_ = -1;
    refusedForCrossing_ = false;
    anyContact_ = false;
    anyInvert_ = false;
}

int LoopOverlay::find(int node) {
    int root = node;
    while (parent_[static_cast<std::size_t>(root)] != root) root = parent_[static_cast<std::size_t>(root)];
    while (parent_[static_cast<std::size_t>(node)] != root) {
        int up = parent_[static_cast<std::size_t>(node)];
        parent_[static_cast<std::size_t>(node)] = root;
        node = up;
    }
    return root;
}

// The lower id wins: corners of earlier loops keep their exact coordinates.
void LoopOverlay::unite(int a, int b) {
    int ra = find(a), rb = find(b);
    if (ra == rb) return;
    if (ra < rb) {
        parent_[static_cast<std::size_t>(rb)] = ra;
    } else {
        parent_[static_cast<std::size_t>(ra)] = rb;
    }
}

// ---------------------------------------------------------------- inputs

// A corner where the loop turns straight back along itself (a spike of no width).
bool LoopOverlay::foldsBack(int first, int count) const {
    for (int k = 0; k < count; ++k) {
        Vector2 a = pos_[static_cast<std::size_t>(first + k)];
        Vector2 v = pos_[static_cast<std::size_t>(first + (k + 1) % count)];
        Vector2 b = pos_[static_cast<std::size_t>(first + (k + 2) % count)];
        double ux = static_cast<double>(v.x) - a.x, uy = static_cast<double>(v.y) - a.y;
        double wx = static_cast<double>(b.x) - v.x, wy = static_cast<double>(b.y) - v.y;
        if (ux * wx + uy * wy < 0.0 && ExactOrientation::Sign(a, v, b) == 0) return true;
    }
    return false;
}

// Every turn the same way (straight on allowed) and the direction along x reversing at most
// twice: a convex loop, which can neither cross nor touch itself.
bool LoopOverlay::convex(int first, int count) const {
    int turns = 0, reversals = 0;
    double lastDx = 0.0, firstDx = 0.0;
    for (int k = 0; k < count; ++k) {
        Vector2 a = pos_[static_cast<std::size_t>(first + k)];
        Vector2 b = pos_[static_cast<std::size_t>(first + (k + 1) % count)];
        Vector2 c = pos_[static_cast<std::size_t>(first + (k + 2) % count)];
        double ux = static_cast<double>(b.x) - a.x, uy = static_cast<double>(b.y) - a.y;
        double wx = static_cast<double>(c.x) - b.x, wy = static_cast<double>(c.y) - b.y;
        int sign = ExactOrientation::Sign(a, b, c);
        if (sign == 0) {
            if (ux * wx + uy * wy <= 0.0) return false;
        } else {
            if (turns != 0 && sign != turns) return false;
            turns = sign;
        }
        if (ux != 0.0) {
            if (lastDx != 0.0 && (ux > 0.0) != (lastDx > 0.0)) ++reversals;
            if (firstDx == 0.0) firstDx = ux;
            lastDx = ux;
        }
    }
    // Closing the circle: from the last edge's way along x back to the first's.
    if (firstDx != 0.0 && (firstDx > 0.0) != (lastDx > 0.0)) ++reversals;
    return turns != 0 && reversals <= 2;
}

// Whether every corner lies within a float step (of the largest coordinate) of the line through
// the first corner and the corner farthest from it: a loop of no area.
bool LoopOverlay::flat(const Vector2* points, int count) const {
    Vector2 a = points[0];
    Vector2 far = a;
    double farthest = 0.0;
    for (int k = 1; k < count; ++k) {
        double d = sqrDistance(a, points[k]);
        if (d > farthest) {
            farthest = d;
            far = points[k];
        }
    }
    if (farthest <= flat2_) return true;
    double dx = static_cast<double>(far.x) - a.x, dy = static_cast<double>(far.y) - a.y;
    for (int k = 1; k < count; ++k) {
        double c =
            cross(dx, dy, static_cast<double>(points[k].x) - a.x, static_cast<double>(points[k].y) - a.y);
        if (c * c > flat2_ * farthest) return false;
    }
    return true;
}

bool LoopOverlay::gather(const std::vector<Input>& inputs, const Settings& settings) {
    float largest = 0.0f;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        for (const EdgePoints* edge : inputs[i].loop->edgeStrip_recycled) {
            Vector2 p = edge->targetAligned_P0;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                refusedInput_ = static_cast<int>(i);
                return false;
            }
            largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
        }
    }
    snap_ =
        static_cast<float>(std::max(static_cast<double>(largest), 1e-30) * kSnapPerUnit * settings.snapScale);
    snap2_ = static_cast<double>(snap_) * snap_;
    double step = std::max(static_cast<double>(largest), 1e-30) * kFlatPerUnit;
    flat2_ = step * step;
    inputArea_.assign(inputs.size(), 0.0);
    inputPerimeter_.assign(inputs.size(), 0.0);
    inputHole_.assign(inputs.size(), false);
    invert_.assign(static_cast<std::size_t>(settings.operandCount), false);

    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const EdgeList& edges = inputs[i].loop->edgeStrip_recycled;
        int first = static_cast<int>(pos_.size());
        // Corners closer than the snap distance to the previous one are one corner.
        for (const EdgePoints* edge : edges) {
            Vector2 p = edge->targetAligned_P0;
            // A repeated corner makes no edge.
            if (static_cast<int>(pos_.size()) > first && sqrDistance(p, pos_.back()) == 0.0) continue;
            pos_.push_back(p);
        }
        while (static_cast<int>(pos_.size()) > first + 1 &&
               sqrDistance(pos_.back(), pos_[static_cast<std::size_t>(first)]) == 0.0) {
            pos_.pop_back();
        }
        int count = static_cast<int>(pos_.size()) - first;
        double twice = 0.0, perimeter = 0.0;
        SegmentBox box{0, 0, 0, 0};
        for (int k = 0; k < count; ++k) {
            Vector2 a = pos_[static_cast<std::size_t>(first + k)];
            Vector2 b = pos_[static_cast<std::size_t>(first + (k + 1 == count ? 0 : k + 1))];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            // Along both axes: at least the edge's length, and enough for tolerances.
            perimeter +=
                std::fabs(static_cast<double>(b.x) - a.x) + std::fabs(static_cast<double>(b.y) - a.y);
            if (k == 0) box = {a.x, a.y, a.x, a.y};
            box = {std::min(box.minX, a.x), std::min(box.minY, a.y), std::max(box.maxX, a.x),
                   std::max(box.maxY, a.y)};
        }
        double area = twice / 2.0;
        inputPerimeter_[i] = perimeter;
        // No area: fewer than three corners, or all of them on one line. (A loop whose signed
        // area is zero may still cross itself, like a bow tie; the contacts find that.)
        if (count < 3 || flat(&pos_[static_cast<std::size_t>(first)], count)) {
            pos_.resize(static_cast<std::size_t>(first));
            leftOut_.push_back(static_cast<int>(i));
            continue;
        }
        if (foldsBack(first, count)) {
            refusedInput_ = static_cast<int>(i);
            refusedForCrossing_ = true;
            return false;
        }
        inputArea_[i] = std::fabs(area);
        LoopData loop{};
        loop.input = static_cast<int>(i);
        loop.operand = inputs[i].operand;
        loop.rank = inputs[i].rank;
        loop.convex = convex(first, count);
        loop.first = first;
        loop.count = count;
        loop.cw = area <= 0.0;
        loop.walkedBackwards =
            inputs[i].walk != WalkWinding::AsGiven && loop.cw != (inputs[i].walk == WalkWinding::Clockwise);
        loop.sign = 1;
        loop.box = box;
        loop.area = area;
        loop.perimeter = perimeter;
        loop.pipFirst = -1;
        if (settings.signs == OverlaySigns::ByWinding && !loop.cw) {
            invert_[static_cast<std::size_t>(loop.operand)] = true;
            anyInvert_ = true;
        }
        for (int k = 0; k < count; ++k) vloop_.push_back(static_cast<int>(loops_.size()));
        loops_.push_back(loop);
    }
    vertexCount_ = static_cast<int>(pos_.size());
    parent_.resize(pos_.size());
    for (int v = 0; v < vertexCount_; ++v) parent_[static_cast<std::size_t>(v)] = v;
    nodePos_.assign(pos_.begin(), pos_.end());
    return true;
}

// ---------------------------------------------------------------- where loops meet

void LoopOverlay::findContacts() {
    boxes_.resize(pos_.size());
    for (int v = 0; v < vertexCount_; ++v) {
        Vector2 a = pos_[static_cast<std::size_t>(v)];
        Vector2 b = pos_[static_cast<std::size_t>(next(v))];
        boxes_[static_cast<std::size_t>(v)] = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                               std::max(a.y, b.y)};
    }
    if (boxes_.empty()) return;
    // A loop meets itself only when it is not convex: those are searched edge pair by edge
    // pair through the grid.
    for (const LoopData& loop : loops_) {
        if (loop.convex || refusedInput_ >= 0) continue;
        subsetBoxes_.assign(boxes_.begin() + loop.first, boxes_.begin() + loop.first + loop.count);
        grid_.Build(subsetBoxes_);
        grid_.ForEachPair([this, &loop](int e, int f) {
            if (refusedInput_ < 0) contact(loop.first + e, loop.first + f);
        });
    }
    // Two loops meet only within the overlap of their boxes: only their edges there are paired.
    for (std::size_t a = 0; a < loops_.size() && refusedInput_ < 0; ++a) {
        for (std::size_t b = a + 1; b < loops_.size() && refusedInput_ < 0; ++b) {
            const LoopData& la = loops_[a];
            const LoopData& lb = loops_[b];
            SegmentBox overlap{std::max(la.box.minX, lb.box.minX), std::max(la.box.minY, lb.box.minY),
                               std::min(la.box.maxX, lb.box.maxX), std::min(la.box.maxY, lb.box.maxY)};
            if (overlap.minX > overlap.maxX || overlap.minY > overlap.maxY) continue;
            subsetEdges_.clear();
            for (int v = la.first; v < la.first + la.count; ++v) {
                if (boxes_[static_cast<std::size_t>(v)].Overlaps(overlap)) subsetEdges_.push_back(v);
            }
            int fromA = static_cast<int>(subsetEdges_.size());
            if (fromA == 0) continue;
            for (int v = lb.first; v < lb.first + lb.count; ++v) {
                if (boxes_[static_cast<std::size_t>(v)].Overlaps(overlap)) subsetEdges_.push_back(v);
            }
            int fromB = static_cast<int>(subsetEdges_.size()) - fromA;
            if (fromA * fromB <= kPairsByHand) {
                for (int i = 0; i < fromA; ++i) {
                    int e = subsetEdges_[static_cast<std::size_t>(i)];
                    for (int j = fromA; j < fromA + fromB; ++j) {
                        int f = subsetEdges_[static_cast<std::size_t>(j)];
                        if (boxes_[static_cast<std::size_t>(e)].Overlaps(boxes_[static_cast<std::size_t>(f)]))
                            contact(e, f);
                    }
                }
                continue;
            }
            subsetBoxes_.clear();
            for (int v : subsetEdges_) subsetBoxes_.push_back(boxes_[static_cast<std::size_t>(v)]);
            grid_.Build(subsetBoxes_);
            grid_.ForEachPair([this, fromA](int i, int j) {
                // Pairs within one loop were searched above.
                if ((i < fromA) == (j < fromA) || refusedInput_ >= 0) return;
                contact(subsetEdges_[static_cast<std::size_t>(i)], subsetEdges_[static_cast<std::size_t>(j)]);
            });
        }
    }
}

// A corner lying exactly on the inside of an edge cuts the edge there.
bool LoopOverlay::vertexOnEdge(int vertex, int edge) {
    Vector2 q = pos_[static_cast<std::size_t>(vertex)];
    Vector2 a = pos_[static_cast<std::size_t>(edge)];
    Vector2 b = pos_[static_cast<std::size_t>(next(edge))];
    if ((q.x == a.x && q.y == a.y) || (q.x == b.x && q.y == b.y)) return false;
    double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    double qx = static_cast<double>(q.x) - a.x, qy = static_cast<double>(q.y) - a.y;
    double along = qx * dx + qy * dy;
    double length2 = dx * dx + dy * dy;
    if (along <= 0.0 || along >= length2) return false;
    splits_.push_back({edge, along / length2, vertex});
    return true;
}

void LoopOverlay::contact(int e, int f) {
    int e1 = next(e), f1 = next(f);
    bool sameLoop = vloop_[static_cast<std::size_t>(e)] == vloop_[static_cast<std::size_t>(f)];
    if (sameLoop) {
        // Neighbouring edges meet at their corner (a fold back was refused when gathering); a
        // convex loop meets itself nowhere else.
        if (e1 == f || f1 == e) return;
        if (loops_[static_cast<std::size_t>(vloop_[static_cast<std::size_t>(e)])].convex) return;
    }
    Vector2 p0 = pos_[static_cast<std::size_t>(e)], p1 = pos_[static_cast<std::size_t>(e1)];
    Vector2 q0 = pos_[static_cast<std::size_t>(f)], q1 = pos_[static_cast<std::size_t>(f1)];
    // Most candidate pairs lie wholly on one side of each other's line.
    int o1 = ExactOrientation::Sign(p0, p1, q0);
    int o2 = ExactOrientation::Sign(p0, p1, q1);
    if (o1 == o2 && o1 != 0) return;
    int o3 = ExactOrientation::Sign(q0, q1, p0);
    int o4 = ExactOrientation::Sign(q0, q1, p1);
    if (o3 == o4 && o3 != 0) return;
    if (o1 == 0 || o2 == 0 || o3 == 0 || o4 == 0) {
        // They meet at a corner: corners on corners, a corner on the other edge, or the ends
        // of a shared stretch. Exactly, as the corners are given.
        bool touched = false;
        for (int a : {e, e1}) {
            for (int b : {f, f1}) {
                Vector2 pa = pos_[static_cast<std::size_t>(a)], pb = pos_[static_cast<std::size_t>(b)];
                if (pa.x == pb.x && pa.y == pb.y) {
                    unite(a, b);
                    touched = true;
                }
            }
        }
        if (o1 == 0) touched = vertexOnEdge(f, e) || touched;
        if (o2 == 0) touched = vertexOnEdge(f1, e) || touched;
        if (o3 == 0) touched = vertexOnEdge(e, f) || touched;
        if (o4 == 0) touched = vertexOnEdge(e1, f) || touched;
        anyContact_ = anyContact_ || touched;
        return;
    }
    anyContact_ = true;
    if (sameLoop) {
        refusedInput_ = loops_[static_cast<std::size_t>(vloop_[static_cast<std::size_t>(e)])].input;
        refusedForCrossing_ = true;
        return;
    }
    double rx = static_cast<double>(p1.x) - p0.x, ry = static_cast<double>(p1.y) - p0.y;
    double sx = static_cast<double>(q1.x) - q0.x, sy = static_cast<double>(q1.y) - q0.y;
    double qpx = static_cast<double>(q0.x) - p0.x, qpy = static_cast<double>(q0.y) - p0.y;
    double denominator = cross(rx, ry, sx, sy);
    double t = std::clamp(cross(qpx, qpy, sx, sy) / denominator, 0.0, 1.0);
    double s = std::clamp(cross(qpx, qpy, rx, ry) / denominator, 0.0, 1.0);
    int node = static_cast<int>(parent_.size());
    parent_.push_back(node);
    nodePos_.push_back(Vector2(static_cast<float>(p0.x + t * rx), static_cast<float>(p0.y + t * ry)));
    splits_.push_back({e, t, node});
    splits_.push_back({f, s, node});
    crossings_.push_back({e, f, t, s, node});
}

// A crossing is a computed point, rounded to a float: one that lies within the snap distance of
// another meeting point on the same edge, or of the edge's ends, is that point. (Corners and
// corners on edges are exact and stay apart however close.)
void LoopOverlay::mergeAlongEdges() {
    std::sort(splits_.begin(), splits_.end(),
              [](const Split& a, const Split& b) { return a.edge != b.edge ? a.edge < b.edge : a.t < b.t; });
    for (std::size_t i = 0; i < splits_.size(); ++i) {
        const Split& split = splits_[i];
        bool computed = split.node >= vertexCount_;
        Vector2 a = pos_[static_cast<std::size_t>(split.edge)];
        Vector2 b = pos_[static_cast<std::size_t>(next(split.edge))];
        double length = std::sqrt(sqrDistance(a, b));
        double along = split.t * length;
        if (computed && along <= snap_) unite(split.node, split.edge);
        if (computed && length - along <= snap_) unite(split.node, next(split.edge));
        if (i > 0 && splits_[i - 1].edge == split.edge && (computed || splits_[i - 1].node >= vertexCount_) &&
            (split.t - splits_[i - 1].t) * length <= snap_)
            unite(split.node, splits_[i - 1].node);
    }
}

// ---------------------------------------------------------------- fragments and arcs

void LoopOverlay::buildFragments() {
    std::size_t nextSplit = 0;
    for (LoopData& loop : loops_) {
        loop.fragFirst = static_cast<int>(fragments_.size());
        int current = find(loop.first);
        for (int v = loop.first; v < loop.first + loop.count; ++v) {
            double t0 = 0.0;
            while (nextSplit < splits_.size() && splits_[nextSplit].edge < v) ++nextSplit;
            for (; nextSplit < splits_.size() && splits_[nextSplit].edge == v; ++nextSplit) {
                int r = find(splits_[nextSplit].node);
                double t = splits_[nextSplit].t;
                if (r != current) {
                    fragments_.push_back({current, r, v, t0, t});
                    current = r;
                }
                t0 = t;
            }
            int r = find(next(v));
            if (r != current) {
                fragments_.push_back({current, r, v, t0, 1.0});
                current = r;
            }
        }
        loop.fragCount = static_cast<int>(fragments_.size()) - loop.fragFirst;
        if (loop.fragCount < 3) {
            // Collapsed by snapping onto itself: nothing is left of it.
            fragments_.resize(static_cast<std::size_t>(loop.fragFirst));
            loop.fragCount = 0;
            leftOut_.push_back(loop.input);
            inputArea_[static_cast<std::size_t>(loop.input)] = 0.0;
        }
    }
}

const LoopOverlay::Fragment& LoopOverlay::fragment(const Arc& arc, int k) const {
    const LoopData& loop = loops_[static_cast<std::size_t>(arc.loop)];
    int local = arc.firstLocal + k;
    if (local >= loop.fragCount) local -= loop.fragCount;
    return fragments_[static_cast<std::size_t>(loop.fragFirst + local)];
}

void LoopOverlay::buildArcs() {
    degree_.assign(parent_.size(), 0);
    for (const Fragment& f : fragments_) {
        ++degree_[static_cast<std::size_t>(f.from)];
        ++degree_[static_cast<std::size_t>(f.to)];
    }
    for (int l = 0; l < static_cast<int>(loops_.size()); ++l) {
        LoopData& loop = loops_[static_cast<std::size_t>(l)];
        loop.arcFirst = static_cast<int>(arcs_.size());
        loop.arcCount = 0;
        if (loop.fragCount == 0) continue;
        int start = -1;
        for (int k = 0; k < loop.fragCount && start < 0; ++k) {
            if (degree_[static_cast<std::size_t>(
                    fragments_[static_cast<std::size_t>(loop.fragFirst + k)].from)] > 2)
                start = k;
        }
        if (start < 0) {
            int node = fragments_[static_cast<std::size_t>(loop.fragFirst)].from;
            arcs_.push_back({l, 0, loop.fragCount, node, node, true, static_cast<int>(arcs_.size()), -1, 0});
            loop.arcCount = 1;
            continue;
        }
        int k = 0;
        while (k < loop.fragCount) {
            int local = (start + k) % loop.fragCount;
            int count = 1;
            while (k + count < loop.fragCount) {
                int at = (start + k + count) % loop.fragCount;
                if (degree_[static_cast<std::size_t>(
                        fragments_[static_cast<std::size_t>(loop.fragFirst + at)].from)] > 2)
                    break;
                ++count;
            }
            Arc arc{l, local, count, 0, 0, false, static_cast<int>(arcs_.size()), -1, 0};
            arc.from = fragment(arc, 0).from;
            arc.to = fragment(arc, count - 1).to;
            arcs_.push_back(arc);
            k += count;
        }
        loop.arcCount = static_cast<int>(arcs_.size()) - loop.arcFirst;
    }
}

// Single-fragment arcs between the same two meeting points lie on each other: one stretch,
// classified once with every loop's sides. False when a loop runs along itself the same way.
bool LoopOverlay::groupCoincidentArcs() {
    candidates_.clear();
    for (int a = 0; a < static_cast<int>(arcs_.size()); ++a) {
        if (!arcs_[static_cast<std::size_t>(a)].closed && arcs_[static_cast<std::size_t>(a)].count == 1)
            candidates_.push_back(a);
    }
    auto key = [this](int a) {
        const Arc& arc = arcs_[static_cast<std::size_t>(a)];
        return std::make_pair(std::min(arc.from, arc.to), std::max(arc.from, arc.to));
    };
    std::sort(candidates_.begin(), candidates_.end(), [&](int a, int b) {
        auto ka = key(a), kb = key(b);
        return ka != kb ? ka < kb : a < b;
    });
    for (std::size_t i = 0; i < candidates_.size();) {
        std::size_t j = i + 1;
        while (j < candidates_.size() && key(candidates_[j]) == key(candidates_[i])) ++j;
        int leader = candidates_[i];
        for (std::size_t k = i + 1; k < j; ++k) {
            Arc& member = arcs_[static_cast<std::size_t>(candidates_[k])];
            member.leader = leader;
            arcs_[static_cast<std::size_t>(candidates_[k - 1])].nextMember = candidates_[k];
            for (std::size_t m = i; m < k; ++m) {
                const Arc& earlier = arcs_[static_cast<std::size_t>(candidates_[m])];
                if (earlier.loop == member.loop && earlier.from == member.from) {
                    refusedInput_ = loops_[static_cast<std::size_t>(member.loop)].input;
                    refusedForCrossing_ = true;
                    return false;
                }
            }
        }
        i = j;
    }
    return true;
}

LoopOverlay::Vec2d LoopOverlay::samplePoint(const Arc& arc) const {
    // The middle of the arc's longest fragment, on its own edge: as far from other loops as
    // the arc gets.
    const Fragment* best = nullptr;
    double bestLength = -1.0;
    for (int k = 0; k < arc.count; ++k) {
        const Fragment& f = fragment(arc, k);
        double length =
            (f.t1 - f.t0) * (f.t1 - f.t0) *
            sqrDistance(pos_[static_cast<std::size_t>(f.edge)], pos_[static_cast<std::size_t>(next(f.edge))]);
        if (length > bestLength) {
            bestLength = length;
            best = &f;
        }
    }
    Vector2 a = pos_[static_cast<std::size_t>(best->edge)];
    Vector2 b = pos_[static_cast<std::size_t>(next(best->edge))];
    double t = (best->t0 + best->t1) * 0.5;
    return {a.x + t * (static_cast<double>(b.x) - a.x), a.y + t * (static_cast<double>(b.y) - a.y)};
}

// ---------------------------------------------------------------- point in loop

void LoopOverlay::buildBuckets(LoopData& loop) {
    int buckets = std::max(1, loop.count);
    float height = loop.box.maxY - loop.box.minY;
    if (height <= 0.0f) buckets = 1;
    loop.pipBuckets = buckets;
    loop.pipMinY = loop.box.minY;
    loop.pipInverseHeight = height > 0.0f ? static_cast<float>(buckets) / height : 0.0f;
    loop.pipFirst = static_cast<int>(pipStart_.size());
    auto bucketOf = [&loop](float y) {
        int b = static_cast<int>((y - loop.pipMinY) * loop.pipInverseHeight);
        return std::clamp(b, 0, loop.pipBuckets - 1);
    };
    pipStart_.resize(pipStart_.size() + static_cast<std::size_t>(buckets) + 1, 0);
    int* starts = &pipStart_[static_cast<std::size_t>(loop.pipFirst)];
    for (int v = loop.first; v < loop.first + loop.count; ++v) {
        Vector2 a = pos_[static_cast<std::size_t>(v)];
        Vector2 b = pos_[static_cast<std::size_t>(next(v))];
        for (int k = bucketOf(std::min(a.y, b.y)); k <= bucketOf(std::max(a.y, b.y)); ++k) ++starts[k + 1];
    }
    int base = static_cast<int>(pipItems_.size());
    starts[0] = base;
    for (int k = 0; k < buckets; ++k) starts[k + 1] += starts[k];
    pipItems_.resize(static_cast<std::size_t>(starts[buckets]));
    // starts[k] is used as the fill cursor of bucket k, then restored from its neighbour.
    for (int v = loop.first; v < loop.first + loop.count; ++v) {
        Vector2 a = pos_[static_cast<std::size_t>(v)];
        Vector2 b = pos_[static_cast<std::size_t>(next(v))];
        for (int k = bucketOf(std::min(a.y, b.y)); k <= bucketOf(std::max(a.y, b.y)); ++k)
            pipItems_[static_cast<std::size_t>(starts[k]++)] = v;
    }
    for (int k = buckets; k > 0; --k) starts[k] = starts[k - 1];
    starts[0] = base;
}

// Whether the loop encloses the point (its winding number there is not zero).
bool LoopOverlay::enclosed(int l, Vec2d p) {
    LoopData& loop = loops_[static_cast<std::size_t>(l)];
    if (p.x < loop.box.minX || p.x > loop.box.maxX || p.y < loop.box.minY || p.y > loop.box.maxY)
        return false;
    // Small loops are read whole; larger ones through buckets of their edges by height.
    int begin = 0, end = loop.count;
    const int* items = nullptr;
    if (loop.count > kBucketsFrom) {
        if (loop.pipFirst < 0) buildBuckets(loop);
        int bucket = std::clamp(static_cast<int>((p.y - loop.pipMinY) * loop.pipInverseHeight), 0,
                                loop.pipBuckets - 1);
        const int* starts = &pipStart_[static_cast<std::size_t>(loop.pipFirst)];
        begin = starts[bucket];
        end = starts[bucket + 1];
        items = pipItems_.data();
    }
    int winding = 0;
    for (int i = begin; i < end; ++i) {
        int v = items != nullptr ? items[i] : loop.first + i;
        Vector2 a = pos_[static_cast<std::size_t>(v)];
        Vector2 b = pos_[static_cast<std::size_t>(next(v))];
        bool aAbove = a.y > p.y, bAbove = b.y > p.y;
        if (aAbove == bAbove) continue;
        double side =
            cross(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y, p.x - a.x, p.y - a.y);
        if (bAbove) {
            if (side > 0.0) ++winding;
        } else if (side < 0.0) {
            --winding;
        }
    }
    return winding != 0;
}

// ---------------------------------------------------------------- classification

void LoopOverlay::signsByNesting() {
    // A loop is a hole of its operand when an odd number of the operand's other loops hold it
    // wholly (every arc of its own on their inside); a loop that crosses another is held by it
    // in part only and does not count it.
    for (LoopData& loop : loops_) {
        if (loop.fragCount == 0) continue;
        int depth = 0;
        for (int k = 0; k < static_cast<int>(loops_.size()); ++k) {
            const LoopData& other = loops_[static_cast<std::size_t>(k)];
            if (&other == &loop || other.operand != loop.operand || other.fragCount == 0) continue;
            if (loop.box.minX < other.box.minX || loop.box.maxX > other.box.maxX ||
                loop.box.minY < other.box.minY || loop.box.maxY > other.box.maxY) {
                continue;
            }
            int inside = 0, outside = 0;
            for (int a = loop.arcFirst; a < loop.arcFirst + loop.arcCount; ++a) {
                const Arc& arc = arcs_[static_cast<std::size_t>(a)];
                if (arc.leader != a || arc.nextMember >= 0) continue;  // lies on another loop
                if (enclosed(k, samplePoint(arc))) {
                    ++inside;
                } else {
                    ++outside;
                }
            }
            if (inside > 0 && outside == 0) ++depth;
        }
        loop.sign = depth % 2 == 0 ? 1 : -1;
    }
}

void LoopOverlay::classify(const Settings& settings) {
    windRight_.assign(static_cast<std::size_t>(settings.operandCount), 0);
    windLeft_.assign(static_cast<std::size_t>(settings.operandCount), 0);
    for (int a = 0; a < static_cast<int>(arcs_.size()); ++a) {
        Arc& leader = arcs_[static_cast<std::size_t>(a)];
        if (leader.leader != a) continue;
        Vec2d p = samplePoint(leader);
        memberLoops_.clear();
        for (int m = a; m >= 0; m = arcs_[static_cast<std::size_t>(m)].nextMember)
            memberLoops_.push_back(arcs_[static_cast<std::size_t>(m)].loop);
        touched_.clear();
        auto add = [this](int operand, int right, int left) {
            if (windRight_[static_cast<std::size_t>(operand)] == 0 &&
                windLeft_[static_cast<std::size_t>(operand)] == 0)
                touched_.push_back(operand);
            windRight_[static_cast<std::size_t>(operand)] += right;
            windLeft_[static_cast<std::size_t>(operand)] += left;
            // A winding that comes back to zero on both sides leaves the operand listed: harmless.
        };
        for (int l = 0; l < static_cast<int>(loops_.size()); ++l) {
            const LoopData& loop = loops_[static_cast<std::size_t>(l)];
            if (loop.fragCount == 0) continue;
            if (std::find(memberLoops_.begin(), memberLoops_.end(), l) != memberLoops_.end()) continue;
            if (enclosed(l, p)) add(loop.operand, loop.sign, loop.sign);
        }
        for (int m = a; m >= 0; m = arcs_[static_cast<std::size_t>(m)].nextMember) {
            const Arc& member = arcs_[static_cast<std::size_t>(m)];
            const LoopData& loop = loops_[static_cast<std::size_t>(member.loop)];
            // A clockwise loop holds what lies on the right of its edges.
            bool insideOnRight = (member.from == leader.from) == loop.cw;
            add(loop.operand, insideOnRight ? loop.sign : 0, insideOnRight ? 0 : loop.sign);
        }
        auto covered = [this, &settings](bool right) {
            std::vector<int>& wind = right ? windRight_ : windLeft_;
            auto in = [&](int operand) {
                return (wind[static_cast<std::size_t>(operand)] >= 1) !=
                       invert_[static_cast<std::size_t>(operand)];
            };
            bool first = false, other = false;
            auto look = [&](int operand) {
                if (!in(operand)) return;
                if (operand == 0) {
                    first = true;
                } else {
                    other = true;
                }
            };
            // Without inverted operands only the operands met here can cover the side.
            if (anyInvert_) {
                for (int op = 0; op < settings.operandCount; ++op) look(op);
            } else {
                for (int op : touched_) look(op);
            }
            switch (settings.rule) {
                case OverlayRule::AnyInside:
                    return first || other;
                case OverlayRule::FirstWithoutOthers:
                    return first && !other;
                case OverlayRule::FirstWithAnyOther:
                    return first && other;
            }
            return false;
        };
        bool right = covered(true);
        bool left = covered(false);
        leader.keep = right == left ? 0 : (right ? 1 : -1);
        for (int op : touched_) {
            windRight_[static_cast<std::size_t>(op)] = 0;
            windLeft_[static_cast<std::size_t>(op)] = 0;
        }
    }
}

// ---------------------------------------------------------------- result loops

Vector2 LoopOverlay::arcPoint(const DirArc& dir, int k) const {
    const Arc& arc = arcs_[static_cast<std::size_t>(dir.arc)];
    int j = dir.reversed ? arc.count - k : k;
    int node = j < arc.count ? fragment(arc, j).from : fragment(arc, arc.count - 1).to;
    return nodePos_[static_cast<std::size_t>(node)];
}

bool LoopOverlay::chain(const Settings& settings) {
    int nodes = static_cast<int>(parent_.size());
    outStart_.assign(static_cast<std::size_t>(nodes) + 1, 0);
    inCount_.assign(static_cast<std::size_t>(nodes), 0);
    for (const DirArc& d : dirArcs_) {
        ++outStart_[static_cast<std::size_t>(d.from) + 1];
        ++inCount_[static_cast<std::size_t>(d.to)];
    }
    for (int n = 0; n < nodes; ++n) {
        if (outStart_[static_cast<std::size_t>(n) + 1] != inCount_[static_cast<std::size_t>(n)]) return false;
        outStart_[static_cast<std::size_t>(n) + 1] += outStart_[static_cast<std::size_t>(n)];
    }
    outItems_.resize(dirArcs_.size());
    for (int n = 0; n < nodes; ++n)
        inCount_[static_cast<std::size_t>(n)] = outStart_[static_cast<std::size_t>(n)];
    for (int d = 0; d < static_cast<int>(dirArcs_.size()); ++d)
        outItems_[static_cast<std::size_t>(
            inCount_[static_cast<std::size_t>(dirArcs_[static_cast<std::size_t>(d)].from)]++)] = d;

    // Where several result arcs leave one point, an arriving arc goes on with the first one
    // counter-clockwise of its way back: the region (on the right) is then closed off tightly.
    nextArc_.assign(dirArcs_.size(), -1);
    used_.assign(dirArcs_.size(), 0);
    for (int d = 0; d < static_cast<int>(dirArcs_.size()); ++d) {
        const DirArc& arriving = dirArcs_[static_cast<std::size_t>(d)];
        int begin = outStart_[static_cast<std::size_t>(arriving.to)];
        int end = outStart_[static_cast<std::size_t>(arriving.to) + 1];
        int best = outItems_[static_cast<std::size_t>(begin)];
        if (end - begin > 1) {
            const Arc& arc = arcs_[static_cast<std::size_t>(arriving.arc)];
            Vector2 at = arcPoint(arriving, arc.count);
            Vector2 back = arcPoint(arriving, arc.count - 1);
            double bx = static_cast<double>(back.x) - at.x, by = static_cast<double>(back.y) - at.y;
            double bestAngle = 10.0;
            for (int i = begin; i < end; ++i) {
                int o = outItems_[static_cast<std::size_t>(i)];
                Vector2 ahead = arcPoint(dirArcs_[static_cast<std::size_t>(o)], 1);
                double ox = static_cast<double>(ahead.x) - at.x, oy = static_cast<double>(ahead.y) - at.y;
                double angle = std::atan2(cross(bx, by, ox, oy), bx * ox + by * oy);
                if (angle <= 0.0) angle += kTwoPi;
                if (angle < bestAngle) {
                    bestAngle = angle;
                    best = o;
                }
            }
        }
        if (++used_[static_cast<std::size_t>(best)] > 1) return false;
        nextArc_[static_cast<std::size_t>(d)] = best;
    }

    // Cycles, taken in rank order; a cycle that passes a point twice is split there.
    cycleOrder_.resize(dirArcs_.size());
    for (int d = 0; d < static_cast<int>(dirArcs_.size()); ++d) cycleOrder_[static_cast<std::size_t>(d)] = d;
    // (A plain sort with the position as tie-break: a stable sort would allocate.)
    std::sort(cycleOrder_.begin(), cycleOrder_.end(), [this](int a, int b) {
        const Arc& aa = arcs_[static_cast<std::size_t>(dirArcs_[static_cast<std::size_t>(a)].arc)];
        const Arc& ab = arcs_[static_cast<std::size_t>(dirArcs_[static_cast<std::size_t>(b)].arc)];
        int ra = loops_[static_cast<std::size_t>(aa.loop)].rank,
            rb = loops_[static_cast<std::size_t>(ab.loop)].rank;
        return ra != rb ? ra < rb : a < b;
    });
    std::fill(used_.begin(), used_.end(), 0);
    seenAt_.assign(static_cast<std::size_t>(nodes), -1);
    for (int start : cycleOrder_) {
        if (used_[static_cast<std::size_t>(start)]) continue;
        stack_.clear();
        int d = start;
        while (!used_[static_cast<std::size_t>(d)]) {
            used_[static_cast<std::size_t>(d)] = 1;
            int from = dirArcs_[static_cast<std::size_t>(d)].from;
            int seen = seenAt_[static_cast<std::size_t>(from)];
            // A loop that comes back to a point splits there, unless the caller keeps holes that
            // touch an outline: pieces that only touch are apart already (the turn rule closes
            // each off), so what comes back is an outline around a hole that meets it there (a
            // subtraction, which builds no holes, keeps that as a notch through the point).
            if (seen >= 0 && !settings.keepTouchingHoles) {
                emitLoop(seen, static_cast<int>(stack_.size()));
                for (std::size_t k = static_cast<std::size_t>(seen); k < stack_.size(); ++k)
                    seenAt_[static_cast<std::size_t>(dirArcs_[static_cast<std::size_t>(stack_[k])].from)] =
                        -1;
                stack_.resize(static_cast<std::size_t>(seen));
            }
            seenAt_[static_cast<std::size_t>(from)] = static_cast<int>(stack_.size());
            stack_.push_back(d);
            d = nextArc_[static_cast<std::size_t>(d)];
        }
        if (d != start) return false;
        emitLoop(0, static_cast<int>(stack_.size()));
        for (int s : stack_)
            seenAt_[static_cast<std::size_t>(dirArcs_[static_cast<std::size_t>(s)].from)] = -1;
    }
    return true;
}

// A sliver narrower than a float step can come out of rounded crossings as a spike: the loop
// runs out and straight back along itself. The spike holds no area; its tip goes, and so does
// a corner that then repeats its neighbour.
void LoopOverlay::removeSpikes(int first) {
    bool removed = true;
    while (removed && static_cast<int>(points_.size()) - first >= 3) {
        removed = false;
        int count = static_cast<int>(points_.size()) - first;
        for (int k = 0; k < count && count >= 3; ++k) {
            std::size_t at = static_cast<std::size_t>(first + k);
            Vector2 a = points_[static_cast<std::size_t>(first + (k + count - 1) % count)];
            Vector2 v = points_[at];
            Vector2 b = points_[static_cast<std::size_t>(first + (k + 1) % count)];
            bool repeated = a.x == v.x && a.y == v.y;
            double ux = static_cast<double>(v.x) - a.x, uy = static_cast<double>(v.y) - a.y;
            double wx = static_cast<double>(b.x) - v.x, wy = static_cast<double>(b.y) - v.y;
            bool spike = ux * wx + uy * wy < 0.0 && ExactOrientation::Sign(a, v, b) == 0;
            if (!repeated && !spike) continue;
            points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(at));
            pointNode_.erase(pointNode_.begin() + static_cast<std::ptrdiff_t>(at));
            removed = true;
            --count;
            --k;
        }
    }
}

void LoopOverlay::emitLoop(int begin, int end) {
    int first = static_cast<int>(points_.size());
    for (int s = begin; s < end; ++s) {
        const DirArc& dir = dirArcs_[static_cast<std::size_t>(stack_[static_cast<std::size_t>(s)])];
        const Arc& arc = arcs_[static_cast<std::size_t>(dir.arc)];
        for (int k = 0; k < arc.count; ++k) {
            int j = dir.reversed ? arc.count - k : k;
            int node = j < arc.count ? fragment(arc, j).from : fragment(arc, arc.count - 1).to;
            Vector2 p = nodePos_[static_cast<std::size_t>(node)];
            if (static_cast<int>(points_.size()) > first && points_.back().x == p.x &&
                points_.back().y == p.y)
                continue;
            points_.push_back(p);
            pointNode_.push_back(node);
        }
    }
    while (static_cast<int>(points_.size()) > first + 1 &&
           points_.back().x == points_[static_cast<std::size_t>(first)].x &&
           points_.back().y == points_[static_cast<std::size_t>(first)].y) {
        points_.pop_back();
        pointNode_.pop_back();
    }
    removeSpikes(first);
    int count = static_cast<int>(points_.size()) - first;
    // What the snapping flattened (a loop on one line) is no loop.
    if (count < 3 || flat(&points_[static_cast<std::size_t>(first)], count)) {
        points_.resize(static_cast<std::size_t>(first));
        pointNode_.resize(static_cast<std::size_t>(first));
        return;
    }
    double twice = 0.0;
    for (int k = 0; k < count; ++k) {
        Vector2 a = points_[static_cast<std::size_t>(first + k)];
        Vector2 b = points_[static_cast<std::size_t>(first + (k + 1 == count ? 0 : k + 1))];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    ResultLoop result;
    result.first = first;
    result.count = count;
    result.area = twice / 2.0;
    result.hole = result.area > 0.0;
    int minRank = std::numeric_limits<int>::max();
    for (int s = begin; s < end; ++s) {
        const Arc& arc = arcs_[static_cast<std::size_t>(
            dirArcs_[static_cast<std::size_t>(stack_[static_cast<std::size_t>(s)])].arc)];
        minRank = std::min(minRank, loops_[static_cast<std::size_t>(arc.loop)].rank);
    }
    resultKey_.push_back((static_cast<std::int64_t>(minRank) << 32) + (1 << 30) +
                         static_cast<std::int64_t>(results_.size()));
    results_.push_back(result);
}

// Result loops that pass the main loop's crossings start there, in the order a walk from
// crossing to crossing takes them: crossings listed edge by edge of the main loop, each under
// the loop the walk leaves there, kept sorted by distance along edges of the same number.
void LoopOverlay::orderAndStart(const Settings& settings) {
    int main = -1;
    for (int l = 0; l < static_cast<int>(loops_.size()); ++l) {
        if (loops_[static_cast<std::size_t>(l)].input == settings.mainInput) main = l;
    }
    if (main >= 0) {
        for (const Crossing& c : crossings_) {
            int la = vloop_[static_cast<std::size_t>(c.edgeA)],
                lb = vloop_[static_cast<std::size_t>(c.edgeB)];
            if (la != main && lb != main) continue;
            bool aIsMain = la == main;
            int mainEdge = aIsMain ? c.edgeA : c.edgeB;
            int otherEdge = aIsMain ? c.edgeB : c.edgeA;
            double tMain = aIsMain ? c.tA : c.tB;
            double tOther = aIsMain ? c.tB : c.tA;
            const LoopData& mainLoop = loops_[static_cast<std::size_t>(main)];
            const LoopData& otherLoop =
                loops_[static_cast<std::size_t>(vloop_[static_cast<std::size_t>(otherEdge)])];
            // Each edge as the walk sees it: its number, its start and end, the crossing's
            // distance along it.
            auto walked = [this](const LoopData& loop, int edge, double t, int& index, Vector2& start,
                                 Vector2& end, double& along) {
                Vector2 a = pos_[static_cast<std::size_t>(edge)],
                        b = pos_[static_cast<std::size_t>(next(edge))];
                index = edge - loop.first;
                if (loop.walkedBackwards) {
                    index = loop.count - 1 - index;
                    std::swap(a, b);
                    t = 1.0 - t;
                }
                start = a;
                end = b;
                along = t * t * sqrDistance(a, b);
            };
            Record r;
            Vector2 m0, m1, o0, o1;
            double keyMain, keyOther;
            walked(mainLoop, mainEdge, tMain, r.mainEdge, m0, m1, keyMain);
            walked(otherLoop, otherEdge, tOther, r.otherEdge, o0, o1, keyOther);
            (void)o1;
            // The walk leaves the main loop where the other edge starts on its right.
            bool leavesMain = ExactOrientation::Sign(m0, m1, o0) <= 0;
            r.otherRank = otherLoop.rank;
            r.index = leavesMain ? r.mainEdge : r.otherEdge;
            r.key = leavesMain ? keyMain : keyOther;
            r.node = c.node;
            records_.push_back(r);
        }
        std::sort(records_.begin(), records_.end(), [](const Record& a, const Record& b) {
            if (a.mainEdge != b.mainEdge) return a.mainEdge < b.mainEdge;
            if (a.otherRank != b.otherRank) return a.otherRank < b.otherRank;
            return a.otherEdge < b.otherEdge;
        });
        recordOrder_.clear();
        for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
            const Record& r = records_[static_cast<std::size_t>(i)];
            auto at = std::find_if(recordOrder_.begin(), recordOrder_.end(), [&](int k) {
                const Record& o = records_[static_cast<std::size_t>(k)];
                return o.index == r.index && o.key > r.key;
            });
            recordOrder_.insert(at, i);
        }
        nodeResult_.assign(parent_.size(), -1);
        nodePosition_.assign(parent_.size(), -1);
        for (int l = 0; l < static_cast<int>(results_.size()); ++l) {
            const ResultLoop& loop = results_[static_cast<std::size_t>(l)];
            if (loop.untouched) continue;
            for (int k = 0; k < loop.count; ++k) {
                int node = pointNode_[static_cast<std::size_t>(loop.first + k)];
                if (nodeResult_[static_cast<std::size_t>(node)] < 0) {
                    nodeResult_[static_cast<std::size_t>(node)] = l;
                    nodePosition_[static_cast<std::size_t>(node)] = k;
                }
            }
        }
        int order = 0;
        for (int i : recordOrder_) {
            int node = find(records_[static_cast<std::size_t>(i)].node);
            int l = nodeResult_[static_cast<std::size_t>(node)];
            if (l < 0) continue;
            ResultLoop& loop = results_[static_cast<std::size_t>(l)];
            if (loop.startsAtCrossing) continue;
            loop.startsAtCrossing = true;
            loop.start = nodePosition_[static_cast<std::size_t>(node)];
            std::int64_t rank = resultKey_[static_cast<std::size_t>(l)] >> 32;
            resultKey_[static_cast<std::size_t>(l)] = (rank << 32) + order++;
        }
    }
    resultOrder_.resize(results_.size());
    for (int l = 0; l < static_cast<int>(results_.size()); ++l) resultOrder_[static_cast<std::size_t>(l)] = l;
    std::sort(resultOrder_.begin(), resultOrder_.end(), [this](int a, int b) {
        return resultKey_[static_cast<std::size_t>(a)] < resultKey_[static_cast<std::size_t>(b)];
    });
    sortedResults_.clear();
    for (int l : resultOrder_) sortedResults_.push_back(results_[static_cast<std::size_t>(l)]);
    results_.swap(sortedResults_);
}

// ---------------------------------------------------------------- the run

LoopOverlay::Outcome LoopOverlay::Run(const std::vector<Input>& inputs, const Settings& settings) {
    clear();
    resultKey_.clear();
    if (!gather(inputs, settings)) return Outcome::Refused;
    findContacts();
    if (refusedInput_ >= 0) return Outcome::Refused;
    mergeAlongEdges();
    buildFragments();
    buildArcs();
    if (!groupCoincidentArcs()) return Outcome::Refused;
    if (settings.signs == OverlaySigns::ByNesting) signsByNesting();
    for (const LoopData& loop : loops_) {
        if (loop.fragCount > 0) inputHole_[static_cast<std::size_t>(loop.input)] = loop.sign < 0;
    }
    classify(settings);

    for (int a = 0; a < static_cast<int>(arcs_.size()); ++a) {
        const Arc& arc = arcs_[static_cast<std::size_t>(a)];
        if (arc.leader != a || arc.keep == 0) continue;
        if (arc.closed) {
            // A loop nothing touched, kept whole: its own corners.
            const LoopData& loop = loops_[static_cast<std::size_t>(arc.loop)];
            ResultLoop result;
            result.first = static_cast<int>(points_.size());
            result.count = loop.count;
            // Corners that were one corner apart make it a new loop rather than the input itself.
            result.source =
                loop.count == inputs[static_cast<std::size_t>(loop.input)].loop->Count() ? loop.input : -1;
            result.untouched = true;
            result.reversed = arc.keep < 0;
            for (int k = 0; k < loop.count; ++k) {
                int v = result.reversed ? (k == 0 ? 0 : loop.count - k) : k;
                points_.push_back(pos_[static_cast<std::size_t>(loop.first + v)]);
                pointNode_.push_back(loop.first + v);
            }
            result.area = result.reversed ? -loop.area : loop.area;
            result.hole = result.area > 0.0;
            resultKey_.push_back((static_cast<std::int64_t>(loop.rank) << 32) + (1 << 30) +
                                 static_cast<std::int64_t>(results_.size()));
            results_.push_back(result);
            continue;
        }
        DirArc dir{a, arc.keep < 0, arc.keep < 0 ? arc.to : arc.from, arc.keep < 0 ? arc.from : arc.to};
        dirArcs_.push_back(dir);
    }
    if (!chain(settings)) return Outcome::Inconsistent;
    orderAndStart(settings);
    return Outcome::Built;
}

}  // namespace QORMaths::QORLoopTools
