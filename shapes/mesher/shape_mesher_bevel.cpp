// The bevel: every outline corner advances along its offset direction by the bevel width;
// where neighbouring corner paths would cross, the pass stops at the crossing, corners that
// came within the merge threshold fuse into one vertex with a fan, and the rest of the width
// follows in later passes (five at most). A ring at the full z shift closes the bevel.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/vector4.h"
#include "maths/geometry/points_and_lines.h"
#include "shapes/mesher/shape_mesher.h"

namespace QORMaths::QORShape {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMaths::PointsAndLines;
using QORMesh::SuperMeshData;
using QORMesh::SuperVertex;

namespace {

// The first component stays at 1; the second runs from 1 at the face outline down to 0 at the
// finished rim.
Vector4 lightingUV(float v) { return Vector4(1.0f, v, 0.0f, 0.0f); }

}  // namespace

// Wraps i round the closed outline, so neighbours can be asked for without end checks: with 5
// corners, -1 gives 4 and 5 gives 0. corners_ must not be empty, as the modulo would divide by
// zero. The reference dies with any erase or push on corners_.
ShapeMesher::ExtrudeInfo& ShapeMesher::cornerAt(int i) {
    int n = static_cast<int>(corners_.size());
    return corners_[static_cast<std::size_t>(((i % n) + n) % n)];
}

float ShapeMesher::distanceToEdge(int i, Vector2 point) {
    return PointsAndLines::PointDistance2Line_2D(point, cornerAt(i).sourceCoord, cornerAt(i + 1).sourceCoord);
}

// The share of the full bevel width reached at distance d, such as 0.5 for 0.009 of 0.018. It
// divides by the bevel width, so that must be above zero.
float ShapeMesher::calcVertexExtrudeLerp(float d) const {
    return std::clamp(d / bevelFinalExpandDistance, 0.0f, 1.0f);
}

float ShapeMesher::calcZShift(float d) const { return myCollector->BevelZShift() * calcVertexExtrudeLerp(d); }

// Reads the neighbours' extrudedCoord, which equals sourceCoord whenever a pass begins; calling it
// in mid-pass would mix grown and ungrown positions.
void ShapeMesher::recalcCornerExtrudeVector(int i, float width) {
    ExtrudeInfo& corner = cornerAt(i);
    if (corner.imInvalid) return;
    Vector2 p = corner.extrudedCoord;
    Vector2 e0 = cornerAt(i - 1).extrudedCoord;
    Vector2 e1 = cornerAt(i + 1).extrudedCoord;
    corner.imConvexCorner = PointsAndLines::IsPointRightSideOfLine_HACK(p, e0, e1);
    Vector2 q;
    if (PointsAndLines::CornerExtrude(e0, p, e1, width, q)) {
        // Kept as offset per unit of width, not normalised, so dir * d lands on the corner for any
        // shorter step d as well.
        corner.dir = (q - p) / width;
    } else {
        // A corner with no usable offset gets a zero dir and stays put. The flag also makes later
        // passes return early above, so dir then keeps its last value.
        corner.imInvalid = true;
        corner.dir = Vector2();
    }
}

void ShapeMesher::calcAllStripExtrudeNormals() {
    for (int i = 0; i < static_cast<int>(corners_.size()); ++i)
        recalcCornerExtrudeVector(i, bevelFinalExpandDistance);
}

// Starts from sourceCoord each time instead of adding to extrudedCoord, so a pass may call it
// again with a shorter step and simply overwrite the first result.
void ShapeMesher::calcExtrusionEndCoords(float d) {
    for (ExtrudeInfo& corner : corners_) {
        corner.extrudedCoord = corner.sourceCoord + corner.dir * d;
        if (IsBevelZShiftEnabled()) corner.extrudedCoordZ = calcZShift(corner.summedDistance + d);
    }
}

// Flags corners but erases none, so indices and the corner count stay as they were.
void ShapeMesher::removeInvalidCorners() {
    for (int i = static_cast<int>(corners_.size()) - 1; i >= 0; --i) {
        ExtrudeInfo& corner = cornerAt(i);
        if (!corner.imConvexCorner) continue;
        // Compared with the convexity test in recalcCornerExtrudeVector, the corner and its
        // previous neighbour swap places, which reverses the sign. A convex corner is thus flagged
        // when its turn has flipped during the pass.
        if (PointsAndLines::IsPointRightSideOfLine_HACK(cornerAt(i - 1).extrudedCoord, corner.extrudedCoord,
                                                        cornerAt(i + 1).extrudedCoord)) {
            corner.imInvalid = true;
        }
    }
}

void ShapeMesher::step3_bevel_StartIterator(const std::vector<Vector2>& points) {
    SuperMeshData& mesh = meshHelper.superMesh;
    // Corner i is tied to mesh vertex first + i, so the loop's outline vertices must have been
    // added in the order of points, starting at the StartCreation mark.
    int first = mesh.RestoreInfo(SuperMeshData::StartCreation).vertsCount;
    corners_.clear();
    corners_.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        ExtrudeInfo corner;
        corner.sourceVertexIndex = first + static_cast<int>(i);
        corner.sourceCoord = corner.extrudedCoord = points[i];
        corners_.push_back(std::move(corner));
    }
    lastFusedSources.clear();
    calcAllStripExtrudeNormals();
    float remaining = bevelFinalExpandDistance;
    int passes = 0;
    bool another = true;
    // A pass adds vertices only where corners fuse. Other corners just move on and keep their old
    // sourceVertexIndex, so step7 later spans their whole width with one quad strip.
    while (another) {
        float step = remaining;
        float current = step;
        calcAllStripExtrudeNormals();
        calcExtrusionEndCoords(step);
        bool shortened = false;
        int n = static_cast<int>(corners_.size());
        for (int i = 0; i < n; ++i) {
            ExtrudeInfo& a = cornerAt(i);
            ExtrudeInfo& b = cornerAt(i + 1);
            Vector2 hit;
            if (PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(
                    a.sourceCoord, a.extrudedCoord, b.sourceCoord, b.extrudedCoord, hit) ==
                PointsAndLines::LineSegmentResult::DoesNotCross) {
                continue;
            }
            // The distance from the crossing to an edge is the width at which the two paths meet
            // there. With 0.018 remaining and a crossing 0.006 from its edge, this pass stops at
            // 0.006 and leaves 0.012 for the next.
            float distB = distanceToEdge(i, hit);
            float distC = distanceToEdge(i + 1, hit);
            if (distB < step) {
                // step places the corners and current is what gets booked as used width, so the
                // two must change together.
                step = current = distB;
                shortened = true;
            }
            if (distC < step) {
                step = current = distC;
                shortened = true;
            }
        }
        if (shortened) calcExtrusionEndCoords(step);
        another = step3b_bevel_StepIteration(remaining, current, 0);
        ++passes;
        // passes is already incremented here: after the fourth pass 4 <= 4 allows one more, after
        // the fifth the loop ends even if some width remains.
        another = another && passes <= 4;
    }
    lastBevelPasses = passes;
    if (myMesh != nullptr && myMesh->createRaycast2D) {
        std::vector<Vector2> outline;
        outline.reserve(corners_.size());
        for (const ExtrudeInfo& corner : corners_) outline.push_back(corner.extrudedCoord);
        store4Raycasting(outline);
    }
    step7_bevel_FinalMesh(0);
    corners_.clear();
}

// Closes a pass. The order matters: fusing needs the freshly extruded positions, and the fans add
// current to summedDistance themselves, so that sum may only be advanced after them.
bool ShapeMesher::step3b_bevel_StepIteration(float& remaining, float& current, int bevelLoopId) {
    step5_bevel_mergeClosestPoints();
    step5b_bevel_MergedStrips(current, bevelLoopId);
    removeInvalidCorners();
    for (ExtrudeInfo& corner : corners_) {
        corner.sourceCoord = corner.extrudedCoord;
        corner.summedDistance += current;
        corner.mergedSourceIndices.clear();
    }
    remaining -= current;
    // The small tolerance keeps a rounding remainder from starting another pass of almost no
    // width.
    if (remaining < 0.0001f) return false;
    current = remaining;
    return true;
}

// The corner at i survives at its own position, not at an average. mergedSourceIndices collects
// the old vertices in outline order, following ones appended and preceding ones put in front,
// because the fan joins list neighbours. Fusing stops at three corners so that the outline keeps
// an area.
bool ShapeMesher::step5_bevel_mergeClosestPoints() {
    bool merged = false;
    for (int i = 0; i < static_cast<int>(corners_.size()) && corners_.size() > 3; ++i) {
        corners_[static_cast<std::size_t>(i)].mergedSourceIndices.clear();
        // Forward: swallow the following corners that came within the threshold.
        while (corners_.size() > 3) {
            int n = static_cast<int>(corners_.size());
            int next = (i + 1) % n;
            ExtrudeInfo& me = corners_[static_cast<std::size_t>(i)];
            ExtrudeInfo& other = corners_[static_cast<std::size_t>(next)];
            if ((other.extrudedCoord - me.extrudedCoord).magnitude() > vertexMergeThresholdForGlowLoops)
                break;
            if (me.mergedSourceIndices.empty()) me.mergedSourceIndices.push_back(me.sourceVertexIndex);
            me.summedDistance = std::min(me.summedDistance, other.summedDistance);
            me.mergedSourceIndices.push_back(other.sourceVertexIndex);
            corners_.erase(corners_.begin() + next);
            // Erasing an element before i shifts the survivor down by one. Forward this happens at
            // the seam: with 5 corners and i = 4, next is 0, and after the erase the survivor sits
            // at 3.
            if (next < i) --i;
            merged = true;
        }
        // Backward: the same with the corners before it.
        while (corners_.size() > 3) {
            int n = static_cast<int>(corners_.size());
            int previous = (i + n - 1) % n;
            ExtrudeInfo& me = corners_[static_cast<std::size_t>(i)];
            ExtrudeInfo& other = corners_[static_cast<std::size_t>(previous)];
            if ((other.extrudedCoord - me.extrudedCoord).magnitude() > vertexMergeThresholdForGlowLoops)
                break;
            if (me.mergedSourceIndices.empty()) me.mergedSourceIndices.push_back(me.sourceVertexIndex);
            me.summedDistance = std::min(me.summedDistance, other.summedDistance);
            me.mergedSourceIndices.insert(me.mergedSourceIndices.begin(), other.sourceVertexIndex);
            corners_.erase(corners_.begin() + previous);
            if (previous < i) --i;
            merged = true;
        }
    }
    return merged;
}

void ShapeMesher::step5b_bevel_MergedStrips(float curDistance, int bevelLoopId) {
    SuperMeshData& mesh = meshHelper.superMesh;
    int n = static_cast<int>(corners_.size());
    for (int i = 0; i < n; ++i) {
        ExtrudeInfo& corner = corners_[static_cast<std::size_t>(i)];
        if (corner.mergedSourceIndices.empty()) continue;
        int v = mesh.VertexCount();
        // summedDistance still holds only the earlier passes here, so this pass's distance is
        // added by hand.
        float z = calcZShift(corner.summedDistance + curDistance);
        corner.extrudedCoordZ = z;
        SuperVertex vertex;
        vertex.SetMyType(SuperVertex::VertexTypeMode::InsideBevel);
        vertex.SetPosition(Vector3(corner.extrudedCoord.x, corner.extrudedCoord.y, z));
        vertex.SetUV1(lightingUV(1.0f - calcVertexExtrudeLerp(corner.summedDistance + curDistance)));
        vertex.BevelLoopID = bevelLoopId;
        vertex.BevelSegmentID = i;
        vertex.DistanceToEdge = curDistance;
        vertex.LoopAroundLerp = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        vertex.SetNormal_Flat(Vector3(1, 1, 1));
        vertex.SetNormal_Smooth(Vector3(1, 1, 1));
        if (my2D != nullptr) vertex.SetUV2(Vector4(corner.dir.x, corner.dir.y, 0, 0));
        mesh.Verts.push_back(vertex);
        // From here on the fused vertex stands for the corner, so a neighbour's fan, later passes
        // and the rim quads attach to it and not to the vertices it replaced.
        corner.sourceVertexIndex = v;
        const std::vector<int>& merged = corner.mergedSourceIndices;
        lastFusedSources.push_back(static_cast<int>(merged.size()));
        // A list of 4, 5, 6 gives the triangles (v, 5, 4) and (v, 6, 5). The two triangles after
        // the loop close the gaps to the previous and next corners, making four in all.
        for (std::size_t k = 0; k + 1 < merged.size(); ++k) {
            meshHelper.AddTriangle_Ignore_CW(v, merged[k + 1], merged[k]);
            meshHelper.markLastAsTriangle();
        }
        meshHelper.AddTriangle_Ignore_CW(v, merged.front(), cornerAt(i - 1).sourceVertexIndex);
        meshHelper.markLastAsTriangle();
        meshHelper.AddTriangle_Ignore_CW(v, cornerAt(i + 1).sourceVertexIndex, merged.back());
        meshHelper.markLastAsTriangle();
        corner.mergedSourceIndices.clear();
    }
}

void ShapeMesher::step7_bevel_FinalMesh(int bevelLoopId) {
    SuperMeshData& mesh = meshHelper.superMesh;
    int rimStart = mesh.VertexCount();
    meshHelper.outerRimStartingVertex = rimStart;
    int firstIndex = mesh.IndexCount();
    int n = static_cast<int>(corners_.size());
    // The rim takes the full shift whatever distance the corners summed up, unlike fused vertices,
    // whose z follows their own distance.
    float z = myCollector->BevelZShift();
    lastOuterRim.clear();
    for (const ExtrudeInfo& corner : corners_) lastOuterRim.push_back(corner.extrudedCoord);
    for (int i = 0; i < n; ++i) {
        ExtrudeInfo& corner = corners_[static_cast<std::size_t>(i)];
        corner.extrudedCoordZ = z;
        SuperVertex vertex;
        vertex.SetMyType(SuperVertex::VertexTypeMode::InsideBevel);
        vertex.SetPosition(Vector3(corner.extrudedCoord.x, corner.extrudedCoord.y, z));
        vertex.SetUV1(lightingUV(0.0f));
        if (my2D != nullptr)
            vertex.SetUV2(
                Vector4(corner.dir.x * corner.summedDistance, corner.dir.y * corner.summedDistance, 0, 0));
        vertex.BevelLoopID = bevelLoopId;
        vertex.BevelSegmentID = i;
        // Divides by n, so with 4 corners the last gets 0.75 and 1 would be the first corner
        // again; the fused vertices divide by n - 1 instead.
        vertex.LoopAroundLerp = static_cast<float>(i) / static_cast<float>(n);
        vertex.BevelLerp = 1.0f;
        vertex.SetNormal_Flat(Vector3(1, 1, 1));
        vertex.SetNormal_Smooth(Vector3(1, 1, 1));
        mesh.Verts.push_back(vertex);
    }
    for (int i = 0; i < n; ++i) {
        // Joins each corner's current vertex, original or fused, to its rim vertex. The modulo
        // closes the ring: with n = 4, the last quad runs from rimStart + 3 back to rimStart.
        meshHelper.AddQuad(cornerAt(i).sourceVertexIndex, rimStart + i, rimStart + (i + 1) % n,
                           cornerAt(i + 1).sourceVertexIndex);
        // AddQuad has just appended two triangles, so the last two are the ones to tag with this
        // segment.
        for (int t = mesh.TriangleCount() - 2; t < mesh.TriangleCount(); ++t) {
            mesh.TriangleByNum(t).BevelSegmentID = i;
            mesh.TriangleByNum(t).BevelLoopID = bevelLoopId;
        }
    }
    // firstIndex was taken before the quads, so this covers just the triangles added by this
    // method.
    for (int k = firstIndex; k + 3 <= mesh.IndexCount(); k += 3) mesh.CalcTriangleNormal(k);
    mesh.StoreInfo(SuperMeshData::BevelCreated);
    // Rim vertices lie in one block from rimStart, so this difference is the number of corners
    // left after fusing; pushing other vertices in between would break it.
    meshHelper.outerRimModulo = mesh.VertexCount() - rimStart;
}

}  // namespace QORMaths::QORShape
