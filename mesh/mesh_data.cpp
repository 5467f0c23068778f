/*
 * Hands out mesh buffers from one shared pool, fills them from engine meshes, and joins or copies
 * them. The vertex channels are parallel arrays addressed by vertex number, and the triangle and
 * edge lists store those numbers. Joining two meshes therefore has to keep the channels aligned
 * and shift the stored numbers by the same vertex count. A buffer goes from NewMesh through
 * filling to Recycle, after which its holder must let go of it.
 */
#include "mesh/mesh_data.h"

#include <algorithm>

#include "core/memory/object_pool.h"
#include "engine/scene/log.h"
#include "maths/vectors/extensions_vectors.h"

namespace QORMesh {

using engine::Vector3;

namespace {

// Released buffers keep their arrays: the release action does nothing.
QORCore::ObjectPool_SAFE<MeshData>& Pool() {
    // The static local is built on the first call, so the pool exists whenever a caller first
    // needs it.
    static QORCore::ObjectPool_SAFE<MeshData> pooled;
    return pooled;
}

// The discarding resize: an unchanged length keeps the contents, another one zero-fills.
template <typename T>
void ResizeDiscard(std::vector<T>& array, size_t length) {
    if (array.size() == length) return;
    array.assign(length, T{});
}

}  // namespace

// dir must be set first, because right is derived from it.
void MeshData::EdgeInfo::CalcVectors(const Vector3& A, const Vector3& B) {
    dir = (B - A).normalized();
    right = QORHelpers::ExtensionsVectors::PerpendicularVector(dir);
}

MeshData::EdgeInfo MeshData::EdgeInfo::Fill(int a, int b, const std::vector<Vector3>* positions) {
    return Fill(a, b, 1.0f, 1.0f, positions);
}

MeshData::EdgeInfo MeshData::EdgeInfo::Fill(int a, int b, float w0, float w1,
                                            const std::vector<Vector3>* positions) {
    p0 = a;
    p1 = b;
    scale0 = w0;
    scale1 = w1;
    if (positions != nullptr) {
        const int n = static_cast<int>(positions->size());
        // The indices and widths are already stored at this point. A bad index is only logged, and
        // dir and right keep their earlier values.
        if (a >= 0 && b >= 0 && a < n && b < n) {
            CalcVectors((*positions)[static_cast<size_t>(a)], (*positions)[static_cast<size_t>(b)]);
        } else {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "MeshData.EdgeInfo.Fill: vertex index outside the position list");
        }
    }
    return *this;
}

void MeshData::Warmup(int elementsCount) { Pool().Warmup(elementsCount); }

MeshData* MeshData::NewMesh() { return Pool().Get(); }

// With a null mesh the buffer still comes back, holding whatever its last user left in it.
MeshData* MeshData::NewMesh(const engine::Mesh* mesh) {
    MeshData* data = Pool().Get();
    data->init(mesh);
    return data;
}

// Another thread may receive this buffer from NewMesh straight away, so the caller must not touch
// the pointer afterwards.
void MeshData::Recycle() { Pool().Release(this); }

void MeshData::init(const engine::Mesh* mesh) {
    if (mesh == nullptr) return;
    const int subMeshes = mesh->subMeshCount();
    // Separate lists are made only for two or more sub-meshes; materialCount reads an empty
    // subIndices as one material.
    if (subMeshes > 1) {
        subIndices.assign(static_cast<size_t>(subMeshes), {});
        for (int s = 0; s < subMeshes; ++s) mesh->GetTriangles(s, subIndices[static_cast<size_t>(s)]);
    }
    // The whole triangle list: every sub-mesh's triangles in order.
    indices.clear();
    std::vector<int> part;
    for (int s = 0; s < subMeshes; ++s) {
        mesh->GetTriangles(s, part);
        indices.insert(indices.end(), part.begin(), part.end());
    }
    mesh->GetVertices(verts);
    mesh->GetNormals(norms);
    mesh->GetTangents(tangs);
    mesh->GetColors(colors);
    mesh->GetUVs(0, uv1_2);
    mesh->GetUVs(1, uv2_2);
    bounds = mesh->bounds();
}

// Gives every triangle corner its own vertex, so a quad of 4 vertices and 6 indices becomes 6
// vertices with indices 0 to 5. The result is allocated with new, outside the pool, and is an
// empty MeshData for a null mesh.
MeshData* MeshData::debugNewTriangleMesh(const engine::Mesh* mesh) {
    auto* data = new MeshData();
    if (mesh == nullptr) return data;
    std::vector<int> tris, part;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        mesh->GetTriangles(s, part);
        tris.insert(tris.end(), part.begin(), part.end());
    }
    std::vector<Vector3> v, n;
    std::vector<engine::Color> c;
    std::vector<engine::Vector2> uv;
    mesh->GetVertices(v);
    mesh->GetNormals(n);
    mesh->GetColors(c);
    mesh->GetUVs(0, uv);
    // Rounds down to whole triangles: 8 indices give 6, and the last two are ignored.
    const size_t count = tris.size() / 3 * 3;
    data->indices.resize(count);
    data->verts.resize(count);
    // Optional channels are sized only if the source has them, so an empty array still means an
    // unused channel.
    if (!n.empty()) data->norms.resize(count);
    if (!c.empty()) data->colors.resize(count);
    if (!uv.empty()) data->uv1_2.resize(count);
    for (size_t k = 0; k < count; ++k) {
        data->indices[k] = static_cast<int>(k);
        const int src = tris[k];
        // A bad source index leaves this corner with its default values. Its slot and index
        // remain, so later triangles keep their positions.
        if (src < 0 || static_cast<size_t>(src) >= v.size()) continue;
        const auto s = static_cast<size_t>(src);
        data->verts[k] = v[s];
        if (s < n.size() && !data->norms.empty()) data->norms[k] = n[s];
        if (s < c.size() && !data->colors.empty()) data->colors[k] = c[s];
        if (s < uv.size() && !data->uv1_2.empty()) data->uv1_2[k] = uv[s];
    }
    return data;
}

// Negative counts become 0 before the cast, which would otherwise turn them into a huge size. The
// three setters below do the same.
void MeshData::SetIndicesCount(int count) { ResizeDiscard(indices, static_cast<size_t>(std::max(count, 0))); }
void MeshData::SetVertexCount(int count) { ResizeDiscard(verts, static_cast<size_t>(std::max(count, 0))); }
void MeshData::SetColorCount(int count) { ResizeDiscard(colors, static_cast<size_t>(std::max(count, 0))); }
void MeshData::SetNormalCount(int count) { ResizeDiscard(norms, static_cast<size_t>(std::max(count, 0))); }

// A missing list counts as 0, and any channel number other than 3 or 4 reads the two-component
// array.
int MeshData::UV1_Count(int channels) const {
    if (channels == 3) return uv1_3 ? static_cast<int>(uv1_3->size()) : 0;
    if (channels == 4) return uv1_4 ? static_cast<int>(uv1_4->size()) : 0;
    return static_cast<int>(uv1_2.size());
}

namespace {
// Room for newCount elements, grown in steps of 20; the element count stays.
template <typename T>
void EnsureRoom(std::vector<T>& list, int newCount) {
    if (newCount <= 0 || list.capacity() >= static_cast<size_t>(newCount)) return;
    // Rounds up to a later multiple of 20: 45 reserves 60, and exactly 20 reserves 40.
    list.reserve(20 * (static_cast<size_t>(newCount) / 20 + 1));
}
}  // namespace

// For 3 and 4 components only capacity grows, so UV1_Count(channels) reads the same afterwards and
// the caller still has to add the elements. Channel numbers other than 2, 3 and 4 do nothing.
void MeshData::UV1_Count(int channels, int newCount) {
    if (channels == 4 || channels == 3) {
        const bool exists = channels == 4 ? uv1_4.has_value() : uv1_3.has_value();
        if (!exists) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "MeshData.UV1_Count: the UV list of that component count does not exist");
            return;
        }
        if (channels == 4)
            EnsureRoom(*uv1_4, newCount);
        else
            EnsureRoom(*uv1_3, newCount);
    } else if (channels == 2) {
        ResizeDiscard(uv1_2, static_cast<size_t>(std::max(newCount, 0)));
    }
}

int MeshData::UV2_Count(int channels) const {
    if (channels == 3) return uv2_3 ? static_cast<int>(uv2_3->size()) : 0;
    if (channels == 4) return uv2_4 ? static_cast<int>(uv2_4->size()) : 0;
    return static_cast<int>(uv2_2.size());
}

namespace {

template <typename T>
void AppendChannel(std::vector<T>& mine, const std::vector<T>& other, size_t vertexCountBefore) {
    if (other.empty()) return;
    // Brings this channel to the old vertex count, so the other mesh's values start at its first
    // appended vertex. Appending 3 normals to 4 vertices that had none gives 4 default normals
    // followed by the 3.
    mine.resize(vertexCountBefore);
    mine.insert(mine.end(), other.begin(), other.end());
}

template <typename T>
void AppendList(std::optional<std::vector<T>>& mine, const std::optional<std::vector<T>>& other,
                size_t vertexCountBefore) {
    if (!other) return;
    if (!mine) {
        mine.emplace();
        mine->reserve(vertexCountBefore + other->size());
    }
    mine->insert(mine->end(), other->begin(), other->end());
}

template <typename T>
void FillListTo(std::optional<std::vector<T>>& list, size_t count) {
    // An absent list stays absent; only an existing one is matched to the vertex count.
    if (list && list->size() != count) list->resize(count);
}

}  // namespace

// Joins other behind this mesh's own vertices. other must be a different object, because a vector
// cannot insert a range of itself. Sub-mesh lists, bone weights and bind poses are not joined.
void MeshData::AppendMesh(const MeshData& other) {
    // Taken before the vertices are added, because the old count is both the padding length for
    // the channels and the shift for the indices.
    const size_t V = verts.size();
    verts.insert(verts.end(), other.verts.begin(), other.verts.end());
    AppendChannel(norms, other.norms, V);
    AppendChannel(tangs, other.tangs, V);
    AppendChannel(colors, other.colors, V);
    AppendChannel(uv1_2, other.uv1_2, V);
    AppendChannel(uv2_2, other.uv2_2, V);
    AppendList(uv1_3, other.uv1_3, V);
    AppendList(uv1_4, other.uv1_4, V);
    AppendList(uv2_3, other.uv2_3, V);
    AppendList(uv2_4, other.uv2_4, V);

    const size_t newCount = verts.size();
    // If only this mesh had the channel, the appended vertices get default UVs here. A channel
    // neither mesh uses stays empty.
    if (!uv1_2.empty()) uv1_2.resize(newCount);
    if (!uv2_2.empty()) uv2_2.resize(newCount);
    FillListTo(uv1_3, newCount);
    FillListTo(uv1_4, newCount);
    FillListTo(uv2_3, newCount);
    FillListTo(uv2_4, newCount);

    const int offset = static_cast<int>(V);
    if (other.cachedEdgeList) {
        if (!cachedEdgeList) cachedEdgeList.emplace();
        // Each edge is copied by value, so other keeps its own numbering. Directions and widths do
        // not depend on vertex numbers and carry over unchanged.
        for (EdgeInfo e : *other.cachedEdgeList) {
            e.p0 += offset;
            e.p1 += offset;
            cachedEdgeList->push_back(e);
        }
    }
    if (!other.indices.empty()) {
        const size_t I = indices.size();
        indices.insert(indices.end(), other.indices.begin(), other.indices.end());
        // Starts at the old index count, so only the added indices move: after 4 existing
        // vertices, an appended index 2 becomes 6.
        for (size_t k = I; k < indices.size(); ++k) indices[k] += offset;
    }
    triCount += other.triCount;
    bounds.Encapsulate(other.bounds);
}

// Replaces the target's main channels, triangle count and bounds. Its three- and four-component UV
// lists, weights, bind poses and cached edge list are left as they were.
void MeshData::CopyTo(MeshData& target) const {
    if (&target == this) return;
    target.triCount = triCount;
    target.indices = indices;
    target.verts = verts;
    target.norms = norms;
    target.tangs = tangs;
    target.colors = colors;
    target.uv1_2 = uv1_2;
    target.uv2_2 = uv2_2;
    if (!subIndices.empty()) target.subIndices = subIndices;
    target.bounds = bounds;
}

}  // namespace QORMesh
