/*
 * Moves the buffers of a MeshData into an engine mesh that the helper either made itself or was
 * lent. SetFrom gets the target through Mesh(), which creates one on demand, tests the lengths of
 * the requested channels and then writes them in a fixed order. Ownership is a single flag shared
 * by Mesh(), SetMesh and Clear: it decides whether Clear, and through it the destructor, destroys
 * the mesh or merely lets it go.
 */
#include "mesh/mesh_helper.h"

#include <span>

#include "engine/scene/log.h"
#include "mesh/mesh_data.h"

namespace QORMesh {

namespace {

// The flags that need a MeshData. A call with upload flags alone has none of these bits and may
// pass null.
constexpr int kFlagsReadingData = MeshHelper::Indices | MeshHelper::Verts | MeshHelper::Normals |
                                  MeshHelper::Tangents | MeshHelper::UVs | MeshHelper::UVs2 |
                                  MeshHelper::Weights | MeshHelper::Poses | MeshHelper::Bounds;

template <typename T>
bool FitsVertexCount(const std::vector<T>& channel, size_t vertexCount) {
    // Empty means that the channel is absent, which fits any vertex count; a channel that is
    // present needs exactly one entry per vertex.
    return channel.empty() || channel.size() == vertexCount;
}
template <typename T>
bool FitsVertexCount(const std::optional<std::vector<T>>& channel, size_t vertexCount) {
    return !channel || channel->empty() || channel->size() == vertexCount;
}

// Accepts whole triangles whose indices all name existing vertices. An empty list passes.
bool IndicesFit(const std::vector<int>& list, size_t vertexCount) {
    if (list.size() % 3 != 0) return false;
    for (int index : list) {
        if (index < 0 || static_cast<size_t>(index) >= vertexCount) return false;
    }
    return true;
}

// Everything the flags will write must agree with the vertex count that will be in the mesh.
bool ChannelsConsistent(const MeshData& d, int flags, size_t vertexCount) {
    auto has = [flags](int f) { return MeshHelper::hasFlag(flags, f); };
    if (has(MeshHelper::Normals) && !FitsVertexCount(d.norms, vertexCount)) return false;
    if (has(MeshHelper::Tangents) && !FitsVertexCount(d.tangs, vertexCount)) return false;
    if (has(MeshHelper::UVs) &&
        (!FitsVertexCount(d.uv1_2, vertexCount) || !FitsVertexCount(d.uv1_3, vertexCount) ||
         !FitsVertexCount(d.uv1_4, vertexCount)))
        return false;
    if (has(MeshHelper::UVs2) &&
        (!FitsVertexCount(d.uv2_2, vertexCount) || !FitsVertexCount(d.uv2_3, vertexCount) ||
         !FitsVertexCount(d.uv2_4, vertexCount)))
        return false;
    if (has(MeshHelper::Weights) && !FitsVertexCount(d.weights, vertexCount)) return false;
    if (has(MeshHelper::Indices)) {
        // Chooses between subIndices and indices by the same test as SetFrom, so the lists checked
        // are the ones written. With two or more sub-lists, indices is not checked.
        if (d.subIndices.size() > 1) {
            for (const auto& list : d.subIndices) {
                if (!IndicesFit(list, vertexCount)) return false;
            }
        } else if (!IndicesFit(d.indices, vertexCount)) {
            return false;
        }
    }
    return true;
}

}  // namespace

MeshHelper::~MeshHelper() { Clear(); }

// A failed attempt stores nothing, so a later call tries again once a backend is installed.
engine::Mesh* MeshHelper::Mesh() {
    if (_modMesh == nullptr) {
        engine::MeshBackend* backend = engine::MeshBackend::Current();
        if (backend == nullptr) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "MeshHelper: no mesh backend installed, no mesh made");
            return nullptr;
        }
        _modMesh = backend->CreateMesh();
        freeOnClean = true;
    }
    return _modMesh;
}

void MeshHelper::SetMesh(engine::Mesh* mesh) {
    // Releases the previous mesh first, or an owned one would be lost. Passing the mesh already
    // held skips this, but ownership still ends: Clear will no longer destroy it.
    if (mesh != _modMesh) Clear();
    _modMesh = mesh;
    freeOnClean = false;
}

void MeshHelper::Clear() {
    if (_modMesh != nullptr && freeOnClean) {
        // If the backend has gone, the mesh is forgotten without being destroyed.
        if (engine::MeshBackend* backend = engine::MeshBackend::Current()) backend->DestroyMesh(_modMesh);
    }
    _modMesh = nullptr;
    // Back to the starting state, in which the next Mesh() call creates an owned mesh.
    freeOnClean = true;
}

// Flags 35, for example, are 1 + 2 + 32, so triangles, vertices and the first UV set are written
// and the other channels of the mesh stay as they are.
void MeshHelper::SetFrom(const MeshData* data, int flags) {
    engine::Mesh* mesh = Mesh();
    if (mesh == nullptr) return;
    if (data == nullptr) {
        // Without buffers only the upload itself can run.
        if ((flags & kFlagsReadingData) != 0) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "MeshHelper.SetFrom: flags read channels but no MeshData was given");
            return;
        }
        if (hasFlag(flags, UploadMesh)) mesh->UploadMeshData(hasFlag(flags, MarkUnreadable));
        return;
    }
    // The channels measured against the vertex count. Verts is missing because it supplies that
    // count; bind poses and bounds do not have one entry per vertex.
    constexpr int kVertexChannels = Indices | Normals | Tangents | UVs | UVs2 | Weights;
    if ((flags & kVertexChannels) != 0) {
        // Without Verts the engine keeps its vertex count; otherwise the new one counts.
        const size_t vertexCount =
            hasFlag(flags, Verts) ? data->verts.size() : static_cast<size_t>(mesh->vertexCount());
        // Comes before the first write, so a refused call leaves the mesh's contents unchanged.
        if (!ChannelsConsistent(*data, flags, vertexCount)) {
            engine::Log::Error(
                engine::LogChannel::Mesh,
                "MeshHelper.SetFrom: channel lengths disagree with the vertex count, upload refused");
            return;
        }
    }

    // The old triangles go before the vertices change, since they could name vertices that a
    // shorter new list no longer has. The new triangles follow once the vertices are in place.
    if (hasFlag(flags, Indices)) mesh->ClearTriangles();
    if (hasFlag(flags, Verts)) mesh->SetVertices(data->verts);
    if (hasFlag(flags, Normals)) mesh->SetNormals(data->norms);
    if (hasFlag(flags, Tangents)) mesh->SetTangents(data->tangs);
    if (hasFlag(flags, UVs)) {
        // A later container replaces an earlier one: the widest present set wins.
        if (!data->uv1_2.empty()) mesh->SetUVs(0, std::span<const engine::Vector2>(data->uv1_2));
        if (data->uv1_3) mesh->SetUVs(0, std::span<const engine::Vector3>(*data->uv1_3));
        if (data->uv1_4) mesh->SetUVs(0, std::span<const engine::Vector4>(*data->uv1_4));
    }
    // The second UV set goes to channel 1 under the same precedence as the first.
    if (hasFlag(flags, UVs2)) {
        if (!data->uv2_2.empty()) mesh->SetUVs(1, std::span<const engine::Vector2>(data->uv2_2));
        if (data->uv2_3) mesh->SetUVs(1, std::span<const engine::Vector3>(*data->uv2_3));
        if (data->uv2_4) mesh->SetUVs(1, std::span<const engine::Vector4>(*data->uv2_4));
    }
    if (hasFlag(flags, Indices)) {
        if (data->subIndices.size() > 1) {
            // The sub-mesh count is set first, so that every list lands (a fresh mesh has one).
            const int lists = static_cast<int>(data->subIndices.size());
            if (mesh->subMeshCount() != lists) mesh->SetSubMeshCount(lists);
            for (int s = 0; s < lists; ++s) mesh->SetTriangles(data->subIndices[static_cast<size_t>(s)], s);
        } else {
            mesh->SetTriangles(data->indices, 0);
        }
    }
    if (hasFlag(flags, Weights)) mesh->SetBoneWeights(data->weights);
    if (hasFlag(flags, Poses)) mesh->SetBindPoses(data->bindPoses);
    if (hasFlag(flags, Bounds)) mesh->SetBounds(data->bounds);
    // Comes last, so the upload includes all the channels written above; MarkUnreadable has no
    // effect without UploadMesh.
    if (hasFlag(flags, UploadMesh)) mesh->UploadMeshData(hasFlag(flags, MarkUnreadable));
}

}  // namespace QORMesh
