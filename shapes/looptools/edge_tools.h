#pragma once
// The program's own 2D polygon boolean engine over closed loops. It never builds holes: every
// result is a list of simple closed loops. A walk from crossing to crossing outlines a region
// chosen only by the windings of the two loops (clockwise with clockwise: union; a
// counter-clockwise loop with a clockwise one: the first minus the second; both
// counter-clockwise: intersection), so each operation first brings its loops to the windings
// it needs, reversing the callers' loops in place.
//
// Ownership: loops marked `imOriginal` belong to their group; the clipper works on pooled
// copies of them and never outputs or recycles them. Unmarked input loops belong to the
// caller and are worked on in place; they may reach the output themselves. Every output loop
// belongs to the caller; loops the operation made and does not output it recycles itself.
//
// Failures are results: an operation whose walk cannot find its next crossing returns false
// and leaves its output empty; nothing throws.
//
// All scratch state is static: main thread only, not re-entrant.
#include <vector>

#include "shapes/looptools/boolean_mode.h"
#include "shapes/looptools/edge_strip_info.h"
#include "shapes/looptools/loop_intersection.h"

namespace QORMaths::QORLoopTools {

class StripGroupTransform;
using LoopList = std::vector<EdgeStripInfo*>;
using GroupList = std::vector<StripGroupTransform*>;

class EdgeTools {
public:
    // How loop `loner` relates to loop `other`.
    enum class ConnectionResult { None = 0, OtherIsInside = 1, Intersects = 2, Inversed = 3 };
    // The outcome of merging one loop pair.
    enum class PairMerge { NoCrossing, Merged, WalkFailed };

    static constexpr int NGON_MiniumSize_For_OOBB_Test = 8;
    static const engine::Vector2 smallIterationOffset;

    // ---- kernel ----
    // Adds, for every loop whose box holds the point (borders included), its ray-crossing count.
    static void IsPointInsideLoops(engine::Vector2 targetLocalPoint, const LoopList& containers,
                                   int& totalHitCount);
    static bool IsHitCountInside(int hitCount) { return hitCount != 0 && (hitCount & 1) != 0; }
    // Number of crossings of the ray from the point towards +x with the loop (corners counted once).
    static int isPointInsideLoop(engine::Vector2 point, EdgeStripInfo& loop);
    static ConnectionResult TestIntersectionType(EdgeStripInfo& loner, EdgeStripInfo& other);
    // The result loops of one loop pair, new pooled loops in `resultStrip_recycled`.
    static PairMerge TryMerge2GivenLoops(EdgeStripInfo& mainLoop, EdgeStripInfo& testLoop, bool isDrilling,
                                         LoopList& resultStrip_recycled);

    // ---- boolean operations ----
    // Targets `culledOriginal` combined with every loop of the groups `culledOriginal_Drillers`
    // (may be null). The output is cleared first; `fullOOBB` receives the output's joint box.
    static bool MergeDualListWithMode(BooleanMode mergeMode, LoopList& culledOriginal,
                                      const GroupList* culledOriginal_Drillers,
                                      LoopList& outFinalResult_Recycled, OOBB_2D_Thin& fullOOBB);
    // The union of every loop of every group.
    static bool MergeAll(const GroupList& culledOriginal, LoopList& outFinalResult_Recycled,
                         OOBB_2D_Thin& fullOOBB);
    static void PreProcessAll(const GroupList& booleanGroups);
    // Removes, in place, every loop that fails Validate and returns it to its pool.
    static void CheckContainerErrors(LoopList& containers);
    static void UpdateLoopOOBBs(LoopList& containers);
    static OOBB_2D_Thin CalcFullOOBB(const LoopList& containers);

    // ---- link bookkeeping shared by the drivers ----
    static void mergeToOriginal(EdgeStripInfo& cloned, EdgeStripInfo* result);
    static void stealIntersectionsFrom(EdgeStripInfo& mergeMe, EdgeStripInfo& with);
    static void fixLinksToCloned(EdgeStripInfo& cloned, EdgeStripInfo& original);
    static void newCCWLoopCreated(EdgeStripInfo* result, LoopList& all);
    static void childElimination(LoopList& all, EdgeStripInfo& merged, EdgeStripInfo& mergedWith);

private:
    friend struct EdgeToolsDrivers;

    static ConnectionResult deepTest(EdgeStripInfo& loner, EdgeStripInfo& other);
    static bool isIntersection(const EdgePoints& edge, const EdgeStripInfo& other);
    static bool hasIntersection(const EdgeStripInfo& loner, const EdgeStripInfo& other);
    static int doubleCheckResultsForCornerHits(engine::Vector2 point, EdgeList& hits);
    static bool Step4_GetAllIntersectionsSorted(EdgeStripInfo& mainStrip, EdgeStripInfo& otherStrip,
                                                std::vector<LoopIntersection*>& allHits_recycled);
    static bool getAllIntersectionsSorted(EdgeStripInfo& mainLoop, EdgePoints& edge, int mainLoopIndex,
                                          EdgeStripInfo& testAgainstLoop,
                                          std::vector<LoopIntersection*>& allHits);
    static void createIntersection(EdgePoints& holder, LoopIntersection* record, bool addToAllHits,
                                   std::vector<LoopIntersection*>& allHits);
    static bool Step5_TraverseBetweenAllIntersections(bool isDrilling,
                                                      std::vector<LoopIntersection*>& allHitsSorted_recycled,
                                                      LoopList& returnedNewLoops);
    static LoopIntersection* Step6_TravelToNextIntersectionAndFill(const LoopIntersection& hitInfo,
                                                                   EdgeList& followLoop, int index,
                                                                   std::vector<engine::Vector2>& newEdge);
    static EdgeStripInfo* newRecycledStrip(bool inversed, const std::vector<engine::Vector2>& points);
    static void shiftLoop(EdgeStripInfo& loop, engine::Vector2 offset);
    static void recycleTempIntersections();
};

}  // namespace QORMaths::QORLoopTools
