/*
 * Keeps the triangle, vertex and record lists of a mesh under construction and derives normals,
 * neighbour links and an edge list from them. Records are looked up by triangle number and grow on
 * demand, so their count can differ from the triangle count. Normals come from the indices and
 * vertex positions and are written to the records. Neighbour links come from matching edges and
 * are written to both records, and a search skips edges that are already linked, so a full rebuild
 * clears old links first.
 */
#include "mesh/super_mesh_data.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "maths/vectors/extensions_vectors.h"
#include "mesh/mesher_helper.h"

namespace QORMesh {

using engine::Quaternion;
using engine::Vector3;

SuperMeshData::SuperMeshData(int capacity) { SetCapacity(capacity); }

// Negative capacities count as 0. Reserving never shrinks a list or changes its content: on a new
// mesh 50 asks for 150 records, and a later call with 600 asks for 200.
void SuperMeshData::SetCapacity(int capacity) {
    const auto n = static_cast<size_t>(std::max(capacity, 0));
    Indices.reserve(n);
    // A new record list starts with room for three records per index slot.
    _Triangles.reserve(_Triangles.capacity() == 0 ? n * 3 : n / 3);
    Verts.reserve(n);
}

SuperTriangle& SuperMeshData::TriangleByNum(int triangleNumber) {
    if (triangleNumber < 0) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "SuperMeshData.TriangleByNum: negative triangle number, record 0 used");
        triangleNumber = 0;
    }
    const auto slot = static_cast<size_t>(triangleNumber);
    // Asking for number 7 with three records present creates records 3 to 7 with default values.
    // The number is not compared with the triangle count.
    if (slot >= _Triangles.size()) _Triangles.resize(slot + 1);
    return _Triangles[slot];
}

void SuperMeshData::ClearAll() {
    Indices.clear();
    _Triangles.clear();
    Verts.clear();
    cachedEdges.clear();
}

// Stores counts, not content. Stages share slots: FrontFaceCreated and BevelStarted are both 1, so
// storing the end of one also stores the start of the next.
void SuperMeshData::StoreInfo(StoredDataType slot) {
    if (slot < 0 || slot >= Last) return;
    storedData[static_cast<size_t>(slot)] = {IndexCount(), TriangleRecordCount(), VertexCount(), true};
}

SuperMeshData::StoredInfo SuperMeshData::RestoreInfo(StoredDataType slot) const {
    // An unknown slot gives zero counts with isSet false, the same answer as a slot that was not
    // stored yet.
    if (slot < 0 || slot >= Last) return {};
    return storedData[static_cast<size_t>(slot)];
}

bool SuperMeshData::HasInfo(StoredDataType slot) const { return RestoreInfo(slot).isSet; }

void SuperMeshData::SetQuadInfo(bool imFlat, bool imFlipped, bool imMirrored) {
    // The quad is taken to be the last two triangles: 12 indices make four triangles, so records 2
    // and 3 get the flags.
    const int last = TriangleCount() - 1;
    if (last < 1) {
        engine::Log::Error(engine::LogChannel::Mesh, "SuperMeshData.SetQuadInfo: fewer than two triangles");
        return;
    }
    for (int t = last - 1; t <= last; ++t) {
        SuperTriangle& tri = TriangleByNum(t);
        tri.imFlat = imFlat;
        tri.imFlipped = imFlipped;
        tri.imMirrored = imMirrored;
    }
}

void SuperMeshData::CopyTriangleInfoAtIndice(int indexPosition, const SuperTriangle& record) {
    if (!validIndexPosition(indexPosition)) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "SuperMeshData.CopyTriangleInfoAtIndice: index position outside the list");
        return;
    }
    const SuperTriangle copy = record;  // the record may live in the list that grows
    TriangleByIndice(indexPosition).copy(copy);
}

namespace {

// The frame of three points: up towards the second, right towards the third, normal across.
void Calc3AxisVectors(const Vector3& centre, const Vector3& left, const Vector3& right, Vector3& normal,
                      Vector3& outRight, Vector3& up) {
    up = (left - centre).normalized();
    outRight = (right - centre).normalized();
    normal = Vector3::Cross(up, outRight).normalized();
    // Crossing again makes the axes perpendicular even when the two edges are not, and turns both
    // against the edges they came from: centre (0, 0, 0), left (0, 1, 0) and right (1, 0, 0) give
    // normal (0, 0, -1), up (0, -1, 0) and right (-1, 0, 0).
    up = Vector3::Cross(normal, outRight).normalized();
    outRight = Vector3::Cross(normal, up).normalized();
}

}  // namespace

void SuperMeshData::CalcTriangleNormal(int p) {
    if (!validIndexPosition(p)) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "SuperMeshData.CalcTriangleNormal: index position outside the list");
        return;
    }
    const int a = Indices[static_cast<size_t>(p)], b = Indices[static_cast<size_t>(p) + 1],
              c = Indices[static_cast<size_t>(p) + 2];
    // A removed triangle spans no plane. Leaving before the record lookup keeps its record as it
    // was and creates none.
    if (IsMalformed(a, b, c)) return;
    const int n = VertexCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "SuperMeshData.CalcTriangleNormal: vertex index outside the vertex list");
        return;
    }
    SuperTriangle& tri = TriangleByIndice(p);
    Calc3AxisVectors(Verts[static_cast<size_t>(a)].Position(), Verts[static_cast<size_t>(b)].Position(),
                     Verts[static_cast<size_t>(c)].Position(), tri.Normal, tri.Right, tri.Up);
    tri.orientation = Quaternion::FromToRotation(tri.Normal, Vector3(0, 0, 1));
    // The flag is read only here, at computation time, so it has to be set before the normals are
    // computed. The orientation was taken from the normal before negation; inverted, it turns +z
    // onto that earlier normal.
    if (tri.imFlipped) {
        tri.Normal = -tri.Normal;
        tri.Right = -tri.Right;
        tri.Up = -tri.Up;
        tri.orientation = Quaternion::Inverse(tri.orientation);
    }
}

void SuperMeshData::CalcQuadNormal() {
    const int last = TriangleCount() - 1;
    if (last < 1) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "SuperMeshData.CalcQuadNormal: fewer than two triangles");
        return;
    }
    // The argument is an index position, not a triangle number: with four triangles the calls get
    // 6 and 9.
    CalcTriangleNormal((last - 1) * 3);
    CalcTriangleNormal(last * 3);
}

void SuperMeshData::CalcAllTriangleNormals() {
    _Triangles.reserve(static_cast<size_t>(TriangleCount()));
    for (int t = 0; t < TriangleCount(); ++t) CalcTriangleNormal(t * 3);
}

void SuperMeshData::RealignMesh(const Vector3& posOffset, const Quaternion& rot, float scale) {
    for (SuperVertex& v : Verts) {
        v.SetPosition(QORHelpers::ExtensionsVectors::RealignPoint(v.Position(), posOffset, rot, scale));
        // Normals are directions, so they take the rotation but neither the offset nor the scale.
        v.SetNormal_Flat(rot * v.Normal_Flat());
        v.SetNormal_Smooth(rot * v.Normal_Smooth());
    }
    for (SuperTriangle& t : _Triangles) t.Normal = rot * t.Normal;
}

void SuperMeshData::ClearNeighborInfo(bool forceClearAll) {
    for (int t = 0; t < TriangleCount(); ++t) {
        // The lookup also creates missing records, so afterwards each triangle has one.
        SuperTriangle& tri = TriangleByNum(t);
        for (int e = 0; e < 3; ++e) {
            if (forceClearAll || tri.NeighborTriNum(e) != SuperTriangle::MALFORMED_EDGE) {
                tri.NeighborTriNum(e, SuperTriangle::EMPTY_EDGE);
            }
        }
    }
}

void SuperMeshData::GetEdgeIndices(int triangleNumber, int edge, int& e0, int& e1) const {
    const int p = triangleNumber * 3;
    if (!validIndexPosition(p) || edge < 0 || edge > 2) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "SuperMeshData.GetEdgeIndices: triangle or edge outside the mesh");
        e0 = e1 = 0;
        return;
    }
    e0 = Indices[static_cast<size_t>(p) + static_cast<size_t>(edge)];
    // The modulo closes the triangle: edge 2 of triangle 4 runs from index position 14 back to 12.
    e1 = Indices[static_cast<size_t>(p) + static_cast<size_t>((edge + 1) % 3)];
}

// Looks through triangles first to end - 1 for edges that match e0 to e1 and links both sides.
void SuperMeshData::searchNeighboursInRange(int myTri, int myEdge, int e0, int e1, int first, int end) {
    for (int t = first; t < end; ++t) {
        if (t == myTri || IsMalformedByNum(t)) continue;
        for (int j = 0; j < 3; ++j) {
            // Both negative markers, -1 and -2, count as free here; only an edge that already
            // names a triangle is passed over.
            if (TriangleByNum(t).NeighborTriNum(j) >= 0) continue;
            int s0, s1;
            GetEdgeIndices(t, j, s0, s1);
            // Neighbours with the same winding run along their common edge in opposite directions:
            // (0, 1, 2) has edge 1 from 1 to 2, and (2, 1, 3) has edge 0 from 2 to 1, so they are
            // linked. Two triangles using the edge in the same direction are not.
            if (s0 == e1 && s1 == e0) {
                // The search goes on: a later match overwrites this slot.
                TriangleByNum(myTri).NeighborTriNum(myEdge, t);
                TriangleByNum(t).NeighborTriNum(j, myTri);
            }
        }
    }
}

void SuperMeshData::BuildNeighborInfo() {
    ClearNeighborInfo(false);
    const int count = TriangleCount();
    for (int i = 0; i + 1 < count; ++i) {
        if (IsMalformedByNum(i)) continue;
        for (int k = 0; k < 3; ++k) {
            if (TriangleByNum(i).NeighborTriNum(k) >= 0) continue;
            int e0, e1;
            GetEdgeIndices(i, k, e0, e1);
            // Starting at i + 1 is enough because a link is written to both records, and lower
            // numbers have already searched this triangle. The last triangle has nothing after it,
            // so the outer loop stops before it.
            searchNeighboursInRange(i, k, e0, e1, i + 1, count);
        }
    }
}

void SuperMeshData::CreateLastQuadNeighbourInfo() {
    const int count = TriangleCount();
    // With six triangles this handles 4 and 5, and with a single one just 0. The search covers the
    // whole list, since the older neighbours come before the quad, and links between older
    // triangles are kept.
    for (int t = std::max(count - 2, 0); t < count; ++t) {
        for (int k = 0; k < 3; ++k) {
            int e0, e1;
            GetEdgeIndices(t, k, e0, e1);
            searchNeighboursInRange(t, k, e0, e1, 0, count);
        }
    }
}

void SuperMeshData::MalformEdgeLink2TriangleNum(int triangleNumber, int removedTriangle) {
    // A neighbour value of -1 or -2 can be passed straight in and is ignored. Only this triangle's
    // side of the link is cut; the removed triangle's record is not touched.
    if (triangleNumber < 0 || triangleNumber >= TriangleCount()) return;
    SuperTriangle& tri = TriangleByNum(triangleNumber);
    for (int e = 0; e < 3; ++e) {
        if (tri.NeighborTriNum(e) == removedTriangle) tri.NeighborTriNum(e, SuperTriangle::MALFORMED_EDGE);
    }
}

bool SuperMeshData::IsMalformedByIndice(int indexPosition) const {
    if (!validIndexPosition(indexPosition)) {
        engine::Log::Error(engine::LogChannel::Mesh, "IsMalformedByIndice");
        return false;
    }
    const auto p = static_cast<size_t>(indexPosition);
    return IsMalformed(Indices[p], Indices[p + 1], Indices[p + 2]);
}

void SuperMeshData::tryAddEdge(int e0, int e1) {
    // Edge 3-7 equals 7-3, and the direction seen first is kept. The scan is linear, so the cost
    // of a full listing grows with the square of the edge count.
    for (const MeshEdge& e : cachedEdges) {
        if ((e.x == e0 && e.y == e1) || (e.x == e1 && e.y == e0)) return;
    }
    cachedEdges.push_back({e0, e1});
}

const std::vector<MeshEdge>& SuperMeshData::GetAllEdgesRef(MesherHelper& helper) {
    cachedEdges.clear();
    cachedEdges.reserve(static_cast<size_t>(TriangleCount()));
    int p = 0;
    while (p + 2 < IndexCount()) {
        int partner;
        if (helper.IsQuad(p, partner)) {
            int a, b, c, d;
            helper.GetQuadPoints(p, a, b, c, d);
            // A quad adds at most four edges, where its two triangles taken singly would add a
            // fifth, the diagonal. This relies on the helper giving the corners in order around
            // the quad.
            tryAddEdge(a, b);
            tryAddEdge(b, c);
            tryAddEdge(c, d);
            tryAddEdge(d, a);
        } else {
            const auto q = static_cast<size_t>(p);
            tryAddEdge(Indices[q], Indices[q + 1]);
            tryAddEdge(Indices[q + 1], Indices[q + 2]);
            tryAddEdge(Indices[q + 2], Indices[q]);
        }
        const int before = p;
        helper.JumpToNextFaceIndice(p);
        if (p <= before) p = before + 3;  // never stall on a range that does not advance
    }
    return cachedEdges;
}

bool SuperMeshData::GetMinMaxXYZ(Vector3& min, Vector3& max) const {
    if (Verts.empty()) {
        engine::Log::Error(engine::LogChannel::Mesh, "SuperMeshData.GetMinMaxXYZ: the mesh has no vertices");
        min = max = Vector3();
        return false;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box: x values from
    // 5 to 8 give a minimum of 5.
    min = max = Verts.front().Position();
    for (const SuperVertex& v : Verts) {
        min = Vector3::Min(min, v.Position());
        max = Vector3::Max(max, v.Position());
    }
    return true;
}

}  // namespace QORMesh
