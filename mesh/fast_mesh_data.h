#pragma once
// Append-only mesh buffers: the output of the shape mesher and of the UI hole cutter. Eight
// channels grow by appending; the engine upload takes their whole storage arrays, so before an
// upload either every storage is trimmed to its count (FinishAndStripAll) or the spare index
// slots hold 0 (Finish) and the extra triangles are degenerate. Every channel exists from
// construction; a channel counts as present when it holds at least one element. Not pooled;
// main thread only.
#include <vector>

#include "core/memory/array_list2.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_backend.h"

namespace QORMesh {

class SuperMeshData;

class FastMeshData {
public:
    explicit FastMeshData(int capacity = 10);

    QORCore::ArrayList2<int> finalIndices;
    QORCore::ArrayList2<engine::Vector3> finalVerts;
    QORCore::ArrayList2<engine::Vector2> finalUVs;
    std::vector<engine::Vector4> finalUV2s;
    std::vector<engine::Vector4> finalUV3s;
    std::vector<engine::Vector4> finalUV4s;
    QORCore::ArrayList2<engine::Color32> finalColors;
    QORCore::ArrayList2<engine::Vector3> finalNormals;

    static FastMeshData* GetEmpty(int capacity);
    static FastMeshData* GetCloned(const FastMeshData& other);

    int IndexCount() const { return finalIndices.Count(); }
    int TriangleCount() const { return IndexCount() / 3; }
    int VertexCount() const { return finalVerts.Count(); }
    bool HasUV1() const { return finalUVs.Count() > 0; }
    bool HasUV2() const { return !finalUV2s.empty(); }
    bool HasUV3() const { return !finalUV3s.empty(); }
    bool HasUV4() const { return !finalUV4s.empty(); }
    bool HasColors() const { return finalColors.Count() > 0; }
    bool HasNormals() const { return finalNormals.Count() > 0; }

    void SetCapacity(int capacity);
    void ClearAll(bool forceClearIgnoreWarnings = false);
    // Collapses the triangle starting at that index position (its second and third index take
    // the first); a position outside the list is logged and ignored.
    void HideTriangle(int atIndice);
    // Drops every vertex from fromIndex on in all seven vertex channels; indices stay.
    void ClampVertexCount(int fromIndex);
    void Finish();
    void FinishAndStripAll();
    void AppendFrom(const FastMeshData& other);
    void AppendFrom(const SuperMeshData& other);
    float GetMaxZ() const;

    // The engine side of the upload: clears the triangles, sets bounds and every channel from
    // the storage arrays, the index storage into sub-mesh 0, then uploads. Storage lengths of
    // the vertex channels that disagree with the position storage refuse the upload.
    void UploadStorageTo(engine::Mesh& mesh, const engine::Bounds& bounds);

private:
    std::vector<engine::Vector3> normalScratch;
};

}  // namespace QORMesh
