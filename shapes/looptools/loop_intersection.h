#pragma once
// One crossing between two loops, seen from one of them. The clipper makes two records per
// crossing (one on each loop) and returns both to the pool when the loop pair is done.
#include <cstdint>
#include <vector>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "engine/math/vector2.h"

namespace QORMaths::QORLoopTools {

class EdgePoints;
using EdgeList = std::vector<EdgePoints*>;

class LoopIntersection : public QORCore::Recyclable {
public:
    engine::Vector2 coord;
    // The loop this record lies on and the position of its holding edge there.
    EdgeList* refMainLoop = nullptr;
    std::uint16_t indexMainLoop = 0;
    // The loop crossed and the `myIndex` of the crossed edge.
    EdgeList* refOtherLoop = nullptr;
    std::uint16_t indexOtherLoop = 0;
    // The walk leaves this loop for the other one here.
    bool fromMainToSecondary = false;
    // Sort key along the holding edge: squared distance from its start.
    float sqrDistFromEdgeStart = 0.0f;

    static LoopIntersection* New();
    static void Warmup(int elementsCount);
    void Recycle() override;

    // Records handed out and not yet returned (tests use it to prove nothing leaks).
    static int OutstandingCount();

private:
    static QORCore::ObjectPool<LoopIntersection>& pool();
};

}  // namespace QORMaths::QORLoopTools
