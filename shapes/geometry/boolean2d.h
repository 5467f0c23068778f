#pragma once
// Cuts the regions enclosed by closed 2D loops out of a flat triangle mesh. Each triangle the
// loops touch is replaced by the triangles of its part outside them; a triangle wholly inside a
// loop collapses; the rest stay. The result goes to one shared append-only mesh
// (finalMeshData): the source index list (a cut triangle collapsed to a point), then the new
// pieces' triangles; the source vertices, then the new pieces' vertices, with one UV and one
// colour per vertex. It is valid until the next drill of any group. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "mesh/fast_mesh_data.h"
#include "shapes/geometry/triangle_b.h"
#include "shapes/looptools/strip_group_transform.h"

namespace QORMesh {
class MeshData;
}

namespace QORMesh::QORGeometry {

// One vertex of a UI vertex stream (three per triangle).
struct CutVertex {
    engine::Vector3 position{};
    engine::Vector2 uv0{};
    engine::Color32 color{255, 255, 255, 255};
};

class TriangleGroup {
public:
    std::vector<QORMaths::QORLoopTools::StripGroupTransform*> culledOriginalRefs;
    QORMaths::QORLoopTools::OOBB_2D_Thin fullOOBB{};
    int currentTriangleIndice = 0;
    std::vector<TriangleB> triangles;
    std::vector<int> list_originalIndices;
    std::vector<engine::Vector3> list_originalVerts;
    std::vector<engine::Vector2> list_originalUVs;
    std::vector<engine::Color32> list_originalColors;
    uint16_t originalMeshVertexCount = 0;
    // Next temporary index for new points during a drill (tells points apart, nothing more).
    uint16_t tempNewSplitIndexCreation = 0;
    QORMaths::OOBB_2D_Thin oobb{};

    // A stream of more than 65535 vertices cannot be indexed in 16 bits: it is refused with a
    // log line and the group stays empty. Only whole triangles are read.
    bool InitFromUIStream(std::span<const CutVertex> stream);
    // Positions, uv1_2, indices and colours of a MeshData; triples with three equal indices are
    // left out of the triangle list (their index slots stay in the index list).
    bool InitFromMesh(const MeshData& mesh);

    // Keeps the groups whose box overlaps this mesh and unites their loops into outFinal
    // (created when null; loops still in it are recycled). A failed union is logged once and
    // leaves outFinal empty, so the graphic stays uncut for this rebuild.
    bool StartDrill(const std::vector<QORMaths::QORLoopTools::StripGroupTransform*>& booleanGroups,
                    CutLoopList*& outFinal);
    void DrillWith(CutLoopList* finalLoopsMerged);
    void DrillEnd(CutLoopList* finalResult);
    bool IsOutside(const QORMaths::QORLoopTools::StripGroupTransform& testGroup) const;
    void RemoveCurrentTriangle();
    void RestoreTriangle(TriangleB& tri);
    static void FillTriangle(const TriangleB& tri);
    static bool IsPointInsideAnyBooleanor2(const CutLoopList& allUsedLoops,
                                           const engine::Vector2& localPoint);
};

class Boolean2D {
public:
    static constexpr uint16_t INVALID_INDEX = 65535;
    static bool INTERSECTION_FAILED_OVERLAPPING;
    static FastMeshData& finalMeshData();
    static std::vector<TriangleB*> TrianglesToBeRestored;
};

}  // namespace QORMesh::QORGeometry
