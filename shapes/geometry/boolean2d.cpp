/*
 * Cuts merged outline loops out of a list of triangles and leaves the result in one shared mesh. A
 * group is first loaded from a UI vertex stream or a mesh; StartDrill then drops the cutters that
 * miss it and unites the others, DrillWith cuts triangle by triangle, and DrillEnd gives the loops
 * back. RemoveCurrentTriangle and FillTriangle edit the shared mesh that DrillWith has filled.
 * That mesh and the restore list are static, so cuts must run one at a time.
 */
#include "shapes/geometry/boolean2d.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "mesh/mesh_data.h"
#include "shapes/looptools/edge_tools.h"

namespace QORMesh::QORGeometry {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using QORMaths::QORLoopTools::EdgeStripInfo;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::StripGroupTransform;

bool Boolean2D::INTERSECTION_FAILED_OVERLAPPING = false;
// Holds raw pointers to triangles that DrillWith has to set back after the current one is cut; it
// is cleared, not freed, so its reserved room is used again.
std::vector<TriangleB*> Boolean2D::TrianglesToBeRestored = [] {
    std::vector<TriangleB*> list;
    list.reserve(100);
    return list;
}();

// The one output mesh for all groups: a result has to be read or copied before the next DrillWith,
// which clears it.
FastMeshData& Boolean2D::finalMeshData() {
    static FastMeshData mesh(100);
    return mesh;
}

namespace {

// The count itself must fit in 16 bits too: 65536 would become 0 in originalMeshVertexCount.
constexpr size_t kMaxVertices = 65535;  // indices 0..65534

void RecycleLoops(CutLoopList& loops) {
    // Recycled before the list is cleared, because the list holds bare pointers and clearing it
    // first would lose the loops.
    for (EdgeStripInfo* loop : loops) loop->Recycle();
    loops.clear();
}

}  // namespace

// Loads a stream in which every three vertices form a triangle. The lists are emptied before the
// size check, so a refused stream leaves a group with no triangles and a count of 0.
bool TriangleGroup::InitFromUIStream(std::span<const CutVertex> stream) {
    triangles.clear();
    list_originalIndices.clear();
    list_originalVerts.clear();
    list_originalUVs.clear();
    list_originalColors.clear();
    originalMeshVertexCount = 0;
    if (stream.size() > kMaxVertices) {
        engine::Log::Error(
            engine::LogChannel::Mesh,
            "TriangleGroup.InitFromUIStream: more vertices than 16-bit indices can name, not cut");
        return false;
    }
    originalMeshVertexCount = static_cast<uint16_t>(stream.size());
    for (const CutVertex& v : stream) {
        list_originalVerts.push_back(v.position);
        list_originalUVs.push_back(v.uv0);
        list_originalColors.push_back(v.color);
    }
    // Integer division drops an incomplete last triangle: 8 vertices give 8 / 3 * 3 = 6 indices,
    // and the last two vertices stay in the lists with no index naming them.
    const size_t whole = stream.size() / 3 * 3;
    for (size_t k = 0; k < whole; ++k) list_originalIndices.push_back(static_cast<int>(k));
    triangles.reserve(whole / 3);
    for (size_t k = 0; k < whole; k += 3) {
        TriangleB& t = triangles.emplace_back();
        const CutVertex &a = stream[k], &b = stream[k + 1], &c = stream[k + 2];
        t.Setup(static_cast<uint16_t>(k), static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + 2),
                Vector2(a.position.x, a.position.y), Vector2(b.position.x, b.position.y),
                Vector2(c.position.x, c.position.y));
        t.SetUV(a.uv0, b.uv0, c.uv0);
        t.SetColor(a.color, b.color, c.color);
        t.StoreOriginalVertices();
        // The first triangle replaces the box instead of widening it, so nothing of an earlier
        // load stays in it.
        if (k == 0) {
            oobb = t.OOBB();
        } else {
            oobb.Update(t.OOBB().Min);
            oobb.Update(t.OOBB().Max);
        }
    }
    return true;
}

bool TriangleGroup::InitFromMesh(const MeshData& mesh) {
    triangles.clear();
    const size_t vertexCount = mesh.verts.size();
    if (vertexCount > kMaxVertices) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "TriangleGroup.InitFromMesh: more vertices than 16-bit indices can name, not cut");
        originalMeshVertexCount = 0;
        list_originalIndices.clear();
        list_originalVerts.clear();
        list_originalUVs.clear();
        list_originalColors.clear();
        return false;
    }
    // All indices are checked before the first one is used to read a vertex; with 4 vertices, 0 to
    // 3 pass.
    for (int index : mesh.indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "TriangleGroup.InitFromMesh: an index names a missing vertex, not cut");
            return false;
        }
    }
    originalMeshVertexCount = static_cast<uint16_t>(vertexCount);
    const size_t whole = mesh.indices.size() / 3 * 3;
    // Triangle t must sit at index position 3t, so a collapsed triple keeps a collapsed record.
    triangles.reserve(whole / 3);
    // A flag and not k == 0, since the first triple may be collapsed and then must not start the
    // box.
    bool first = true;
    for (size_t k = 0; k < whole; k += 3) {
        const int a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
        TriangleB& t = triangles.emplace_back();
        const Vector3 &pa = mesh.verts[static_cast<size_t>(a)], &pb = mesh.verts[static_cast<size_t>(b)],
                      &pc = mesh.verts[static_cast<size_t>(c)];
        t.Setup(static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
                Vector2(pa.x, pa.y), Vector2(pb.x, pb.y), Vector2(pc.x, pc.y));
        // The UV and colour lists may be shorter than the vertex list; a missing UV reads as zero
        // and a missing colour as opaque white.
        auto uvOf = [&](int i) {
            return static_cast<size_t>(i) < mesh.uv1_2.size() ? mesh.uv1_2[static_cast<size_t>(i)]
                                                              : Vector2();
        };
        auto colorOf = [&](int i) {
            return static_cast<size_t>(i) < mesh.colors.size() ? Color32(mesh.colors[static_cast<size_t>(i)])
                                                               : Color32(255, 255, 255, 255);
        };
        t.SetUV(uvOf(a), uvOf(b), uvOf(c));
        t.SetColor(colorOf(a), colorOf(b), colorOf(c));
        t.StoreOriginalVertices();
        if (a == b && b == c) continue;  // collapsed: kept in place, left out of the box
        if (first) {
            oobb = t.OOBB();
            first = false;
        } else {
            oobb.Update(t.OOBB().Min);
            oobb.Update(t.OOBB().Max);
        }
    }
    list_originalIndices.assign(mesh.indices.begin(), mesh.indices.end());
    list_originalVerts.assign(mesh.verts.begin(), mesh.verts.end());
    list_originalUVs.assign(vertexCount, Vector2());
    // Copies no more than both sides hold: 10 vertices with 6 UVs get 6 copied and 4 left at zero,
    // and surplus UVs are ignored.
    std::copy_n(mesh.uv1_2.begin(), std::min(vertexCount, mesh.uv1_2.size()), list_originalUVs.begin());
    list_originalColors.assign(vertexCount, Color32(0, 0, 0, 0));
    for (size_t i = 0; i < std::min(vertexCount, mesh.colors.size()); ++i)
        list_originalColors[i] = mesh.colors[i];
    return true;
}

// Compares boxes only, with strict signs, so boxes that merely touch count as meeting: Max.x 5
// against Min.x 5 is not outside, and the cutter is kept.
bool TriangleGroup::IsOutside(const StripGroupTransform& testGroup) const {
    const auto& other = testGroup.FullOOBB();
    return oobb.Max.x < other.Min.x || oobb.Max.y < other.Min.y || oobb.Min.x > other.Max.x ||
           oobb.Min.y > other.Max.y;
}

// Gathers the cutters that can reach this group and unites their loops in outFinal. False means
// the union failed, and the list is then empty.
bool TriangleGroup::StartDrill(const std::vector<StripGroupTransform*>& booleanGroups,
                               CutLoopList*& outFinal) {
    culledOriginalRefs.clear();
    culledOriginalRefs.reserve(booleanGroups.size() * 2);
    for (StripGroupTransform* g : booleanGroups) {
        if (g != nullptr && !IsOutside(*g)) culledOriginalRefs.push_back(g);
    }
    // Made on the first use and handed back through the reference; DrillEnd empties the list
    // without deleting it, so the caller can pass it in again.
    if (outFinal == nullptr) outFinal = new CutLoopList();
    outFinal->reserve(5 * culledOriginalRefs.size());
    // Loops still held from an earlier cut go back to their pool before new ones are added.
    RecycleLoops(*outFinal);
    // No cutter in reach is a success with an empty list, which DrillWith takes as nothing to cut.
    if (culledOriginalRefs.empty()) return true;
    if (!EdgeTools::MergeAll(culledOriginalRefs, *outFinal, fullOOBB, "the cut-out loops of a UI graphic")) {
        engine::Log::Error(
            engine::LogChannel::Mesh,
            "TriangleGroup.StartDrill: the cut-out loops could not be united; the graphic stays uncut");
        RecycleLoops(*outFinal);
        return false;
    }
    return true;
}

// Starts from a full copy of the original lists, so triangles that no loop touches need no work
// and keep their vertices and indices.
void TriangleGroup::DrillWith(CutLoopList* finalLoopsMerged) {
    FastMeshData& out = Boolean2D::finalMeshData();
    out.ClearAll();
    out.finalIndices.CopyFrom(list_originalIndices);
    out.finalVerts.CopyFrom(list_originalVerts);
    out.finalUVs.CopyFrom(list_originalUVs);
    out.finalColors.CopyFrom(list_originalColors);
    out.ClampVertexCount(originalMeshVertexCount);
    // New vertices are numbered after the original ones: with 12 originals the first new index is
    // 12.
    tempNewSplitIndexCreation = originalMeshVertexCount;
    if (finalLoopsMerged == nullptr || finalLoopsMerged->empty()) return;
    Boolean2D::TrianglesToBeRestored.clear();
    QORMaths::OOBB_2D_Thin loopsBox;
    loopsBox.Init(fullOOBB.Min);
    loopsBox.Update(fullOOBB.Max);
    for (size_t t = 0; t < triangles.size(); ++t) {
        TriangleB& tri = triangles[t];
        // A collapsed source triple has nothing to cut.
        if (tri.i0() == tri.i1() && tri.i1() == tri.i2()) continue;
        // A cheap box test against all loops together; a triangle outside it stays as copied.
        if (tri.IsOOBBOutside(loopsBox)) continue;
        // Position of the triangle's first index, so triangle 4 is at 12. This holds only because
        // the loaders keep one record per triple, collapsed ones included.
        currentTriangleIndice = static_cast<int>(3 * t);
        tri.Step2_Start(*this, *finalLoopsMerged);
        // Runs before the next triangle is cut, so changes made for this one do not carry over;
        // the list is then cleared so that no entry is restored twice.
        for (TriangleB* r : Boolean2D::TrianglesToBeRestored) RestoreTriangle(*r);
        Boolean2D::TrianglesToBeRestored.clear();
    }
    out.Finish();
}

void TriangleGroup::DrillEnd(CutLoopList* finalResult) {
    if (finalResult != nullptr) RecycleLoops(*finalResult);
}

void TriangleGroup::RemoveCurrentTriangle() {
    Boolean2D::finalMeshData().HideTriangle(currentTriangleIndice);
}

// Runs Setup again with the same indices and the stored original corners.
void TriangleGroup::RestoreTriangle(TriangleB& tri) {
    tri.Setup(tri.i0(), tri.i1(), tri.i2(), tri.orig0(), tri.orig1(), tri.orig2());
}

void TriangleGroup::FillTriangle(const TriangleB& tri) {
    FastMeshData& out = Boolean2D::finalMeshData();
    // Read before the loop, because adding vertices raises the count: from 12 the triangle gets
    // the indices 12, 13 and 14. Each filled triangle has three vertices of its own, at z 0.
    const int base = out.VertexCount();
    for (int k = 0; k < 3; ++k) {
        const Vector2& p = tri.VertexAtCorner(k);
        out.finalVerts.Add(Vector3(p.x, p.y, 0.0f));
        out.finalUVs.Add(tri.UVAtCorner(k));
        out.finalColors.Add(tri.ColorAtCorner(k));
        out.finalIndices.Add(base + k);
    }
}

bool TriangleGroup::IsPointInsideAnyBooleanor2(const CutLoopList& allUsedLoops, const Vector2& localPoint) {
    // Hits are summed over all the loops and judged once at the end, not loop by loop.
    int hits = 0;
    EdgeTools::IsPointInsideLoops(localPoint, allUsedLoops, hits);
    return EdgeTools::IsHitCountInside(hits);
}

}  // namespace QORMesh::QORGeometry
