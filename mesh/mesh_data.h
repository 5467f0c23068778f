#pragma once
// The program's own copy of a mesh: one array per channel, pooled so that any thread can take
// one, fill it and hand it to the engine upload (MeshHelper). An empty array stands for a
// channel the mesh does not use (its count reads 0); the growable three- and four-component UV
// lists are absent (std::nullopt) until created. Recycling clears nothing: a MeshData taken
// from the pool still holds the arrays of its last use, so every user sizes or overwrites each
// channel it uses, and resizing to an unchanged length keeps the buffer (no allocation).
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_backend.h"

namespace QORMesh {

struct RimVertex;

class MeshData {
public:
    // One undirected edge with its direction, a perpendicular and the widths at its ends.
    struct EdgeInfo {
        int p0 = 0;
        int p1 = 0;
        float scale0 = 0.0f;
        float scale1 = 0.0f;
        engine::Vector3 dir{};
        engine::Vector3 right{};

        void CalcVectors(const engine::Vector3& A, const engine::Vector3& B);
        // Fills this record (widths 1) and returns a copy; without positions the vectors stay.
        EdgeInfo Fill(int a, int b, const std::vector<engine::Vector3>* positions);
        EdgeInfo Fill(int a, int b, float w0, float w1, const std::vector<engine::Vector3>* positions);
    };

    struct TangentInfo {
        struct Vector3d {
            double x = 0, y = 0, z = 0;
            static double Magnitude(const Vector3d& v);
            static double Dot(const Vector3d& a, const Vector3d& b);
            static Vector3d Normalize(const Vector3d& v, double magnitude);
            static Vector3d Normalize(const Vector3d& v);
        };
        Vector3d tangent;
        Vector3d binormal;
    };

    int triCount = 0;
    std::vector<int> indices;
    std::vector<std::vector<int>> subIndices;  // empty for a single-material mesh
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector3> norms;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector4> tangs;
    std::vector<engine::Vector2> uv1_2;
    std::optional<std::vector<engine::Vector3>> uv1_3;
    std::optional<std::vector<engine::Vector4>> uv1_4;
    std::vector<engine::Vector2> uv2_2;
    std::optional<std::vector<engine::Vector3>> uv2_3;
    std::optional<std::vector<engine::Vector4>> uv2_4;
    std::vector<engine::BoneWeight> weights;
    std::vector<engine::Matrix4x4> bindPoses;
    engine::Bounds bounds{engine::Vector3(0, 0, 0), engine::Vector3(1000, 1000, 1000)};
    // The unique-edge list once built (or stored by a wire primitive); never invalidated by
    // changes to the mesh: a caller that changes the mesh resets it.
    std::optional<std::vector<EdgeInfo>> cachedEdgeList;

    // Pool (locked: jobs may take and return buffers).
    static void Warmup(int elementsCount);
    static MeshData* NewMesh();
    static MeshData* NewMesh(const engine::Mesh* mesh);
    void Recycle();
    static MeshData* debugNewTriangleMesh(const engine::Mesh* mesh);

    // Copies an engine mesh's triangle lists, positions, normals, tangents, colours, first two
    // UV sets and bounds; nothing happens for a null mesh.
    void init(const engine::Mesh* mesh);

    int materialCount() const { return subIndices.empty() ? 1 : static_cast<int>(subIndices.size()); }
    int IndicesCount() const { return static_cast<int>(indices.size()); }
    int VertexCount() const { return static_cast<int>(verts.size()); }
    int ColorCount() const { return static_cast<int>(colors.size()); }
    int NormalCount() const { return static_cast<int>(norms.size()); }
    // Setting resizes with the discarding resize: an unchanged length keeps the contents,
    // another length gives a zero-filled array.
    void SetIndicesCount(int count);
    void SetVertexCount(int count);
    void SetColorCount(int count);
    void SetNormalCount(int count);

    int UV1_Count(int channels) const;
    // 3 or 4: makes room in the existing list (a missing list is logged and left alone);
    // 2: resizes uv1_2 with the discarding resize.
    void UV1_Count(int channels, int newCount);
    int UV2_Count(int channels) const;

    void AppendMesh(const MeshData& other);
    void CopyTo(MeshData& target) const;

    // Rim quad strips (the rim renderer's row layout).
    void ResizeRim2QuadsAndVertices(int edgeCount, int loopCount);
    void SetupRimIndices4QuadStrip(int edgeCount);
    void RemapRimUV4QuadStrip(const std::vector<RimVertex>& rim);
    void RemapUV4IndividualQuads(const std::vector<engine::Vector3>& points, int quadCount);

    // Geometry services.
    const std::vector<EdgeInfo>& CreateUniqueEdgesList();
    void CalcFlatNormals();
    void CalcSmoothNormals(float angle);
    void CalcAreaUVs(int subMesh, float areaScale);
    void CalcTangents();

    static engine::Vector3 NormalizeSafe(const engine::Vector3& v);
    static engine::Vector3 calcNormal(const engine::Vector3& p0, const engine::Vector3& p1,
                                      const engine::Vector3& p2);
    static float area(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2);
    static void ComputeTriangleTangentBasis(const engine::Vector3& p0, const engine::Vector3& p1,
                                            const engine::Vector3& p2, const engine::Vector2& uv0,
                                            const engine::Vector2& uv1, const engine::Vector2& uv2,
                                            TangentInfo out[3]);
    static engine::Vector4 OrthogonalizeTangent(const TangentInfo& info, const engine::Vector3& normal);

private:
    void processIndividualEdges(std::vector<EdgeInfo>& edges) const;
    void r_processEdges(std::vector<EdgeInfo>& cleaned, const std::vector<EdgeInfo>& edges,
                        int splitDir) const;
    void processRemaining(std::vector<EdgeInfo>& cleaned, const std::vector<EdgeInfo>& edges) const;
    bool testEdgeSimilarity(const EdgeInfo& t, const EdgeInfo& e) const;
    void CreateTangentSpaceTangentsUnsplit(std::vector<engine::Vector4>& out,
                                           float normalSmoothingAngle) const;
};

}  // namespace QORMesh
