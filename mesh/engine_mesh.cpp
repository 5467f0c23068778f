/*
 * Binds a scene object's mesh holder and renderer to a mesh and to this object's own material
 * clones. Init fetches the clones, adds missing components, chooses the shared or owned mesh and
 * fills the renderer's material slots last, because their number depends on the mesh. Later
 * material changes go through the same slot filling. Clean takes it all down again and also serves
 * as the destructor.
 */
#include "mesh/engine_mesh.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/material_clones.h"
#include "mesh/mesh_data.h"

namespace QORMesh {

engine::Transform* EngineMesh::tempBones[2] = {nullptr, nullptr};

EngineMesh::~EngineMesh() { Clean(); }

void EngineMesh::Init(engine::RenderableObject* go, MaterialCloneSource* lumoMat, RenderType type) {
    SetLumoMaterial(lumoMat, type);
    myGO = go;
    initMesh(nullptr);
}

void EngineMesh::Init(engine::Mesh* shared, engine::RenderableObject* go, MaterialCloneSource* lumoMat,
                      RenderType type) {
    SetLumoMaterial(lumoMat, type);
    myGO = go;
    if (shared == nullptr) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "EngineMesh.Init: no shared mesh given, drawing an owned one");
    }
    initMesh(shared);
}

void EngineMesh::init(engine::RenderableObject* go, MaterialCloneSource* lumoMat, RenderType type) {
    SetLumoMaterial(lumoMat, type);
    myGO = go;
}

void EngineMesh::SetLumoMaterial(MaterialCloneSource* lumoMat, RenderType type) {
    // The type is read only when init2 creates a renderer, so a new value does not change the kind
    // of one that already exists; that takes a Clean and another Init.
    type_ = type;
    // Asking again for the same wrapper keeps the present clones, along with the property values
    // set on them.
    if (hasClones() && lumoMat != nullptr && lumoMat == origLumoMat) return;
    // Must run before origLumoMat is replaced, so that the clones go back to the wrapper that made
    // them.
    unregMaterials();
    origLumoMat = lumoMat;
    if (origLumoMat != nullptr) origLumoMat->CreateCloneMaterials(clonedMaterials);
    // A renderer must never keep materials that were just given back.
    refreshRendererMaterials();
}

void EngineMesh::refreshRendererMaterials() {
    if (cmr == nullptr) return;
    engine::Mesh* drawn = sharedMesh;
    // HasMesh is asked first so that a mere material change does not request a mesh; without one,
    // init3 uses the clone list as it is.
    if (drawn == nullptr && mesh2 && mesh2->HasMesh()) drawn = mesh2->Mesh();
    init3(drawn);
}

// Gives the clones back, then empties the renderer's list too. origLumoMat stays set, which lets
// regMaterials make new clones from the same wrapper later.
void EngineMesh::unregMaterials() {
    if (origLumoMat != nullptr && hasClones()) origLumoMat->FreeClonedMaterials(clonedMaterials);
    clonedMaterials.clear();
    slotMaterials.clear();
    if (cmr != nullptr) cmr->SetSharedMaterials(slotMaterials);
}

void EngineMesh::regMaterials() {
    if (origLumoMat != nullptr) origLumoMat->CreateCloneMaterials(clonedMaterials);
    refreshRendererMaterials();
}

void EngineMesh::Helixor_ForceUpdateRenderMaterials() {
    if (hasClones()) RenderManagerNeighbours::Get().ForceUpdateMaterials(clonedMaterials);
}

// Adds only what is missing, so a repeated Init reuses the components. cmr points to the same
// object as smr or dmr, and code that doesn't care about the kind goes through cmr.
void EngineMesh::init2() {
    if (myGO == nullptr) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh: no scene object to add components to");
        return;
    }
    if (mf == nullptr) mf = myGO->AddMeshHolder();
    if (cmr == nullptr) {
        if (type_ == RenderType::Skinned) {
            smr = myGO->AddSkinnedRenderer();
            cmr = smr;
            RenderManagerNeighbours::Get().SetupRenderer(smr);
        } else {
            dmr = myGO->AddStaticRenderer();
            cmr = dmr;
            RenderManagerNeighbours::Get().SetupRenderer(dmr);
        }
    }
}

void EngineMesh::initMesh(engine::Mesh* shared) {
    init2();
    engine::Mesh* drawn = nullptr;
    if (shared != nullptr) {
        sharedMesh = shared;
        drawn = shared;
    } else {
        if (!mesh2) mesh2 = std::make_unique<MeshHelper>();
        drawn = mesh2->Mesh();
    }
    if (mf != nullptr) mf->SetSharedMesh(drawn);
    // A skinned renderer is given the mesh directly, in addition to the mesh holder.
    if (smr != nullptr) smr->SetSharedMesh(drawn);
    init3(drawn);
}

// With 2 clones and 2 sub-meshes the slots match one to one; with 2 clones and 3 sub-meshes all
// three slots show the first clone. Only slotMaterials is rewritten, never the list of owned
// clones.
void EngineMesh::init3(engine::Mesh* mesh) {
    slotMaterials.assign(clonedMaterials.begin(), clonedMaterials.end());
    if (mesh != nullptr && hasClones()) {
        const int subMeshes = mesh->subMeshCount();
        if (subMeshes != static_cast<int>(clonedMaterials.size())) {
            slotMaterials.assign(static_cast<size_t>(std::max(subMeshes, 0)), clonedMaterials.front());
        }
    }
    if (cmr != nullptr) cmr->SetSharedMaterials(slotMaterials);
}

engine::Mesh* EngineMesh::UsedMesh() {
    if (sharedMesh != nullptr) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh.UsedMesh: this object draws a shared mesh");
        return nullptr;
    }
    if (!mesh2) mesh2 = std::make_unique<MeshHelper>();
    return mesh2->Mesh();
}

void EngineMesh::SetBones(std::span<engine::Transform* const> bones) {
    if (smr == nullptr) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh.SetBones: not a skinned renderer");
        return;
    }
    smr->SetBones(bones);
    finishBones();
}

// tempBones is one static pair for all objects, overwritten by each call, and merely gives the
// span an array to view.
void EngineMesh::SetBones(engine::Transform* bone0, engine::Transform* bone1) {
    tempBones[0] = bone0;
    tempBones[1] = bone1;
    SetBones(std::span<engine::Transform* const>(tempBones, 2));
}

// Relies on SetBones having checked smr. The bounds are a fixed box, not fitted to the mesh or the
// bones.
void EngineMesh::finishBones() {
    smr->SetLocalBounds(engine::Bounds(engine::Vector3(0, 0, 0), engine::Vector3(100, 100, 100)));
    smr->SetOneBoneQuality();
    smr->SetUpdateWhenOffscreen(false);
}

// Materials go first, while the renderer still exists to have its list emptied. A shared mesh is
// only forgotten, while the owned one is cleared. The renderer is destroyed once, through cmr, and
// nulling the pointers lets Clean run twice or a new Init add fresh components.
void EngineMesh::Clean() {
    unregMaterials();
    sharedMesh = nullptr;
    if (mesh2) {
        mesh2->Clear();
        mesh2.reset();
    }
    if (myGO != nullptr) {
        if (mf != nullptr) myGO->DestroyComponent(mf);
        if (cmr != nullptr) myGO->DestroyComponent(cmr);
    }
    mf = nullptr;
    cmr = nullptr;
    dmr = nullptr;
    smr = nullptr;
}

// False covers both a missing renderer and one that is already enabled, so the result alone does
// not tell whether the object is visible.
bool EngineMesh::Show() {
    if (cmr == nullptr || cmr->enabled()) return false;
    cmr->SetEnabled(true);
    return true;
}

bool EngineMesh::Hide() {
    if (cmr == nullptr || !cmr->enabled()) return false;
    cmr->SetEnabled(false);
    return true;
}

void EngineMesh::SetFrom(const MeshData* data, int flags) {
    // The mesh helper is not made on demand here: an object set up by the lower-case init needs a
    // UsedMesh call first.
    if (!mesh2) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "EngineMesh.SetFrom: this object has no mesh of its own");
        return;
    }
    mesh2->SetFrom(data, flags);
}

// data is not const because the upload may lengthen its extra UV lists. A refused upload is logged
// there and leaves the mesh as it was.
void EngineMesh::SetFrom(FastMeshData& data, const engine::Bounds& bounds) {
    if (!mesh2) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "EngineMesh.SetFrom: this object has no mesh of its own");
        return;
    }
    engine::Mesh* mesh = mesh2->Mesh();
    if (mesh == nullptr) return;
    data.UploadStorageTo(*mesh, bounds);
}

// Values live on the current clones only, so they must be set again after SetLumoMaterial switches
// wrappers or regMaterials makes new clones.
void EngineMesh::TrySetValue(std::string_view name, engine::Texture* value) {
    if (!hasClones()) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh.TrySetValue: no material clones");
        return;
    }
    for (engine::Material* m : clonedMaterials)
        if (m != nullptr) m->SetTexture(name, value);
}

void EngineMesh::TrySetValue(std::string_view name, float value) {
    if (!hasClones()) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh.TrySetValue: no material clones");
        return;
    }
    for (engine::Material* m : clonedMaterials)
        if (m != nullptr) m->SetFloat(name, value);
}

void EngineMesh::TrySetValue(std::string_view name, const engine::Vector4& value) {
    if (!hasClones()) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh.TrySetValue: no material clones");
        return;
    }
    for (engine::Material* m : clonedMaterials)
        if (m != nullptr) m->SetVector(name, value);
}

void EngineMesh::TrySetValue(std::string_view name, const engine::Matrix4x4& value) {
    if (!hasClones()) {
        engine::Log::Error(engine::LogChannel::Mesh, "EngineMesh.TrySetValue: no material clones");
        return;
    }
    for (engine::Material* m : clonedMaterials)
        if (m != nullptr) m->SetMatrix(name, value);
}

}  // namespace QORMesh
