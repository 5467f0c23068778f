/*
 * Builds a static, flat-shaded copy of a given mesh and shows it on this object. InitNow stores
 * the source and rebuilds; each rebuild first cleans away the previous result, so at most one copy
 * and one renderable are held.
 */
#include "effects/baking/bake_anisotropic_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

void Bake_AnisotropicMesh::InitNow(const engine::Mesh* mesh) {
    meshToCopy = mesh;
    recreate();
}

void Bake_AnisotropicMesh::Clean() {
    if (umesh) umesh->Clean();
    umesh.reset();
    // The pointer is cleared after the copy is given back, so a second Clean, such as the one from
    // OnDestroy, does not recycle it twice.
    if (data != nullptr) data->Recycle();
    data = nullptr;
}

void Bake_AnisotropicMesh::recreate() {
    Clean();
    // Clean has already run, so passing null also removes what was shown before.
    if (meshToCopy == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "Bake_AnisotropicMesh \"" + gameObject().name() + "\": no mesh to copy");
        return;
    }
    // A valid material set by the holder is kept; Collectible is only the fallback.
    if (!QORRendering::LumoMaterialSetups::IsValid(lumoMat))
        lumoMat =
            QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::Collectible);
    data = QORMesh::MeshData::NewMesh(meshToCopy);
    // The order matters: tangents are derived from normals and UVs, so both must be there first.
    data->CalcFlatNormals();
    data->CalcAreaUVs(0, uvAreaScale);
    data->CalcTangents();
    umesh = std::make_unique<QORMesh::EngineMesh>();
    umesh->Init(&engine::Renderable::Of(gameObject()), lumoMat, QORMesh::EngineMesh::RenderType::Static);
    using Flags = QORMesh::MeshHelper::DataFlags;
    umesh->SetFrom(data, Flags::Indices | Flags::Verts | Flags::Normals | Flags::Tangents | Flags::UVs |
                             Flags::UploadMesh | Flags::MarkUnreadable);
}

}  // namespace Helixor
