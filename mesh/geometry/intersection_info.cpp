#include "mesh/geometry/intersection_info.h"

#include "core/memory/object_pool.h"

namespace QORMesh::QORGeometry {

namespace {
QORCore::ObjectPool<IntersectionInfo>& Pool() {
    static QORCore::ObjectPool<IntersectionInfo> pooled;
    return pooled;
}
}  // namespace

IntersectionInfo* IntersectionInfo::New(uint16_t touchEdgeIndex, const engine::Vector2& coord_, uint16_t i0_,
                                        uint16_t i1_) {
    IntersectionInfo* r = Pool().Get();
    r->touchingTriangleEdgeIndex = touchEdgeIndex;
    r->coord = coord_;
    r->i0 = i0_;
    r->i1 = i1_;
    return r;
}

void IntersectionInfo::Warmup(int elementsCount) { Pool().Warmup(elementsCount); }

void IntersectionInfo::Recycle() { Pool().Release(this); }

void IntersectionInfo::Recycle(std::vector<IntersectionInfo*>& list) {
    for (IntersectionInfo* r : list) {
        if (r != nullptr) r->Recycle();
    }
    list.clear();
}

}  // namespace QORMesh::QORGeometry
