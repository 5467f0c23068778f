// Kernel of the clipper: relation of two loops, point in loop, and the merge of one loop pair.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "maths/geometry/points_and_lines.h"
#include "shapes/looptools/edge_loop_tools_extensions.h"
#include "shapes/looptools/edge_tools.h"
#include "shapes/looptools/edge_tools_scratch.h"
#include "shapes/looptools/loop_overlay.h"

namespace QORMaths::QORLoopTools {

using engine::Vector2;
using QORMaths::PointsAndLines;
using LineSegmentResult = PointsAndLines::LineSegmentResult;

namespace EdgeToolsScratch {

// One State is shared by all callers and built on first use. The hit list, the removal list and
// the temporary edge taken from it hold their contents only until the next test that uses them, so
// overlapping calls would overwrite each other.
State& Get() {
    static State state;
    return state;
}

}  // namespace EdgeToolsScratch

namespace {

// Exact equality: the differences must be below the smallest positive float.
constexpr float kExactSqr = 1e-45f;

// Both bounds are inclusive, so a height equal to y fits either side. With y = 5, the heights 3
// and 4 give true, 3 and 8 give false, and 5 and 8 give true.
bool sameSideOf(float y, float y1, float y2) { return (y1 <= y && y2 <= y) || (y1 >= y && y2 >= y); }

}  // namespace

// ---------------------------------------------------------------- point in loop

void EdgeTools::IsPointInsideLoops(Vector2 targetLocalPoint, const LoopList& containers, int& totalHitCount) {
    // Hits are added to totalHitCount, which is not reset here, so the caller sets its starting
    // value and can sum over several lists.
    for (EdgeStripInfo* loop : containers) {
        if (loop->stripOOBB.IsInside(targetLocalPoint))
            totalHitCount += isPointInsideLoop(targetLocalPoint, *loop);
    }
}

// Counts the edges that a ray from the point towards larger x meets. The result is a raw count,
// which deepTest passes to IsHitCountInside for the verdict.
int EdgeTools::isPointInsideLoop(Vector2 point, EdgeStripInfo& loop) {
    EdgeList& hits = EdgeToolsScratch::Get().hitEdges;
    std::size_t half = static_cast<std::size_t>(loop.Count() / 2);
    // Rounds the capacity up to a multiple of 20 so that the shared list seldom grows: a half of
    // 45 reserves 60.
    if (hits.capacity() < half) hits.reserve(20 * (half / 20 + 1));
    hits.clear();
    if (loop.Count() == 0) return 0;
    const EdgeList& bucket = loop.GetRefYCrossingEdgeList(point.y);
    for (EdgePoints* edge : bucket) {
        const OOBB_2D_Thin& box = edge->oobb();
        // The height range is closed at both ends, so a vertex at the ray's height brings in both
        // of its edges, to be corrected below. Left of the box the edge is a hit without computing
        // its x. A point exactly on a sloping edge is no hit, because that comparison is strict.
        if (box.Min.y <= point.y && point.y <= box.Max.y && point.x <= box.Max.x &&
            (point.x < box.Min.x || point.x < edge->GetX4Y(point.y))) {
            hits.push_back(edge);
        }
    }
    // This erases entries from hits, so it must finish before the size is read for the sum.
    int extra = doubleCheckResultsForCornerHits(point, hits);
    return extra + static_cast<int>(hits.size());
}

// A ray through a loop vertex meets the two edges that share it. Where the loop passes
// through the ray's height there, the pair must count once; where it touches and turns back,
// twice (or not at all). Each pair found here is replaced by its proper count.
int EdgeTools::doubleCheckResultsForCornerHits(Vector2 point, EdgeList& hits) {
    // n collects only what must be added to the entries left in hits. For a vertex at height 5
    // whose other ends lie at 3 and 8, one edge is erased and the other stays, giving 1; with ends
    // at 3 and 4, n also rises by one, giving 2.
    int n = 0;
    std::vector<int>& marked = EdgeToolsScratch::Get().sortedRemove;
    int p = static_cast<int>(hits.size()) - 1;
    while (p >= 0 && !hits.empty()) {
        // Erasing shrinks the list, so the count is read again and p is pulled back into range on
        // each pass.
        int count = static_cast<int>(hits.size());
        if (p >= count) p = count - 1;
        EdgePoints* e = hits[static_cast<std::size_t>(p)];
        bool atEnd = std::abs(point.y - e->targetAligned_P1.y) < kExactSqr;
        bool atStart = std::abs(point.y - e->targetAligned_P0.y) < kExactSqr;
        if (atEnd && !atStart) {
            for (int step = 1; step < count; ++step) {
                EdgePoints* f =
                    hits[static_cast<std::size_t>(EdgeLoopToolsExtensions::WrappedIndex(count, p + step))];
                // Partners are matched by vertex number, not by coordinates or list position, so
                // the entire list is searched. Erasing e drops only the list's pointer; both edges
                // can still be read afterwards.
                if (f->i0 == e->i1) {
                    hits.erase(hits.begin() + p);
                    if (sameSideOf(point.y, e->targetAligned_P0.y, f->targetAligned_P1.y)) ++n;
                    break;
                }
            }
            // Also reached when no partner was found; e then stays in the list and counts once.
            --p;
        } else if (atStart && !atEnd) {
            for (int step = 1; step < count; ++step) {
                EdgePoints* f =
                    hits[static_cast<std::size_t>(EdgeLoopToolsExtensions::WrappedIndex(count, p - step))];
                if (f->i1 == e->i0) {
                    hits.erase(hits.begin() + p);
                    if (sameSideOf(point.y, e->targetAligned_P1.y, f->targetAligned_P0.y)) ++n;
                    break;
                }
            }
            --p;
        } else if (atStart && atEnd) {
            // A horizontal edge at the ray's height: judge it with its neighbours.
            marked.clear();
            int next = EdgeLoopToolsExtensions::WrappedIndex(count, p + 1);
            int previous = EdgeLoopToolsExtensions::WrappedIndex(count, p - 1);
            int k = 0;
            if (next != p && hits[static_cast<std::size_t>(next)]->i0 == e->i1) {
                marked.push_back(next);
                ++k;
            }
            // With just two hits, next and previous are the same entry, and the search of marked
            // keeps it from being counted twice.
            if (previous != p && hits[static_cast<std::size_t>(previous)]->i1 == e->i0 &&
                std::find(marked.begin(), marked.end(), previous) == marked.end()) {
                marked.push_back(previous);
                ++k;
            }
            if (k == 1) {
                if (point.x < e->oobb().Min.x) n += 1;
            } else if (k == 2) {
                if (point.x < e->oobb().Min.x) {
                    n += 2;
                } else if (point.x <= e->oobb().Max.x) {
                    n += 1;
                }
            }
            marked.push_back(p);
            std::sort(marked.begin(), marked.end());
            int removedBelow = 0;
            for (int idx : marked) {
                if (idx < p) ++removedBelow;
            }
            // Erasing from the highest index down keeps the remaining indices valid. With p = 3
            // and marked 2, 3, 4, removedBelow is 1 and p becomes 1, the entry just below the
            // erased ones.
            for (auto it = marked.rbegin(); it != marked.rend(); ++it) hits.erase(hits.begin() + *it);
            p = p - 1 - removedBelow;
        } else {
            --p;
        }
    }
    return n;
}

// ---------------------------------------------------------------- relation of two loops

bool EdgeTools::isIntersection(const EdgePoints& edge, const EdgeStripInfo& other) {
    Vector2 point;
    for (const EdgePoints* tested : other.edgeStrip_recycled) {
        if (edge.IsOutside(*tested)) continue;
        if (PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(
                edge.targetAligned_P0, edge.targetAligned_P1, tested->targetAligned_P0,
                tested->targetAligned_P1, point) != LineSegmentResult::DoesNotCross) {
            return true;
        }
    }
    return false;
}

// Tests edge against edge and stops at the first meeting, so two loops that never meet cost the
// most. An empty loop on either side gives false.
bool EdgeTools::hasIntersection(const EdgeStripInfo& loner, const EdgeStripInfo& other) {
    for (const EdgePoints* edge : loner.edgeStrip_recycled) {
        if (isIntersection(*edge, other)) return true;
    }
    return false;
}

// The answer is one-sided: it tells whether other lies inside loner, but a loner inside other
// comes back as None. TestIntersectionType therefore calls it both ways.
EdgeTools::ConnectionResult EdgeTools::deepTest(EdgeStripInfo& loner, EdgeStripInfo& other) {
    if (other.Count() > NGON_MiniumSize_For_OOBB_Test) {
        // A loop with many edges is first tried against the four sides of the other's box:
        // when none of them meets it, one corner decides.
        EdgePoints& side = EdgeToolsScratch::Get().tempDeepEdge;
        bool sideMeets = false;
        for (int i = 0; i < 4 && !sideMeets; ++i) {
            other.stripOOBB.GetEdge(i, side.targetAligned_P0, side.targetAligned_P1);
            // The same edge object serves all four sides, so its box must be recomputed after its
            // ends change.
            side.CalcOOBB();
            sideMeets = isIntersection(side, loner);
        }
        if (!sideMeets) {
            // None is not final here: a loner lying wholly within other's box may still cross
            // other's edges. The second call, with the roles swapped, finds that.
            return IsHitCountInside(isPointInsideLoop(other.stripOOBB.LeftTop(), loner))
                       ? ConnectionResult::OtherIsInside
                       : ConnectionResult::None;
        }
    }
    if (hasIntersection(loner, other)) return ConnectionResult::Intersects;
    if (other.Count() == 0) return ConnectionResult::None;
    // Without crossings other is entirely inside or entirely outside, so its first corner speaks
    // for all. The empty check above protects front().
    return IsHitCountInside(isPointInsideLoop(other.edgeStrip_recycled.front()->targetAligned_P0, loner))
               ? ConnectionResult::OtherIsInside
               : ConnectionResult::None;
}

EdgeTools::ConnectionResult EdgeTools::TestIntersectionType(EdgeStripInfo& loner, EdgeStripInfo& other) {
    if (loner.stripOOBB.IsOutside(other.stripOOBB)) return ConnectionResult::None;
    ConnectionResult r = deepTest(loner, other);
    if (r != ConnectionResult::None) return r;
    // Inversed means that loner lies inside other. Intersects can also first appear here, so r2 is
    // passed on otherwise.
    ConnectionResult r2 = deepTest(other, loner);
    return r2 == ConnectionResult::OtherIsInside ? ConnectionResult::Inversed : r2;
}

// ---------------------------------------------------------------- the merge of one loop pair

EdgeStripInfo* EdgeTools::newRecycledStrip(bool inversed, const Vector2* points, int n) {
    EdgeStripInfo* loop = EdgeStripInfo::New();
    EdgeList& edges = loop->edgeStrip_recycled;
    if (edges.capacity() < static_cast<std::size_t>(n))
        edges.reserve(20 * (static_cast<std::size_t>(n) / 20 + 1));
    for (int k = 0; k < n; ++k) {
        // With n = 4 and inversed set, the edges run 3 to 2, 2 to 1, 1 to 0 and 0 to 3. i0 and i1
        // keep the numbering of points, while myIndex is the position in the new loop. The casts
        // require indices that fit 16 bits.
        int i = inversed ? n - 1 - k : k;
        int j = inversed ? (i == 0 ? n - 1 : i - 1) : (i + 1 == n ? 0 : i + 1);
        EdgePoints* edge = EdgePoints::New();
        edge->i0 = static_cast<std::uint16_t>(i);
        edge->i1 = static_cast<std::uint16_t>(j);
        edge->targetAligned_P0 = edge->origP0 = points[i];
        edge->targetAligned_P1 = edge->origP1 = points[j];
        edge->CalcOOBB();
        edge->myIndex = static_cast<std::uint16_t>(k);
        edges.push_back(edge);
    }
    loop->CalcOOBB();
    loop->DirtyCache();
    loop->uniqueStripMergeID = EdgeStripInfo::UniqueStripIDCounter++;
    return loop;
}

EdgeTools::PairMerge EdgeTools::TryMerge2GivenLoops(EdgeStripInfo& mainLoop, EdgeStripInfo& testLoop,
                                                    bool isDrilling, LoopList& resultStrip_recycled) {
    // Cleared first, so the list is empty whenever the result is not Merged. Only the pointers are
    // dropped; no loop is recycled here.
    resultStrip_recycled.clear();
    static std::vector<LoopOverlay::Input> inputs;
    static std::vector<Vector2> walk;
    inputs.clear();
    inputs.push_back({&mainLoop, 0, 0});
    inputs.push_back({&testLoop, 1, 1});
    LoopOverlay::Settings settings;
    // The rule is the same with or without isDrilling, which only decides the direction in which
    // the result is listed.
    settings.rule = OverlayRule::AnyInside;
    settings.signs = OverlaySigns::ByWinding;
    settings.operandCount = 2;
    settings.mainInput = 0;
    LoopOverlay& overlay = LoopOverlay::Shared();
    LoopOverlay::Outcome outcome = overlay.Run(inputs, settings);
    // A refused input and an inconsistent walk both end here, before any pooled loop is taken.
    if (outcome != LoopOverlay::Outcome::Built) return PairMerge::WalkFailed;
    if (!overlay.AnyContact()) return PairMerge::NoCrossing;
    const std::vector<Vector2>& points = overlay.Points();
    for (const LoopOverlay::ResultLoop& result : overlay.Results()) {
        // The walk follows each loop its own way, which is the way the result loops run: list
        // them from where the walk starts.
        walk.clear();
        // Rotates the corners to begin at start: with count 5 and start 3 the order is 3, 4, 0, 1,
        // 2. When drilling, newRecycledStrip reads this backwards, so the first edge runs from 2
        // to 1.
        for (int k = 0; k < result.count; ++k)
            walk.push_back(
                points[static_cast<std::size_t>(result.first + (result.start + k) % result.count)]);
        resultStrip_recycled.push_back(newRecycledStrip(isDrilling, walk.data(), result.count));
    }
    return PairMerge::Merged;
}

}  // namespace QORMaths::QORLoopTools
