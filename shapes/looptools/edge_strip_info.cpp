/*
 * Manages a closed loop's edges together with the data derived from them: box, winding and a table
 * of edges bucketed by height. Winding and buckets are built on first request and kept until
 * DirtyCache, so whoever changes the points must call it. The buckets are laid out from the stored
 * box, so CalcOOBB has to be up to date before the first ray query. Links between loops are stored
 * on both sides, and the removal functions undo both.
 */
#include "shapes/looptools/edge_strip_info.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/qor_mathf.h"
#include "shapes/looptools/edge_loop_tools_extensions.h"
#include "shapes/looptools/loop_geometry.h"

namespace QORMaths::QORLoopTools {

int EdgeStripInfo::UniqueStripIDCounter = 0;

namespace {

int outstanding = 0;

// Always leaves spare room: 45 needed in steps of 20 reserves 60, and so does exactly 40.
void growInStepsOf(EdgeList& list, std::size_t needed, std::size_t step) {
    if (list.capacity() < needed) list.reserve(step * (needed / step + 1));
}

}  // namespace

QORCore::ObjectPool<EdgeStripInfo>& EdgeStripInfo::pool() {
    static QORCore::ObjectPool<EdgeStripInfo> instance(nullptr, [](EdgeStripInfo* loop) {
        for (EdgePoints* edge : loop->edgeStrip_recycled) edge->Recycle();
        loop->edgeStrip_recycled.clear();
        loop->intersects2Others.Clear();
        loop->treeParents.Clear();
        loop->treeChildren.Clear();
        // Clears just the buckets in use and keeps their storage for the next loop. Buckets beyond
        // treeSlotCount are emptied by recalcRaycastCache before they are used again.
        if (!loop->treeEdgeY.empty()) {
            for (int i = 0; i < loop->treeSlotCount; ++i)
                loop->treeEdgeY[static_cast<std::size_t>(i)].clear();
            loop->treeSlotCount = 0;
        }
        loop->imOriginal = false;
        loop->treeInitialized = false;
        loop->cwInitialized = false;
    });
    return instance;
}

EdgeStripInfo* EdgeStripInfo::New() {
    ++outstanding;
    return pool().Get();
}

EdgeStripInfo* EdgeStripInfo::New(const EdgeStripInfo& from) {
    EdgeStripInfo* loop = New();
    loop->init(from);
    loop->imOriginal = false;
    return loop;
}

void EdgeStripInfo::Warmup(int elementsCount) { pool().Warmup(elementsCount); }

void EdgeStripInfo::Recycle() {
    --outstanding;
    pool().Release(this);
}

int EdgeStripInfo::OutstandingCount() { return outstanding; }

// The edges are appended, but box and winding are replaced by those of `from`, so they describe
// the result only if this loop was empty before. The Y buckets are not copied, because they would
// point at the other loop's edges.
void EdgeStripInfo::init(const EdgeStripInfo& from) {
    growInStepsOf(edgeStrip_recycled, edgeStrip_recycled.size() + from.edgeStrip_recycled.size(), 20);
    for (const EdgePoints* edge : from.edgeStrip_recycled)
        edgeStrip_recycled.push_back(EdgePoints::New(*edge));
    stripOOBB = from.stripOOBB;
    cwInitialized = from.cwInitialized;
    isCWStrip = from.isCWStrip;
}

bool EdgeStripInfo::IsCWStrip() {
    if (!cwInitialized) {
        const EdgeList& edges = edgeStrip_recycled;
        isCWStrip = LoopGeometry::IsClockwise(
            Count(), [&edges](int k) { return edges[static_cast<std::size_t>(k)]->targetAligned_P0; });
        cwInitialized = true;
    }
    return isCWStrip;
}

bool EdgeStripInfo::Validate() const {
    // The size test comes first because back() and front() need a non-empty list. Links between
    // edges in the middle are not checked.
    return edgeStrip_recycled.size() >= 2 && edgeStrip_recycled.back()->i1 == edgeStrip_recycled.front()->i0;
}

void EdgeStripInfo::CalcOOBB() {
    stripOOBB = OOBB_2D_Edges::zero;
    if (edgeStrip_recycled.empty()) return;
    // Start points are enough, since each edge ends where the next one starts.
    stripOOBB.Init(edgeStrip_recycled.front()->targetAligned_P0);
    for (std::size_t k = 1; k < edgeStrip_recycled.size(); ++k)
        stripOOBB.Update(edgeStrip_recycled[k]->targetAligned_P0);
}

void EdgeStripInfo::debugInvert() {
    // Both the order and each edge must be reversed to keep the chain closed: A-B, B-C, C-A
    // becomes A-C, C-B, B-A. The edges' i0 and i1 are swapped, not renumbered, so they still chain
    // but no longer follow positions.
    std::reverse(edgeStrip_recycled.begin(), edgeStrip_recycled.end());
    for (std::size_t k = 0; k < edgeStrip_recycled.size(); ++k) {
        edgeStrip_recycled[k]->debugReverse();
        edgeStrip_recycled[k]->myIndex = static_cast<std::uint16_t>(k);
    }
    // If the winding was not cached yet this toggle has no effect, because IsCWStrip then computes
    // the value afresh.
    isCWStrip = !isCWStrip;
    // The Y buckets list the same edges, so only their order changed; the box is the same.
}

void EdgeStripInfo::SetParent(EdgeStripInfo* parent) {
    treeParents.TryAdd(parent);
    parent->treeChildren.TryAdd(this);
}

void EdgeStripInfo::RemoveParents() {
    // The other side is unlinked first and the own set cleared afterwards, so the set being walked
    // does not change during the loop.
    for (int i = 0; i < treeParents.Count(); ++i) treeParents[i]->treeChildren.Remove(this);
    treeParents.Clear();
}

void EdgeStripInfo::RemoveChildren() {
    for (int i = 0; i < treeChildren.Count(); ++i) treeChildren[i]->treeParents.Remove(this);
    treeChildren.Clear();
}

void EdgeStripInfo::UpdateIntersectionInfo(EdgeStripInfo* with, bool addOrRemove) {
    if (addOrRemove) {
        intersects2Others.TryAdd(with);
        with->intersects2Others.TryAdd(this);
    } else {
        intersects2Others.Remove(with);
        with->intersects2Others.Remove(this);
    }
}

void EdgeStripInfo::RemoveIntersections() {
    for (int i = 0; i < intersects2Others.Count(); ++i) intersects2Others[i]->intersects2Others.Remove(this);
    intersects2Others.Clear();
}

// Needed before a linked loop is recycled while its partners live on: the pool reset clears only
// this loop's own sets, and the partners would keep pointers to it.
void EdgeStripInfo::RemoveLinksToMe() {
    RemoveIntersections();
    RemoveParents();
    RemoveChildren();
}

void EdgeStripInfo::ForceClear() {
    intersects2Others.Clear();
    treeParents.Clear();
    treeChildren.Clear();
}

void EdgeStripInfo::recalcRaycastCache() {
    if (treeInitialized) return;
    treeInitialized = true;
    if (edgeStrip_recycled.empty()) {
        treeSlotCount = 0;
        treeHeight1Per = 0.0f;
        treeStartY = 0.0f;
        return;
    }
    // At least 6 slots, otherwise one more than the edge count. The table itself starts at 100
    // buckets, so smaller loops never resize it again.
    treeSlotCount = std::max(MINIMUM_TREE_CACHE_SIZE, Count()) + 1;
    std::size_t wanted = static_cast<std::size_t>(std::max(PREALLOCATE_TREE_CACHE_SIZE, treeSlotCount));
    if (treeEdgeY.size() < wanted) treeEdgeY.resize(wanted);
    for (int i = 0; i < treeSlotCount; ++i) {
        EdgeList& bucket = treeEdgeY[static_cast<std::size_t>(i)];
        if (bucket.capacity() == 0) bucket.reserve(8);
        bucket.clear();
    }
    float height = stripOOBB.Height();
    // A nearly flat loop uses a single bucket, and the minimum height keeps the division below
    // finite.
    if (height < 0.01f) {
        treeSlotCount = 1;
        height = 0.01f;
    }
    treeHeight1Per = static_cast<float>(treeSlotCount) / height;
    treeStartY = stripOOBB.Min().y;
    for (EdgePoints* edge : edgeStrip_recycled) {
        edge->calcRaycache();
        int a = treeYToTreeIndex(edge->targetAligned_P0.y);
        int b = treeYToTreeIndex(edge->targetAligned_P1.y);
        if (a > b) std::swap(a, b);
        // An edge is listed in every bucket its height range touches, so a query needs to read
        // only one. With 6 slots over height 12 from y 0, an edge from 3 to 9 enters buckets 1 to
        // 4.
        for (int i = a; i <= b; ++i) treeEdgeY[static_cast<std::size_t>(i)].push_back(edge);
    }
}

int EdgeStripInfo::treeYToTreeIndex(float y) const {
    int index = QORCore::QORMathf::FloorToInt_4096_8191((y - treeStartY) * treeHeight1Per);
    // A y on the top border computes one slot too many and is clamped into the last; heights
    // outside the box land in the first or last bucket.
    return std::clamp(index, 0, std::max(0, treeSlotCount - 1));
}

EdgeList& EdgeStripInfo::getTreeListForY(float y) {
    return treeEdgeY[static_cast<std::size_t>(treeYToTreeIndex(y))];
}

// The bucket holds candidates only: an edge in it may end before reaching `y`, so callers still
// have to test each edge's range. The reference points into the cache and its contents change at
// the next rebuild.
EdgeList& EdgeStripInfo::GetRefYCrossingEdgeList(float y) {
    recalcRaycastCache();
    if (treeEdgeY.empty()) treeEdgeY.resize(PREALLOCATE_TREE_CACHE_SIZE);
    return getTreeListForY(y);
}

void EdgeStripInfo::FitToCenteredArea(QORShape::RegionFitMode type, engine::Vector2 fitSize) {
    using engine::Vector2;
    using QORShape::RegionFitMode;
    if (edgeStrip_recycled.empty()) return;
    // Box and corner sum are gathered before any point moves, so every corner is mapped by the
    // same values.
    OOBB_2D_Thin box;
    box.Init(edgeStrip_recycled.front()->targetAligned_P0);
    Vector2 sum;
    for (const EdgePoints* edge : edgeStrip_recycled) {
        box.Update(edge->targetAligned_P0);
        sum += edge->targetAligned_P0;
    }
    Vector2 size = box.Size();
    Vector2 centre = box.Center();
    Vector2 scale = fitSize / size;
    // This is the average of the corners, not the centroid of the area, so closely spaced corners
    // pull it towards them.
    Vector2 mean = sum / static_cast<float>(Count());
    for (EdgePoints* edge : edgeStrip_recycled) {
        Vector2& p = edge->targetAligned_P0;
        switch (type) {
            case RegionFitMode::None:
                break;
            case RegionFitMode::CenteredOOBB:
                p = p - centre;
                break;
            case RegionFitMode::FitRectangle_OrigoToUpRight:
                // With box minimum (2,1), size (4,2) and fitSize (8,8) the scale is (2,4), so
                // point (4,2) moves to (4,4).
                p = (p - box.Min) * scale;
                break;
            case RegionFitMode::FitCentered:
                p = (p - centre) * scale;
                break;
            case RegionFitMode::CenteredMass:
                p = p - mean;
                break;
            case RegionFitMode::BottomYZero:
                p = Vector2(p.x, p.y - box.Min.y);
                break;
            case RegionFitMode::FitRectangle_LeftOrigo_Height:
                p = Vector2((p.x - box.Min.x) * scale.x, (p.y - centre.y) * scale.y);
                break;
            case RegionFitMode::SimpleScale:
                // Here fitSize is a plain factor; the loop's own size and position play no part.
                p = p * fitSize;
                break;
            case RegionFitMode::FitHeightKeepAspect:
                p = p * Vector2(fitSize.y * size.x / size.y, fitSize.y);
                break;
        }
    }
    // Only start points were moved above, so end points and edge boxes must be brought back in
    // line before the cached winding and buckets are dropped.
    EdgeLoopToolsExtensions::FixEndingP1ValuesAndCalcOOBB(edgeStrip_recycled);
    DirtyCache();
}

}  // namespace QORMaths::QORLoopTools
