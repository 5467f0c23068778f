/*
 * Replaces selected faces with stepped rings of new vertices, joined by quads and closed by a cap.
 * DoEffect collects the face positions first and passes them one by one to startInsetting, which
 * reads the face's corners, removes the face and calls doOneLoop for the steps that have an
 * effect. The corner loop is the link between steps: doOneLoop joins a new ring to it and then
 * rewrites it to name that ring. The vertex count stored after the last ring tells
 * closeTheExtrudedTube where the cap's corners are.
 */
#include "shapes/mesher/inset_settings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "maths/geometry/points_and_lines.h"
#include "mesh/geometry/trigonometry.h"
#include "mesh/outer_edges_finder.h"
#include "mesh/triangulate2d.h"
#include "shapes/mesher/shape_collector_kinds.h"

namespace QORMaths::QORShape {

using engine::Vector2;
using engine::Vector3;
using QORMesh::SuperMeshData;
using QORMesh::SuperVertex;

namespace {

// The kind decides how a face is read and removed and which cap closes it. It is passed as an int
// because the class declaration does not know this enum.
enum FaceKind { kQuad = 0, kTriangle = 1, kFrontFace = 2 };

Vector2 xy(const Vector3& v) { return Vector2(v.x, v.y); }

}  // namespace

void InsetSettings::DoEffect(QORMesh::MesherHelper& builder, const ShapeCollector_SingleMesh& collector) {
    // Both pointers are borrowed for the private methods, so builder and collector must stay alive
    // until the last face is done.
    meshHelper = &builder;
    myMesh = &collector;
    if (collector.selectionSettings == nullptr) return;
    std::vector<int> selected;
    collector.selectionSettings->ProcessSelection(builder, selected);
    for (int face : selected) startInsetting(face);
}

void InsetSettings::startInsetting(int face) {
    SuperMeshData& mesh = meshHelper->superMesh;
    int start = 0, end = 0;
    bool frontRun = meshHelper->GetFaceIndiceRange(face, start, end);
    int pair = 0;
    int kind = frontRun ? kFrontFace : (meshHelper->IsQuad(face, pair) ? kQuad : kTriangle);
    // Read while the face is still intact; the branches below malform or remove its triangles.
    Vector3 normal = mesh.TriangleByIndice(face).Normal;
    std::vector<int> loop;
    if (kind == kFrontFace) {
        QORMesh::OuterEdgesFinder* finder = QORMesh::OuterEdgesFinder::New();
        for (int p = start; p + 3 <= end; p += 3) {
            finder->AddTriangle(mesh.Indices[static_cast<std::size_t>(p)],
                                mesh.Indices[static_cast<std::size_t>(p + 1)],
                                mesh.Indices[static_cast<std::size_t>(p + 2)]);
            meshHelper->MalformTriangleAtIndice(p);
        }
        finder->Process();
        finder->CreateOpenEdgeLoops();
        if (!finder->loops.empty()) loop = finder->loops.front();
        finder->Recycle();
    } else if (kind == kTriangle) {
        loop = {mesh.Indices[static_cast<std::size_t>(face)],
                mesh.Indices[static_cast<std::size_t>(face + 1)],
                mesh.Indices[static_cast<std::size_t>(face + 2)]};
        meshHelper->MalformTriangleAtIndice(face);
    } else {
        int a, b, c, d;
        meshHelper->GetQuadPoints(face, a, b, c, d);
        loop = {a, b, c, d};
        meshHelper->RemoveQuad(face);
    }
    // doOneLoop reads the first three start positions, so a shorter loop cannot go on.
    if (loop.size() < 3) return;
    std::vector<Vector3> startPositions;
    Vector3 centre;
    for (int v : loop) {
        startPositions.push_back(mesh.Verts[static_cast<std::size_t>(v)].Position());
        centre = centre + startPositions.back();
    }
    centre = centre / static_cast<float>(loop.size());

    float f = 0.0f;
    bool anyRing = false;
    int steps = static_cast<int>(insetSettings.size());
    for (int s = 0; s < steps; ++s) {
        const InsetStepValues& step = insetSettings[static_cast<std::size_t>(s)];
        float inset = step.insetOffset;
        float g = step.extrudeOffset * myMesh->InsetEffectScale();
        // A skipped step adds no ring and leaves f alone, but it still counts in the length
        // fraction: in a list of 4, the third step has 0.75 whether or not the second was skipped.
        if (inset == 0.0f && g == 0.0f) continue;
        mesh.StoreInfo(SuperMeshData::NewLoopStarted);
        // With extrude offsets 1 and 2 and a scale of 1, AbsoluteFromStart gives heights 1 and 2
        // and RelativeToPrevious gives 1 and 3. The inset is not summed up: every ring is measured
        // from startPositions.
        f = extrusionValueMode == ExtrusionValueMode::RelativeToPrevious ? f + g : g;
        float hackZ = f * hackZShift * myMesh->ExtrusionDistance();
        doOneLoop(loop, startPositions, centre, inset, normal * f,
                  static_cast<float>(s + 1) / static_cast<float>(steps), hackZ);
        mesh.StoreInfo(SuperMeshData::NewLoopCreated);
        anyRing = true;
    }
    if (anyRing) closeTheExtrudedTube(kind, loop);
}

void InsetSettings::doOneLoop(std::vector<int>& loop, const std::vector<Vector3>& start, Vector3 centre,
                              float inset, Vector3 extrusion, float lengthLerp, float hackZ) {
    SuperMeshData& mesh = meshHelper->superMesh;
    int n = static_cast<int>(loop.size());
    int firstNew = mesh.VertexCount();
    float sign =
        QORMesh::QORGeometry::Trigonometry::IsCW(xy(start[0]), xy(start[1]), xy(start[2])) ? 1.0f : -1.0f;
    for (int k = 0; k < n; ++k) {
        // The copy lets the new vertex inherit whatever is not set below. It has to be a value,
        // since push_back may reallocate Verts and leave a reference dangling.
        SuperVertex vertex = mesh.Verts[static_cast<std::size_t>(loop[static_cast<std::size_t>(k)])];
        Vector3 p = start[static_cast<std::size_t>(k)];
        Vector2 prev = xy(start[static_cast<std::size_t>((k + n - 1) % n)]);
        Vector2 next = xy(start[static_cast<std::size_t>((k + 1) % n)]);
        Vector2 offsetPoint;
        QORMaths::PointsAndLines::CornerExtrude(prev, xy(p), next, std::fabs(inset), offsetPoint);
        Vector2 m = offsetPoint - xy(p);
        if (alignMode == AlignMode::Scaling2Center) {
            Vector3 d = p - centre;
            // Here the inset is a scale factor, not a distance: 1 keeps the outline, 0.5 moves a
            // corner at (2, 0) around a centre at the origin to (1, 0), and 0 collapses the ring
            // onto the centre.
            p = centre + Vector3(d.x * inset, d.y * inset, d.z * inset * hackInsetScaleAspect);
        } else {
            p = p + Vector3(m.x, m.y, 0.0f) * (inset * sign);
        }
        vertex.SetPosition(p + extrusion + Vector3(0, 0, hackZ));
        vertex.InsetAroundLerp = static_cast<float>(k) / static_cast<float>(n);
        vertex.InsetLengthLerp = lengthLerp;
        mesh.Verts.push_back(vertex);
    }
    for (int k = 0; k < n; ++k) {
        mesh.Verts[static_cast<std::size_t>(loop[static_cast<std::size_t>(k)])].InsetLengthLerp = 0.0f;
        // The wrap closes the band: with 4 corners and firstNew 20, the last quad joins loop[3],
        // 23, 20 and loop[0].
        meshHelper->AddQuad(loop[static_cast<std::size_t>(k)], firstNew + k, firstNew + (k + 1) % n,
                            loop[static_cast<std::size_t>((k + 1) % n)]);
        mesh.SetQuadInfo(false, true, false);
        mesh.CalcQuadNormal();
    }
    // The next step must join to this ring, so the caller's loop now names the new vertices.
    for (int k = 0; k < n; ++k) loop[static_cast<std::size_t>(k)] = firstNew + k;
}

void InsetSettings::closeTheExtrudedTube(int kind, const std::vector<int>& loop) {
    SuperMeshData& mesh = meshHelper->superMesh;
    // This is one past the last ring's final vertex, and cap corners are counted back from it. For
    // a ring at 20 to 23 it is 24, and the quad cap becomes 23, 22, 21, 20.
    int a = mesh.RestoreInfo(SuperMeshData::NewLoopCreated).vertsCount;
    if (kind == kQuad) {
        meshHelper->AddQuad(a - 1, a - 2, a - 3, a - 4);
        mesh.SetQuadInfo(true, true, false);
        mesh.CalcQuadNormal();
        return;
    }
    if (kind == kTriangle) {
        meshHelper->AddTriangle_Ignore_CW(a - 3, a - 2, a - 1);
        meshHelper->markLastAsTriangle();
        mesh.TriangleLast().imFlat = true;
        mesh.TriangleLast().imFlipped = true;
        mesh.CalcTriangleNormal();
        return;
    }
    int n = static_cast<int>(loop.size());
    std::vector<int> ring;
    for (int k = a - n; k < a; ++k) ring.push_back(k);
    std::vector<Vector2> points;
    for (int v : ring) points.push_back(xy(mesh.Verts[static_cast<std::size_t>(v)].Position()));
    int reversals = 0;
    if (!QORMesh::QORGeometry::Trigonometry::isCW(points)) {
        // Ring and points are reversed together because the triangulator receives them as pairs,
        // and a mismatch would attach triangles to the wrong vertices.
        std::reverse(ring.begin(), ring.end());
        std::reverse(points.begin(), points.end());
        ++reversals;
    }
    // A failed first attempt is repeated once with the opposite point order; if that fails too, no
    // cap triangle is added.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (std::size_t k = 0; k < ring.size(); ++k) QORMesh::Triangulate2D::Add(points[k], ring[k]);
        bool ok = QORMesh::Triangulate2D::Triangulate();
        if (ok) {
            for (int t = 0; t < QORMesh::Triangulate2D::TriangleCount(); ++t) {
                int i0 = QORMesh::Triangulate2D::GetIndex(3 * t),
                    i1 = QORMesh::Triangulate2D::GetIndex(3 * t + 1),
                    i2 = QORMesh::Triangulate2D::GetIndex(3 * t + 2);
                // An odd count means the ring was fed against its stored order, so two corners are
                // swapped to turn the triangle back: (5, 6, 7) goes in as (5, 7, 6).
                if (reversals % 2 == 1) std::swap(i1, i2);
                meshHelper->AddTriangle_Ignore_CW(i0, i1, i2);
                meshHelper->markLastAsFrontFace();
                mesh.CalcTriangleNormal();
            }
            QORMesh::Triangulate2D::Recycle();
            return;
        }
        // The triangulator is used through static calls and shared between attempts, so it is
        // reset before the points are added again. On success the reset comes after the indices
        // have been read.
        QORMesh::Triangulate2D::Recycle();
        std::reverse(ring.begin(), ring.end());
        std::reverse(points.begin(), points.end());
        ++reversals;
    }
}

}  // namespace QORMaths::QORShape
