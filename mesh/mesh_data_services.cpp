// Geometry services on MeshData's own buffers: the unique-edge list for laser edges, flat
// normals, planar per-triangle UVs and tangents with handedness (double precision).
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/math/quaternion.h"
#include "engine/scene/log.h"
#include "mesh/mesh_data.h"

namespace QORMesh {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Vector3d = MeshData::TangentInfo::Vector3d;

namespace {

// A half with more edges than this is divided again by r_processEdges, which keeps the spatial
// batches small.
constexpr size_t kEdgeSplitLimit = 200;
// Upper bound on the finished list. Since processRemaining compares an edge with all those kept so
// far, the bound also limits the cost of that search.
constexpr size_t kEdgeListCap = 10000;

bool IndexValid(int index, size_t vertexCount) {
    return index >= 0 && static_cast<size_t>(index) < vertexCount;
}

Vector3d ToD(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3d Sub(const Vector3d& a, const Vector3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3d Mul(const Vector3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Vector3d Cross(const Vector3d& a, const Vector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Differs from Vector3d::Normalize in its threshold: any length above zero is scaled to one here,
// while Normalize turns lengths up to 1e-10 into the zero vector.
Vector3d NormalizeSafeD(const Vector3d& v) {
    const double m = Vector3d::Magnitude(v);
    return m > 0.0 ? Mul(v, 1.0 / m) : Vector3d{};
}

}  // namespace

double Vector3d::Magnitude(const Vector3d& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Vector3d::Dot(const Vector3d& a, const Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Takes the length from the caller, so OrthogonalizeTangent can test the same magnitude afterwards
// without computing it twice. A vector too short to have a reliable direction becomes zero.
Vector3d Vector3d::Normalize(const Vector3d& v, double magnitude) {
    if (magnitude > 1e-10) return {v.x / magnitude, v.y / magnitude, v.z / magnitude};
    return {};
}
Vector3d Vector3d::Normalize(const Vector3d& v) { return Normalize(v, Magnitude(v)); }

// A zero vector comes back as zero instead of being divided by its length, which would give NaN
// components.
Vector3 MeshData::NormalizeSafe(const Vector3& v) {
    const float m = v.magnitude();
    return m > 0.0f ? v / m : Vector3(0, 0, 0);
}

// The order of the points sets the direction: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and
// swapping the last two points gives (0,0,-1).
Vector3 MeshData::calcNormal(const Vector3& p0, const Vector3& p1, const Vector3& p2) {
    return Vector3::Cross((p1 - p0).normalized(), (p2 - p0).normalized()).normalized();
}

// Heron's formula, which needs the side lengths alone. Sides 3, 4 and 5 give s = 6 and the root of
// 6 * 3 * 2 * 1 = 36, so an area of 6.
float MeshData::area(const Vector3& p0, const Vector3& p1, const Vector3& p2) {
    const float l1 = (p1 - p0).magnitude();
    const float l2 = (p2 - p1).magnitude();
    const float l3 = (p0 - p2).magnitude();
    const float s = (l1 + l2 + l3) * 0.5f;
    return std::sqrt(s * (s - l1) * (s - l2) * (s - l3));
}

// ---- unique edges ----

const std::vector<MeshData::EdgeInfo>& MeshData::CreateUniqueEdgesList() {
    // Once built, the list is handed out unchanged, so a later edit of verts or indices does not
    // show in it while cachedEdgeList holds a value. The returned reference points into that
    // member and lives no longer than its contents.
    if (cachedEdgeList) return *cachedEdgeList;
    std::vector<EdgeInfo> edges;
    edges.reserve(kEdgeSplitLimit);
    std::unordered_set<int64_t> keys;
    keys.reserve(kEdgeSplitLimit);
    bool badIndex = false;
    auto tryInsertEdge = [&](int a, int b) {
        if (!IndexValid(a, verts.size()) || !IndexValid(b, verts.size())) {
            badIndex = true;
            return;
        }
        // Two triangles that share an edge usually walk it in opposite directions. Sorting the
        // ends makes 5-3 and 3-5 the same edge, both with the key 3 * 65536 + 5 = 196613.
        if (a > b) std::swap(a, b);
        const int64_t key = static_cast<int64_t>(a) * 65536 + b;
        if (!keys.insert(key).second) return;
        EdgeInfo e;
        e.p0 = a;
        e.p1 = b;
        edges.push_back(e);
    };
    // The three sides of a triangle are offered in turn; one or two indices left over at the end
    // of the list form no triangle and are ignored.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        tryInsertEdge(indices[t], indices[t + 1]);
        tryInsertEdge(indices[t + 1], indices[t + 2]);
        tryInsertEdge(indices[t + 2], indices[t]);
    }
    if (badIndex)
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.CreateUniqueEdgesList: indices outside the vertex list were skipped");
    // The key set has removed repeats that use the same indices. This pass removes edges that lie
    // in the same place but name different, duplicated vertices. It must come before the vectors
    // are calculated, so that they are worked out for the surviving edges alone.
    processIndividualEdges(edges);
    for (EdgeInfo& e : edges) {
        e.CalcVectors(verts[static_cast<size_t>(e.p0)], verts[static_cast<size_t>(e.p1)]);
        e.scale0 = 0.0f;
        e.scale1 = 0.0f;
    }
    cachedEdgeList = std::move(edges);
    return *cachedEdgeList;
}

// Filters into a separate list and then replaces the input, because the recursion still reads the
// input while it appends. An empty input skips the recursion, which would have no bounds to take a
// centre from.
void MeshData::processIndividualEdges(std::vector<EdgeInfo>& edges) const {
    std::vector<EdgeInfo> cleaned;
    cleaned.reserve(1000);
    if (!edges.empty()) r_processEdges(cleaned, edges, 0);
    edges = std::move(cleaned);
}

// Halves the edges at the centre of their bounding box until a half is small enough, then lets
// processRemaining append the new ones to cleaned. The side is chosen from positions alone, so
// edges in the same place go to the same half, even when they name different vertices.
void MeshData::r_processEdges(std::vector<EdgeInfo>& cleaned, const std::vector<EdgeInfo>& edges,
                              int splitDir) const {
    Vector3 min(99999, 99999, 99999), max(-99999, -99999, -99999);
    for (const EdgeInfo& e : edges) {
        for (int p : {e.p0, e.p1}) {
            const Vector3& v = verts[static_cast<size_t>(p)];
            min = Vector3::Min(min, v);
            max = Vector3::Max(max, v);
        }
    }
    const Vector3 centre = (min + max) / 2.0f;
    // splitDir cycles through x, y and z as it grows.
    const int axis = splitDir % 3;
    std::vector<EdgeInfo> low, high;
    low.reserve(100);
    high.reserve(100);
    for (const EdgeInfo& e : edges) {
        // Both ends must be at or below the centre to count as low; an edge that crosses the
        // centre goes to high.
        const bool below = verts[static_cast<size_t>(e.p0)][axis] <= centre[axis] &&
                           verts[static_cast<size_t>(e.p1)][axis] <= centre[axis];
        (below ? low : high).push_back(e);
    }
    // When one half is empty, the other holds the whole input and a further split could repeat
    // without end. Both are then finished here whatever their size. Otherwise both halves are
    // smaller than the input, which bounds the recursion.
    const bool failed = low.empty() || high.empty();
    if (failed || low.size() <= kEdgeSplitLimit) {
        processRemaining(cleaned, low);
    } else {
        r_processEdges(cleaned, low, splitDir);
        // The axis advances when low was divided further, so high is then cut along the next one.
        // With 150 low and 350 high edges, low is finished at once and high is cut along the same
        // axis again.
        ++splitDir;
    }
    if (failed || high.size() <= kEdgeSplitLimit) {
        processRemaining(cleaned, high);
    } else {
        r_processEdges(cleaned, high, splitDir);
    }
}

// Accepts both directions, because ends are sorted by index and not by position. If vertices 2 and
// 7 coincide and 5 and 4 coincide, the edges 2-5 and 4-7 are the same line with its ends swapped.
bool MeshData::testEdgeSimilarity(const EdgeInfo& t, const EdgeInfo& e) const {
    // Exact, component by component: duplicated vertices carry bit-equal positions.
    auto same = [this](int a, int b) {
        const Vector3& p = verts[static_cast<size_t>(a)];
        const Vector3& q = verts[static_cast<size_t>(b)];
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    return (same(t.p0, e.p0) && same(t.p1, e.p1)) || (same(t.p0, e.p1) && same(t.p1, e.p0));
}

// Compares with everything in cleaned, including edges added by earlier batches and by this loop,
// so repeats inside one batch are dropped too.
void MeshData::processRemaining(std::vector<EdgeInfo>& cleaned, const std::vector<EdgeInfo>& edges) const {
    if (cleaned.size() > kEdgeListCap) return;
    for (const EdgeInfo& t : edges) {
        const bool known = std::any_of(cleaned.begin(), cleaned.end(),
                                       [&](const EdgeInfo& e) { return testEdgeSimilarity(t, e); });
        // An edge is still added at 9999 entries but not at 10000; further distinct edges are left
        // out without a log line.
        if (!known && cleaned.size() <= kEdgeListCap - 1) cleaned.push_back(t);
    }
}

// ---- normals and UVs ----

void MeshData::CalcFlatNormals() {
    norms.resize(verts.size());
    bool badIndex = false;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (!IndexValid(a, verts.size()) || !IndexValid(b, verts.size()) || !IndexValid(c, verts.size())) {
            badIndex = true;
            continue;
        }
        const Vector3 n = calcNormal(verts[static_cast<size_t>(a)], verts[static_cast<size_t>(b)],
                                     verts[static_cast<size_t>(c)]);
        norms[static_cast<size_t>(a)] = n;
        norms[static_cast<size_t>(b)] = n;
        norms[static_cast<size_t>(c)] = n;
    }
    if (badIndex)
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.CalcFlatNormals: triangles naming missing vertices were skipped");
}

// The angle is not read: the result is that of CalcFlatNormals for any value passed.
void MeshData::CalcSmoothNormals(float) { CalcFlatNormals(); }

// Projects a triangle onto its own plane and places its corners on a circle round (0.5, 0.5) whose
// radius grows with the triangle's area. Shared vertices keep the UV of the last triangle written.
void MeshData::CalcAreaUVs(int subMesh, float areaScale) {
    const std::vector<int>* list = &indices;
    // With zero or one sub-list the main index list is used and subMesh is not looked at.
    if (subIndices.size() > 1) {
        if (subMesh < 0 || static_cast<size_t>(subMesh) >= subIndices.size()) {
            engine::Log::Error(engine::LogChannel::Mesh, "MeshData.CalcAreaUVs: no such sub-mesh");
            return;
        }
        list = &subIndices[static_cast<size_t>(subMesh)];
    }
    // Missing UVs are created, one per vertex, while a list of another length is refused, since it
    // would be indexed by vertex below.
    if (uv1_2.empty()) uv1_2.assign(verts.size(), Vector2());
    if (uv1_2.size() != verts.size()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.CalcAreaUVs: UV count differs from the vertex count");
        return;
    }
    for (size_t t = 0; t + 2 < list->size(); t += 3) {
        const int a = (*list)[t], b = (*list)[t + 1], c = (*list)[t + 2];
        if (!IndexValid(a, verts.size()) || !IndexValid(b, verts.size()) || !IndexValid(c, verts.size()))
            continue;
        const Vector3& p0 = verts[static_cast<size_t>(a)];
        const Vector3& p1 = verts[static_cast<size_t>(b)];
        const Vector3& p2 = verts[static_cast<size_t>(c)];
        const Vector3 m = (p0 + p1 + p2) / 3.0f;
        const Vector3 n = calcNormal(p0, p1, p2);
        // The inverse turns the normal onto the z axis, so the triangle's plane becomes the xy
        // plane and x and y of a rotated direction are enough for the UV.
        const engine::Quaternion q =
            engine::Quaternion::Inverse(engine::Quaternion::LookRotation(n, Vector3(0, 1, 0)));
        // The direction from the centroid has length one, so k alone sets the distance from (0.5,
        // 0.5). An area of 0.5 and an areaScale of 0.1 give k = 0.15, and a corner in direction
        // (1, 0) lands on (0.65, 0.5).
        const float k = 3.0f * area(p0, p1, p2) * areaScale;
        auto uvOf = [&](const Vector3& p) {
            const Vector3 d = q * (p - m).normalized();
            return Vector2(0.5f + k * d.x, 0.5f + k * d.y);
        };
        uv1_2[static_cast<size_t>(a)] = uvOf(p0);
        uv1_2[static_cast<size_t>(b)] = uvOf(p1);
        uv1_2[static_cast<size_t>(c)] = uvOf(p2);
    }
}

// ---- tangents ----

void MeshData::ComputeTriangleTangentBasis(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                           const Vector2& uv0, const Vector2& uv1, const Vector2& uv2,
                                           TangentInfo out[3]) {
    const Vector3d P0 = ToD(p0), P1 = ToD(p1), P2 = ToD(p2);
    const Vector3d e1 = Sub(P1, P0), e2 = Sub(P2, P0);
    double s1 = static_cast<double>(uv1.x) - uv0.x, s2 = static_cast<double>(uv2.x) - uv0.x;
    double t1 = static_cast<double>(uv1.y) - uv0.y, t2 = static_cast<double>(uv2.y) - uv0.y;
    // Twice the signed area of the triangle in UV space. Near zero the UVs give no direction, so T
    // and B stay zero and OrthogonalizeTangent later falls back to axes.
    const double det = s1 * t2 - s2 * t1;
    Vector3d T{}, B{};
    if (std::fabs(det) >= 1e-8) {
        // Dividing by det carries its sign into the edge combinations, so mirrored UVs still yield
        // T and B along growing U and V. The length is then set to the size of det.
        s1 /= det;
        s2 /= det;
        t1 /= det;
        t2 /= det;
        T = Mul(Vector3d::Normalize(Sub(Mul(e1, t2), Mul(e2, t1))), std::fabs(det));
        B = Mul(Vector3d::Normalize(Sub(Mul(e2, s1), Mul(e1, s2))), std::fabs(det));
    }
    const Vector3d corners[3] = {P0, P1, P2};
    for (int k = 0; k < 3; ++k) {
        const Vector3d a = Vector3d::Normalize(Sub(corners[(k + 1) % 3], corners[k]));
        const Vector3d b = Vector3d::Normalize(Sub(corners[(k + 2) % 3], corners[k]));
        // The corner's angle in radians. The clamp is needed because rounding can push the dot
        // product just past 1, where acos returns NaN. A unit right triangle with UVs equal to its
        // xy has det 1, T (1,0,0), B (0,1,0) and angles of about 1.571, 0.785 and 0.785.
        const double weight = std::acos(std::clamp(Vector3d::Dot(a, b), -1.0, 1.0));
        out[k].tangent = Mul(T, weight);
        out[k].binormal = Mul(B, weight);
    }
}

// Removes the part of the tangent along the normal, then stores in w on which side the binormal
// lies. The normal is expected to have unit length, since the projections do not divide by it.
Vector4 MeshData::OrthogonalizeTangent(const TangentInfo& info, const Vector3& normal) {
    const Vector3d n = ToD(normal);
    const Vector3d tPrime = Sub(info.tangent, Mul(n, Vector3d::Dot(n, info.tangent)));
    const double mT = Vector3d::Magnitude(tPrime);
    Vector3d tHat = Vector3d::Normalize(tPrime, mT);
    // The projected tangent before normalisation is what is taken off, as the baked
    // anisotropic meshes were made with it.
    const Vector3d bPrime = Sub(Sub(info.binormal, Mul(n, Vector3d::Dot(n, info.binormal))),
                                Mul(tHat, mT * Vector3d::Dot(info.binormal, tHat)));
    const double mB = Vector3d::Magnitude(bPrime);
    Vector3d bHat = Vector3d::Normalize(bPrime, mB);
    // Reached when the UVs gave no basis or when a vector nearly vanished in the projection. Both
    // vectors are replaced even if one was usable, so that they belong to the same frame.
    if (mT <= 1e-6 || mB <= 1e-6) {
        const Vector3d axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        const double d[3] = {std::fabs(Vector3d::Dot(n, axes[0])), std::fabs(Vector3d::Dot(n, axes[1])),
                             std::fabs(Vector3d::Dot(n, axes[2]))};
        // The axis least aligned with the normal first, ties going right, up, forward.
        int u;
        if (d[0] <= d[1] && d[0] <= d[2])
            u = 0;
        else if (d[1] <= d[2] && d[1] <= d[0])
            u = 1;
        else
            u = 2;
        int rest[2], r = 0;
        for (int i = 0; i < 3; ++i) {
            if (i != u) rest[r++] = i;
        }
        // The second axis is the less aligned of the other two. For the normal (0,1,0) this picks
        // right, then forward: T is (1,0,0), B is (0,0,1), and w comes out as -1.
        const int v = d[rest[0]] <= d[rest[1]] ? rest[0] : rest[1];
        const Vector3d U = axes[u], V = axes[v];
        const Vector3d T = Sub(U, Mul(n, Vector3d::Dot(n, U)));
        const Vector3d B =
            Sub(Sub(V, Mul(n, Vector3d::Dot(n, V))), Mul(NormalizeSafeD(T), Vector3d::Dot(T, V)));
        tHat = NormalizeSafeD(T);
        bHat = NormalizeSafeD(B);
    }
    // A consumer can rebuild the binormal as cross(normal, tangent) times w. A product of exactly
    // zero counts as -1, so w is never 0.
    const double handed = Vector3d::Dot(Cross(n, tHat), bHat);
    return Vector4(static_cast<float>(tHat.x), static_cast<float>(tHat.y), static_cast<float>(tHat.z),
                   handed > 0.0 ? 1.0f : -1.0f);
}

// Builds a basis per triangle corner, gathers it per vertex and makes it orthogonal to the vertex
// normal. Nothing is checked here: the indices must be valid and norms and uv1_2 must have one
// entry per vertex, as CalcTangents ensures.
void MeshData::CreateTangentSpaceTangentsUnsplit(std::vector<Vector4>& out,
                                                 float normalSmoothingAngle) const {
    // Corners are never split by a smoothing angle: it has no effect here.
    (void)normalSmoothingAngle;
    const size_t triangles = indices.size() / 3;
    std::vector<TangentInfo> perCorner(triangles * 3);
    for (size_t t = 0; t < triangles; ++t) {
        const int a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b), ic = static_cast<size_t>(c);
        ComputeTriangleTangentBasis(verts[ia], verts[ib], verts[ic], uv1_2[ia], uv1_2[ib], uv1_2[ic],
                                    &perCorner[3 * t]);
    }
    // A vertex that no triangle names keeps a zero basis, which sends it to the axis fallback in
    // OrthogonalizeTangent.
    std::vector<TangentInfo> perVertex(verts.size());
    for (size_t k = 0; k < triangles * 3; ++k) {
        TangentInfo& v = perVertex[static_cast<size_t>(indices[k])];
        v.tangent = Vector3d::Normalize(perCorner[k].tangent);
        v.binormal = Vector3d::Normalize(perCorner[k].binormal);
    }
    out.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) out[i] = OrthogonalizeTangent(perVertex[i], norms[i]);
}

// Makes the checks that CreateTangentSpaceTangentsUnsplit relies on. Unlike CalcFlatNormals, one
// bad index refuses the whole mesh, and tangs is then left as it was.
void MeshData::CalcTangents() {
    if (norms.size() != verts.size()) {
        engine::Log::Error(engine::LogChannel::Mesh, "MeshData.CalcTangents: needs one normal per vertex");
        return;
    }
    for (int index : indices) {
        if (!IndexValid(index, verts.size())) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "MeshData.CalcTangents: an index names a missing vertex");
            return;
        }
    }
    // UVs created here are all equal, so det is 0 for every triangle and the tangents come from
    // the axis fallback.
    if (uv1_2.empty()) uv1_2.assign(verts.size(), Vector2());
    if (uv1_2.size() != verts.size()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshData.CalcTangents: UV count differs from the vertex count");
        return;
    }
    CreateTangentSpaceTangentsUnsplit(tangs, 0.0f);
}

}  // namespace QORMesh
