#pragma once
// Bake_AnisotropicMesh: redraws an engine mesh on its own object for the Collectible material: a pooled
// copy with flat normals, planar per-triangle UVs of sub-mesh 0 (scaled by uvAreaScale about (0.5, 0.5))
// and tangents, uploaded once without its CPU copy. The copy is kept until the next rebuild or clean.
// Nothing in the game calls it; a tool or scene that holds it calls InitNow. Main thread only; not copied
// with its object.
#include <memory>

#include "core/plain_behavior.h"
#include "mesh/engine_mesh.h"

namespace QORMesh {
class MeshData;
}
namespace QORRendering {
class LumoMaterial;
}

namespace Helixor {

class Bake_AnisotropicMesh final : public QORCore::PlainBehavior {
public:
    const engine::Mesh* meshToCopy = nullptr;
    float uvAreaScale = 1.0f;
    QORRendering::LumoMaterial* lumoMat = nullptr;
    QORMesh::MeshData* data = nullptr;
    std::unique_ptr<QORMesh::EngineMesh> umesh;

    // Takes effect at the next InitNow.
    void Setup(float uvScale) { uvAreaScale = uvScale; }
    // Copies the mesh and rebuilds; a missing mesh builds nothing (one log line).
    void InitNow(const engine::Mesh* mesh);
    // Cleans the renderable (its material clones and components) and gives the copy back.
    void Clean();
    void OnDestroy() override { Clean(); }

private:
    void recreate();
};

}  // namespace Helixor
