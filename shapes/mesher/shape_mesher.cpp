// The mesher's pipeline around the bevel: batch loop, front face, extrusion, normals,
// realignment and the break-up into the finished mesh.
#include "shapes/mesher/shape_mesher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/quaternion.h"
#include "engine/math/vector4.h"
#include "maths/geometry/points_and_lines.h"
#include "mesh/triangulate2d.h"
#include "shapes/looptools/edge_strip_info.h"
#include "shapes/shape_raw_group.h"

namespace QORMaths::QORShape {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMesh::SuperMeshData;
using QORMesh::SuperVertex;
using VertexType = SuperVertex::VertexTypeMode;

namespace {

// The lighting-lookup coordinate (1, v), as UV1 with z = w = 0.
Vector4 lightingUV(float v) { return Vector4(1.0f, v, 0.0f, 0.0f); }

// Scales around the middle of the texture, so a flip stays inside 0 to 1: with flip (-1, 1) the UV
// (0.25, 0.9) becomes (0.75, 0.9).
Vector2 flipAbout05(Vector2 uv, Vector2 flip) {
    return Vector2(flip.x * (uv.x - 0.5f) + 0.5f, flip.y * (uv.y - 0.5f) + 0.5f);
}

}  // namespace

// One slot for the whole process: the mesher fills it loop by loop and the collector moves it out
// after each batch. It is reset when a new batch starts.
std::unique_ptr<QORMesh::Raycast2D> ShapeMesher::hackRaycastResult;

// Adds one outline to the hit-test shape as its own group of triangles. Outlines with fewer than
// three points enclose nothing and are ignored.
void ShapeMesher::store4Raycasting(const std::vector<Vector2>& points) {
    if (points.size() < 3) return;
    // Created on first use, so a batch without a usable outline leaves the slot null and later
    // loops of the batch add groups to the same object.
    if (!hackRaycastResult)
        hackRaycastResult = std::make_unique<QORMesh::Raycast2D>(static_cast<int>(points.size()));
    // Each point is registered under its own position in the list, which is why GetIndex can be
    // used directly as an index into points below.
    for (std::size_t i = 0; i < points.size(); ++i)
        QORMesh::Triangulate2D::Add(points[i], static_cast<int>(i));
    QORMesh::Triangulate2D::Triangulate();
    int triangles = QORMesh::Triangulate2D::TriangleCount();
    QORMesh::Raycast2D::FaceGroup& group = hackRaycastResult->AddNewGroup(triangles);
    for (int t = 0; t < triangles; ++t) {
        group.AddTriangle(points[static_cast<std::size_t>(QORMesh::Triangulate2D::GetIndex(3 * t))],
                          points[static_cast<std::size_t>(QORMesh::Triangulate2D::GetIndex(3 * t + 1))],
                          points[static_cast<std::size_t>(QORMesh::Triangulate2D::GetIndex(3 * t + 2))]);
    }
    hackRaycastResult->CalcOOBB();
    // The triangulator is shared static state, also used by step2, so it is released only after
    // the last GetIndex and before any other outline is added.
    QORMesh::Triangulate2D::Recycle();
}

// The two casts choose the path: myMesh is set for the single-mesh collector, my2D for the flat
// one, and both are null for a plain collector. Only the pointer is kept, so the collector must
// outlive the mesher's work. A bevel of 0 or less switches the bevel step off.
void ShapeMesher::Setup(const ShapeCollector& collector, float bevel, float mergeThresh) {
    myCollector = &collector;
    myMesh = dynamic_cast<const ShapeCollector_SingleMesh*>(&collector);
    my2D = dynamic_cast<const ShapeCollector_2D*>(&collector);
    bevelFinalExpandDistance = bevel;
    vertexMergeThresholdForGlowLoops = mergeThresh;
}

// Returns true in every case, also for an empty batch; what was built shows in the mesh and the
// boxes.
bool ShapeMesher::CreateSingleMeshFromShapes(QORMaths::OOBB_3D_Thin& meshBox,
                                             QORMaths::OOBB_2D_Thin& outlineBox) {
    step1_shapeMesher_Start(meshBox, outlineBox);
    // The explosion mesh is made from finalMesh, so it can start only after step1 has finished
    // that mesh.
    if (myMesh != nullptr && myMesh->explosionTriangleSize > 0.0f) {
        createExplosionMesh(finalMesh);
        finalExplosionMesh.FinishAndStripAll();
    }
    return true;
}

// Runs each loop through the whole pipeline alone in meshHelper and appends the outcome to
// finalMesh. The later steps depend on the stored marks and the vertex order left by the earlier
// ones, so the order of the calls is fixed.
void ShapeMesher::step1_shapeMesher_Start(QORMaths::OOBB_3D_Thin& meshBox,
                                          QORMaths::OOBB_2D_Thin& outlineBox) {
    hackRaycastResult.reset();
    meshBox = QORMaths::OOBB_3D_Thin::zero;
    outlineBox = QORMaths::OOBB_2D_Thin::zero;
    if (myShapes2Batch.empty() || myCollector == nullptr) return;
    finalMesh.ClearAll(true);
    finalExplosionMesh.ClearAll(true);
    meshHelper.ClearAll();
    bool firstLoop = true;
    for (ShapeRawGroup* group : myShapes2Batch) {
        if (group == nullptr) continue;
        for (QORLoopTools::EdgeStripInfo* loop : group->GetCurrentStrip_LastResult()) {
            // Fewer than three points make no face, and such a loop does not touch the outline box
            // either.
            if (loop->Count() < 3) continue;
            // The working mesh has to start empty, because extrusion, mirroring and the break-up
            // all count this loop's vertices and indices from 0.
            meshHelper.ClearAll();
            insetThisLoop_ = false;
            primitiveThisLoop_ = false;
            loopPoints_.clear();
            for (const QORLoopTools::EdgePoints* edge : loop->edgeStrip_recycled)
                loopPoints_.push_back(edge->targetAligned_P0);
            QORMaths::OOBB_2D_Thin loopBox;
            // These two pointers let step11b move the loop and its box along with the mesh.
            // loopBox is a local, so both are set back to null before it goes out of scope.
            currentLoop_ = loop;
            currentLoopBox_ = &loopBox;
            step2_faceNGON(loopPoints_, loopBox);
            // Without a bevel the face outline itself becomes the hit-test shape, and only when
            // the collector asks for one.
            if (bevelFinalExpandDistance > 0.0f) {
                step3_bevel_StartIterator(loopPoints_);
            } else if (myMesh != nullptr && myMesh->createRaycast2D) {
                store4Raycasting(loopPoints_);
            }
            if (myMesh != nullptr) {
                if (IsExtrusionEnabled()) {
                    step8_extrude();
                } else {
                    // The mirrored face starts where the side walls would have ended.
                    meshHelper.superMesh.StoreInfo(SuperMeshData::ExtrusionCreated);
                }
                if (myMesh->MakeFlippedMirrorSideAlso()) step9_doMirroring();
                if (myMesh->IsPrimitive()) {
                    // The loop's geometry gives way to the primitive; its hit-test outline stays.
                    meshHelper.CreatePrimitive(myMesh->imPrimitive);
                    // Lets step12 copy the primitive's bevel range even when the bevel distance is
                    // 0.
                    primitiveThisLoop_ = true;
                }
                // Smooth normals are averaged before the inset adds its faces, so those faces do
                // not change the normals worked out here. Realignment follows the inset so that
                // the new faces move too, and the edge rules come last to see the final positions.
                step10_processSmoothNormals();
                step11_ProcessAllEffects();
                step11b_FinalRealigning();
                // The edge rules need a scene object, so a build that makes none gets no laser
                // edges. The neighbour data is rebuilt first because the steps above have changed
                // the triangles.
                if (myMesh->edgeRuleSettings != nullptr && mySceneObject != nullptr) {
                    meshHelper.superMesh.BuildNeighborInfo();
                    myMesh->edgeRuleSettings->Process(meshHelper, mySceneObject, myCollector->globalScale);
                }
            }
            step12_processFinalMesh();
            meshHelper.ClearAll();
            currentLoop_ = nullptr;
            currentLoopBox_ = nullptr;
            // The first loop's box replaces the zero box, which would otherwise pull the origin
            // into the outline.
            if (firstLoop) {
                outlineBox = loopBox;
                firstLoop = false;
            } else {
                outlineBox.Update(loopBox);
            }
        }
    }
    finalMesh.FinishAndStripAll();
    // Seeding with vertex 0 keeps the origin out of the box, which is why the loop starts at 1. An
    // empty mesh gives a box at the origin.
    meshBox.Init(finalMesh.VertexCount() > 0 ? finalMesh.finalVerts[0] : Vector3());
    for (int v = 1; v < finalMesh.VertexCount(); ++v) meshBox.Update_FAST(finalMesh.finalVerts[v]);
    meshBox.Finish();
}

// Lays the loop's points down as one vertex each at z 0, triangulates them and marks the end of
// the front face. points must not be empty; step1 passes at least three.
void ShapeMesher::step2_faceNGON(const std::vector<Vector2>& points, QORMaths::OOBB_2D_Thin& loopBox) {
    SuperMeshData& mesh = meshHelper.superMesh;
    mesh.StoreInfo(SuperMeshData::StartCreation);
    int firstVertex = mesh.VertexCount();
    loopBox.Init(points.front());
    int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        Vector2 p = points[static_cast<std::size_t>(i)];
        loopBox.Update(p);
        SuperVertex vertex;
        vertex.SetPosition(Vector3(p.x, p.y, 0.0f));
        vertex.SetMyType(VertexType::FrontFace);
        vertex.BevelLerp = 0.0f;
        // The front face looks towards -Z, while a positive extrusion distance moves the walls
        // towards +Z.
        vertex.SetNormal_Flat(Vector3(0, 0, -1));
        vertex.SetNormal_Smooth(Vector3(0, 0, -1));
        vertex.SetUV1(lightingUV(1.0f));
        vertex.SetUV2(Vector4());
        // When the flat collector drops its face, UV2 carries the corner's outward direction
        // instead of zero. For p (0,0), distance 0.2 and a pushed-out corner at (0.2,0) the
        // direction is (1,0) and UV2 starts with -0.5. If CornerExtrude fails, the direction stays
        // zero.
        if (my2D != nullptr && my2D->killFrontFaceNGON && bevelFinalExpandDistance > 0.0f) {
            Vector2 out;
            Vector2 dir;
            if (QORMaths::PointsAndLines::CornerExtrude(points[static_cast<std::size_t>((i + n - 1) % n)], p,
                                                        points[static_cast<std::size_t>((i + 1) % n)],
                                                        bevelFinalExpandDistance, out)) {
                dir = (out - p) / bevelFinalExpandDistance;
            }
            vertex.SetUV2(Vector4(-0.5f * dir.x, -0.5f * dir.y, 0.0f, 0.0f));
        }
        // The value stops short of 1: four points get 0, 0.25, 0.5 and 0.75. The segment that
        // closes the loop therefore ends at 0, and the UV code in the copy steps turns that 0 into
        // 1.
        vertex.LoopAroundLerp = static_cast<float>(i) / static_cast<float>(n);
        mesh.Verts.push_back(vertex);
        // The id given to the triangulator is the vertex index in the mesh, so its triangles can
        // be added below without translation.
        QORMesh::Triangulate2D::Add(p, firstVertex + i);
    }
    QORMesh::Triangulate2D::Triangulate();
    for (int t = 0; t < QORMesh::Triangulate2D::TriangleCount(); ++t) {
        meshHelper.AddTriangle_Ignore_CW(QORMesh::Triangulate2D::GetIndex(3 * t),
                                         QORMesh::Triangulate2D::GetIndex(3 * t + 1),
                                         QORMesh::Triangulate2D::GetIndex(3 * t + 2));
        if (myMesh != nullptr) {
            meshHelper.markLastAsFrontFace();
            mesh.CalcTriangleNormal();
        }
    }
    // Step9 takes the face's vertex count from this mark and step12 its index count, so nothing
    // but the front face may be added before it.
    mesh.StoreInfo(SuperMeshData::FrontFaceCreated);
    QORMesh::Triangulate2D::Recycle();
}

void ShapeMesher::step8_extrude() {
    SuperMeshData& mesh = meshHelper.superMesh;
    std::vector<engine::Keyframe> keys;
    if (myMesh->extrusionCurve != nullptr) {
        for (const engine::Keyframe& key : myMesh->extrusionCurve->keys()) {
            // A key at time 0 would repeat the rim, which already serves as the ring at the start,
            // so it is dropped.
            if (key.time > 0.0001f) keys.push_back(key);
        }
        // The walls have to reach full depth, so a curve that stops early gets a last key at time
        // 1 holding its last value: keys at 0 and 0.5 become rings at 0.5 and 1.
        if (keys.empty() || keys.back().time < 0.999f) {
            engine::Keyframe last;
            last.time = 1.0f;
            last.value = keys.empty() ? 0.0f : keys.back().value;
            keys.push_back(last);
        }
    }
    int rings = std::max(1, static_cast<int>(keys.size()));
    // The walls grow from the bevel's outer rim or, without a bevel, from the face's own vertices.
    // The rim is taken to run to the end of the vertex list, so no vertices may be added between
    // the bevel and this step.
    int rimStart = bevelFinalExpandDistance > 0.0f ? meshHelper.outerRimStartingVertex : 0;
    int rimEnd = mesh.VertexCount();
    int s = rimEnd - rimStart;
    // Returning here leaves no ExtrusionCreated mark, and step12 then copies no walls.
    if (s < 3) return;
    float depth = myMesh->ExtrusionDistance();
    int previousStart = rimStart;
    for (int c = 0; c < rings; ++c) {
        float lateral = 1.0f;
        float ringDepth = depth;
        if (!keys.empty()) {
            lateral = keys[static_cast<std::size_t>(c)].value * myMesh->extrusionCurveScale *
                      myCollector->globalScale;
            // The key's time sets how deep the ring lies: depth 2 and time 0.25 give 0.5.
            ringDepth = depth * keys[static_cast<std::size_t>(c)].time;
        }
        int ringStart = mesh.VertexCount();
        bool endRing = c == 0 || c == rings - 1;
        for (int k = 0; k < s; ++k) {
            // Every ring is worked out from the rim and not from the ring before it, so curve
            // values do not add up along the depth.
            const SuperVertex& rim = mesh.Verts[static_cast<std::size_t>(rimStart + k)];
            Vector3 p = rim.Position();
            Vector3 prev = mesh.Verts[static_cast<std::size_t>(rimStart + (k + s - 1) % s)].Position();
            Vector3 next = mesh.Verts[static_cast<std::size_t>(rimStart + (k + 1) % s)].Position();
            Vector2 out;
            QORMaths::PointsAndLines::CornerExtrude(Vector2(prev.x, prev.y), Vector2(p.x, p.y),
                                                    Vector2(next.x, next.y), std::fabs(lateral), out);
            Vector3 offset(out.x - p.x, out.y - p.y, 0.0f);
            SuperVertex vertex;
            vertex.SetPosition(p + offset * lateral + Vector3(0, 0, ringDepth));
            vertex.SetUV1(lightingUV(c == rings - 1 ? 0.0f : 1.0f));
            vertex.ExtrusionLoopID = c;
            vertex.ExtrusionSegmentID = k;
            vertex.ExtrusionLerp =
                rings == 1 ? 1.0f : static_cast<float>(c + 1) / static_cast<float>(rings - 1);
            vertex.LoopAroundLerp = static_cast<float>(k) / static_cast<float>(s);
            vertex.BevelLerp = c == rings - 1 ? 1.0f : 0.0f;
            vertex.SetMyType(endRing ? VertexType::ExtrusionStart : VertexType::InsideExtrusion);
            // The smooth normal set here is replaced by step10 unless the normal mode is Ignore.
            vertex.SetNormal_Flat(Vector3(1, 1, 1));
            vertex.SetNormal_Smooth(Vector3(1, 1, 1));
            mesh.Verts.push_back(vertex);
        }
        for (int k = 0; k < s; ++k) {
            int a = previousStart + k;
            // The modulo closes the loop: with s = 4 the quad at k = 3 joins vertex 3 to vertex 0
            // of the same ring.
            int d = previousStart + (k + 1) % s;
            meshHelper.AddQuad(a, ringStart + k, ringStart + (k + 1) % s, d);
            const SuperVertex& previousVertex = mesh.Verts[static_cast<std::size_t>(a)];
            // Quads touching the bevel take over the bevel's segment number, since the rim vertex
            // holds -1 as its extrusion segment; later rings use the number given to the ring
            // before them.
            int segment = previousVertex.ExtrusionSegmentID != -1 ? previousVertex.ExtrusionSegmentID
                                                                  : previousVertex.BevelSegmentID;
            // AddQuad appends two triangles, so the last two in the mesh are the ones to label.
            for (int t = mesh.TriangleCount() - 2; t < mesh.TriangleCount(); ++t) {
                mesh.TriangleByNum(t).ExtrusionSegmentID = segment;
                mesh.TriangleByNum(t).ExtrusionLoopID = c;
            }
            mesh.CalcQuadNormal();
        }
        // The ring just made is the starting edge for the next row of quads.
        previousStart = ringStart;
    }
    mesh.StoreInfo(SuperMeshData::ExtrusionCreated);
}

// Builds the back of the shape from copies of the front face and bevel. It must run after the
// extrusion, because the back bevel is joined to the last extrusion ring instead of getting a rim
// of its own.
void ShapeMesher::step9_doMirroring() {
    SuperMeshData& mesh = meshHelper.superMesh;
    bool bevelled = bevelFinalExpandDistance > 0.0f;
    SuperMeshData::StoredInfo face = mesh.RestoreInfo(SuperMeshData::FrontFaceCreated);
    SuperMeshData::StoredInfo bevel =
        bevelled ? mesh.RestoreInfo(SuperMeshData::BevelCreated) : SuperMeshData::StoredInfo{};
    // Taken before any cloning, because remap relies on the clones starting exactly at m.
    int m = mesh.VertexCount();
    int rim = bevelled ? meshHelper.outerRimModulo : 0;
    // Vertices inside the bevel map onto their clones; the outer rim onto the last extrusion
    // ring (or, without side walls, onto the front bevel's own rim).
    auto remap = [&](int v) { return v < bevel.vertsCount - rim ? v + m : v + (m - bevel.vertsCount); };
    // With extrusion 2 and bevel shift 0.1 this is 2.2: the face at z 0 goes to 2.2, and a rim
    // vertex at 0.1 goes to 2.1, the same depth the extrusion gave it.
    float mirrorZ = myMesh->ExtrusionDistance() + 2.0f * myCollector->BevelZShift();
    auto cloneVertices = [&](int from, int to) {
        for (int v = from; v < to; ++v) {
            // The vertex is copied out first, since push_back may move the storage it came from.
            // Everything but the position carries over, including the lerps the UV modes use.
            SuperVertex clone = mesh.Verts[static_cast<std::size_t>(v)];
            Vector3 p = clone.Position();
            clone.SetPosition(Vector3(p.x, p.y, mirrorZ - p.z));
            mesh.Verts.push_back(clone);
        }
    };
    auto copyInfo = [&](int fromIndex) {
        QORMesh::SuperTriangle info = mesh.TriangleByIndice(fromIndex);
        info.imMirrored = true;
        mesh.CopyTriangleInfoAtIndice(mesh.IndexCount() - 3, info);
        mesh.CalcTriangleNormal();
    };
    cloneVertices(0, face.vertsCount);
    for (int k = 0; k + 3 <= face.indiceCount; k += 3) {
        int a = mesh.Indices[static_cast<std::size_t>(k)], b = mesh.Indices[static_cast<std::size_t>(k + 1)],
            c = mesh.Indices[static_cast<std::size_t>(k + 2)];
        // Mirroring in z turns a triangle inside out, so two corners are swapped to make it face
        // backwards.
        meshHelper.AddTriangle_Ignore_CW(remap(a), remap(c), remap(b));
        meshHelper.markLastAsFrontFace();
        copyInfo(k);
    }
    // The back face has to follow the walls directly, because step12 reads it as the range between
    // the extrusion mark and this one.
    mesh.StoreInfo(SuperMeshData::MirroredBackFaceCreated);
    if (bevelled) {
        // Continues where the face's clones ended, so every vertex v below the rim has its clone
        // at v + m. The rim itself is left out because remap sends it to existing vertices.
        cloneVertices(face.vertsCount, bevel.vertsCount - rim);
        for (int k = face.indiceCount; k + 3 <= bevel.indiceCount;) {
            int pair = 0;
            // IsQuad reports where the partner triangle lies; a partner further on means k is the
            // first half, and both halves are handled in one pass.
            if (meshHelper.IsQuad(k, pair) && pair > k) {
                int a, b, c, d;
                meshHelper.GetQuadPoints(k, a, b, c, d);
                // Both records are copied by value before AddQuad, which adds triangles and could
                // invalidate references into the list.
                QORMesh::SuperTriangle first = mesh.TriangleByIndice(k);
                QORMesh::SuperTriangle second = mesh.TriangleByIndice(k + 3);
                first.imMirrored = second.imMirrored = true;
                // The corners are handed over in reverse order for the same reason as the swapped
                // corners of the face. copyBevels relies on this order when it is told the range
                // is mirrored.
                meshHelper.AddQuad(remap(d), remap(c), remap(b), remap(a));
                mesh.CopyTriangleInfoAtIndice(mesh.IndexCount() - 6, first);
                mesh.CopyTriangleInfoAtIndice(mesh.IndexCount() - 3, second);
                mesh.CalcQuadNormal();
                k += 6;
                continue;
            }
            int a = mesh.Indices[static_cast<std::size_t>(k)],
                b = mesh.Indices[static_cast<std::size_t>(k + 1)],
                c = mesh.Indices[static_cast<std::size_t>(k + 2)];
            meshHelper.AddTriangle_Ignore_CW(remap(c), remap(b), remap(a));
            meshHelper.markLastAsTriangle();
            copyInfo(k);
            k += 3;
        }
    }
    mesh.StoreInfo(SuperMeshData::MirroredBevelCreated);
}

// Gives every vertex the normalised average of the triangles that use it. Ignore keeps the normals
// set when the vertices were made. Smoothing follows shared indices, not positions, so two
// vertices at the same place stay separate.
void ShapeMesher::step10_processSmoothNormals() {
    if (myMesh == nullptr || myMesh->normalSmoothing == ShapeCollector_SingleMesh::NormalMode::Ignore) return;
    SuperMeshData& mesh = meshHelper.superMesh;
    mesh.CalcAllTriangleNormals();
    std::vector<Vector3> sums(static_cast<std::size_t>(mesh.VertexCount()));
    std::vector<int> counts(static_cast<std::size_t>(mesh.VertexCount()), 0);
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        int a = mesh.Indices[static_cast<std::size_t>(3 * t)];
        int b = mesh.Indices[static_cast<std::size_t>(3 * t + 1)];
        int c = mesh.Indices[static_cast<std::size_t>(3 * t + 2)];
        if (SuperMeshData::IsMalformed(a, b, c)) continue;
        Vector3 normal = mesh.TriangleByNum(t).Normal;
        for (int v : {a, b, c}) {
            // Each triangle counts once, whatever its size: normals (0,0,-1) and (1,0,0) average
            // to (0.5,0,-0.5), which normalises to about (0.707,0,-0.707).
            sums[static_cast<std::size_t>(v)] = sums[static_cast<std::size_t>(v)] + normal;
            ++counts[static_cast<std::size_t>(v)];
        }
    }
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        int count = counts[static_cast<std::size_t>(v)];
        // A vertex without a usable triangle gets a fixed normal, which avoids a division by zero.
        Vector3 normal = count == 0
                             ? Vector3(0, 0, 1)
                             : (sums[static_cast<std::size_t>(v)] / static_cast<float>(count)).normalized();
        mesh.Verts[static_cast<std::size_t>(v)].SetNormal_Smooth(normal);
    }
}

void ShapeMesher::step11_ProcessAllEffects() {
    if (myMesh->insetSettings == nullptr) return;
    SuperMeshData& mesh = meshHelper.superMesh;
    // The two marks enclose whatever the effect appends, and step12 copies exactly that range. If
    // the effect adds nothing the range is empty and nothing is copied.
    mesh.StoreInfo(SuperMeshData::NewDataStarted);
    myMesh->insetSettings->DoEffect(meshHelper, *myMesh);
    mesh.StoreInfo(SuperMeshData::NewDataCreated);
    insetThisLoop_ = true;
}

void ShapeMesher::step11b_FinalRealigning() {
    SuperMeshData& mesh = meshHelper.superMesh;
    // With no flags and scale 1 there is nothing to move, so the mesh, the loop and its box stay
    // untouched.
    if (myMesh->partPreAlignment == 0 && myMesh->partPreScale == 1.0f) return;
    Vector3 min;
    Vector3 max;
    if (!mesh.GetMinMaxXYZ(min, max)) return;
    Vector3 centre = (min + max) * 0.5f;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (myMesh->hasFlag(Rotate180FaceForwardZ)) rotation = engine::Quaternion::Euler(0, 180, 0);
    // This flag replaces the half turn instead of adding to it when both are set.
    if (myMesh->hasFlag(ZBottomToUpwards)) rotation = engine::Quaternion::Euler(90, 0, 0);
    Vector3 offset;
    // The offset is subtracted from the points, so a lowest y of -3 is lifted to 0. The flags are
    // independent and their offsets add up.
    if (myMesh->hasFlag(YBottomToOrigo)) offset = offset + Vector3(0, min.y, 0);
    // Uses the largest z because the shape extends from the front face towards +Z, so its bottom
    // is the back.
    if (myMesh->hasFlag(ZBottomToOrigo)) offset = offset + Vector3(0, 0, max.z);
    if (myMesh->hasFlag(YMassCentered)) offset = offset + Vector3(0, centre.y, 0);
    if (myMesh->hasFlag(ZMassCentered)) offset = offset + Vector3(0, 0, centre.z);
    if (myMesh->hasFlag(XMassCentered)) offset = offset + Vector3(centre.x, 0, 0);
    float scale = myMesh->partPreScale;
    mesh.RealignMesh(offset, rotation, scale);
    Vector2 offset2D(offset.x, offset.y);
    if (hackRaycastResult) hackRaycastResult->RealignVerts(offset2D, rotation, scale);
    // The group's loop follows its mesh, so its outline strips match the realigned mesh.
    auto realign = [&](Vector2 p) {
        Vector3 moved = rotation * Vector3(p.x - offset.x, p.y - offset.y, 0.0f) * scale;
        return Vector2(moved.x, moved.y);
    };
    if (currentLoop_ != nullptr) {
        for (QORLoopTools::EdgePoints* edge : currentLoop_->edgeStrip_recycled) {
            // The edges are changed in place, and the collector later reads these points for the
            // outline strips. The boxes and the cache were derived from the old points, hence the
            // refresh that follows.
            edge->targetAligned_P0 = realign(edge->targetAligned_P0);
            edge->targetAligned_P1 = realign(edge->targetAligned_P1);
            edge->CalcOOBB();
        }
        currentLoop_->CalcOOBB();
        currentLoop_->DirtyCache();
    }
    if (currentLoopBox_ != nullptr) currentLoopBox_->RealignOOBB(offset2D, rotation, scale);
}

// ------------------------------------------------------------------- break-up

void ShapeMesher::appendVertex(const SuperVertex& vertex, Vector2 uv, Vector3 normal, Vector3 uv3) {
    // Each call adds one entry to every stream in use, so all of them can be indexed by vertex
    // number. A flat shape gets no normals and no UV3, which is why cornerNormals may be called
    // only when myMesh is set.
    loopMesh_.finalVerts.Add(vertex.Position());
    loopMesh_.finalUVs.Add(uv);
    if (myMesh != nullptr) {
        loopMesh_.finalUV2s.push_back(Vector4(0, 0, 0, vertex.DistanceToEdge));
        loopMesh_.finalUV3s.push_back(Vector4(uv3.x, uv3.y, uv3.z, 0.0f));
        loopMesh_.finalNormals.Add(normal);
    } else {
        loopMesh_.finalUV2s.push_back(vertex.UV2());
    }
}

// Copies a run of triangles as one flat face with shared vertices, numbered in order of first use.
// Indices 5,7,6,5,6,8 with ten vertices already present become 10,11,12,10,12,13.
void ShapeMesher::copyFlatFace(int start, int end, bool mirrored) {
    SuperMeshData& mesh = meshHelper.superMesh;
    std::vector<int> order;
    std::vector<int> remap(static_cast<std::size_t>(mesh.VertexCount()), -1);
    for (int k = start; k < end; ++k) {
        int v = mesh.Indices[static_cast<std::size_t>(k)];
        if (remap[static_cast<std::size_t>(v)] < 0) {
            remap[static_cast<std::size_t>(v)] = static_cast<int>(order.size());
            order.push_back(v);
        }
    }
    // Also catches an empty range, which must not reach the lookup of its first triangle below.
    if (order.size() < 3) return;
    int base = loopMesh_.VertexCount();
    // The first triangle stands for the whole face: its normal and flat setting are applied to all
    // vertices, so the run is expected to lie in one plane.
    const QORMesh::SuperTriangle& first = mesh.TriangleByIndice(start);
    QORMaths::OOBB_2D_Thin faceBox;
    faceBox.Init(Vector2(mesh.Verts[static_cast<std::size_t>(order.front())].Position()));
    for (int v : order) faceBox.Update(Vector2(mesh.Verts[static_cast<std::size_t>(v)].Position()));
    for (int v : order) {
        const SuperVertex& vertex = mesh.Verts[static_cast<std::size_t>(v)];
        Vector2 uv(vertex.UV1().x, vertex.UV1().y);
        if (myMesh != nullptr) {
            Vector3 p = vertex.Position();
            using Mode = ShapeCollector_SingleMesh::UVCreationMode1;
            bool remapped = false;
            if (myMesh->uvFrontMode == Mode::FitEachFace && faceBox.Width() > 0.0f &&
                faceBox.Height() > 0.0f) {
                // A face without width or height keeps its lighting UV instead of dividing by zero.
                uv = Vector2((p.x - faceBox.Min.x) / faceBox.Width(),
                             (p.y - faceBox.Min.y) / faceBox.Height());
                // Fitted UVs lie in 0 to 1, so they are mirrored with 1 - u; world UVs have no
                // such range and are negated instead.
                if (mirrored && myMesh->flipBackFace) uv.x = 1.0f - uv.x;
                remapped = true;
            } else if (myMesh->uvFrontMode == Mode::World) {
                uv = Vector2(p.x * myMesh->uvWorldScale.x, p.y * myMesh->uvWorldScale.y);
                if (mirrored && myMesh->flipBackFace) uv.x = -uv.x;
                remapped = true;
            }
            // Only texture UVs are flipped; a lighting coordinate that was kept must stay as it
            // is.
            if (remapped) uv = flipAbout05(uv, myMesh->flipFaceUV);
        }
        Vector3 normal = first.imFlat ? first.Normal : vertex.Normal_Smooth();
        appendVertex(vertex, uv, normal, first.Normal);
    }
    for (int k = start; k < end; ++k)
        loopMesh_.finalIndices.Add(
            base + remap[static_cast<std::size_t>(mesh.Indices[static_cast<std::size_t>(k)])]);
}

// Overwrites the normals and UV3 of the last count vertices, so it has to be called straight after
// they were appended: with 24 vertices and count 4 it changes 20 to 23. triangleIndex is a
// position in the index list, not a triangle number.
void ShapeMesher::cornerNormals(const int corner[], int count, int triangleIndex) {
    // Normals blend each corner's smooth normal towards the triangle's by the flatness.
    SuperMeshData& mesh = meshHelper.superMesh;
    const QORMesh::SuperTriangle& triangle = mesh.TriangleByIndice(triangleIndex);
    float t = triangle.imFlat ? 1.0f : myMesh->normalFlatness;
    int base = loopMesh_.VertexCount() - count;
    for (int k = 0; k < count; ++k) {
        Vector3 smooth = mesh.Verts[static_cast<std::size_t>(corner[k])].Normal_Smooth();
        Vector3 blended = (smooth + (triangle.Normal - smooth) * t).normalized();
        loopMesh_.finalNormals.Set(base + k, blended);
        loopMesh_.finalUV3s[static_cast<std::size_t>(base + k)] =
            Vector4(triangle.Normal.x, triangle.Normal.y, triangle.Normal.z, 0.0f);
    }
}

// Writes three new vertices for each triangle, because neighbouring triangles need different UVs
// and normals at the same point.
void ShapeMesher::copyBevels(int start, int end, bool mirrored) {
    SuperMeshData& mesh = meshHelper.superMesh;
    bool closing = false;
    for (int k = start; k + 3 <= end && k + 3 <= mesh.IndexCount(); k += 3) {
        int corner[3] = {mesh.Indices[static_cast<std::size_t>(k)],
                         mesh.Indices[static_cast<std::size_t>(k + 1)],
                         mesh.Indices[static_cast<std::size_t>(k + 2)]};
        int pair = 0;
        bool quad = meshHelper.IsQuad(k, pair);
        // A partner before k means this is the second half of a quad, which holds corners a, c, d
        // where the first half holds a, b, c.
        closing = quad && pair < k;
        if (SuperMeshData::IsMalformed(corner[0], corner[1], corner[2])) continue;
        int base = loopMesh_.VertexCount();
        for (int c = 0; c < 3; ++c) {
            const SuperVertex& vertex = mesh.Verts[static_cast<std::size_t>(corner[c])];
            Vector2 uv(vertex.UV1().x, vertex.UV1().y);
            if (myMesh != nullptr) {
                float u;
                if (myMesh->uvBevelMode == ShapeCollector_SingleMesh::UVCreationMode2::Quads) {
                    // With u 0 at a and b and 1 at c and d, the first half reads 0,0,1 and the
                    // closing half 0,1,1, so the two meet along the diagonal.
                    static constexpr float kStart[3] = {0, 0, 1};
                    static constexpr float kClose[3] = {0, 1, 1};
                    u = closing ? kClose[c] : kStart[c];
                } else {
                    float l0 = mesh.Verts[static_cast<std::size_t>(corner[0])].LoopAroundLerp;
                    float l1 = mesh.Verts[static_cast<std::size_t>(corner[1])].LoopAroundLerp;
                    float l2 = mesh.Verts[static_cast<std::size_t>(corner[2])].LoopAroundLerp;
                    float us[3];
                    // In the segment that closes the loop the far corners hold 0 and must count as
                    // 1. A first half of 0.75, 0.75, 0 becomes 0.75, 0.75, 1. Mirrored quads list
                    // their corners backwards, so there 0, 0, 0.75 becomes 1, 1, 0.75.
                    if (!closing && !mirrored) {
                        us[0] = l0, us[1] = l1, us[2] = l2 < l1 ? 1.0f : l2;
                    } else if (!closing) {
                        us[0] = l0 < l2 ? 1.0f : l0, us[1] = l1 < l2 ? 1.0f : l1, us[2] = l2;
                    } else if (!mirrored) {
                        us[0] = l0, us[1] = l1 < l0 ? 1.0f : l1, us[2] = l2 < us[1] ? 1.0f : l2;
                    } else {
                        us[0] = l0 < l1 ? 1.0f : l0, us[1] = l1, us[2] = l2;
                    }
                    u = us[c];
                }
                uv = flipAbout05(Vector2(u, vertex.BevelLerp), myMesh->flipBevelUV);
            }
            appendVertex(vertex, uv, Vector3(), Vector3());
        }
        if (myMesh != nullptr) cornerNormals(corner, 3, k);
        loopMesh_.finalIndices.Add(base, base + 1, base + 2);
    }
}

// Expects only whole quads of six indices in the range, as step8 writes them, and gives each quad
// four vertices of its own.
void ShapeMesher::copySideExtrusions(int start, int end) {
    SuperMeshData& mesh = meshHelper.superMesh;
    using Mode = ShapeCollector_SingleMesh::UVCreationMode3;
    for (int k = start; k + 6 <= end && k + 6 <= mesh.IndexCount(); k += 6) {
        int a = 0, b = 0, c = 0, d = 0;
        meshHelper.GetQuadPoints(k, a, b, c, d);
        int corner[4] = {a, b, c, d};
        auto at = [&](int v) -> const SuperVertex& { return mesh.Verts[static_cast<std::size_t>(v)]; };
        float la = at(a).LoopAroundLerp, lb = at(b).LoopAroundLerp, lc = at(c).LoopAroundLerp,
              ld = at(d).LoopAroundLerp;
        // Corners c and d lie on the far side of the segment; a smaller value than on the near
        // side means the loop has closed, so 0 after 0.75 is read as 1.
        float f = lc < la ? 1.0f : lc;
        float e = ld < lb ? 1.0f : ld;
        Vector2 uvs[4];
        switch (myMesh->uvExtrudeMode) {
            // The stretched modes take v from the vertices, so it runs on from ring to ring; the
            // other modes start again from 0 to 1 in each ring.
            case Mode::QuadsStretchedFullLength:
                uvs[0] = {0, at(a).ExtrusionLerp}, uvs[1] = {0, at(b).ExtrusionLerp},
                uvs[2] = {1, at(c).ExtrusionLerp}, uvs[3] = {1, at(d).ExtrusionLerp};
                break;
            case Mode::RunAround:
                uvs[0] = {la, 0}, uvs[1] = {lb, 1}, uvs[2] = {f, 1}, uvs[3] = {e, 0};
                break;
            case Mode::RunAroundStretchedFullLength:
                uvs[0] = {la, at(a).ExtrusionLerp}, uvs[1] = {lb, at(b).ExtrusionLerp},
                uvs[2] = {f, at(c).ExtrusionLerp}, uvs[3] = {e, at(d).ExtrusionLerp};
                break;
            default:
                uvs[0] = {0, 0}, uvs[1] = {0, 1}, uvs[2] = {1, 1}, uvs[3] = {1, 0};
                break;
        }
        int base = loopMesh_.VertexCount();
        for (int q = 0; q < 4; ++q)
            appendVertex(at(corner[q]), flipAbout05(uvs[q], myMesh->flipExtrudeUV), Vector3(), Vector3());
        cornerNormals(corner, 4, k);
        loopMesh_.finalIndices.Add(base, base + 1, base + 2);
        loopMesh_.finalIndices.Add(base, base + 2, base + 3);
    }
}

// Cuts the working mesh into the ranges set by the stored marks and copies each with the UV rules
// of its kind. The result is collected in loopMesh_ and then appended to finalMesh.
void ShapeMesher::step12_processFinalMesh() {
    SuperMeshData& mesh = meshHelper.superMesh;
    loopMesh_.ClearAll(true);
    int face = mesh.RestoreInfo(SuperMeshData::FrontFaceCreated).indiceCount;
    // A flat shape can drop its face here; the face was still built, because the later marks count
    // from its end.
    if (!(my2D != nullptr && my2D->killFrontFaceNGON)) copyFlatFace(0, face, false);
    if (mesh.HasInfo(SuperMeshData::BevelCreated) &&
        (bevelFinalExpandDistance > 0.0f || primitiveThisLoop_)) {
        copyBevels(face, mesh.RestoreInfo(SuperMeshData::BevelCreated).indiceCount, false);
    }
    if (myMesh != nullptr && IsExtrusionEnabled() && mesh.HasInfo(SuperMeshData::ExtrusionCreated)) {
        // The walls begin where the part before them ended: at the bevel mark, or at the end of
        // the face when there is no bevel.
        int from = bevelFinalExpandDistance > 0.0f ? mesh.RestoreInfo(SuperMeshData::BevelCreated).indiceCount
                                                   : face;
        copySideExtrusions(from, mesh.RestoreInfo(SuperMeshData::ExtrusionCreated).indiceCount);
    }
    if (myMesh != nullptr && myMesh->MakeFlippedMirrorSideAlso()) {
        int backFace = mesh.RestoreInfo(SuperMeshData::MirroredBackFaceCreated).indiceCount;
        if (bevelFinalExpandDistance > 0.0f) {
            // The mirrored bevel lies behind the mirrored face in the index list, so it starts at
            // backFace, although it is copied first.
            copyBevels(backFace, mesh.RestoreInfo(SuperMeshData::MirroredBevelCreated).indiceCount, true);
        }
        copyFlatFace(mesh.RestoreInfo(SuperMeshData::ExtrusionCreated).indiceCount, backFace, true);
    }
    if (insetThisLoop_) {
        copyNewData(mesh.RestoreInfo(SuperMeshData::NewDataStarted).indiceCount,
                    mesh.RestoreInfo(SuperMeshData::NewDataCreated).indiceCount);
    }
    finalMesh.AppendFrom(loopMesh_);
}

// Walks the faces the inset added and moves on by what it finds: six indices for a quad, a whole
// run for a flat face, three for a single triangle.
void ShapeMesher::copyNewData(int start, int end) {
    for (int p = start; p + 3 <= end;) {
        int pair = 0;
        if (meshHelper.IsQuad(p, pair) && pair > p) {
            copyNewTriQuad(p, true);
            p += 6;
        } else if (meshHelper.IsFrontFace(p)) {
            int runStart = p, runEnd = p;
            meshHelper.GetFaceIndiceRange(p, runStart, runEnd);
            runEnd = std::min(runEnd, end);
            // Passing true makes flipBackFace act on these faces as well.
            copyFlatFace(runStart, runEnd, true);
            p = runEnd;
        } else {
            // Only triangles marked as plain triangles are copied; malformed ones and those with
            // any other pair value are passed over.
            if (!meshHelper.superMesh.IsMalformedByIndice(p) && pair == QORMesh::MesherHelper::PairIDTriangle)
                copyNewTriQuad(p, false);
            p += 3;
        }
    }
}

void ShapeMesher::copyNewTriQuad(int position, bool quad) {
    SuperMeshData& mesh = meshHelper.superMesh;
    int corner[4];
    if (quad) {
        meshHelper.GetQuadPoints(position, corner[0], corner[1], corner[2], corner[3]);
    } else {
        for (int k = 0; k < 3; ++k) corner[k] = mesh.Indices[static_cast<std::size_t>(position + k)];
        // Fills the unused fourth corner with a valid index; the loops below stop at count and do
        // not read it.
        corner[3] = corner[0];
    }
    int count = quad ? 4 : 3;
    auto at = [&](int k) -> const SuperVertex& { return mesh.Verts[static_cast<std::size_t>(corner[k])]; };
    float a1 = at(1).InsetAroundLerp;
    float a2 = at(2).InsetAroundLerp;
    // Corners 0 and 1 use a1, corners 2 and 3 use g. In the closing segment 0.75 is followed by 0,
    // which is raised to 1 so the texture does not run backwards.
    float g = a2 < a1 ? 1.0f : a2;
    using Mode = ShapeCollector_SingleMesh::UVCreationMode3;
    int base = loopMesh_.VertexCount();
    for (int k = 0; k < count; ++k) {
        Vector2 uv;
        switch (myMesh->uvInsetMode) {
            case Mode::QuadsStretchedFullLength:
                uv = Vector2(k < 2 ? 0.0f : 1.0f, at(k).InsetLengthLerp);
                break;
            case Mode::RunAround: {
                // Here u runs across the inset and v around it, the other way round from the
                // stretched run-around mode below.
                static constexpr float kU[4] = {0, 1, 1, 0};
                uv = Vector2(kU[k], k < 2 ? a1 : g);
                break;
            }
            case Mode::RunAroundStretchedFullLength:
                uv = Vector2(k < 2 ? a1 : g, at(k).InsetLengthLerp);
                break;
            default: {
                static constexpr float kU[4] = {0, 0, 1, 1};
                static constexpr float kV[4] = {0, 1, 1, 0};
                uv = Vector2(kU[k], kV[k]);
                break;
            }
        }
        appendVertex(at(k), flipAbout05(uv, myMesh->flipInsetUV), Vector3(), Vector3());
    }
    cornerNormals(corner, count, position);
    // Inset faces are written with the winding reversed.
    loopMesh_.finalIndices.Add(base, base + 2, base + 1);
    // The second half shares the diagonal from corner 0 to corner 2 and keeps the reversed winding
    // of the first.
    if (quad) loopMesh_.finalIndices.Add(base, base + 3, base + 2);
}

}  // namespace QORMaths::QORShape
