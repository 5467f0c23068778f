#pragma once
// The program's own 2D polygon boolean engine over closed loops: union, subtraction and
// intersection of lists of loops, and the point and relation tests of single loops.
//
// Results. Every result loop is simple; result loops may touch at corners but never cross.
// A union gives clockwise loops and, for the holes it encloses, counter-clockwise loops; a
// subtraction gives clockwise loops and builds no holes (a driller wholly inside a target cuts
// nothing, and holes the target had are filled); an intersection gives counter-clockwise loops
// and, for holes, clockwise ones. Shared edges, touching corners, identical and nested loops
// give the exact answer. Each operand is read by nesting: a loop inside an odd number of loops
// of its own operand (its own group, or the targets) is a hole of it, whatever its winding.
//
// Checks. Before it reports success an operation checks what it hands back (simple loops, no
// crossings between them, windings as above, and its area against the inputs': a union at least
// its largest input and at most their sum, an intersection at most its smallest input, a
// subtraction at most its targets). A result that fails is made once more with the meeting
// points looked at more coarsely; if that fails too, the operation fails: its output is empty,
// every pooled record it made is back in its pool, and its inputs are as they were. Input
// loops without area are left out with a log line; an input loop that crosses itself makes the
// operation fail with a log line. Both lines name the caller's shape when it gives one.
//
// Ownership: loops marked `imOriginal` belong to their group; the clipper never outputs or
// recycles them. An unmarked input loop that comes through untouched may be handed back
// itself (turned round when the operation's winding asks for it); every other output loop is
// new. Every output loop belongs to the caller. The operations move no corner of an input loop
// and turn none round; they only give each input its `uniqueStripMergeID` for the operation.
//
// All scratch state is static: main thread only, not re-entrant.
#include <string_view>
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

    // ---- kernel ----
    // Adds, for every loop whose box holds the point (borders included), its ray-crossing count.
    static void IsPointInsideLoops(engine::Vector2 targetLocalPoint, const LoopList& containers,
                                   int& totalHitCount);
    static bool IsHitCountInside(int hitCount) { return hitCount != 0 && (hitCount & 1) != 0; }
    // Number of crossings of the ray from the point towards +x with the loop (corners counted once).
    static int isPointInsideLoop(engine::Vector2 point, EdgeStripInfo& loop);
    static ConnectionResult TestIntersectionType(EdgeStripInfo& loner, EdgeStripInfo& other);
    // The result loops of one loop pair, new pooled loops in `resultStrip_recycled`, chosen by
    // the two windings only: a clockwise loop stands for what it encloses, a counter-clockwise
    // one for everything outside it, and the result outlines their union (clockwise with
    // clockwise: the union; counter-clockwise with clockwise: the first minus the second; both
    // counter-clockwise: the intersection, as the outside of the union of the outsides). With
    // `isDrilling` each result is listed backwards. NoCrossing when the loops do not meet.
    static PairMerge TryMerge2GivenLoops(EdgeStripInfo& mainLoop, EdgeStripInfo& testLoop, bool isDrilling,
                                         LoopList& resultStrip_recycled);

    // ---- boolean operations ----
    // Targets `culledOriginal` combined with every loop of the groups `culledOriginal_Drillers`
    // (may be null). The output is cleared first; `fullOOBB` receives the output's joint box.
    // `caller` names the caller's shape in log lines.
    static bool MergeDualListWithMode(BooleanMode mergeMode, LoopList& culledOriginal,
                                      const GroupList* culledOriginal_Drillers,
                                      LoopList& outFinalResult_Recycled, OOBB_2D_Thin& fullOOBB,
                                      std::string_view caller = {});
    // The union of every loop of every group.
    static bool MergeAll(const GroupList& culledOriginal, LoopList& outFinalResult_Recycled,
                         OOBB_2D_Thin& fullOOBB, std::string_view caller = {});
    static void PreProcessAll(const GroupList& booleanGroups);
    // Removes, in place, every loop that fails Validate and returns it to its pool.
    static void CheckContainerErrors(LoopList& containers);
    static void UpdateLoopOOBBs(LoopList& containers);
    static OOBB_2D_Thin CalcFullOOBB(const LoopList& containers);

private:
    friend struct EdgeToolsBooleans;

    static ConnectionResult deepTest(EdgeStripInfo& loner, EdgeStripInfo& other);
    static bool isIntersection(const EdgePoints& edge, const EdgeStripInfo& other);
    static bool hasIntersection(const EdgeStripInfo& loner, const EdgeStripInfo& other);
    static int doubleCheckResultsForCornerHits(engine::Vector2 point, EdgeList& hits);
    // A pooled loop with one new pooled edge per point; with `inversed` the points are taken
    // from the last to the first.
    static EdgeStripInfo* newRecycledStrip(bool inversed, const engine::Vector2* points, int count);
};

}  // namespace QORMaths::QORLoopTools
