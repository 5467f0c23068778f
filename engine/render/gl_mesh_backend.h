#pragma once
// The mesh backend on the GL renderer: meshes are GLMesh, materials GLMaterial, all owned by the
// World. Destroying hands them to the World's deferred destroy: they are released, with their GPU
// buffers, at the end of the frame (at once outside a frame). GraphicsDevice::Start installs it.
#include "engine/render/mesh_backend.h"

namespace engine {

class GLMeshBackend final : public MeshBackend {
public:
    Mesh* CreateMesh() override;
    void DestroyMesh(Mesh* mesh) override;
    // A copy of a GLMaterial (values and state, the same shader); anything else gives a material of
    // no shader kind (it draws the debug program) and one log line.
    Material* CloneMaterial(const Material* source) override;
    Material* CreateMaterial(std::string_view shaderName) override;
    void DestroyMaterial(Material* material) override;

    static GLMeshBackend& Instance();
};

}  // namespace engine
