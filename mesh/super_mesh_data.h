#pragma once
// The indexed working mesh of the shape mesher: a triangle list (index position i belongs to
// triangle i / 3), vertex records, per-triangle records created on demand, and ten snapshots of
// the counts at the end of each construction stage, which later steps use to revisit a stage's
// range. Snapshots are not cleared between shapes. A triangle with two equal indices is
// malformed; removing a triangle sets its indices to 0, 0, 0. References returned by
// TriangleByNum stay valid until the next record is created. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "mesh/super_triangle.h"
#include "mesh/super_vertex.h"

namespace QORMesh {

class MesherHelper;

// One undirected edge by its two vertex indices.
struct MeshEdge {
    int x = 0;
    int y = 0;
    friend bool operator==(const MeshEdge&, const MeshEdge&) = default;
};

class SuperMeshData {
public:
    struct StoredInfo {
        int indiceCount = 0;
        int triangleCount = 0;
        int vertsCount = 0;
        bool isSet = false;
    };
    enum StoredDataType : int {
        StartCreation = 0,
        FrontFaceCreated = 1,
        BevelStarted = 1,
        BevelCreated = 2,
        ExtrusionStart = 2,
        ExtrusionCreated = 3,
        MirroredBackFaceStart = 3,
        MirroredBackFaceCreated = 4,
        MirroredBevelStart = 4,
        MirroredBevelCreated = 5,
        NewLoopStarted = 6,
        NewLoopCreated = 7,
        NewDataStarted = 8,
        NewDataCreated = 9,
        Last = 10,
    };

    explicit SuperMeshData(int capacity = 50);

    std::vector<int> Indices;
    std::vector<SuperVertex> Verts;

    void SetCapacity(int capacity);
    int IndexCount() const { return static_cast<int>(Indices.size()); }
    int TriangleCount() const { return IndexCount() / 3; }
    int VertexCount() const { return static_cast<int>(Verts.size()); }
    int TriangleRecordCount() const { return static_cast<int>(_Triangles.size()); }

    SuperTriangle& TriangleByNum(int triangleNumber);
    SuperTriangle& TriangleByIndice(int indexPosition) { return TriangleByNum(indexPosition / 3); }
    SuperTriangle& TriangleLast() { return TriangleByNum(TriangleCount() - 1); }

    void ClearAll();
    void StoreInfo(StoredDataType slot);
    StoredInfo RestoreInfo(StoredDataType slot) const;
    bool HasInfo(StoredDataType slot) const;

    void SetQuadInfo(bool imFlat, bool imFlipped, bool imMirrored);
    void CopyTriangleInfoAtIndice(int indexPosition, const SuperTriangle& record);
    void CalcTriangleNormal(int indexPosition);
    void CalcTriangleNormal() { CalcTriangleNormal((TriangleCount() - 1) * 3); }
    void CalcQuadNormal();
    void CalcAllTriangleNormals();
    void RealignMesh(const engine::Vector3& posOffset, const engine::Quaternion& rotOffset, float scale);

    void ClearNeighborInfo(bool forceClearAll);
    void BuildNeighborInfo();
    void CreateLastQuadNeighbourInfo();
    void MalformEdgeLink2TriangleNum(int triangleNumber, int removedTriangle);

    static bool IsMalformed(int a, int b, int c) { return a == b || b == c || a == c; }
    // A position outside the list is logged and answered false.
    bool IsMalformedByIndice(int indexPosition) const;
    bool IsMalformedByNum(int triangleNumber) const { return IsMalformedByIndice(triangleNumber * 3); }
    void GetEdgeIndices(int triangleNumber, int edge, int& e0, int& e1) const;
    // Valid until the next call.
    const std::vector<MeshEdge>& GetAllEdgesRef(MesherHelper& helper);
    // False with a log line (and zero vectors) for a mesh without vertices.
    bool GetMinMaxXYZ(engine::Vector3& min, engine::Vector3& max) const;

private:
    void searchNeighboursInRange(int myTri, int myEdge, int e0, int e1, int first, int end);
    void tryAddEdge(int e0, int e1);
    bool validIndexPosition(int indexPosition) const {
        return indexPosition >= 0 && indexPosition + 2 < IndexCount();
    }

    std::vector<SuperTriangle> _Triangles;
    std::array<StoredInfo, Last> storedData{};
    std::vector<MeshEdge> cachedEdges;
};

}  // namespace QORMesh
