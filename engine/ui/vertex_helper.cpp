/*
 * Collects vertices as parallel channels plus an index list, converts them to and from flat
 * triangle streams, and hands the result to a mesh. One index addresses the same vertex in every
 * channel, so the channels must stay equally long. Vertices normally go in before the triangles
 * that name them, and FillMesh comes last; it leaves the buffer as it was.
 */
#include "engine/ui/vertex_helper.h"

#include <algorithm>

#include "engine/math/bounds.h"
#include "engine/render/mesh_backend.h"

namespace engine {

void VertexHelper::Clear() {
    positions_.clear();
    colors_.clear();
    uv0_.clear();
    uv1_.clear();
    uv2_.clear();
    uv3_.clear();
    normals_.clear();
    tangents_.clear();
    indices_.clear();
}

// The index must name a vertex already added; the same holds for SetUIVertex.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    const auto k = static_cast<std::size_t>(i);
    vertex.position = positions_[k];
    vertex.color = colors_[k];
    vertex.uv0 = uv0_[k];
    vertex.uv1 = uv1_[k];
    vertex.uv2 = uv2_[k];
    vertex.uv3 = uv3_[k];
    vertex.normal = normals_[k];
    vertex.tangent = tangents_[k];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    const auto k = static_cast<std::size_t>(i);
    positions_[k] = vertex.position;
    colors_[k] = vertex.color;
    uv0_[k] = vertex.uv0;
    uv1_[k] = vertex.uv1;
    uv2_[k] = vertex.uv2;
    uv3_[k] = vertex.uv3;
    normals_[k] = vertex.normal;
    tangents_[k] = vertex.tangent;
}

// The other ways of adding vertices all end here, the one place where the channels grow, each by
// one entry.
void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector4& uv0, const Vector4& uv1,
                           const Vector4& uv2, const Vector4& uv3, const Vector3& normal,
                           const Vector4& tangent) {
    positions_.push_back(position);
    colors_.push_back(color);
    uv0_.push_back(uv0);
    uv1_.push_back(uv1);
    uv2_.push_back(uv2);
    uv3_.push_back(uv3);
    normals_.push_back(normal);
    tangents_.push_back(tangent);
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector4& uv0) {
    const UIVertex defaults;
    AddVert(position, color, uv0, Vector4(), Vector4(), Vector4(), defaults.normal, defaults.tangent);
}

void VertexHelper::AddVert(const UIVertex& v) {
    AddVert(v.position, v.color, v.uv0, v.uv1, v.uv2, v.uv3, v.normal, v.tangent);
}

// Indices count from the start of the buffer, not from the latest vertices.
void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    indices_.push_back(idx0);
    indices_.push_back(idx1);
    indices_.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex> verts) {
    // Taken before the vertices go in: with 8 already there, the triangles are (8, 9, 10) and (10,
    // 11, 8).
    const int start = currentVertCount();
    for (std::size_t i = 0; i < 4 && i < verts.size(); ++i) AddVert(verts[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
    Clear();
    for (const UIVertex& vertex : stream) AddVert(vertex);
    // One or two vertices left over at the end stay in the buffer without a triangle.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) AddTriangle(i, i + 1, i + 2);
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> verts, std::span<const int> indices) {
    const int start = currentVertCount();
    for (const UIVertex& vertex : verts) AddVert(vertex);
    // The given indices count from the first of verts, so with 4 vertices already present, index 2
    // is stored as 6.
    for (int index : indices) indices_.push_back(start + index);
}

// A vertex shared by triangles is copied for each use, so a quad's 4 vertices become 6 entries;
// one that no index names is left out.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int index : indices_) {
        UIVertex& vertex = stream.emplace_back();
        PopulateUIVertex(vertex, index);
    }
}

void VertexHelper::MultiplyColors(const Color& factor) {
    // Changes the stored colours, so calls add up: two with alpha 0.5 leave about a quarter.
    for (Color32& c : colors_) {
        const Color base(c);
        c = Color32(Color(base.r * factor.r, base.g * factor.g, base.b * factor.b, base.a * factor.a));
    }
}

void VertexHelper::FillMesh(Mesh& mesh) const {
    // Old triangles go first, so none can point past a shorter new vertex list.
    mesh.ClearTriangles();
    mesh.SetVertices(positions_);
    mesh.SetColors(colors_);
    mesh.SetUVs(0, std::span<const Vector4>(uv0_));
    mesh.SetUVs(1, std::span<const Vector4>(uv1_));
    mesh.SetUVs(2, std::span<const Vector4>(uv2_));
    mesh.SetUVs(3, std::span<const Vector4>(uv3_));
    mesh.SetNormals(normals_);
    mesh.SetTangents(tangents_);
    mesh.SetTriangles(indices_, 0);
    if (positions_.empty()) {
        mesh.SetBounds(Bounds());
        return;
    }
    Vector3 low = positions_[0];
    Vector3 high = positions_[0];
    for (const Vector3& p : positions_) {
        low = Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    // Centre and full size: corners (0, 0, 0) and (4, 2, 0) give (2, 1, 0) and (4, 2, 0). Vertices
    // outside any triangle count too.
    mesh.SetBounds(Bounds((low + high) * 0.5f, high - low));
}

}  // namespace engine
