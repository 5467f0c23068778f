/*
 * Clones a fixed list of engine materials, in order, and destroys such clones again, asking for
 * the current mesh backend on every call.
 */
#include "mesh/material_clones.h"

#include "engine/scene/log.h"

namespace QORMesh {

void PlainMaterialClones::CreateCloneMaterials(std::vector<engine::Material*>& clones) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    // Clearing only drops the pointers, so clones still in the list must be freed beforehand. It
    // precedes the backend check, so a failed call leaves an empty list.
    clones.clear();
    if (backend == nullptr) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "PlainMaterialClones: no mesh backend installed, no clones made");
        return;
    }
    for (const engine::Material* source : sources) clones.push_back(backend->CloneMaterial(source));
}

void PlainMaterialClones::FreeClonedMaterials(std::vector<engine::Material*>& clones) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend != nullptr) {
        for (engine::Material* clone : clones) backend->DestroyMaterial(clone);
    }
    clones.clear();
}

}  // namespace QORMesh
