/*
 * Keeps the pooled edge records and the geometry derived from their end points. Source points pass
 * through a matrix into the working points, and the box is rebuilt from those. The ray cache is
 * separate: calcRaycache has to run after the working points change and before GetX4Y is used.
 */
#include "shapes/looptools/edge_points.h"

#include <utility>

namespace QORMaths::QORLoopTools {

namespace {
int outstanding = 0;
}

EdgePoints::EdgePoints() { intersectionsWhenTraversingLoop.reserve(4); }

QORCore::ObjectPool<EdgePoints>& EdgePoints::pool() {
    static QORCore::ObjectPool<EdgePoints> instance(nullptr, [](EdgePoints* edge) {
        // The crossing list object stays in use; `myIndex` and the box are overwritten by
        // whoever fills the edge next.
        edge->intersectionsWhenTraversingLoop.clear();
        edge->targetAligned_P0 = edge->targetAligned_P1 = engine::Vector2();
        edge->origP0 = edge->origP1 = engine::Vector2();
        edge->i0 = edge->i1 = 0;
        edge->cacheWidth = 0.0f;
        edge->cacheInverseHeight = 1.0f;
    });
    return instance;
}

// Every hand-out passes through here, the copying overload included, so `outstanding` stays
// balanced as long as each edge is recycled exactly once. Warmup does not count.
EdgePoints* EdgePoints::New() {
    ++outstanding;
    return pool().Get();
}

EdgePoints* EdgePoints::New(const EdgePoints& from) {
    EdgePoints* edge = New();
    edge->_oobb = from._oobb;
    edge->i0 = from.i0;
    edge->i1 = from.i1;
    edge->targetAligned_P0 = from.targetAligned_P0;
    edge->targetAligned_P1 = from.targetAligned_P1;
    edge->origP0 = from.origP0;
    edge->origP1 = from.origP1;
    edge->myIndex = from.myIndex;
    return edge;
}

void EdgePoints::Warmup(int elementsCount) { pool().Warmup(elementsCount); }

void EdgePoints::Recycle() {
    --outstanding;
    pool().Release(this);
}

int EdgePoints::OutstandingCount() { return outstanding; }

engine::Vector2 EdgePoints::TransformXY(const engine::Matrix4x4& mat, engine::Vector2 p) {
    return {mat.m00 * p.x + mat.m01 * p.y + mat.m03, mat.m10 * p.x + mat.m11 * p.y + mat.m13};
}

// Starts from the source points each time, so repeated placements replace one another instead of
// accumulating.
void EdgePoints::PreTransformAndOOBB(const engine::Matrix4x4& mat) {
    targetAligned_P0 = TransformXY(mat, origP0);
    targetAligned_P1 = TransformXY(mat, origP1);
    CalcOOBB();
}

engine::Vector3 EdgePoints::PreTransform1(const engine::Matrix4x4& mat) const {
    engine::Vector2 p = TransformXY(mat, origP1);
    return {p.x, p.y, 0.0f};
}

void EdgePoints::calcRaycache() {
    float dy = targetAligned_P0.y - targetAligned_P1.y;
    // A horizontal edge gets 1 to avoid dividing by zero. From (0,0) to (4,2) the cache holds -0.5
    // and 4, so GetX4Y(1) gives 0 + (0 - 1) * -0.5 * 4 = 2.
    cacheInverseHeight = dy == 0.0f ? 1.0f : 1.0f / dy;
    cacheWidth = targetAligned_P1.x - targetAligned_P0.x;
}

// The ray cache of a sloping edge stays usable, since reversal would flip the sign of both factors
// and leave their product unchanged.
void EdgePoints::debugReverse() {
    std::swap(i0, i1);
    std::swap(origP0, origP1);
    std::swap(targetAligned_P0, targetAligned_P1);
}

}  // namespace QORMaths::QORLoopTools
