#pragma once
// The scratch lists the primitive generators build into before copying out exact-length
// arrays. Shared, main thread only; each generator starts by clearing them.
#include <vector>

#include "mesh/mesh_data.h"

namespace QORMesh::primitives_detail {

struct PrimitiveScratch {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;
    std::vector<MeshData::EdgeInfo> edges;

    static PrimitiveScratch& Begin();
    void AddEdge(int a, int b);
    void AddEdge(int a, int b, float w0, float w1);
    // Copies into new arrays of exactly the content's length.
    void StoreFaces(MeshData& meshData) const;
    void StoreEdges(MeshData& meshData) const;
};

}  // namespace QORMesh::primitives_detail
