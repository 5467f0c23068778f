#pragma once
// What the program installs into the layers below the screens for the rendering subsystem at start-up:
// the mesh library's render manager neighbours (renderer set-up, forced material refresh), the
// rendering subsystem's own neighbours (the panels' clear colour, the first player's view camera), the
// shape modeller's upload, linker, edge-laser bake and explosion-template hooks, and the object mesh pool.
// Install is idempotent; tests and tools call it after making a World.
#include <optional>
#include <string>
#include <vector>

#include "mesh/material_clones.h"
#include "objects/render_services.h"
#include "render/render_neighbours.h"
#include "shapes/mesher/shape_render_neighbours.h"

namespace helixor_scenes {

// The render manager's answers to an EngineMesh.
class RenderManagerNeighbours final : public QORMesh::RenderManagerNeighbours {
public:
    void SetupRenderer(engine::Renderer* renderer) override;
    void SetupRenderer(engine::SkinnedRenderer* renderer) override;
    void ForceUpdateMaterials(std::vector<engine::Material*>& materials) override;
    // Installs the program's one instance.
    static void Install();
};

// The panels and viewports the rendering subsystem reaches.
class RenderNeighbours final : public QORRendering::RenderNeighbours {
public:
    void SetCameraClearColor4AllPanels(engine::Color color) override;
    engine::Handle<engine::Camera> PlayerViewCamera() override;
    // Installs the program's one instance.
    static void Install();
};

// The shapes' result objects: their mesh, renderer linker, edge-laser bake and explosion template.
class ShapeRenderNeighbours final : public QORMaths::QORShape::ShapeRenderNeighbours {
public:
    bool UploadMesh(engine::GameObject& object, const QORMesh::FastMeshData& mesh,
                    const engine::Bounds& bounds) override;
    std::optional<engine::Handle<engine::GameObject>> CreateExplosion(const QORMesh::FastMeshData& pieces,
                                                                      const engine::Bounds& bounds) override;
    std::optional<engine::Handle<engine::GameObject>> CreateLaserMesh(
        const std::vector<engine::Vector3>& edges, float lineExtraLength, float lineScale, int laserType,
        int color) override;
    bool AddRendererLinker(engine::GameObject& object) override;
    // Installs the program's one instance.
    static void Install();
};

// The level objects' and the UI 3D view's mesh copies, from the object mesh pool.
class PlayMeshPool final : public Helixor::MeshPoolNeighbours {
public:
    Helixor::ClonedMeshInfo* GetFromAllMeshes(const std::string& catalogName,
                                              Helixor::MeshSettings meshSettings,
                                              Helixor::VisualSettings visSettings) override;
    // Installs the program's one instance.
    static void Install();
};

class RenderHooks {
public:
    static void Install();
    // Back to the layers' own defaults (tests).
    static void Uninstall();
};

}  // namespace helixor_scenes
