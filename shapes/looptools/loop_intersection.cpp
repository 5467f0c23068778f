/*
 * Hands out crossing records from one shared pool and counts those in use; each New needs exactly
 * one Recycle to keep the count true.
 */
#include "shapes/looptools/loop_intersection.h"

namespace QORMaths::QORLoopTools {

namespace {
int outstanding = 0;
}

QORCore::ObjectPool<LoopIntersection>& LoopIntersection::pool() {
    // Just the two loop pointers are cleared here, so set the other fields after New.
    static QORCore::ObjectPool<LoopIntersection> instance(nullptr, [](LoopIntersection* record) {
        // Stale coordinates are harmless; dangling loop references are not.
        record->refMainLoop = nullptr;
        record->refOtherLoop = nullptr;
    });
    return instance;
}

LoopIntersection* LoopIntersection::New() {
    ++outstanding;
    return pool().Get();
}

void LoopIntersection::Warmup(int elementsCount) { pool().Warmup(elementsCount); }

void LoopIntersection::Recycle() {
    --outstanding;
    pool().Release(this);
}

int LoopIntersection::OutstandingCount() { return outstanding; }

}  // namespace QORMaths::QORLoopTools
