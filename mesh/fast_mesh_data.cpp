/*
 * Gathers vertex channels and triangle indices in growable buffers, joins several sources into one
 * and uploads the result to an engine mesh. The upload sends whole storage arrays, not just the
 * counted entries, so the spare tail matters. The order is therefore to fill or append, then call
 * Finish to neutralise spare indices or FinishAndStripAll to cut the spare room, then
 * UploadStorageTo.
 */
#include "mesh/fast_mesh_data.h"

#include <algorithm>
#include <span>

#include "engine/scene/log.h"
#include "mesh/super_mesh_data.h"

namespace QORMesh {

using engine::Vector4;

FastMeshData::FastMeshData(int capacity)
    : finalIndices(capacity),
      finalVerts(capacity),
      finalUVs(capacity),
      finalColors(capacity),
      finalNormals(capacity) {
    finalUV2s.reserve(static_cast<size_t>(std::max(capacity, 0)));
    finalUV3s.reserve(static_cast<size_t>(std::max(capacity, 0)));
    finalUV4s.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

// The caller owns the returned object, as with GetCloned; both come from a plain new.
FastMeshData* FastMeshData::GetEmpty(int capacity) { return new FastMeshData(capacity); }

FastMeshData* FastMeshData::GetCloned(const FastMeshData& other) {
    // One capacity serves all buffers, so the larger count is taken: 4 vertices and 6 indices ask
    // for 6.
    auto* copy = new FastMeshData(std::max(other.VertexCount(), other.IndexCount()));
    copy->finalIndices.CopyFrom(std::span<const int>(other.finalIndices.GetRawArray().data(),
                                                     static_cast<size_t>(other.finalIndices.Count())));
    copy->finalVerts.Add(other.finalVerts);
    copy->finalUVs.Add(other.finalUVs);
    copy->finalUV2s = other.finalUV2s;
    copy->finalUV3s = other.finalUV3s;
    copy->finalUV4s = other.finalUV4s;
    copy->finalColors.Add(other.finalColors);
    copy->finalNormals.Add(other.finalNormals);
    return copy;
}

namespace {
void EnsureRoom(std::vector<Vector4>& list, int capacity) {
    if (capacity <= 0 || list.capacity() >= static_cast<size_t>(capacity)) return;
    // Rounds up to a multiple of 20 above the request, so 45 reserves 60 and so does 40. Growing
    // in steps avoids a reallocation for each small increase.
    list.reserve(20 * (static_cast<size_t>(capacity) / 20 + 1));
}
}  // namespace

void FastMeshData::SetCapacity(int capacity) {
    finalIndices.EnsureCapacity(capacity);
    finalVerts.EnsureCapacity(capacity);
    finalUVs.EnsureCapacity(capacity);
    EnsureRoom(finalUV2s, capacity);
    EnsureRoom(finalUV3s, capacity);
    EnsureRoom(finalUV4s, capacity);
    finalColors.EnsureCapacity(capacity);
    finalNormals.EnsureCapacity(capacity);
}

// The Vector4 lists keep their capacity for the next fill. An empty one counts as an absent
// channel at upload.
void FastMeshData::ClearAll(bool) {
    finalIndices.Clear();
    finalVerts.Clear();
    finalUVs.Clear();
    finalUV2s.clear();
    finalUV3s.clear();
    finalUV4s.clear();
    finalColors.Clear();
    finalNormals.Clear();
}

// Collapses the triangle to a point, so 4, 5, 6 becomes 4, 4, 4. Nothing is removed, which keeps
// the index positions of other triangles valid. atIndice should be a multiple of three, or the
// change falls across two triangles.
void FastMeshData::HideTriangle(int atIndice) {
    if (atIndice < 0 || atIndice + 2 >= finalIndices.Count()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "FastMeshData.HideTriangle: index position outside the triangle list");
        return;
    }
    const int first = finalIndices.Get(atIndice);
    finalIndices.Set(atIndice + 1, first);
    finalIndices.Set(atIndice + 2, first);
}

// The index list is left as it is, so the caller must deal with triangles that name removed
// vertices. A fromIndex equal to the vertex count is accepted.
void FastMeshData::ClampVertexCount(int fromIndex) {
    if (fromIndex < 0 || fromIndex > VertexCount()) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "FastMeshData.ClampVertexCount: position beyond the vertex count");
        return;
    }
    auto clampList = [fromIndex](std::vector<Vector4>& list) {
        // Only shortens: a plain resize would also lengthen an empty list and turn an absent
        // channel into a present one.
        if (static_cast<int>(list.size()) > fromIndex) list.resize(static_cast<size_t>(fromIndex));
    };
    finalVerts.RemoveAllAfterIndex(fromIndex);
    finalUVs.RemoveAllAfterIndex(fromIndex);
    clampList(finalUV2s);
    clampList(finalUV3s);
    clampList(finalUV4s);
    finalColors.RemoveAllAfterIndex(fromIndex);
    finalNormals.RemoveAllAfterIndex(fromIndex);
}

// Turns the spare index slots into 0, 0, 0 triangles that draw nothing: with 12 slots and 6 in
// use, the last two triangles collapse onto vertex 0.
void FastMeshData::Finish() { finalIndices.FillUnusedBuffer(0); }

void FastMeshData::FinishAndStripAll() {
    finalIndices.StripEndBuffer();
    finalVerts.StripEndBuffer();
    finalUVs.StripEndBuffer();
    // shrink_to_fit is only a request, but the upload goes by the size of these lists, so leftover
    // capacity does no harm.
    finalUV2s.shrink_to_fit();
    finalUV3s.shrink_to_fit();
    finalUV4s.shrink_to_fit();
    finalColors.StripEndBuffer();
    finalNormals.StripEndBuffer();
}

void FastMeshData::AppendFrom(const FastMeshData& other) {
    const int I = IndexCount();
    const int V = VertexCount();
    finalIndices.Add(other.finalIndices);
    if (V > 0) {
        for (int k = I; k < finalIndices.Count(); ++k) finalIndices.Set(k, finalIndices.Get(k) + V);
    }
    finalVerts.Add(other.finalVerts);
    finalUVs.Add(other.finalUVs);
    finalUV2s.insert(finalUV2s.end(), other.finalUV2s.begin(), other.finalUV2s.end());
    finalUV3s.insert(finalUV3s.end(), other.finalUV3s.begin(), other.finalUV3s.end());
    finalUV4s.insert(finalUV4s.end(), other.finalUV4s.begin(), other.finalUV4s.end());
    finalColors.Add(other.finalColors);
    finalNormals.Add(other.finalNormals);
}

void FastMeshData::AppendFrom(const SuperMeshData& other) {
    const int I = IndexCount();
    const int V = VertexCount();
    finalIndices.Add(other.Indices);
    if (V > 0) {
        for (int k = I; k < finalIndices.Count(); ++k) finalIndices.Set(k, finalIndices.Get(k) + V);
    }
    // Spreads each vertex over the channels: the flat normal travels in UV3 with w = 0, while the
    // smooth one becomes the mesh normal. Only x and y of UV1 are kept, and UV4 gets nothing.
    for (const SuperVertex& v : other.Verts) {
        finalVerts.Add(v.Position());
        finalUVs.Add(engine::Vector2(v.UV1().x, v.UV1().y));
        finalUV2s.push_back(v.UV2());
        const engine::Vector3 flat = v.Normal_Flat();
        finalUV3s.emplace_back(flat.x, flat.y, flat.z, 0.0f);
        finalColors.Add(engine::Color32(v.Color1()));
        finalNormals.Add(v.Normal_Smooth());
    }
}

float FastMeshData::GetMaxZ() const {
    if (VertexCount() == 0) return 0.0f;
    // Starting from the first vertex instead of 0 gives the right answer below zero: -3 and -1
    // yield -1. An empty mesh reports 0.
    float best = finalVerts.Get(0).z;
    for (int i = 1; i < VertexCount(); ++i) best = std::max(best, finalVerts.Get(i).z);
    return best;
}

// Both checks finish before the mesh is touched, so a refused upload keeps its old contents. First
// UVs and colors must match the position storage exactly; the other channels are fitted to it.
void FastMeshData::UploadStorageTo(engine::Mesh& mesh, const engine::Bounds& bounds) {
    const auto& verts = finalVerts.GetRawArray();
    const size_t length = verts.size();
    const bool uvFits = !HasUV1() || finalUVs.GetRawArray().size() == length;
    const bool colorFits = !HasColors() || finalColors.GetRawArray().size() == length;
    if (!uvFits || !colorFits) {
        engine::Log::Error(
            engine::LogChannel::Mesh,
            "FastMeshData upload: channel storage lengths differ from the positions, upload refused");
        return;
    }
    // Covers the spare index slots as well, so a stale value there can refuse the upload if Finish
    // was not called. The limit is the storage length, not the vertex count.
    for (int index : finalIndices.GetRawArray()) {
        if (index < 0 || static_cast<size_t>(index) >= length) {
            engine::Log::Error(
                engine::LogChannel::Mesh,
                "FastMeshData upload: an index names a vertex outside the storage, upload refused");
            return;
        }
    }
    // Old triangles go first, since they could name vertices that the new, possibly shorter, list
    // no longer has.
    mesh.ClearTriangles();
    mesh.SetBounds(bounds);
    mesh.SetVertices(verts);
    if (HasUV1()) {
        mesh.SetUVs(0, std::span<const engine::Vector2>(finalUVs.GetRawArray()));
    } else {
        // An empty span replaces whatever an earlier upload left in this channel.
        mesh.SetUVs(0, std::span<const engine::Vector2>());
    }
    std::vector<Vector4>* extra[3] = {&finalUV2s, &finalUV3s, &finalUV4s};
    for (int k = 0; k < 3; ++k) {
        std::vector<Vector4>& list = *extra[k];
        // With 8 stored positions, a list of 6 gains two default entries. It stays that long
        // afterwards, so later appends would land behind the padding; ClearAll or ClampVertexCount
        // brings it back in step.
        if (!list.empty()) {
            // The source list itself is fitted to the position storage.
            list.resize(length);
            mesh.SetUVs(k + 1, std::span<const Vector4>(list));
        } else {
            mesh.SetUVs(k + 1, std::span<const Vector4>());
        }
    }
    if (HasNormals()) {
        const auto& normals = finalNormals.GetRawArray();
        if (normals.size() == length) {
            mesh.SetNormals(normals);
        } else {
            // Normals are fitted in a scratch copy, so the source buffer keeps its length. Missing
            // entries get the default vector and surplus ones are cut.
            normalScratch.assign(length, engine::Vector3());
            std::copy_n(normals.begin(), std::min(length, normals.size()), normalScratch.begin());
            mesh.SetNormals(normalScratch);
        }
    } else {
        mesh.SetNormals(std::span<const engine::Vector3>());
    }
    if (HasColors()) {
        mesh.SetColors(finalColors.GetRawArray());
    } else {
        mesh.SetColors(std::span<const engine::Color32>());
    }
    // Triangles come after the vertices because their indices refer to the new list.
    mesh.SetTriangles(finalIndices.GetRawArray(), 0);
    mesh.UploadMeshData(false);
}

}  // namespace QORMesh
