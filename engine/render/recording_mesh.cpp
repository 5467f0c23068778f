/*
 * Keeps meshes, renderers and materials in plain memory, so that what was written to them can be
 * read back and checked. A mesh setter validates its input first, then stores a copy and logs the
 * kind of write; a refused write raises rejectedWrites and leaves the old data. Vertices have to
 * be set before the channels and triangles that are measured against them. The backend and the
 * renderable object hold what they create, hand out raw pointers, and later find an object to
 * destroy by that pointer.
 */
#include "engine/render/recording_mesh.h"

#include <algorithm>

namespace engine {

// A new mesh has one empty submesh, so SetTriangles with submesh 0 works at once. The reserve
// fixes how many writes the log takes.
RecordingMesh::RecordingMesh() : subMeshes(1) { writes.reserve(64); }

void RecordingMesh::log(MeshWrite what) {
    // The log stops at its reserved capacity instead of growing, so logging never allocates. Later
    // writes still change the mesh but leave no entry, and Wrote does not see them. Clearing the
    // vector keeps its capacity and makes room again.
    if (writes.size() < writes.capacity()) writes.push_back(what);
}

bool RecordingMesh::Wrote(MeshWrite what) const {
    return std::find(writes.begin(), writes.end(), what) != writes.end();
}

// Counts the refusal itself, so callers just return. With 4 vertices, a channel of 4 or 0 values
// passes and one of 3 is refused.
bool RecordingMesh::vertexChannelFits(size_t length) {
    // An engine refuses a channel whose length is neither zero (a clear) nor the vertex count.
    if (length == 0 || length == vertices.size()) return true;
    ++rejectedWrites;
    return false;
}

void RecordingMesh::SetSubMeshCount(int count) {
    if (count < 1) {
        ++rejectedWrites;
        return;
    }
    // Growing adds empty submeshes; shrinking drops the last ones with their triangles.
    subMeshes.resize(static_cast<size_t>(count));
    log(MeshWrite::SubMeshCount);
}

void RecordingMesh::ClearTriangles() {
    // The submesh count stays as it was. With no indices left, SetVertices accepts any vertex
    // count, so this comes first when a mesh is to shrink.
    for (auto& list : subMeshes) list.clear();
    log(MeshWrite::ClearTriangles);
}

void RecordingMesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount() || triangles.size() % 3 != 0) {
        ++rejectedWrites;
        return;
    }
    // Every index is checked before anything is stored, so a refused list leaves the submesh's old
    // triangles whole. With 4 vertices, {0, 1, 4} is refused because the highest valid index is 3.
    // An empty list passes and clears the submesh.
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            ++rejectedWrites;
            return;
        }
    }
    subMeshes[static_cast<size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    log(MeshWrite::Triangles);
}

void RecordingMesh::SetVertices(std::span<const Vector3> values) {
    // A vertex count that no longer fits the triangles is refused, as engines do.
    for (const auto& list : subMeshes) {
        // Triangles of every submesh count here: if one of them uses index 5, at least 6 vertices
        // must be given.
        for (int index : list) {
            if (static_cast<size_t>(index) >= values.size()) {
                ++rejectedWrites;
                return;
            }
        }
    }
    vertices.assign(values.begin(), values.end());
    log(MeshWrite::Vertices);
}

void RecordingMesh::SetNormals(std::span<const Vector3> values) {
    if (!vertexChannelFits(values.size())) return;
    normals.assign(values.begin(), values.end());
    log(MeshWrite::Normals);
}

void RecordingMesh::SetTangents(std::span<const Vector4> values) {
    if (!vertexChannelFits(values.size())) return;
    tangents.assign(values.begin(), values.end());
    log(MeshWrite::Tangents);
}

void RecordingMesh::SetColors(std::span<const Color32> values) {
    if (!vertexChannelFits(values.size())) return;
    colors.assign(values.begin(), values.end());
    log(MeshWrite::Colors);
}

namespace {
// All UV channels are stored as Vector4 with the missing parts zero; UVChannel::components
// remembers how many were really given.
Vector4 Widen(const Vector2& v) { return {v.x, v.y, 0, 0}; }
Vector4 Widen(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
Vector4 Widen(const Vector4& v) { return v; }
}  // namespace

template <typename T>
void RecordingMesh::setUV(int channel, std::span<const T> values, int components) {
    // The channel is tested first, so a bad one skips the length check. That check counts its own
    // refusals, hence the next line counts only a bad channel, and each refused call adds exactly
    // one.
    if (channel < 0 || channel > 3 || !vertexChannelFits(values.size())) {
        if (channel < 0 || channel > 3) ++rejectedWrites;
        return;
    }
    UVChannel& uv = uvs[channel];
    // An empty span clears the channel, which then reports 0 components whichever overload was
    // called.
    uv.components = values.empty() ? 0 : components;
    uv.values.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) uv.values[i] = Widen(values[i]);
    // Channel 2 is logged as UV0 + 2, so the four UV entries of MeshWrite must stay consecutive
    // and in order.
    log(static_cast<MeshWrite>(static_cast<int>(MeshWrite::UV0) + channel));
}

void RecordingMesh::SetUVs(int channel, std::span<const Vector2> values) { setUV(channel, values, 2); }
void RecordingMesh::SetUVs(int channel, std::span<const Vector3> values) { setUV(channel, values, 3); }
void RecordingMesh::SetUVs(int channel, std::span<const Vector4> values) { setUV(channel, values, 4); }

void RecordingMesh::SetBoneWeights(std::span<const BoneWeight> values) {
    if (!vertexChannelFits(values.size())) return;
    boneWeights.assign(values.begin(), values.end());
    log(MeshWrite::BoneWeights);
}

void RecordingMesh::SetBindPoses(std::span<const Matrix4x4> values) {
    // No length check: bind poses go by bone, not by vertex.
    bindPoses.assign(values.begin(), values.end());
    log(MeshWrite::BindPoses);
}

void RecordingMesh::SetBounds(const Bounds& value) {
    meshBounds = value;
    log(MeshWrite::Bounds);
}

void RecordingMesh::UploadMeshData(bool markNoLongerReadable) {
    ++uploadCount;
    lastUploadDroppedCopy = markNoLongerReadable;
    // Goes one way: a later upload with false does not make the mesh readable again. The arrays
    // are kept and setters still work, but the Get methods return nothing from here on.
    if (markNoLongerReadable) readable = false;
    log(MeshWrite::Upload);
}

void RecordingMesh::GetTriangles(int subMesh, std::vector<int>& out) const {
    // Cleared before the checks, so an unreadable mesh or a bad submesh gives an empty list and
    // not the caller's old contents.
    out.clear();
    if (!readable || subMesh < 0 || subMesh >= subMeshCount()) return;
    const auto& list = subMeshes[static_cast<size_t>(subMesh)];
    out.assign(list.begin(), list.end());
}

void RecordingMesh::GetVertices(std::vector<Vector3>& out) const {
    out.clear();
    if (readable) out.assign(vertices.begin(), vertices.end());
}

void RecordingMesh::GetNormals(std::vector<Vector3>& out) const {
    out.clear();
    if (readable) out.assign(normals.begin(), normals.end());
}

void RecordingMesh::GetTangents(std::vector<Vector4>& out) const {
    out.clear();
    if (readable) out.assign(tangents.begin(), tangents.end());
}

void RecordingMesh::GetColors(std::vector<Color>& out) const {
    out.clear();
    if (!readable) return;
    for (const Color32& c : colors) out.emplace_back(c);
}

void RecordingMesh::GetUVs(int channel, std::vector<Vector2>& out) const {
    out.clear();
    if (!readable || channel < 0 || channel > 3) return;
    // Only x and y come back; the z and w of a wider channel are dropped.
    for (const Vector4& v : uvs[channel].values) out.emplace_back(v.x, v.y);
}

MeshHolder* RecordingRenderableObject::AddMeshHolder() {
    // Each holder has its own heap allocation, so the returned pointer stays valid when the list
    // grows. It dies with DestroyComponent or with this object.
    holders.push_back(std::make_unique<RecordingMeshHolder>());
    return holders.back().get();
}

Renderer* RecordingRenderableObject::AddStaticRenderer() {
    // Static and skinned renderers are the same class and share one list; the flag tells them
    // apart.
    renderers.push_back(std::make_unique<RecordingRenderer>(false));
    return renderers.back().get();
}

SkinnedRenderer* RecordingRenderableObject::AddSkinnedRenderer() {
    renderers.push_back(std::make_unique<RecordingRenderer>(true));
    return renderers.back().get();
}

void RecordingRenderableObject::DestroyComponent(MeshHolder* holder) {
    // The pointer is compared, not followed, so null or a holder from another object is ignored
    // and not counted as destroyed.
    auto it = std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.get() == holder; });
    if (it == holders.end()) return;
    holders.erase(it);
    ++destroyedComponents;
}

void RecordingRenderableObject::DestroyComponent(Renderer* renderer) {
    auto it =
        std::find_if(renderers.begin(), renderers.end(), [&](const auto& r) { return r.get() == renderer; });
    if (it == renderers.end()) return;
    renderers.erase(it);
    ++destroyedComponents;
}

// The base starts out fresh and gets its fields from CopyObjectFieldsFrom in the body. Textures
// are copied as pointers, so both materials refer to the same ones.
RecordingMaterial::RecordingMaterial(const RecordingMaterial& source)
    : Material(),
      name(source.name),
      clonedFrom(source.clonedFrom),
      textures(source.textures),
      floats(source.floats),
      vectors(source.vectors),
      matrices(source.matrices),
      queue(source.queue) {
    CopyObjectFieldsFrom(source);
}

bool RecordingMaterial::HasProperty(std::string_view key) const {
    const std::string k(key);
    // A name counts as present if any of the four kinds has it. The getters return a default for a
    // missing name, so a 0 from GetFloat alone does not show whether the property was set.
    return textures.count(k) != 0 || floats.count(k) != 0 || vectors.count(k) != 0 || matrices.count(k) != 0;
}

float RecordingMaterial::GetFloat(std::string_view key) const {
    const auto found = floats.find(std::string(key));
    return found == floats.end() ? 0.0f : found->second;
}

Vector4 RecordingMaterial::GetVector(std::string_view key) const {
    const auto found = vectors.find(std::string(key));
    return found == vectors.end() ? Vector4() : found->second;
}

Matrix4x4 RecordingMaterial::GetMatrix(std::string_view key) const {
    const auto found = matrices.find(std::string(key));
    return found == matrices.end() ? Matrix4x4() : found->second;
}

Texture* RecordingMaterial::GetTexture(std::string_view key) const {
    const auto found = textures.find(std::string(key));
    return found == textures.end() ? nullptr : found->second;
}

Mesh* RecordingMeshBackend::CreateMesh() {
    // The backend keeps a shared reference in its list, and the caller gets a plain pointer that
    // it does not own.
    meshes.push_back(std::make_shared<RecordingMesh>());
    return meshes.back().get();
}

void RecordingMeshBackend::DestroyMesh(Mesh* mesh) {
    auto it = std::find_if(meshes.begin(), meshes.end(), [&](const auto& m) { return m.get() == mesh; });
    if (it == meshes.end()) return;
    // Drops the backend's reference; the mesh itself goes when no other shared reference is left.
    meshes.erase(it);
    ++destroyedMeshes;
}

Material* RecordingMeshBackend::CloneMaterial(const Material* source) {
    // Null, or a material of another class, gives a null pointer here; the clone is then a default
    // material with clonedFrom null.
    const auto* recorded = dynamic_cast<const RecordingMaterial*>(source);
    auto clone =
        recorded ? std::make_shared<RecordingMaterial>(*recorded) : std::make_shared<RecordingMaterial>();
    // Replaces the value the copy constructor took over. If B is a clone of A and C of B, the copy
    // would leave C pointing at A; this makes it B.
    clone->clonedFrom = recorded;
    materials.push_back(std::move(clone));
    return materials.back().get();
}

Material* RecordingMeshBackend::CreateMaterial(std::string_view shaderName) {
    materials.push_back(std::make_shared<RecordingMaterial>(std::string(shaderName)));
    return materials.back().get();
}

void RecordingMeshBackend::DestroyMaterial(Material* material) {
    auto it =
        std::find_if(materials.begin(), materials.end(), [&](const auto& m) { return m.get() == material; });
    // An unknown or already removed material is ignored, so destroyedMaterials counts real
    // removals only.
    if (it == materials.end()) return;
    materials.erase(it);
    ++destroyedMaterials;
}

}  // namespace engine
