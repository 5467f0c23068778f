/*
 * Forwards mesh and material requests to the World-owned GLMesh and GLMaterial factories and
 * returns the bare pointers behind their handles. Callers own nothing: they give an object back
 * through the matching Destroy call, which accepts null and leaves the release to the World.
 */
#include "engine/render/gl_mesh_backend.h"

#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {

GLMeshBackend& GLMeshBackend::Instance() {
    static GLMeshBackend backend;
    return backend;
}

Mesh* GLMeshBackend::CreateMesh() { return GLMesh::Create().Get(); }

void GLMeshBackend::DestroyMesh(Mesh* mesh) {
    if (mesh != nullptr) World::Instance().Destroy(*mesh);
}

Material* GLMeshBackend::CloneMaterial(const Material* source) {
    if (const auto* material = dynamic_cast<const GLMaterial*>(source))
        return GLMaterial::CreateCopy(*material).Get();
    // Reached for a null source too, since dynamic_cast of null gives null.
    Log::Error(LogChannel::Render,
               "GLMeshBackend: CloneMaterial of a material the renderer did not make; using an empty one");
    return GLMaterial::Create(static_cast<Shader*>(nullptr)).Get();
}

Material* GLMeshBackend::CreateMaterial(std::string_view shaderName) {
    return GLMaterial::Create(shaderName).Get();
}

void GLMeshBackend::DestroyMaterial(Material* material) {
    if (material != nullptr) World::Instance().Destroy(*material);
}

}  // namespace engine
