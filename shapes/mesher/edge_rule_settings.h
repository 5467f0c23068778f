#pragma once
// Rules that pick edges of a loop's working mesh to glow as laser lines: extrusion ring
// borders, extrusion segment borders, the front face's outline, or every edge. Every working
// vertex learns how close it is to a picked edge (DistanceToEdge = clamp(1 - 0.2 d, 0, 1));
// the picked edges are baked into a laser mesh (through the render hooks) that hangs under
// the batch's result object.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "mesh/mesher_helper.h"

namespace QORMaths::QORShape {

class EdgeRuleSettings {
public:
    enum class RimLoopMode {
        None = 0,
        ExtrudeLoopBorders = 1,
        ExtrudeSegmentBorders = 2,
        FaceOutline = 3,
        BevelLoopBorders = 4,
        BevelSegmentBorders = 5,
        AllEdges = 6
    };
    struct EdgeRuleSetting {
        RimLoopMode loopMode = RimLoopMode::None;
        int nthBorder = 0;
        int offset = 0;
    };

    std::vector<EdgeRuleSetting> edgeRules;
    float aspectOfEnds = 1.0f;
    float baseScale = 0.2f;
    // Numeric values of the rendering side's curve type and colour set.
    int laserType = 0;
    int color = 0;

    // Gathers the edges, sets the vertices' edge distances and attaches the baked laser mesh to
    // the result object; returns the gathered edges (point pairs).
    const std::vector<engine::Vector3>& Process(QORMesh::MesherHelper& builder,
                                                engine::GameObject* resultObject, float globalScale);

    void filterExtrudeLoops(QORMesh::MesherHelper& builder, const EdgeRuleSetting& rule);
    void filterExtrudeSegments(QORMesh::MesherHelper& builder, const EdgeRuleSetting& rule);
    void createAllEdges_HACK_FACES(QORMesh::MesherHelper& builder);
    static int findFaceStart(const QORMesh::MesherHelper& builder, int start);

private:
    void appendEdge(const QORMesh::MesherHelper& builder, int a, int b);
    std::vector<engine::Vector3> edges_;
};

}  // namespace QORMaths::QORShape
