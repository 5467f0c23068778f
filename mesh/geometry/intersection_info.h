#pragma once
// One crossing between a loop edge and a triangle edge (or, with touchingTriangleEdgeIndex
// 65535, a loop point lying inside the triangle). Pooled (main thread only); a record taken
// from the pool is filled completely by New.
#include <cstdint>
#include <vector>

#include "core/memory/recyclable.h"
#include "engine/math/vector2.h"

namespace QORMesh::QORGeometry {

class IntersectionInfo : public QORCore::Recyclable {
public:
    static constexpr uint16_t INVALID_INDEX = 65535;

    engine::Vector2 coord{};
    uint16_t i0 = 0;
    uint16_t i1 = 0;
    uint16_t touchingTriangleEdgeIndex = INVALID_INDEX;

    static IntersectionInfo* New(uint16_t touchEdgeIndex, const engine::Vector2& coord, uint16_t i0,
                                 uint16_t i1);
    static void Warmup(int elementsCount);
    void Recycle() override;
    // Recycles every record of the list, then empties it.
    static void Recycle(std::vector<IntersectionInfo*>& list);
};

}  // namespace QORMesh::QORGeometry
