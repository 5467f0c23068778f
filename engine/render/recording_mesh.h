/*
 * Stands in for the renderer by storing what callers write in plain public fields that a test can
 * read directly. RecordingMeshBackend holds the meshes and materials, RecordingRenderableObject
 * holds the mesh holders and renderers, and these refer to each other by raw pointers that own
 * nothing. A mesh or material is therefore destroyed through the backend, and a component through
 * its object. Meshes also log their accepted writes in order, while materials and renderers keep
 * the last value written to each property.
 */
#pragma once
// In-memory engine meshes, materials and renderables that record what was written to them:
// the test double of the renderer, and a backend for headless tools. Reused buffers keep their
// capacity, so refilling a recording mesh with data of the same size allocates nothing (clear
// the write log between rounds, it only keeps what it has reserved room for).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_backend.h"

namespace engine {

// A log entry is just one of these values: it tells which kind of data was written, not the
// sub-mesh index nor the contents, which have to be read from the mesh itself.
enum class MeshWrite {
    SubMeshCount,
    ClearTriangles,
    Triangles,
    Vertices,
    Normals,
    Tangents,
    Colors,
    UV0,
    UV1,
    UV2,
    UV3,
    BoneWeights,
    BindPoses,
    Bounds,
    Upload,
};

class RecordingMesh final : public Mesh {
public:
    // The three SetUVs overloads share this one storage type, so the length of values alone cannot
    // tell a Vector2 channel from a Vector4 one; components carries that difference.
    struct UVChannel {
        int components = 0;  // 0 = not set
        std::vector<Vector4> values;
    };

    RecordingMesh();

    // Both counts are derived from the containers, so a test that edits subMeshes or vertices
    // directly changes the counts along with them.
    int subMeshCount() const override { return static_cast<int>(subMeshes.size()); }
    int vertexCount() const override { return static_cast<int>(vertices.size()); }
    void SetSubMeshCount(int count) override;
    void ClearTriangles() override;
    void SetTriangles(std::span<const int> triangles, int subMesh) override;
    void SetVertices(std::span<const Vector3> values) override;
    void SetNormals(std::span<const Vector3> values) override;
    void SetTangents(std::span<const Vector4> values) override;
    void SetColors(std::span<const Color32> values) override;
    void SetUVs(int channel, std::span<const Vector2> uvs) override;
    void SetUVs(int channel, std::span<const Vector3> uvs) override;
    void SetUVs(int channel, std::span<const Vector4> uvs) override;
    void SetBoneWeights(std::span<const BoneWeight> values) override;
    void SetBindPoses(std::span<const Matrix4x4> values) override;
    void SetBounds(const Bounds& value) override;
    void UploadMeshData(bool markNoLongerReadable) override;
    bool isReadable() const override { return readable; }

    void GetTriangles(int subMesh, std::vector<int>& out) const override;
    void GetVertices(std::vector<Vector3>& out) const override;
    void GetNormals(std::vector<Vector3>& out) const override;
    void GetTangents(std::vector<Vector4>& out) const override;
    // The element type differs from what SetColors takes: colours are stored as Color32 with 8
    // bits per component and handed out as Color, so compare with a tolerance or against the
    // colors field.
    void GetColors(std::vector<Color>& out) const override;
    void GetUVs(int channel, std::vector<Vector2>& out) const override;
    Bounds bounds() const override { return meshBounds; }

    bool Wrote(MeshWrite what) const;
    // Empties the log only. The mesh contents stay, and uploadCount and rejectedWrites keep
    // counting, so a test comparing those across rounds has to note their values first.
    void ClearWrites() { writes.clear(); }

    std::vector<std::vector<int>> subMeshes;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color32> colors;
    UVChannel uvs[4];
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindPoses;
    Bounds meshBounds;
    int uploadCount = 0;
    bool lastUploadDroppedCopy = false;
    bool readable = true;
    // Every write in order; rejected writes (a channel whose length differs from the vertex
    // count, a sub-mesh index out of range) are not listed and leave the mesh unchanged.
    std::vector<MeshWrite> writes;
    // As a rejected write appears neither in the log nor in the data, this counter is how a test
    // notices it.
    int rejectedWrites = 0;

private:
    void log(MeshWrite what);
    bool vertexChannelFits(size_t length);
    template <typename T>
    void setUV(int channel, std::span<const T> uvs, int components);
};

class RecordingMaterial final : public Material {
public:
    // SetName is given the member, not the parameter: name_ has been moved from by the time the
    // body runs.
    explicit RecordingMaterial(std::string name_ = {}) : name(std::move(name_)) { SetName(name); }
    // A copy of the values (not of the engine identity), as a backend's clone makes.
    RecordingMaterial(const RecordingMaterial& source);
    // The maps are keyed by std::string, so each write builds a key from the view. A second write
    // under the same key replaces the value, and a null texture still makes an entry. The texture
    // is not owned.
    void SetTexture(std::string_view key, Texture* value) override { textures[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { floats[std::string(key)] = value; }
    void SetVector(std::string_view key, const Vector4& value) override { vectors[std::string(key)] = value; }
    void SetMatrix(std::string_view key, const Matrix4x4& value) override {
        matrices[std::string(key)] = value;
    }
    bool HasProperty(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    Vector4 GetVector(std::string_view key) const override;
    Matrix4x4 GetMatrix(std::string_view key) const override;
    Texture* GetTexture(std::string_view key) const override;
    int renderQueue() const override { return queue; }
    void SetRenderQueue(int value) override { queue = value; }

    std::string name;
    // Null unless set; a raw pointer that does not keep the source alive, so compare it for
    // identity instead of reading through it once the source may be gone.
    const RecordingMaterial* clonedFrom = nullptr;
    std::map<std::string, Texture*> textures;
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Matrix4x4> matrices;
    int queue = 2000;
};

class RecordingMeshHolder final : public MeshHolder {
public:
    void SetSharedMesh(Mesh* value) override { mesh = value; }
    Mesh* sharedMesh() const override { return mesh; }
    Mesh* mesh = nullptr;
};

// Serves static and skinned renderers alike: the skinned flag given at construction is what
// isSkinned reports, while the bone and bounds setters store their values whatever the flag says.
class RecordingRenderer : public SkinnedRenderer {
public:
    explicit RecordingRenderer(bool skinned_) : skinned(skinned_) {}
    bool enabled() const override { return isEnabled; }
    void SetEnabled(bool value) override { isEnabled = value; }
    void SetSharedMaterials(std::span<Material* const> value) override {
        // Copies the pointers, so the caller's span need not outlive the call. The counter rises
        // even when the same list is set again, which lets a test find redundant writes.
        materials.assign(value.begin(), value.end());
        ++materialListWrites;
    }
    bool isSkinned() const override { return skinned; }
    void SetSharedMesh(Mesh* value) override { mesh = value; }
    void SetBones(std::span<Transform* const> value) override { bones.assign(value.begin(), value.end()); }
    void SetLocalBounds(const Bounds& value) override { localBounds = value; }
    // One way: no call sets the flag back to false.
    void SetOneBoneQuality() override { oneBoneQuality = true; }
    void SetUpdateWhenOffscreen(bool value) override { updateWhenOffscreen = value; }

    bool skinned;
    bool isEnabled = true;
    std::vector<Material*> materials;
    int materialListWrites = 0;
    Mesh* mesh = nullptr;
    std::vector<Transform*> bones;
    Bounds localBounds;
    bool oneBoneQuality = false;
    // Starts true so that a call with false leaves a visible difference.
    bool updateWhenOffscreen = true;
};

class RecordingRenderableObject final : public RenderableObject {
public:
    MeshHolder* AddMeshHolder() override;
    Renderer* AddStaticRenderer() override;
    SkinnedRenderer* AddSkinnedRenderer() override;
    void DestroyComponent(MeshHolder* holder) override;
    void DestroyComponent(Renderer* renderer) override;

    // Looks at the first component only; further ones are reached through the vectors. The pointer
    // is borrowed and ends with the component.
    RecordingMeshHolder* holder() const { return holders.empty() ? nullptr : holders.front().get(); }
    RecordingRenderer* renderer() const { return renderers.empty() ? nullptr : renderers.front().get(); }

    // Each component has its own allocation, so the raw pointers handed out stay valid when the
    // vector grows and moves its elements.
    std::vector<std::unique_ptr<RecordingMeshHolder>> holders;
    std::vector<std::unique_ptr<RecordingRenderer>> renderers;
    int destroyedComponents = 0;
};

class RecordingMeshBackend final : public MeshBackend {
public:
    Mesh* CreateMesh() override;
    void DestroyMesh(Mesh* mesh) override;
    Material* CloneMaterial(const Material* source) override;
    Material* CreateMaterial(std::string_view shaderName) override;
    void DestroyMaterial(Material* material) override;

    // Counts what the backend still holds, so a value other than zero after a teardown points to a
    // mesh that was not given back.
    int LiveMeshCount() const { return static_cast<int>(meshes.size()); }
    int LiveMaterialCount() const { return static_cast<int>(materials.size()); }
    int destroyedMeshes = 0;
    int destroyedMaterials = 0;

private:
    // Shared ownership, so that handles to them tell when they are destroyed.
    std::vector<std::shared_ptr<RecordingMesh>> meshes;
    std::vector<std::shared_ptr<RecordingMaterial>> materials;
};

}  // namespace engine
