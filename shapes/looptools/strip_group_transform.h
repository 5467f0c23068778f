#pragma once
// A set of closed loops defined once in a source space and placed into a target space by
// matrices: how loops are handed to the clipper. The group owns its loops (marked
// `imOriginal`); RecycleGroupData returns them. After the matrices change, the working points
// and boxes are recomputed once, by PrecalcNewEdgeTransforms, before the next operation.
// The combined matrix is zero until UpdateNewMatrices has run: callers place a group first.
#include <cstddef>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "shapes/looptools/edge_strip_info.h"

namespace QORMaths::QORLoopTools {

class StripGroupTransform {
public:
    bool isMatricesChanged = true;
    engine::Matrix4x4 matrixMyLocal;
    engine::Matrix4x4 matrixCombined;
    std::vector<EdgeStripInfo*> myStrips;
    OOBB_2D_Thin fullOOBB;

    StripGroupTransform() = default;
    StripGroupTransform(const StripGroupTransform&) = delete;
    StripGroupTransform& operator=(const StripGroupTransform&) = delete;

    std::vector<EdgeStripInfo*>& GetStrips() { return myStrips; }
    const OOBB_2D_Thin& FullOOBB() const { return fullOOBB; }

    void RecycleGroupData();
    // Takes ownership of the given loops (the loops the group held before are not recycled).
    void InitFromContainers_Steal(const std::vector<EdgeStripInfo*>& refContainers);
    // As above, after making every edge's working points its source points.
    void InitFromPreCalcResult_Steal(const std::vector<EdgeStripInfo*>& refContainers);
    // One loop per given edge list; the lists' edges become the loops' own.
    void InitFromEdgeLoop_Steal(std::vector<EdgeList>& refEdgeLoops);
    // One loop from clockwise points.
    void InitFromPoints(const std::vector<engine::Vector2>& points);
    // One loop from points placed by `rootInvTform` first.
    void InitFromPoints(const std::vector<engine::Vector2>& points, const engine::Matrix4x4& rootInvTform);
    // One more loop from clockwise points, the group's own like the others; invalid loops are
    // then removed.
    void AppendFromPoints(const std::vector<engine::Vector2>& clockWisePoint);

    // local = `my` (identity when null); combined = inverse(`target`, identity when null) x local.
    void UpdateNewMatrices(const engine::Matrix4x4* my, const engine::Matrix4x4* target);
    // No placement on either side: both matrices become the identity.
    void UpdateNewMatrices(std::nullptr_t, std::nullptr_t) {
        UpdateNewMatrices(static_cast<const engine::Matrix4x4*>(nullptr),
                          static_cast<const engine::Matrix4x4*>(nullptr));
    }
    // The same with the local-to-world matrices of two transforms (either may be null).
    void UpdateNewMatrices(const engine::Transform* my, const engine::Transform* target);
    // local = `my` x the loop transform's local-to-world; both transforms are required (a
    // missing one leaves the group as it was, with a log line).
    void UpdateNewMatrices(const engine::Transform* loopTform, const engine::Matrix4x4& my,
                           const engine::Transform* target);
    void updateNewMatrices(const engine::Matrix4x4& local, const engine::Matrix4x4& comb);
    void PrecalcNewEdgeTransforms();

private:
    void finish();
    EdgeStripInfo* loopFromPoints(const std::vector<engine::Vector2>& points, const engine::Matrix4x4* place);
    void transformEdgeLoopsAndCalcOOBB();
};

// Recycles the data of every group and clears the list; a null list is ignored.
struct Extensions {
    static void RecycleGroup(std::vector<StripGroupTransform*>* groups);
};

}  // namespace QORMaths::QORLoopTools
