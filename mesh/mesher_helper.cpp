/*
 * Builds the triangle list of superMesh and remembers which triangles belong together as faces.
 * Triangles are appended at the end, and the mark methods then label the last one or two in
 * quadPairMap, so marking has to follow directly after adding. The map is keyed by the position of
 * a triangle's first index; a non-negative value is the position of the other half of a quad, and
 * the pair ids label other kinds. The face queries read that map, so positions must stay stable,
 * and removal therefore blanks triangles instead of erasing them. CreatePrimitive uses the same
 * path to build simple solids.
 */
#include "mesh/mesher_helper.h"

#include "engine/scene/log.h"
#include "mesh/geometry/trigonometry.h"

namespace QORMesh {

using engine::Vector3;
using engine::Vector4;

MesherHelper::MesherHelper() { quadPairMap.reserve(100); }

void MesherHelper::ClearAll() {
    outerRimStartingVertex = 0;
    outerRimModulo = 0;
    quadPairMap.clear();
    superMesh.ClearAll();
}

// Looks at x and y and ignores z. The points (0,0), (0,1), (1,0) give -1 and pass as clockwise;
// swapping the last two gives 1 and fails. Points in a line give 0 and pass.
bool MesherHelper::checkCW(int a, int b, int c) const {
    if (!validVertex(a) || !validVertex(b) || !validVertex(c)) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MesherHelper.checkCW: vertex index outside the vertex list");
        return false;
    }
    const Vector3& p0 = superMesh.Verts[static_cast<size_t>(a)].Position();
    const Vector3& p1 = superMesh.Verts[static_cast<size_t>(b)].Position();
    const Vector3& p2 = superMesh.Verts[static_cast<size_t>(c)].Position();
    return p1.x * p2.y + p0.x * (p1.y - p2.y) + p0.y * (p2.x - p1.x) - p1.y * p2.x <= 0.0f;
}

// A triangle with the wrong winding is not added, and false tells the caller so. Without the check
// the indices are appended as they are, with no test that the vertices exist.
bool MesherHelper::addTriangleAndMark(int a, int b, int c, bool checkWinding, bool mark) {
    const bool clockwise = checkWinding ? checkCW(a, b, c) : true;
    if (!clockwise) return false;
    superMesh.Indices.push_back(a);
    superMesh.Indices.push_back(b);
    superMesh.Indices.push_back(c);
    if (mark) markLastAsTriangle();
    return true;
}

bool MesherHelper::AddTriangle(int a, int b, int c) { return addTriangleAndMark(a, b, c, true, false); }

bool MesherHelper::AddTriangle_Ignore_CW(int a, int b, int c) {
    return addTriangleAndMark(a, b, c, false, false);
}

// Splits the quad along a-c. GetQuadPoints and FlipLastQuad rely on this layout, in which d is the
// last of the six indices. The halves are added unmarked because markLastAsQuad labels both
// together.
bool MesherHelper::AddQuad(int a, int b, int c, int d) {
    addTriangleAndMark(a, b, c, false, false);
    addTriangleAndMark(a, c, d, false, false);
    markLastAsQuad();
    return true;
}

// Links the halves both ways, so either one finds the other. With 12 indices in the list, second
// is 9 and first is 6, and the map gets 6 to 9 and 9 to 6.
void MesherHelper::markLastAsQuad() {
    const int second = superMesh.IndexCount() - 3;
    const int first = second - 3;
    if (first < 0) return;
    quadPairMap[first] = second;
    quadPairMap[second] = first;
}

void MesherHelper::markLastAsTriangle() {
    const int last = superMesh.IndexCount() - 3;
    if (last >= 0) quadPairMap[last] = PairIDTriangle;
}

// Needs a triangle that was added without a mark; one that already has an entry is refused and
// keeps it.
void MesherHelper::markLastAsFrontFace() {
    const int last = superMesh.IndexCount() - 3;
    if (last < 0) return;
    if (quadPairMap.count(last) != 0) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MesherHelper.markLastAsFrontFace: the last triangle is already paired");
        return;
    }
    quadPairMap[last] = PairIDFrontFace;
    superMesh.TriangleByIndice(last).imFlat = true;
}

// Blanks the triangle in place with three zeros. The list keeps its length, so positions in
// quadPairMap and triangle numbers of later faces remain valid. p must be the position of a
// triangle's first index.
void MesherHelper::MalformTriangleAtIndice(int p) {
    if (p < 0 || p + 2 >= superMesh.IndexCount()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MesherHelper.MalformTriangleAtIndice: index position outside the list");
        return;
    }
    auto& idx = superMesh.Indices;
    idx[static_cast<size_t>(p)] = idx[static_cast<size_t>(p) + 1] = idx[static_cast<size_t>(p) + 2] = 0;
    auto it = quadPairMap.find(p);
    if (it != quadPairMap.end()) {
        const int partner = it->second;
        quadPairMap.erase(it);
        // The surviving half of a quad loses its entry too, and IsQuad then reports it as a single
        // triangle.
        if (partner >= 0) quadPairMap.erase(partner);
    }
    const int t = p / 3;
    SuperTriangle& tri = superMesh.TriangleByNum(t);
    // Copied before the loop, so it works on the links as they were before any
    // MalformEdgeLink2TriangleNum call. Negative values name no triangle and are skipped.
    const int neighbours[3] = {tri.neighbor0, tri.neighbor1, tri.neighbor2};
    for (int n : neighbours) {
        if (n >= 0) superMesh.MalformEdgeLink2TriangleNum(n, t);
    }
    SuperTriangle& again = superMesh.TriangleByNum(t);
    again.neighbor0 = again.neighbor1 = again.neighbor2 = SuperTriangle::MALFORMED_EDGE;
}

// Takes the position of the first half and relies on the second following directly, as AddQuad
// lays them out. The first call already removes both map entries.
void MesherHelper::RemoveQuad(int position) {
    MalformTriangleAtIndice(position);
    MalformTriangleAtIndice(position + 3);
}

// Reverses the winding of both halves without moving them, so their map entries stay right. The
// indices 0 1 2, 0 2 3 become 3 2 1, 3 1 0, which is again the layout AddQuad produces.
void MesherHelper::FlipLastQuad() {
    auto& idx = superMesh.Indices;
    if (idx.size() < 6) return;
    const size_t s = idx.size() - 6;
    const int a = idx[s], b = idx[s + 1], c = idx[s + 2], d = idx[s + 5];
    idx[s] = d;
    idx[s + 1] = c;
    idx[s + 2] = b;
    idx[s + 3] = d;
    idx[s + 4] = b;
    idx[s + 5] = a;
}

// Swapping two corners reverses the winding, and the first index stays where it was.
void MesherHelper::FlipLastTri() {
    auto& idx = superMesh.Indices;
    if (idx.size() < 3) return;
    std::swap(idx[idx.size() - 2], idx[idx.size() - 1]);
}

// Returns 0 for a missing entry, but 0 is also a valid partner position, so found has to be looked
// at.
int MesherHelper::mapped(int position, bool& found) const {
    auto it = quadPairMap.find(position);
    found = it != quadPairMap.end();
    return found ? it->second : 0;
}

// pairIndice is set in every case: to the partner's position for a quad, otherwise to the id that
// tells what the triangle is. A triangle without an entry is told apart by whether its indices are
// malformed.
bool MesherHelper::IsQuad(int position, int& pairIndice) const {
    if (position < 0) {
        pairIndice = PairIDMalformed;
        return false;
    }
    bool found;
    const int value = mapped(position, found);
    if (found) {
        pairIndice = value;
        return value >= 0;
    }
    pairIndice = superMesh.IsMalformedByIndice(position) ? PairIDMalformed : PairIDTriangle;
    return false;
}

bool MesherHelper::IsFrontFace(int position) const {
    bool found;
    return mapped(position, found) == PairIDFrontFace && found;
}

// Gives the half-open range of the face that starts at position, and returns true for a front face
// alone. Front-face triangles at 0, 3 and 6 followed by a quad at 9 give the range 0 to 9, then 9
// to 15. For a quad, position must be its first half, since 6 is added from there.
bool MesherHelper::GetFaceIndiceRange(int position, int& start, int& end) const {
    start = position;
    int pair;
    if (IsQuad(position, pair)) {
        end = position + 6;
        return false;
    }
    end = position + 3;
    if (pair != PairIDFrontFace) return false;
    while (end < superMesh.IndexCount() && IsFrontFace(end)) end += 3;
    return true;
}

// Starting at 0, repeated calls land on the first triangle of successive faces and step over the
// second half of a quad.
void MesherHelper::JumpToNextFaceIndice(int& position) const {
    int start, end;
    GetFaceIndiceRange(position, start, end);
    position = end;
}

// Returns the corners in the order they were given to AddQuad, provided p is the quad's first
// half. The outputs are all zero if the position is refused or has no map entry.
void MesherHelper::GetQuadPoints(int p, int& a, int& b, int& c, int& d) const {
    a = b = c = d = 0;
    if (p < 0 || p + 2 >= superMesh.IndexCount()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MesherHelper.GetQuadPoints: index position outside the list");
        return;
    }
    const auto& idx = superMesh.Indices;
    const int ia = idx[static_cast<size_t>(p)], ib = idx[static_cast<size_t>(p) + 1],
              ic = idx[static_cast<size_t>(p) + 2];
    // A blanked triangle no longer has a partner in the map, so it is answered from its own
    // indices, with d repeating a.
    if (SuperMeshData::IsMalformed(ia, ib, ic)) {
        a = ia;
        b = ib;
        c = ic;
        d = ia;
        return;
    }
    bool found;
    const int value = mapped(p, found);
    if (!found) return;
    // For a quad the partner's third index; a pair id reads the head of the list as it always did.
    const int at = value + 2;
    if (at < 0 || at >= superMesh.IndexCount()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MesherHelper.GetQuadPoints: pair points outside the list");
        return;
    }
    a = ia;
    b = ib;
    c = ic;
    d = idx[static_cast<size_t>(at)];
}

// i is a vertex index, not a triangle number: the area is that of vertices i, i + 1 and i + 2,
// whatever the index list says.
float MesherHelper::Area(int i) const {
    if (i < 0 || i + 2 >= superMesh.VertexCount()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MesherHelper.Area: vertex index outside the vertex list");
        return 0.0f;
    }
    const auto& v = superMesh.Verts;
    const auto k = static_cast<size_t>(i);
    return QORGeometry::Trigonometry::Area3DTriangle(v[k].Position(), v[k + 1].Position(),
                                                     v[k + 2].Position());
}

namespace {

struct PrimitiveVertex {
    Vector3 position;
    float u, v;
    int loopId;
    float loopAroundLerp;
};

}  // namespace

// Starts from an empty mesh, adds vertices and faces for the chosen solid and finishes with
// neighbour data. None adds nothing but still runs the closing steps.
void MesherHelper::CreatePrimitive(PrimitiveTypes type) {
    ClearAll();
    superMesh.ClearAll();
    superMesh.SetCapacity(100);
    superMesh.StoreInfo(SuperMeshData::StartCreation);
    superMesh.StoreInfo(SuperMeshData::FrontFaceCreated);
    superMesh.StoreInfo(SuperMeshData::FrontFaceCreated);

    auto addVertex = [this](const PrimitiveVertex& pv) {
        SuperVertex v;
        v.SetMyType(SuperVertex::VertexTypeMode::InsideBevel);
        // The solids are centred on the origin, so the direction from there to a vertex serves as
        // its outward normal, for smooth and flat shading alike.
        const Vector3 n = pv.position.normalized();
        v.SetNormal_Smooth(n);
        v.SetNormal_Flat(n);
        v.SetPosition(pv.position);
        v.SetUV1(Vector4(pv.u, pv.v, 0, 0));
        v.SetInt1(pv.loopId);
        v.SetInt2(pv.loopId);
        v.LoopAroundLerp = pv.loopAroundLerp;
        superMesh.Verts.push_back(v);
    };
    auto addTriangles = [this](std::initializer_list<std::array<int, 3>> tris) {
        // No winding test here, because checkCW sees x and y alone and would refuse faces that are
        // turned the other way on the far side of a solid.
        for (const auto& t : tris) addTriangleAndMark(t[0], t[1], t[2], false, true);
    };

    switch (type) {
        case PrimitiveTypes::None:
            break;
        case PrimitiveTypes::Tetrahedron:
            // Four alternate corners of a cube. They have their own UVs and loop ids, with the
            // lerp rising from 0 to 1 in thirds.
            addVertex({{1, 1, 1}, 1, 1, 0, 0});
            addVertex({{-1, 1, -1}, 1, 0, 1, 0.333f});
            addVertex({{1, -1, -1}, 0, 1, 2, 0.666f});
            addVertex({{-1, -1, 1}, 0, 0, 3, 1});
            addTriangles({{0, 2, 1}, {3, 0, 1}, {3, 1, 2}, {3, 2, 0}});
            break;
        case PrimitiveTypes::Cube:
            // The corners come in the same order for both z values, so vertex i + 4 lies straight
            // behind vertex i and a side face joins two neighbours to their counterparts, as in 0,
            // 4, 5, 1.
            for (float z : {-1.0f, 1.0f}) {
                addVertex({{-1, 1, z}, 1, 1, 0, 0});
                addVertex({{1, 1, z}, 1, 1, 0, 0});
                addVertex({{1, -1, z}, 1, 1, 0, 0});
                addVertex({{-1, -1, z}, 1, 1, 0, 0});
            }
            AddQuad(0, 1, 2, 3);
            AddQuad(0, 4, 5, 1);
            AddQuad(1, 5, 6, 2);
            AddQuad(2, 6, 7, 3);
            AddQuad(3, 7, 4, 0);
            AddQuad(4, 7, 6, 5);
            break;
        case PrimitiveTypes::Octahedron: {
            const float d = CUBE_FACE_CENTER_DISTANCE;
            // Vertices 0 and 5 are the two tips on the z axis and 1 to 4 the ring between them, so
            // four triangles meet at either tip.
            for (const Vector3& p : {Vector3(0, 0, -d), Vector3(0, d, 0), Vector3(d, 0, 0), Vector3(0, -d, 0),
                                     Vector3(-d, 0, 0), Vector3(0, 0, d)})
                addVertex({p, 1, 1, 0, 0});
            addTriangles(
                {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {5, 2, 1}, {5, 3, 2}, {5, 4, 3}, {5, 1, 4}});
            break;
        }
        case PrimitiveTypes::Icosahedron: {
            const Vector3 points[] = {{0, 0.9510565f, 0},
                                      {0.85065085f, 0.42532548f, 0},
                                      {0.26286557f, 0.42532548f, 0.80901706f},
                                      {-0.688191f, 0.42532548f, 0.5f},
                                      {-0.688191f, 0.42532548f, -0.5f},
                                      {0.26286557f, 0.42532548f, -0.80901706f},
                                      {-0.85065085f, -0.42532548f, 0},
                                      {-0.26286557f, -0.42532548f, -0.80901706f},
                                      {0.688191f, -0.42532548f, -0.5f},
                                      {0.688191f, -0.42532548f, 0.5f},
                                      {-0.26286557f, -0.42532548f, 0.80901706f},
                                      {0, -0.9510565f, 0}};
            for (const Vector3& p : points) addVertex({p, 1, 1, 0, 0});
            // Vertex 0 is the top and 11 the bottom, 1 to 5 form the upper ring and 6 to 10 the
            // lower. Five triangles close either end and ten join the rings, 20 in all.
            addTriangles({{0, 2, 1},  {0, 3, 2},   {0, 4, 3},   {0, 5, 4}, {0, 1, 5},  {11, 6, 7}, {11, 7, 8},
                          {11, 8, 9}, {11, 9, 10}, {11, 10, 6}, {2, 9, 1}, {3, 10, 2}, {4, 6, 3},  {4, 5, 7},
                          {5, 1, 8},  {3, 6, 10},  {4, 7, 6},   {5, 8, 7}, {1, 9, 8},  {2, 10, 9}});
            break;
        }
    }
    for (int t = 0; t < superMesh.TriangleCount(); ++t) superMesh.TriangleByNum(t).imFlat = false;
    // Needs the complete triangle list, so it runs after the switch.
    superMesh.BuildNeighborInfo();
    superMesh.StoreInfo(SuperMeshData::BevelCreated);
}

}  // namespace QORMesh
