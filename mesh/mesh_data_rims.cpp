// The rim renderer's quad-strip layout on MeshData: loopCount rows of 2 x edgeCount vertices;
// row k, vertex 2j is the first point of edge j of the k-th placed copy of the outline.
#include <algorithm>

#include "engine/scene/log.h"
#include "helpers/collections/extensions_array.h"
#include "mesh/mesh_data.h"
#include "mesh/rim_vertex.h"

namespace QORMesh {

using engine::Vector2;

namespace {

// Never shrinks; when it grows the old contents are not kept.
template <typename T>
void ResizeDiscardCapacity(std::vector<T>& array, size_t length) {
    // An array that is already longer keeps its length, so verts.size() can exceed the vertex
    // count of the present layout.
    if (array.size() >= length) return;
    array.assign(length, T{});
}

}  // namespace

// The rows bound loopCount - 1 bands of quads, with two triangles and six indices to a quad. Four
// edges and three rows give 24 vertices, 16 triangles and 48 indices; a single row gives vertices
// but no triangles.
void MeshData::ResizeRim2QuadsAndVertices(int edgeCount, int loopCount) {
    if (edgeCount < 0 || loopCount < 1) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.ResizeRim2QuadsAndVertices: needs edges >= 0 and at least one row");
        return;
    }
    triCount = 2 * edgeCount * (loopCount - 1);
    const auto vertexCount = 2 * static_cast<size_t>(edgeCount) * static_cast<size_t>(loopCount);
    ResizeDiscardCapacity(verts, vertexCount);
    ResizeDiscardCapacity(norms, vertexCount);
    ResizeDiscardCapacity(tangs, vertexCount);
    ResizeDiscardCapacity(colors, vertexCount);
    ResizeDiscardCapacity(uv1_2, vertexCount);
    const auto indexCount = 6 * static_cast<size_t>(edgeCount) * static_cast<size_t>(loopCount - 1);
    // Unlike the vertex channels, the index list gets its exact length, because
    // SetupRimIndices4QuadStrip makes a quad from every six slots it finds. If the length is
    // unchanged, the old values stay until that method overwrites them.
    if (indices.size() != indexCount) indices.assign(indexCount, 0);
}

// Rows lie back to back, so the same step of 2 takes c from the last edge of one row to the first
// edge of the next. With four edges e2 is 8: the first quad gets 0, 9, 8 and 9, 0, 1, and the
// fifth starts at c = 8.
void MeshData::SetupRimIndices4QuadStrip(int edgeCount) {
    if (edgeCount <= 0) return;
    const int e2 = 2 * edgeCount;
    const int vertexCount = VertexCount();
    int c = 0;
    for (size_t slot = 0; slot + 5 < indices.size(); slot += 6) {
        // Keeps an over-long index list inside the last two rows.
        if (c + e2 + 1 >= vertexCount) c -= e2;
        // With a single row there is nothing to step back to: four edges and 8 vertices give 0 + 9
        // >= 8, so c becomes -8.
        if (c < 0) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "MeshData.SetupRimIndices4QuadStrip: fewer than two rows of vertices");
            return;
        }
        indices[slot] = c;
        indices[slot + 1] = c + e2 + 1;
        indices[slot + 2] = c + e2;
        indices[slot + 3] = c + e2 + 1;
        indices[slot + 4] = c;
        indices[slot + 5] = c + 1;
        c += 2;
    }
}

void MeshData::RemapRimUV4QuadStrip(const std::vector<RimVertex>& rim) {
    if (rim.empty()) return;
    if (uv1_2.size() < rim.size()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.RemapRimUV4QuadStrip: UV array shorter than the rim");
        return;
    }
    for (size_t j = 0; j + 1 < rim.size(); j += 2) {
        // One end with x above zero is enough to make the edge right-sided, which swaps the V
        // values of its two ends.
        const bool rightSide = rim[j].point.x > 0.0f || rim[j + 1].point.x > 0.0f;
        uv1_2[j] = rightSide ? Vector2(1, 1) : Vector2(1, 0);
        uv1_2[j + 1] = rightSide ? Vector2(1, 0) : Vector2(1, 1);
    }
    // Every row of the strip carries the same UVs.
    QORHelpers::ExtensionsArray::FillUpWithDuplicates(std::span<Vector2>(uv1_2),
                                                      static_cast<int>(rim.size()));
}

// Here a quad owns four vertices of its own: the first two share the UV of one edge end, the last
// two that of the other. The indices are left alone; triCount is all that changes besides the UVs.
void MeshData::RemapUV4IndividualQuads(const std::vector<engine::Vector3>& points, int quadCount) {
    if (points.size() < 2 || quadCount < 0 || uv1_2.size() < static_cast<size_t>(quadCount) * 4) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.RemapUV4IndividualQuads: too few points or UVs for the quads");
        return;
    }
    triCount = 2 * quadCount;
    for (int i = 0; i < quadCount; ++i) {
        // The outline is reused from its start when there are more quads than edges. With 8
        // points, quad 5 reads points 10 % 8 = 2 and 3 and writes UVs 20 to 23.
        const size_t a = 2 * static_cast<size_t>(i) % points.size();
        const size_t b = (a + 1) % points.size();
        const bool rightSide = points[a].x > 0.0f || points[b].x > 0.0f;
        const Vector2 first = rightSide ? Vector2(1, 1) : Vector2(1, 0);
        const Vector2 second = rightSide ? Vector2(1, 0) : Vector2(1, 1);
        const auto q = 4 * static_cast<size_t>(i);
        uv1_2[q] = first;
        uv1_2[q + 1] = first;
        uv1_2[q + 2] = second;
        uv1_2[q + 3] = second;
    }
}

}  // namespace QORMesh
