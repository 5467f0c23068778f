#pragma once
// Turns the outline loops of one material batch into one finished mesh: a filled front face
// at z = 0 facing (0, 0, -1), a sloped bevel ring grown outwards around it (at most five
// passes; corners that meet are fused with a fan), optional extruded side walls, and the
// explosion pieces of a single-mesh collector. Each loop is built in the working mesh, then
// broken up into unshared triangles and appended to the finished mesh.
//
// Every normal mode other than Ignore smooths by the plain mean of the triangle normals.
//
// Main thread only: the triangulator is static scratch.
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "maths/boxes/oobb_3d_thin.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/mesher_helper.h"
#include "mesh/raycast2d.h"
#include "shapes/mesher/shape_collector_kinds.h"

namespace QORMaths::QORLoopTools {
class EdgeStripInfo;
}

namespace QORMaths::QORShape {

class ShapeRawGroup;

class ShapeMesher {
public:
    enum MeshAlignment {
        ZBottomToOrigo = 1,
        ZBottomToUpwards = 2,
        YBottomToOrigo = 4,
        Rotate180FaceForwardZ = 8,
        YMassCentered = 16,
        ZMassCentered = 32,
        XMassCentered = 64
    };
    static constexpr float _maxTriangleArea = 0.35f;
    // The hit-test shape of the batch being meshed (single-mesh collectors with
    // createRaycast2D); the collector takes it over after each batch.
    static std::unique_ptr<QORMesh::Raycast2D> hackRaycastResult;

    // The batch's result object; laser edges are attached to it.
    engine::GameObject* mySceneObject = nullptr;
    std::vector<ShapeRawGroup*> myShapes2Batch;
    const ShapeCollector* myCollector = nullptr;
    const ShapeCollector_SingleMesh* myMesh = nullptr;
    const ShapeCollector_2D* my2D = nullptr;
    float bevelFinalExpandDistance = 0.018f;
    float vertexMergeThresholdForGlowLoops = 0.004f;
    QORMesh::MesherHelper meshHelper;
    QORMesh::FastMeshData finalMesh{400};
    QORMesh::FastMeshData finalExplosionMesh{400};

    void Setup(const ShapeCollector& collector, float bevel, float mergeThresh);
    // Meshes every loop of every batch group; the mesh box and the outline box of the batch.
    bool CreateSingleMeshFromShapes(QORMaths::OOBB_3D_Thin& meshBox, QORMaths::OOBB_2D_Thin& outlineBox);
    QORMesh::FastMeshData& HackGetFinalMesh() { return finalMesh; }
    QORMesh::FastMeshData& HackGetExplosionMesh() { return finalExplosionMesh; }
    void ClearFinalMesh() { finalMesh.ClearAll(true); }
    void ClearExplosionMesh() { finalExplosionMesh.ClearAll(true); }

    bool IsBevelEnabled() const { return bevelFinalExpandDistance > 0.0f; }
    bool IsBevelZShiftEnabled() const { return myCollector != nullptr && myCollector->BevelZShift() > 0.0f; }
    bool IsExtrusionEnabled() const { return myMesh != nullptr && myMesh->ExtrusionDistance() > 0.0f; }
    // Queried only: the bevel's forced rim loops and roundness drive no step.
    bool IsSubdivisionEnabled() const { return myCollector != nullptr && myCollector->BevelSubdivision > 0; }
    bool IsRoundnessEnabled() const {
        return myCollector != nullptr && myCollector->BevelRoundness > 0.0f &&
               myCollector->BevelSubdivision > 0;
    }
    bool HasNormals() const {
        return myMesh != nullptr && myMesh->normalSmoothing != ShapeCollector_SingleMesh::NormalMode::Remove;
    }

    // Adds one triangulated face group of the outline to the hit-test shape.
    static void store4Raycasting(const std::vector<engine::Vector2>& points);

    // The explosion pieces of `mesh`, appended to finalExplosionMesh (draws from the engine's
    // global random generator).
    void createExplosionMesh(const QORMesh::FastMeshData& mesh);

    // One outline corner of the bevel being grown.
    struct ExtrudeInfo {
        engine::Vector2 dir;
        engine::Vector2 sourceCoord;
        int sourceVertexIndex = 0;
        bool imConvexCorner = false;
        bool imInvalid = false;
        float summedDistance = 0.0f;
        engine::Vector2 extrudedCoord;
        float extrudedCoordZ = 0.0f;
        std::vector<int> mergedSourceIndices;
    };

    // What the last bevelled loop came to: its passes, the outer rim outline (the hit-test
    // outline of a bevelled loop) and, per fused vertex, how many working vertices it fused.
    int lastBevelPasses = 0;
    std::vector<engine::Vector2> lastOuterRim;
    std::vector<int> lastFusedSources;

private:
    void step1_shapeMesher_Start(QORMaths::OOBB_3D_Thin& meshBox, QORMaths::OOBB_2D_Thin& outlineBox);
    void step2_faceNGON(const std::vector<engine::Vector2>& points, QORMaths::OOBB_2D_Thin& loopBox);
    void step3_bevel_StartIterator(const std::vector<engine::Vector2>& points);
    bool step3b_bevel_StepIteration(float& remaining, float& current, int bevelLoopId);
    bool step5_bevel_mergeClosestPoints();
    void step5b_bevel_MergedStrips(float curDistance, int bevelLoopId);
    void step7_bevel_FinalMesh(int bevelLoopId);
    void step8_extrude();
    void step9_doMirroring();
    void step10_processSmoothNormals();
    void step11_ProcessAllEffects();
    void step11b_FinalRealigning();
    void step12_processFinalMesh();

    void recalcCornerExtrudeVector(int i, float width);
    void calcAllStripExtrudeNormals();
    void calcExtrusionEndCoords(float d);
    void removeInvalidCorners();
    float calcVertexExtrudeLerp(float d) const;
    float calcZShift(float d) const;
    ExtrudeInfo& cornerAt(int i);
    float distanceToEdge(int i, engine::Vector2 point);

    void copyFlatFace(int start, int end, bool mirrored);
    void copyBevels(int start, int end, bool mirrored);
    void copySideExtrusions(int start, int end);
    void copyNewData(int start, int end);
    void copyNewTriQuad(int position, bool quad);
    void cornerNormals(const int corner[], int count, int triangleIndex);
    void appendVertex(const QORMesh::SuperVertex& vertex, engine::Vector2 uv, engine::Vector3 normal,
                      engine::Vector3 uv3);

    // The loop being meshed and its outline box (realigned with the mesh).
    QORLoopTools::EdgeStripInfo* currentLoop_ = nullptr;
    QORMaths::OOBB_2D_Thin* currentLoopBox_ = nullptr;
    bool insetThisLoop_ = false;
    bool primitiveThisLoop_ = false;
    std::vector<ExtrudeInfo> corners_;
    std::vector<engine::Vector2> loopPoints_;
    QORMesh::FastMeshData loopMesh_{400};
};

}  // namespace QORMaths::QORShape
