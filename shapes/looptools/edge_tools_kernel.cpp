// Kernel of the clipper: relation of two loops, point in loop, crossings of a loop pair and
// the walk that turns them into result loops.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "maths/geometry/points_and_lines.h"
#include "shapes/looptools/edge_loop_tools_extensions.h"
#include "shapes/looptools/edge_tools.h"
#include "shapes/looptools/edge_tools_scratch.h"
#include "shapes/shape_log.h"

namespace QORMaths::QORLoopTools {

using engine::Vector2;
using QORMaths::PointsAndLines;
using LineSegmentResult = PointsAndLines::LineSegmentResult;

const Vector2 EdgeTools::smallIterationOffset{0.001f, 0.001f};

namespace EdgeToolsScratch {

State& Get() {
    static State state;
    return state;
}

void RecycleTracked(EdgeStripInfo* loop) {
    LoopList& created = Get().created;
    auto it = std::find(created.begin(), created.end(), loop);
    if (it != created.end()) {
        *it = created.back();
        created.pop_back();
    }
    loop->Recycle();
}

bool IsTracked(const EdgeStripInfo* loop) {
    const LoopList& created = Get().created;
    return std::find(created.begin(), created.end(), loop) != created.end();
}

}  // namespace EdgeToolsScratch

namespace {

// Exact equality: the differences must be below the smallest positive float.
constexpr float kExactSqr = 1e-45f;

bool sameSideOf(float y, float y1, float y2) { return (y1 <= y && y2 <= y) || (y1 >= y && y2 >= y); }

float sqrDistance(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }

}  // namespace

// ---------------------------------------------------------------- point in loop

void EdgeTools::IsPointInsideLoops(Vector2 targetLocalPoint, const LoopList& containers, int& totalHitCount) {
    for (EdgeStripInfo* loop : containers) {
        if (loop->stripOOBB.IsInside(targetLocalPoint))
            totalHitCount += isPointInsideLoop(targetLocalPoint, *loop);
    }
}

int EdgeTools::isPointInsideLoop(Vector2 point, EdgeStripInfo& loop) {
    EdgeList& hits = EdgeToolsScratch::Get().hitEdges;
    std::size_t half = static_cast<std::size_t>(loop.Count() / 2);
    if (hits.capacity() < half) hits.reserve(20 * (half / 20 + 1));
    hits.clear();
    if (loop.Count() == 0) return 0;
    const EdgeList& bucket = loop.GetRefYCrossingEdgeList(point.y);
    for (EdgePoints* edge : bucket) {
        const OOBB_2D_Thin& box = edge->oobb();
        if (box.Min.y <= point.y && point.y <= box.Max.y && point.x <= box.Max.x &&
            (point.x < box.Min.x || point.x < edge->GetX4Y(point.y))) {
            hits.push_back(edge);
        }
    }
    int extra = doubleCheckResultsForCornerHits(point, hits);
    return extra + static_cast<int>(hits.size());
}

// A ray through a loop vertex meets the two edges that share it. Where the loop passes
// through the ray's height there, the pair must count once; where it touches and turns back,
// twice (or not at all). Each pair found here is replaced by its proper count.
int EdgeTools::doubleCheckResultsForCornerHits(Vector2 point, EdgeList& hits) {
    int n = 0;
    std::vector<int>& marked = EdgeToolsScratch::Get().sortedRemove;
    int p = static_cast<int>(hits.size()) - 1;
    while (p >= 0 && !hits.empty()) {
        int count = static_cast<int>(hits.size());
        if (p >= count) p = count - 1;
        EdgePoints* e = hits[static_cast<std::size_t>(p)];
        bool atEnd = std::abs(point.y - e->targetAligned_P1.y) < kExactSqr;
        bool atStart = std::abs(point.y - e->targetAligned_P0.y) < kExactSqr;
        if (atEnd && !atStart) {
            for (int step = 1; step < count; ++step) {
                EdgePoints* f =
                    hits[static_cast<std::size_t>(EdgeLoopToolsExtensions::WrappedIndex(count, p + step))];
                if (f->i0 == e->i1) {
                    hits.erase(hits.begin() + p);
                    if (sameSideOf(point.y, e->targetAligned_P0.y, f->targetAligned_P1.y)) ++n;
                    break;
                }
            }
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

bool EdgeTools::hasIntersection(const EdgeStripInfo& loner, const EdgeStripInfo& other) {
    for (const EdgePoints* edge : loner.edgeStrip_recycled) {
        if (isIntersection(*edge, other)) return true;
    }
    return false;
}

EdgeTools::ConnectionResult EdgeTools::deepTest(EdgeStripInfo& loner, EdgeStripInfo& other) {
    if (other.Count() > NGON_MiniumSize_For_OOBB_Test) {
        // A loop with many edges is first tried against the four sides of the other's box:
        // when none of them meets it, one corner decides.
        EdgePoints& side = EdgeToolsScratch::Get().tempDeepEdge;
        bool sideMeets = false;
        for (int i = 0; i < 4 && !sideMeets; ++i) {
            other.stripOOBB.GetEdge(i, side.targetAligned_P0, side.targetAligned_P1);
            side.CalcOOBB();
            sideMeets = isIntersection(side, loner);
        }
        if (!sideMeets) {
            return IsHitCountInside(isPointInsideLoop(other.stripOOBB.LeftTop(), loner))
                       ? ConnectionResult::OtherIsInside
                       : ConnectionResult::None;
        }
    }
    if (hasIntersection(loner, other)) return ConnectionResult::Intersects;
    if (other.Count() == 0) return ConnectionResult::None;
    return IsHitCountInside(isPointInsideLoop(other.edgeStrip_recycled.front()->targetAligned_P0, loner))
               ? ConnectionResult::OtherIsInside
               : ConnectionResult::None;
}

EdgeTools::ConnectionResult EdgeTools::TestIntersectionType(EdgeStripInfo& loner, EdgeStripInfo& other) {
    if (loner.stripOOBB.IsOutside(other.stripOOBB)) return ConnectionResult::None;
    ConnectionResult r = deepTest(loner, other);
    if (r != ConnectionResult::None) return r;
    ConnectionResult r2 = deepTest(other, loner);
    return r2 == ConnectionResult::OtherIsInside ? ConnectionResult::Inversed : r2;
}

// ---------------------------------------------------------------- crossings of a loop pair

void EdgeTools::recycleTempIntersections() {
    std::vector<LoopIntersection*>& records = EdgeToolsScratch::Get().tempRecycleList;
    for (LoopIntersection* record : records) record->Recycle();
    records.clear();
}

void EdgeTools::createIntersection(EdgePoints& holder, LoopIntersection* record, bool addToAllHits,
                                   std::vector<LoopIntersection*>& allHits) {
    EdgeToolsScratch::Get().tempRecycleList.push_back(record);
    record->sqrDistFromEdgeStart = sqrDistance(holder.targetAligned_P0, record->coord);
    std::vector<LoopIntersection*>& along = holder.intersectionsWhenTraversingLoop;
    auto at = std::find_if(along.begin(), along.end(), [record](const LoopIntersection* other) {
        return other->sqrDistFromEdgeStart > record->sqrDistFromEdgeStart;
    });
    along.insert(at, record);
    if (!addToAllHits) return;
    auto sorted = std::find_if(allHits.begin(), allHits.end(), [record](const LoopIntersection* other) {
        return other->indexMainLoop == record->indexMainLoop &&
               other->sqrDistFromEdgeStart > record->sqrDistFromEdgeStart;
    });
    allHits.insert(sorted, record);
}

bool EdgeTools::getAllIntersectionsSorted(EdgeStripInfo& mainLoop, EdgePoints& edge, int mainLoopIndex,
                                          EdgeStripInfo& testAgainstLoop,
                                          std::vector<LoopIntersection*>& allHits) {
    Vector2 crossing;
    for (EdgePoints* tested : testAgainstLoop.edgeStrip_recycled) {
        if (edge.IsOutside(*tested)) continue;
        if (PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(
                edge.targetAligned_P0, edge.targetAligned_P1, tested->targetAligned_P0,
                tested->targetAligned_P1, crossing) != LineSegmentResult::SingleResult) {
            continue;
        }
        // A crossing on the end point of this edge would be seen again from the next edge's
        // side; the pass is abandoned and the other loop nudged instead.
        if (sqrDistance(crossing, edge.targetAligned_P1) < kExactSqr) return false;
        bool isCW = PointsAndLines::IsPointRightSideOfLine_HACK(tested->targetAligned_P0,
                                                                edge.targetAligned_P0, edge.targetAligned_P1);

        LoopIntersection* onMain = LoopIntersection::New();
        onMain->coord = crossing;
        onMain->refMainLoop = &mainLoop.edgeStrip_recycled;
        onMain->indexMainLoop = static_cast<std::uint16_t>(mainLoopIndex);
        onMain->refOtherLoop = &testAgainstLoop.edgeStrip_recycled;
        onMain->indexOtherLoop = tested->myIndex;
        onMain->fromMainToSecondary = isCW;

        LoopIntersection* onOther = LoopIntersection::New();
        onOther->coord = crossing;
        onOther->refMainLoop = &testAgainstLoop.edgeStrip_recycled;
        onOther->indexMainLoop = tested->myIndex;
        onOther->refOtherLoop = &mainLoop.edgeStrip_recycled;
        onOther->indexOtherLoop = static_cast<std::uint16_t>(mainLoopIndex);
        onOther->fromMainToSecondary = !isCW;

        createIntersection(edge, onMain, isCW, allHits);
        createIntersection(*tested, onOther, !isCW, allHits);
    }
    return true;
}

void EdgeTools::shiftLoop(EdgeStripInfo& loop, Vector2 offset) {
    for (EdgePoints* edge : loop.edgeStrip_recycled) {
        edge->intersectionsWhenTraversingLoop.clear();
        edge->targetAligned_P0 += offset;
        edge->targetAligned_P1 += offset;
        // Boxes and ray caches follow the moved points, so later tests see the loop where it is.
        edge->CalcOOBB();
        edge->calcRaycache();
    }
    loop.CalcOOBB();
    loop.DirtyCache();
}

bool EdgeTools::Step4_GetAllIntersectionsSorted(EdgeStripInfo& mainStrip, EdgeStripInfo& otherStrip,
                                                std::vector<LoopIntersection*>& allHits_recycled) {
    for (int pass = 0; pass < 2; ++pass) {
        bool passed = mainStrip.Count() > 0;
        for (int i = 0; passed && i < mainStrip.Count(); ++i) {
            passed = getAllIntersectionsSorted(mainStrip,
                                               *mainStrip.edgeStrip_recycled[static_cast<std::size_t>(i)], i,
                                               otherStrip, allHits_recycled);
        }
        if (passed) return true;
        recycleTempIntersections();
        allHits_recycled.clear();
        for (EdgePoints* edge : mainStrip.edgeStrip_recycled) edge->intersectionsWhenTraversingLoop.clear();
        shiftLoop(otherStrip, smallIterationOffset);
    }
    return false;
}

// ---------------------------------------------------------------- the walk

LoopIntersection* EdgeTools::Step6_TravelToNextIntersectionAndFill(const LoopIntersection& hitInfo,
                                                                   EdgeList& followLoop, int index,
                                                                   std::vector<Vector2>& newEdge) {
    int count = static_cast<int>(followLoop.size());
    if (count == 0) return nullptr;
    int position = index % count;
    for (int visited = 0; visited < 300; ++visited, position = (position + 1) % count) {
        EdgePoints* edge = followLoop[static_cast<std::size_t>(position)];
        std::vector<LoopIntersection*>& along = edge->intersectionsWhenTraversingLoop;
        if (visited == 0) {
            float fromStart = sqrDistance(edge->targetAligned_P0, hitInfo.coord);
            auto it = std::find_if(along.begin(), along.end(), [fromStart](const LoopIntersection* r) {
                return r->sqrDistFromEdgeStart > fromStart;
            });
            if (it != along.end()) {
                LoopIntersection* result = *it;
                along.erase(it);
                return result;
            }
            continue;
        }
        newEdge.push_back(edge->targetAligned_P0);
        if (!along.empty()) {
            LoopIntersection* result = along.front();
            along.erase(along.begin());
            return result;
        }
    }
    return nullptr;
}

EdgeStripInfo* EdgeTools::newRecycledStrip(bool inversed, const std::vector<Vector2>& points) {
    EdgeStripInfo* loop = EdgeToolsScratch::Track(EdgeStripInfo::New());
    int n = static_cast<int>(points.size());
    EdgeList& edges = loop->edgeStrip_recycled;
    if (edges.capacity() < static_cast<std::size_t>(n))
        edges.reserve(20 * (static_cast<std::size_t>(n) / 20 + 1));
    for (int k = 0; k < n; ++k) {
        int i = inversed ? n - 1 - k : k;
        int j = inversed ? (i == 0 ? n - 1 : i - 1) : (i + 1 == n ? 0 : i + 1);
        EdgePoints* edge = EdgePoints::New();
        edge->i0 = static_cast<std::uint16_t>(i);
        edge->i1 = static_cast<std::uint16_t>(j);
        edge->targetAligned_P0 = edge->origP0 = points[static_cast<std::size_t>(i)];
        edge->targetAligned_P1 = edge->origP1 = points[static_cast<std::size_t>(j)];
        edge->CalcOOBB();
        edge->myIndex = static_cast<std::uint16_t>(k);
        edges.push_back(edge);
    }
    loop->CalcOOBB();
    loop->DirtyCache();
    return loop;
}

bool EdgeTools::Step5_TraverseBetweenAllIntersections(bool isDrilling,
                                                      std::vector<LoopIntersection*>& allHitsSorted_recycled,
                                                      LoopList& returnedNewLoops) {
    std::vector<Vector2>& corners = EdgeToolsScratch::Get().tempNewCorner;
    corners.clear();
    LoopIntersection* current = nullptr;
    LoopIntersection* first = nullptr;
    bool ok = true;
    for (int counter = 101; !allHitsSorted_recycled.empty(); --counter) {
        if (first == nullptr) {
            auto it = std::find_if(allHitsSorted_recycled.begin(), allHitsSorted_recycled.end(),
                                   [](const LoopIntersection* r) { return r->fromMainToSecondary; });
            if (it == allHitsSorted_recycled.end()) break;
            current = *it;
            allHitsSorted_recycled.erase(it);
        } else if (current == nullptr) {
            QORShape::ShapeLog::Write("EdgeTools: the walk between crossings found no next crossing");
            ok = false;
            break;
        } else {
            auto it = std::find(allHitsSorted_recycled.begin(), allHitsSorted_recycled.end(), current);
            if (it == allHitsSorted_recycled.end()) {
                it = std::find_if(allHitsSorted_recycled.begin(), allHitsSorted_recycled.end(),
                                  [current](const LoopIntersection* r) {
                                      return r->refMainLoop == current->refOtherLoop &&
                                             r->refOtherLoop == current->refMainLoop &&
                                             r->indexMainLoop == current->indexOtherLoop &&
                                             r->indexOtherLoop == current->indexMainLoop;
                                  });
            }
            if (it != allHitsSorted_recycled.end()) allHitsSorted_recycled.erase(it);
        }
        corners.push_back(current->coord);
        if (first == nullptr) first = current;
        LoopIntersection* next = current->fromMainToSecondary
                                     ? Step6_TravelToNextIntersectionAndFill(*current, *current->refOtherLoop,
                                                                             current->indexOtherLoop, corners)
                                     : Step6_TravelToNextIntersectionAndFill(*current, *current->refMainLoop,
                                                                             current->indexMainLoop, corners);
        current = next;
        if (current == first) {
            EdgeStripInfo* loop = newRecycledStrip(isDrilling, corners);
            loop->uniqueStripMergeID = EdgeStripInfo::UniqueStripIDCounter++;
            returnedNewLoops.push_back(loop);
            corners.clear();
            current = nullptr;
            first = nullptr;
        }
        if (counter - 1 < 0) break;
    }
    corners.clear();
    return ok;
}

EdgeTools::PairMerge EdgeTools::TryMerge2GivenLoops(EdgeStripInfo& mainLoop, EdgeStripInfo& testLoop,
                                                    bool isDrilling, LoopList& resultStrip_recycled) {
    resultStrip_recycled.clear();
    for (EdgePoints* edge : mainLoop.edgeStrip_recycled) edge->intersectionsWhenTraversingLoop.clear();
    for (EdgePoints* edge : testLoop.edgeStrip_recycled) edge->intersectionsWhenTraversingLoop.clear();
    std::vector<LoopIntersection*>& hits = EdgeToolsScratch::Get().tempHitsSorted;
    hits.clear();
    Step4_GetAllIntersectionsSorted(mainLoop, testLoop, hits);
    if (hits.empty()) {
        recycleTempIntersections();
        return PairMerge::NoCrossing;
    }
    bool walked = Step5_TraverseBetweenAllIntersections(isDrilling, hits, resultStrip_recycled);
    hits.clear();
    // The records are gone; no edge may keep pointing at them.
    for (EdgePoints* edge : mainLoop.edgeStrip_recycled) edge->intersectionsWhenTraversingLoop.clear();
    for (EdgePoints* edge : testLoop.edgeStrip_recycled) edge->intersectionsWhenTraversingLoop.clear();
    recycleTempIntersections();
    if (!walked) {
        for (EdgeStripInfo* loop : resultStrip_recycled) EdgeToolsScratch::RecycleTracked(loop);
        resultStrip_recycled.clear();
        return PairMerge::WalkFailed;
    }
    return PairMerge::Merged;
}

}  // namespace QORMaths::QORLoopTools
