#pragma once
// One closed loop: edges in walking order (owned), its box, cached winding, a Y-bucket cache
// for the point-in-loop ray test, and the links the clipper keeps during one operation.
// Pooled: take with New, return with Recycle (which recycles the edges too). A loop marked
// `imOriginal` belongs to a group; the clipper works on copies of it and never recycles it.
// Main thread only: pools and scratch are unlocked.
#include <vector>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "engine/math/vector2.h"
#include "shapes/looptools/edge_points.h"
#include "shapes/looptools/loop_boxes.h"
#include "shapes/looptools/loop_set.h"
#include "shapes/looptools/region_fit_mode.h"

namespace QORMaths::QORLoopTools {

class EdgeStripInfo : public QORCore::Recyclable {
public:
    static constexpr int MINIMUM_TREE_CACHE_SIZE = 5;
    static constexpr int PREALLOCATE_TREE_CACHE_SIZE = 100;
    // Identities handed out by the clipper; restarts at 1 with every boolean operation.
    static int UniqueStripIDCounter;

    bool imOriginal = false;
    bool debugIamSubtractor = false;
    bool cwInitialized = false;
    bool isCWStrip = false;
    bool treeInitialized = false;
    int treeSlotCount = 0;
    float treeHeight1Per = 0.0f;
    float treeStartY = 0.0f;
    std::vector<EdgeList> treeEdgeY;
    EdgeList edgeStrip_recycled;
    OOBB_2D_Edges stripOOBB;
    int uniqueStripMergeID = 0;
    LoopSet<EdgeStripInfo> intersects2Others{10};
    LoopSet<EdgeStripInfo> treeParents{10};
    LoopSet<EdgeStripInfo> treeChildren{10};

    static EdgeStripInfo* New();
    // A pooled loop filled by init(from), not marked as a group's own.
    static EdgeStripInfo* New(const EdgeStripInfo& from);
    static void Warmup(int elementsCount);
    void Recycle() override;
    static int OutstandingCount();

    int Count() const { return static_cast<int>(edgeStrip_recycled.size()); }

    // Appends pooled copies of `from`'s edges; copies its box and winding cache.
    void init(const EdgeStripInfo& from);
    void DirtyCache() {
        treeInitialized = false;
        cwInitialized = false;
    }
    bool IsCWStrip();
    // At least 2 edges, and the last edge's i1 closes onto the first edge's i0.
    bool Validate() const;
    void CalcOOBB();
    // Reverses the walking order in place; indices renumbered, winding cache toggled.
    void debugInvert();

    void SetParent(EdgeStripInfo* parent);
    void RemoveParents();
    void RemoveChildren();
    void UpdateIntersectionInfo(EdgeStripInfo* with, bool addOrRemove);
    void RemoveIntersections();
    void RemoveLinksToMe();
    // Clears the three link sets without touching the other loops.
    void ForceClear();
    void ForceClear2() { ForceClear(); }

    void recalcRaycastCache();
    int treeYToTreeIndex(float y) const;
    EdgeList& getTreeListForY(float y);
    EdgeList& GetRefYCrossingEdgeList(float y);

    void FitToCenteredArea(QORShape::RegionFitMode type, engine::Vector2 fitSize);

private:
    static QORCore::ObjectPool<EdgeStripInfo>& pool();
};

}  // namespace QORMaths::QORLoopTools
