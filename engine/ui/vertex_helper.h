#pragma once
// The buffer a graphic builds its mesh in: parallel vertex channels and one triangle list. Graphics
// fill it in their mesh population, mesh modifiers rewrite it, and FillMesh hands it to a mesh. The
// triangle stream form lists three vertices per triangle (every index resolved), which modifiers that
// work on whole triangles read and write back with AddUIVertexTriangleStream.
//
// Buffers keep their capacity across Clear, so rebuilding a mesh of the same size allocates nothing.
// Main thread only.
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Mesh;

class VertexHelper {
public:
    VertexHelper() = default;
    VertexHelper(const VertexHelper&) = delete;
    VertexHelper& operator=(const VertexHelper&) = delete;

    void Clear();
    int currentVertCount() const { return static_cast<int>(positions_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(const Vector3& position, Color32 color, const Vector4& uv0, const Vector4& uv1,
                 const Vector4& uv2, const Vector4& uv3, const Vector3& normal, const Vector4& tangent);
    void AddVert(const Vector3& position, Color32 color, const Vector4& uv0);
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four vertices and the triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddUIVertexQuad(std::span<const UIVertex> verts);
    // Replaces everything with the stream: three vertices per triangle, indices 0, 1, 2, ...
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream);
    // Appends to the vertices and indices already there.
    void AddUIVertexStream(std::span<const UIVertex> verts, std::span<const int> indices);
    // Every triangle's three vertices, in triangle order (the list is cleared first).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    // Every vertex colour times the colour.
    void MultiplyColors(const Color& factor);

    // Writes every channel and the triangle list into the mesh (one sub-mesh) and sets its bounds.
    void FillMesh(Mesh& mesh) const;

    std::span<const Vector3> positions() const { return positions_; }
    std::span<const Color32> colors() const { return colors_; }
    std::span<const int> indices() const { return indices_; }

private:
    std::vector<Vector3> positions_;
    std::vector<Color32> colors_;
    std::vector<Vector4> uv0_;
    std::vector<Vector4> uv1_;
    std::vector<Vector4> uv2_;
    std::vector<Vector4> uv3_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<int> indices_;
};

}  // namespace engine
