/*
 * Turns edge rules into a flat list of point pairs, grades the mesh vertices by their distance to
 * those edges and hangs a baked laser mesh under the result object. Process drives it: it clears
 * edges_, lets the filter methods append to it through appendEdge, and then reads the finished
 * list twice, for the grading and for the bake. Both rely on the pair layout, with a start at each
 * even place and its end right after it.
 */
#include "shapes/mesher/edge_rule_settings.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "maths/geometry/points_and_lines.h"
#include "maths/math_helpers.h"
#include "shapes/mesher/shape_render_neighbours.h"

namespace QORMaths::QORShape {

using engine::Vector3;
using QORMesh::MesherHelper;
using QORMesh::SuperMeshData;

void EdgeRuleSettings::appendEdge(const MesherHelper& builder, int a, int b) {
    edges_.push_back(builder.superMesh.Verts[static_cast<std::size_t>(a)].Position());
    edges_.push_back(builder.superMesh.Verts[static_cast<std::size_t>(b)].Position());
}

void EdgeRuleSettings::filterExtrudeLoops(MesherHelper& builder, const EdgeRuleSetting& rule) {
    SuperMeshData& mesh = builder.superMesh;
    for (int position = 0; position < mesh.IndexCount(); builder.JumpToNextFaceIndice(position)) {
        if (mesh.IsMalformedByIndice(position)) continue;
        if (mesh.TriangleByIndice(position).ExtrusionLoopID != rule.nthBorder) continue;
        int a, b, c, d;
        builder.GetQuadPoints(position, a, b, c, d);
        // This filter takes the a-d side and filterExtrudeSegments the a-b side: the two sides of
        // the quad that meet at corner a.
        appendEdge(builder, a, d);
    }
}

void EdgeRuleSettings::filterExtrudeSegments(MesherHelper& builder, const EdgeRuleSetting& rule) {
    SuperMeshData& mesh = builder.superMesh;
    for (int position = 0; position < mesh.IndexCount(); builder.JumpToNextFaceIndice(position)) {
        if (mesh.IsMalformedByIndice(position)) continue;
        if (!QORMaths::MathHelpers::IsNth(mesh.TriangleByIndice(position).ExtrusionSegmentID, rule.nthBorder,
                                          rule.offset))
            continue;
        int a, b, c, d;
        builder.GetQuadPoints(position, a, b, c, d);
        appendEdge(builder, a, b);
    }
}

int EdgeRuleSettings::findFaceStart(const MesherHelper& builder, int start) {
    // The start must be a multiple of 3, as the search steps by whole triangles. The -1 returned
    // when no front face is left ends the caller's loop.
    for (int position = start; position + 3 <= builder.superMesh.IndexCount(); position += 3) {
        if (builder.IsFrontFace(position)) return position;
    }
    return -1;
}

void EdgeRuleSettings::createAllEdges_HACK_FACES(MesherHelper& builder) {
    SuperMeshData& mesh = builder.superMesh;
    for (int a = findFaceStart(builder, 0); a >= 0;) {
        int start, end;
        if (!builder.GetFaceIndiceRange(a, start, end)) {
            engine::Log::Error(engine::LogChannel::Shapes, "FAIL isFaceType");
            return;
        }
        for (int position = start; position < end; position += 3) {
            int triangle = position / 3;
            for (int edge = 0; edge < 3; ++edge) {
                int across = mesh.TriangleByNum(triangle).NeighborTriNum(edge);
                // An edge with a front-face triangle on its other side is interior and is skipped;
                // one with no neighbour, or with another kind of face there, belongs to the
                // outline. A square made of two triangles gives its four sides, while the shared
                // diagonal is dropped from both.
                if (across >= 0 && builder.IsFrontFace(across * 3)) continue;
                int e0, e1;
                mesh.GetEdgeIndices(triangle, edge, e0, e1);
                appendEdge(builder, e0, e1);
            }
        }
        // The run's end is exclusive, so the search resumes on the first triangle after it.
        a = findFaceStart(builder, end);
    }
}

// The returned reference is to edges_, which the next call clears, so a caller that needs the
// points for longer must copy them.
const std::vector<Vector3>& EdgeRuleSettings::Process(MesherHelper& builder, engine::GameObject* resultObject,
                                                      float globalScale) {
    edges_.clear();
    // One AllEdges rule replaces all the others, whose edges would only repeat ones already
    // listed.
    bool allEdges = std::any_of(edgeRules.begin(), edgeRules.end(),
                                [](const EdgeRuleSetting& r) { return r.loopMode == RimLoopMode::AllEdges; });
    if (allEdges) {
        for (const QORMesh::MeshEdge& edge : builder.superMesh.GetAllEdgesRef(builder))
            appendEdge(builder, edge.x, edge.y);
    } else {
        // Rules append in turn with no duplicate check, so an edge picked by two rules is listed
        // twice.
        for (const EdgeRuleSetting& rule : edgeRules) {
            switch (rule.loopMode) {
                case RimLoopMode::ExtrudeLoopBorders:
                    filterExtrudeLoops(builder, rule);
                    break;
                case RimLoopMode::ExtrudeSegmentBorders:
                    filterExtrudeSegments(builder, rule);
                    break;
                case RimLoopMode::FaceOutline:
                    createAllEdges_HACK_FACES(builder);
                    break;
                default:
                    break;
            }
        }
    }
    for (QORMesh::SuperVertex& vertex : builder.superMesh.Verts) {
        // Without edges this start value survives and the result clamps to 0. A distance of 2
        // gives 0.6, and from 5 onwards the result is 0.
        float nearest = 10000.0f;
        for (std::size_t k = 0; k + 1 < edges_.size(); k += 2) {
            nearest = std::min(nearest, QORMaths::PointsAndLines::CalcClosestDistance2Line4Point(
                                            vertex.Position(), edges_[k], edges_[k + 1]));
        }
        vertex.DistanceToEdge = std::clamp(1.0f - 0.2f * nearest, 0.0f, 1.0f);
    }
    if (edges_.empty() || resultObject == nullptr) return edges_;
    // The aspect enlarges one size and shrinks the other by the same factor: baseScale 0.2,
    // globalScale 1 and aspectOfEnds 2 give 0.4 and 0.1. aspectOfEnds must not be zero.
    std::optional<engine::Handle<engine::GameObject>> baked = ShapeRenderNeighbours::Get().CreateLaserMesh(
        edges_, baseScale * globalScale * aspectOfEnds, baseScale * globalScale / aspectOfEnds, laserType,
        color);
    // An empty optional means there was no hook to call, which is logged; a null handle, tested
    // further down, means the hook ran without producing an object.
    if (!baked) {
        engine::Log::Error(engine::LogChannel::Shapes,
                           "Edge rules: no laser bake hook: the laser edges are not baked");
        return edges_;
    }
    engine::Handle<engine::GameObject> laser = *baked;
    // A bake that failed gives no object, and nothing is attached.
    if (!laser) return edges_;
    laser->transform().SetParent(&resultObject->transform(), false);
    laser->transform().SetLocalPosition(Vector3());
    return edges_;
}

}  // namespace QORMaths::QORShape
