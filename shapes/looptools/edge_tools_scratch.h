#pragma once
// Static scratch shared by the clipper's kernel and drivers (main thread only). Sized at first
// use to the preallocation counts, so steady-state operations do not allocate.
#include <vector>

#include "shapes/looptools/edge_tools.h"

namespace QORMaths::QORLoopTools::EdgeToolsScratch {

struct State {
    EdgeList hitEdges;
    std::vector<int> sortedRemove;
    std::vector<LoopIntersection*> tempHitsSorted;
    std::vector<LoopIntersection*> tempRecycleList;
    std::vector<engine::Vector2> tempNewCorner;
    EdgePoints tempDeepEdge;

    LoopList tempOriginal_Target_Loops;
    LoopList tempOriginal_2nd_Loops;
    LoopList newResults;
    LoopList CCW_Results;
    LoopList retry_CCWLoops;
    LoopList mergeResult_Recycled;
    LoopSet<EdgeStripInfo> toBeChecked4Elimination{0};
    // Working lists of the drivers (copies of the operands, the driver's results).
    LoopList workAll;
    LoopList workTargets;
    LoopList workOthers;
    LoopList workResults;
    // Every loop this operation made (copies and walk results): whatever of them does not
    // reach the output goes back to its pool when the operation ends, failed or not.
    LoopList created;

    State() {
        hitEdges.reserve(10);
        sortedRemove.reserve(3);
        tempHitsSorted.reserve(30);
        tempRecycleList.reserve(30);
        tempNewCorner.reserve(100);
        for (LoopList* list :
             {&tempOriginal_Target_Loops, &tempOriginal_2nd_Loops, &newResults, &CCW_Results, &retry_CCWLoops,
              &workAll, &workTargets, &workOthers, &workResults, &created}) {
            list->reserve(100);
        }
        mergeResult_Recycled.reserve(10);
    }
};

State& Get();

// Registers a loop made by the running operation.
inline EdgeStripInfo* Track(EdgeStripInfo* loop) {
    Get().created.push_back(loop);
    return loop;
}

// Returns a loop the operation made to its pool before the operation ends.
void RecycleTracked(EdgeStripInfo* loop);

// True when the running operation made this loop (a copy or a walk result).
bool IsTracked(const EdgeStripInfo* loop);

}  // namespace QORMaths::QORLoopTools::EdgeToolsScratch
