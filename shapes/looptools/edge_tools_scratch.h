#pragma once
// Static scratch of the clipper's point test and relation test (main thread only). Sized at
// first use to the preallocation counts, so steady-state tests do not allocate.
#include <vector>

#include "shapes/looptools/edge_tools.h"

namespace QORMaths::QORLoopTools::EdgeToolsScratch {

struct State {
    EdgeList hitEdges;
    std::vector<int> sortedRemove;
    EdgePoints tempDeepEdge;

    State() {
        hitEdges.reserve(10);
        sortedRemove.reserve(3);
    }
};

State& Get();

}  // namespace QORMaths::QORLoopTools::EdgeToolsScratch
