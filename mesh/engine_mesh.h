#pragma once
// One renderable engine object: a mesh holder and a static or skinned renderer on a scene
// object, per-object clones of a material wrapper's materials, and an owned (or shared) engine
// mesh filled from a MeshData or a FastMeshData. Main thread only.
//
// The clones this object owns are kept apart from the renderer's slot list: when the mesh has
// another number of sub-meshes than there are clones, every slot shows the first clone, and
// freeing gives back each clone exactly once. Whenever clones are freed or replaced the
// renderer's list is refreshed, so it never holds a material that was given back.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/mesh_backend.h"
#include "mesh/mesh_helper.h"

namespace QORMesh {

class FastMeshData;
class MaterialCloneSource;
class MeshData;

class EngineMesh {
public:
    enum class RenderType { Static = 0, Skinned = 1 };

    EngineMesh() = default;
    ~EngineMesh();
    EngineMesh(const EngineMesh&) = delete;
    EngineMesh& operator=(const EngineMesh&) = delete;

    void Init(engine::RenderableObject* go, MaterialCloneSource* lumoMat, RenderType type);
    void Init(engine::Mesh* shared, engine::RenderableObject* go, MaterialCloneSource* lumoMat,
              RenderType type);
    // Remembers object and material without adding components.
    void init(engine::RenderableObject* go, MaterialCloneSource* lumoMat, RenderType type);

    void SetLumoMaterial(MaterialCloneSource* lumoMat, RenderType type);
    bool IsMaterialDif(const MaterialCloneSource* lumoMat) const { return lumoMat != origLumoMat; }
    // The owned mesh (made on demand); null with a log line for an object drawing a shared mesh.
    engine::Mesh* UsedMesh();
    void unregMaterials();
    void regMaterials();
    void Helixor_ForceUpdateRenderMaterials();

    void SetBones(std::span<engine::Transform* const> bones);
    void SetBones(engine::Transform* bone0, engine::Transform* bone1);

    void Clean();
    // True when the renderer's enabled flag changed.
    bool Show();
    bool Hide();

    void SetFrom(const MeshData* data, int flags);
    // Uploads the buffers' whole storage: the caller finishes or trims them first.
    void SetFrom(FastMeshData& data, const engine::Bounds& bounds);

    // Sets the named property on every clone (a clone that could not be made, null, is skipped);
    // without clones it logs and does nothing.
    void TrySetValue(std::string_view name, engine::Texture* value);
    void TrySetValue(std::string_view name, float value);
    void TrySetValue(std::string_view name, const engine::Vector4& value);
    void TrySetValue(std::string_view name, const engine::Matrix4x4& value);

    const std::vector<engine::Material*>& ClonedMaterials() const { return clonedMaterials; }
    const std::vector<engine::Material*>& RendererMaterials() const { return slotMaterials; }
    engine::Renderer* renderer() const { return cmr; }
    engine::MeshHolder* meshHolder() const { return mf; }
    RenderType renderType() const { return type_; }

private:
    void initMesh(engine::Mesh* shared);
    void init2();
    void init3(engine::Mesh* mesh);
    void finishBones();
    void refreshRendererMaterials();
    bool hasClones() const { return !clonedMaterials.empty(); }

    std::vector<engine::Material*> clonedMaterials;
    std::vector<engine::Material*> slotMaterials;
    std::unique_ptr<MeshHelper> mesh2;
    engine::Mesh* sharedMesh = nullptr;
    MaterialCloneSource* origLumoMat = nullptr;
    engine::RenderableObject* myGO = nullptr;
    engine::MeshHolder* mf = nullptr;
    RenderType type_ = RenderType::Static;
    engine::Renderer* dmr = nullptr;
    engine::SkinnedRenderer* smr = nullptr;
    engine::Renderer* cmr = nullptr;
    static engine::Transform* tempBones[2];
};

}  // namespace QORMesh
