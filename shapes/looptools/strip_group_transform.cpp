/*
 * Holds loops in a group, keeps two placement matrices for them and recomputes the placed points
 * only after a matrix has changed. The Init methods replace the strip list and end in finish(),
 * which marks the loops and checks the list. The UpdateNewMatrices overloads reduce their
 * arguments to a local and a combined matrix, and updateNewMatrices raises isMatricesChanged when
 * either differs from the stored one. PrecalcNewEdgeTransforms consumes that flag, so it runs
 * after placement and before the targetAligned points or fullOOBB are read.
 */
#include "shapes/looptools/strip_group_transform.h"

#include <cstddef>

#include "engine/scene/log.h"
#include "shapes/looptools/edge_tools.h"

namespace QORMaths::QORLoopTools {

namespace {

// Grows in whole steps, so slightly larger loads later need no new allocation: with step 10, a
// need of 25 reserves 30 and a need of 10 reserves 20. The step must not be zero.
void ensureCapacity(std::vector<EdgeStripInfo*>& list, std::size_t needed, std::size_t step) {
    if (list.capacity() < needed) list.reserve(step * (needed / step + 1));
}

// Every affine entry (the top three rows) compared exactly: a rotation changes entries that
// a sparser comparison would miss.
bool sameAffine(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
    // The bottom row is not compared, so matrices that differ only there count as equal. A NaN
    // entry is unequal even to itself and therefore counts as a change.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (a(row, column) != b(row, column)) return false;
        }
    }
    return true;
}

}  // namespace

void StripGroupTransform::RecycleGroupData() {
    for (EdgeStripInfo* loop : myStrips) loop->Recycle();
    // Dropping the pointers once the loops are returned means a second call recycles nothing
    // twice.
    myStrips.clear();
}

void StripGroupTransform::InitFromContainers_Steal(const std::vector<EdgeStripInfo*>& refContainers) {
    ensureCapacity(myStrips, refContainers.size() > 0 ? refContainers.size() : 1, 10);
    // refContainers must not be myStrips itself: this clear would empty it before the copy.
    myStrips.clear();
    for (EdgeStripInfo* loop : refContainers) myStrips.push_back(loop);
    finish();
}

void StripGroupTransform::InitFromPreCalcResult_Steal(const std::vector<EdgeStripInfo*>& refContainers) {
    for (EdgeStripInfo* loop : refContainers) {
        for (EdgePoints* edge : loop->edgeStrip_recycled) {
            edge->origP0 = edge->targetAligned_P0;
            edge->origP1 = edge->targetAligned_P1;
        }
    }
    InitFromContainers_Steal(refContainers);
}

void StripGroupTransform::InitFromEdgeLoop_Steal(std::vector<EdgeList>& refEdgeLoops) {
    ensureCapacity(myStrips, refEdgeLoops.size(), 10);
    myStrips.clear();
    for (EdgeList& edges : refEdgeLoops) {
        EdgeStripInfo* loop = EdgeStripInfo::New();
        // The loop's own (empty) list is swapped out, so its capacity is kept for the caller.
        loop->edgeStrip_recycled.swap(edges);
        edges.clear();
        myStrips.push_back(loop);
    }
    finish();
}

EdgeStripInfo* StripGroupTransform::loopFromPoints(const std::vector<engine::Vector2>& points,
                                                   const engine::Matrix4x4* place) {
    EdgeStripInfo* loop = EdgeStripInfo::New();
    int n = static_cast<int>(points.size());
    EdgeList& edges = loop->edgeStrip_recycled;
    if (edges.capacity() < points.size()) edges.reserve(20 * (points.size() / 20 + 1));
    for (int i = 0; i < n; ++i) {
        // The modulo closes the loop: with 4 points, the edge that starts at point 3 ends at point
        // 0. An empty point list skips the body and yields a loop without edges.
        int j = (i + 1) % n;
        EdgePoints* edge = EdgePoints::New();
        // Indices are narrowed to 16 bits, so they stay distinct for up to 65536 points.
        edge->i0 = static_cast<std::uint16_t>(i);
        edge->i1 = static_cast<std::uint16_t>(j);
        engine::Vector2 p0 = points[static_cast<std::size_t>(i)];
        engine::Vector2 p1 = points[static_cast<std::size_t>(j)];
        if (place != nullptr) {
            p0 = EdgePoints::TransformXY(*place, p0);
            p1 = EdgePoints::TransformXY(*place, p1);
        }
        // The placed point is stored as the source point too, so `place` is baked in and the
        // group's matrices later apply on top of it.
        edge->origP0 = edge->targetAligned_P0 = p0;
        edge->origP1 = edge->targetAligned_P1 = p1;
        edge->CalcOOBB();
        edge->myIndex = static_cast<std::uint16_t>(i);
        edges.push_back(edge);
    }
    return loop;
}

void StripGroupTransform::InitFromPoints(const std::vector<engine::Vector2>& points) {
    ensureCapacity(myStrips, 1, 10);
    myStrips.clear();
    myStrips.push_back(loopFromPoints(points, nullptr));
    finish();
}

void StripGroupTransform::InitFromPoints(const std::vector<engine::Vector2>& points,
                                         const engine::Matrix4x4& rootInvTform) {
    ensureCapacity(myStrips, 1, 10);
    myStrips.clear();
    myStrips.push_back(loopFromPoints(points, &rootInvTform));
    finish();
}

void StripGroupTransform::AppendFromPoints(const std::vector<engine::Vector2>& clockWisePoint) {
    // The new loop is the group's own like every other: unmarked, the clipper could hand it
    // back as a result, and the caller and the group would both recycle it.
    EdgeStripInfo* loop = loopFromPoints(clockWisePoint, nullptr);
    loop->imOriginal = true;
    loop->DirtyCache();
    loop->CalcOOBB();
    myStrips.push_back(loop);
    EdgeTools::CheckContainerErrors(myStrips);
}

void StripGroupTransform::finish() {
    for (EdgeStripInfo* loop : myStrips) {
        loop->imOriginal = true;
        loop->DirtyCache();
        loop->CalcOOBB();
    }
    EdgeTools::CheckContainerErrors(myStrips);
}

void StripGroupTransform::UpdateNewMatrices(const engine::Matrix4x4* my, const engine::Matrix4x4* target) {
    engine::Matrix4x4 local = my != nullptr ? *my : engine::Matrix4x4::identity();
    engine::Matrix4x4 toTarget = target != nullptr ? target->inverse() : engine::Matrix4x4::identity();
    // The local matrix acts first, then the inverse of the target: if `my` shifts x by 5 and
    // `target` by 2, a source point at x = 1 goes to 6 and then to 4.
    updateNewMatrices(local, toTarget * local);
}

void StripGroupTransform::UpdateNewMatrices(const engine::Transform* my, const engine::Transform* target) {
    engine::Matrix4x4 local = my != nullptr ? my->localToWorldMatrix() : engine::Matrix4x4::identity();
    engine::Matrix4x4 toTarget =
        target != nullptr ? target->worldToLocalMatrix() : engine::Matrix4x4::identity();
    updateNewMatrices(local, toTarget * local);
}

void StripGroupTransform::UpdateNewMatrices(const engine::Transform* loopTform, const engine::Matrix4x4& my,
                                            const engine::Transform* target) {
    if (loopTform == nullptr || target == nullptr) {
        engine::Log::Error(engine::LogChannel::Shapes,
                           "StripGroupTransform: placing loops needs both the loop and the target transform");
        return;
    }
    engine::Matrix4x4 local = my * loopTform->localToWorldMatrix();
    updateNewMatrices(local, target->worldToLocalMatrix() * local);
}

void StripGroupTransform::updateNewMatrices(const engine::Matrix4x4& local, const engine::Matrix4x4& comb) {
    // Both matrices are compared because the local one can change alone, as when loop and target
    // move together. Returning here leaves the flag as it stands, so a recompute that is still
    // pending is not lost.
    if (sameAffine(matrixCombined, comb) && sameAffine(matrixMyLocal, local)) return;
    matrixMyLocal = local;
    matrixCombined = comb;
    isMatricesChanged = true;
}

void StripGroupTransform::PrecalcNewEdgeTransforms() {
    // An empty group returns with the flag still raised, so loops loaded afterwards are
    // transformed by the next call.
    if (myStrips.empty() || !isMatricesChanged) return;
    isMatricesChanged = false;
    transformEdgeLoopsAndCalcOOBB();
    fullOOBB = EdgeTools::CalcFullOOBB(myStrips);
}

void StripGroupTransform::transformEdgeLoopsAndCalcOOBB() {
    for (EdgeStripInfo* loop : myStrips) {
        EdgeList& edges = loop->edgeStrip_recycled;
        if (edges.empty()) {
            loop->stripOOBB = OOBB_2D_Edges::zero;
            continue;
        }
        // Each edge's start is the previous edge's end: transformed once, shared.
        edges.front()->PreTransformAndOOBB(matrixCombined);
        loop->stripOOBB.Init(edges.front()->targetAligned_P0);
        loop->stripOOBB.Update(edges.front()->targetAligned_P1);
        for (std::size_t k = 1; k < edges.size(); ++k) {
            EdgePoints* edge = edges[k];
            // The edges must be chained in order, since the origP0 of later edges is not read
            // here. For A-B, B-C, C-A the second edge takes B from the first and the third takes C
            // from the second, which leaves no rounding gap at those corners.
            edge->targetAligned_P0 = edges[k - 1]->targetAligned_P1;
            edge->targetAligned_P1 = EdgePoints::TransformXY(matrixCombined, edge->origP1);
            edge->CalcOOBB();
            loop->stripOOBB.Update(edge->targetAligned_P1);
        }
        loop->DirtyCache();
    }
}

void Extensions::RecycleGroup(std::vector<StripGroupTransform*>* groups) {
    if (groups == nullptr) return;
    // Entries must not be null. The group objects themselves are not deleted here; only their
    // loops are returned.
    for (StripGroupTransform* group : *groups) group->RecycleGroupData();
    groups->clear();
}

}  // namespace QORMaths::QORLoopTools
