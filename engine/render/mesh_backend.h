#pragma once
// The engine's meshes, renderers and materials as the program's mesh bridge uses them. The
// renderer implements these interfaces on the GPU (GLMeshBackend); RecordingMeshBackend implements
// them in memory for tests and headless tools. Objects are owned by the backend that made them:
// callers hold plain pointers (or Handles, which tell a destroyed object) and hand meshes and
// materials back with the Destroy operations.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/scene/object.h"

namespace engine {

class Texture;
class Transform;

// Four bone influences of one vertex.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// One engine mesh: vertex channels, per-sub-mesh triangle lists and bounds. Setting triangles
// never recomputes the bounds. UV channels 0..3 hold two, three or four components. Setters copy
// what they are given before they return (callers reuse their buffers). A channel whose length is
// neither 0 (a clear) nor the vertex count, and triangles that name a vertex past the count, are
// refused with a log line and change nothing.
class Mesh : public Object {
public:
    ~Mesh() override = default;

    virtual int subMeshCount() const = 0;
    virtual int vertexCount() const = 0;
    virtual void SetSubMeshCount(int count) = 0;
    // Empties every sub-mesh's triangle list so that a new vertex count is accepted.
    virtual void ClearTriangles() = 0;
    virtual void SetTriangles(std::span<const int> triangles, int subMesh) = 0;

    virtual void SetVertices(std::span<const Vector3> vertices) = 0;
    virtual void SetNormals(std::span<const Vector3> normals) = 0;
    virtual void SetTangents(std::span<const Vector4> tangents) = 0;
    virtual void SetColors(std::span<const Color32> colors) = 0;
    virtual void SetUVs(int channel, std::span<const Vector2> uvs) = 0;
    virtual void SetUVs(int channel, std::span<const Vector3> uvs) = 0;
    virtual void SetUVs(int channel, std::span<const Vector4> uvs) = 0;
    virtual void SetBoneWeights(std::span<const BoneWeight> weights) = 0;
    virtual void SetBindPoses(std::span<const Matrix4x4> poses) = 0;
    virtual void SetBounds(const Bounds& bounds) = 0;
    // Hands the mesh to the GPU: at its next draw while it stays readable; now, with the CPU copy dropped
    // afterwards, with markNoLongerReadable.
    virtual void UploadMeshData(bool markNoLongerReadable) = 0;
    virtual bool isReadable() const = 0;

    // Reading back (an unreadable mesh reads empty).
    virtual void GetTriangles(int subMesh, std::vector<int>& out) const = 0;
    virtual void GetVertices(std::vector<Vector3>& out) const = 0;
    virtual void GetNormals(std::vector<Vector3>& out) const = 0;
    virtual void GetTangents(std::vector<Vector4>& out) const = 0;
    virtual void GetColors(std::vector<Color>& out) const = 0;
    // Two-component read of a UV channel.
    virtual void GetUVs(int channel, std::vector<Vector2>& out) const = 0;
    virtual Bounds bounds() const = 0;
};

// A shader with named values. Names are interned once; setting a value that exists allocates
// nothing. Colours are stored as vectors. Reading a name that was never set gives the shader's
// default (zero, or no texture, when it declares none).
class Material : public Object {
public:
    ~Material() override = default;
    virtual void SetTexture(std::string_view name, Texture* value) = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual void SetVector(std::string_view name, const Vector4& value) = 0;
    virtual void SetMatrix(std::string_view name, const Matrix4x4& value) = 0;
    void SetColor(std::string_view name, const Color& value) { SetVector(name, Vector4(value)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    // The same writes by a property's number (PropertyNames::ToID), for callers that set the same
    // names every frame: a backend that keys its values by number skips the name lookup.
    virtual void SetTextureByID(int id, Texture* value);
    virtual void SetFloatByID(int id, float value);
    virtual void SetVectorByID(int id, const Vector4& value);

    virtual bool HasProperty(std::string_view name) const = 0;
    virtual float GetFloat(std::string_view name) const = 0;
    virtual Vector4 GetVector(std::string_view name) const = 0;
    Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
    virtual Matrix4x4 GetMatrix(std::string_view name) const = 0;
    virtual Texture* GetTexture(std::string_view name) const = 0;

    // Draw order: up to 2500 opaque, in submission order; above, back to front.
    virtual int renderQueue() const = 0;
    virtual void SetRenderQueue(int queue) = 0;
};

// The component that holds the mesh an object draws.
class MeshHolder {
public:
    virtual ~MeshHolder() = default;
    virtual void SetSharedMesh(Mesh* mesh) = 0;
    virtual Mesh* sharedMesh() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetSharedMaterials(std::span<Material* const> materials) = 0;
    virtual bool isSkinned() const = 0;
};

class SkinnedRenderer : public Renderer {
public:
    virtual void SetSharedMesh(Mesh* mesh) = 0;
    // The renderer copies the list.
    virtual void SetBones(std::span<Transform* const> bones) = 0;
    virtual void SetLocalBounds(const Bounds& bounds) = 0;
    virtual void SetOneBoneQuality() = 0;
    virtual void SetUpdateWhenOffscreen(bool update) = 0;
};

// The scene object a renderable hangs on, as far as meshes are concerned.
class RenderableObject {
public:
    virtual ~RenderableObject() = default;
    virtual MeshHolder* AddMeshHolder() = 0;
    virtual Renderer* AddStaticRenderer() = 0;
    virtual SkinnedRenderer* AddSkinnedRenderer() = 0;
    virtual void DestroyComponent(MeshHolder* holder) = 0;
    virtual void DestroyComponent(Renderer* renderer) = 0;
};

// Creates and destroys meshes and material copies.
class MeshBackend {
public:
    virtual ~MeshBackend() = default;
    virtual Mesh* CreateMesh() = 0;
    virtual void DestroyMesh(Mesh* mesh) = 0;
    virtual Material* CloneMaterial(const Material* source) = 0;
    // A new material of the named shader kind.
    virtual Material* CreateMaterial(std::string_view shaderName) = 0;
    virtual void DestroyMaterial(Material* material) = 0;

    // The backend the program's meshes are made with; null until one is installed.
    static MeshBackend* Current();
    static void SetCurrent(MeshBackend* backend);
};

}  // namespace engine
