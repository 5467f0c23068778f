/*
 * Connects lower layers to the renderer, panels, viewports and mesh pool through four stateless
 * objects, each handed to its layer as a pointer. RenderHooks installs and removes them together.
 * The shape hooks do the most work: they give an object its mesh and renderer, bake laser edges,
 * make explosion templates and hand materials over to a linker. The other hooks mostly forward.
 */
#include "scenes/render_hooks.h"

#include <span>

#include "effects/explosions/particle_explosion_handler.h"
#include "effects/lasers/bake_laser_edge_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/decoration/curve_types.h"
#include "gui/panels/panel_manager.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/material_clones.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_renderer_linker.h"
#include "render/render_manager.h"
#include "render/render_neighbours.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "uikit/viewports/viewport_manager.h"

namespace helixor_scenes {

using QORRendering::LightningCurveType;
using QORRendering::LumoMaterialSetups;
using QORRendering::LumoMaterialType;
using QORRendering::MeshRendererLinker;
using QORRendering::RenderManager;

void RenderManagerNeighbours::SetupRenderer(engine::Renderer* renderer) {
    RenderManager::SetupRenderer(renderer);
}
void RenderManagerNeighbours::SetupRenderer(engine::SkinnedRenderer* renderer) {
    RenderManager::SetupRenderer(renderer);
}
void RenderManagerNeighbours::ForceUpdateMaterials(std::vector<engine::Material*>& materials) {
    RenderManager::Helixor_ForceUpdateMaterial(materials);
}
void RenderManagerNeighbours::Install() {
    static RenderManagerNeighbours neighbours;
    // The full name reaches the base's Install, which takes the pointer; the Install of this
    // class, with the same name, hides it. The static instance is built on the first call and kept
    // to the end of the program, so the pointer stays valid and a repeated call passes the same
    // one.
    QORMesh::RenderManagerNeighbours::Install(&neighbours);
}

void RenderNeighbours::SetCameraClearColor4AllPanels(engine::Color color) {
    QORCore::Panels::PanelManager::SetCameraClearColor4AllPanels(color);
}
engine::Handle<engine::Camera> RenderNeighbours::PlayerViewCamera() {
    QORUI::ViewportManager::PlayerViewport* view =
        QORUI::ViewportManager::GetView(QORUI::ViewportManager::LeftBot);
    // An empty handle stands for a missing view, so callers must test it before use.
    return view != nullptr ? view->viewCamera : engine::Handle<engine::Camera>();
}
void RenderNeighbours::Install() {
    static RenderNeighbours neighbours;
    QORRendering::RenderNeighbours::Install(&neighbours);
}

namespace {

// A shape's result object gets its mesh, drawn with the hidden dummy material until a linker gives it
// clones. The mesh keeps its CPU copy: copies of the object share it.
void uploadMesh(engine::GameObject& object, const QORMesh::FastMeshData& data, const engine::Bounds& bounds) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend == nullptr) {
        // Logged once only, as every shape uploaded without a backend comes through here; the
        // object is left unchanged.
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "shape upload: no mesh backend, result objects have no mesh");
        return;
    }
    engine::Mesh* mesh = backend->CreateMesh();
    if (mesh == nullptr) return;
    // Finishing and stripping alter the data, and the caller's is const, so a copy is prepared and
    // uploaded instead.
    QORMesh::FastMeshData copy;
    copy.AppendFrom(data);
    copy.FinishAndStripAll();
    copy.UploadStorageTo(*mesh, bounds);
    // Components already on the object are reused, so a second upload swaps the mesh without
    // adding a second filter or renderer.
    engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) filter = &object.AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.AddComponent<engine::MeshRenderer>();
    RenderManager::SetupRenderer(renderer);
    renderer->SetSharedMaterial(LumoMaterialSetups::GetEngineDummyMaterial());
}

// A shape's picked edges become a laser mesh on a new object drawn with the item laser material; a bake
// that fails leaves no object behind.
engine::Handle<engine::GameObject> createLaserMesh(const std::vector<engine::Vector3>& edges,
                                                   float lineExtraLength, float lineScale, int laserType,
                                                   int color) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("LaserEdges");
    auto& baker = object->AddComponent<Helixor::Bake_LaserEdgeMesh>();
    // The type and colour arrive as plain ints and are cast unchecked, so they must be valid
    // values of the two enums. A null result means the bake failed.
    if (baker.InitFromEdges({}, edges, lineExtraLength, static_cast<LightningCurveType>(laserType),
                            static_cast<QORHelpers::ColorSet>(color), 1.0f,
                            LumoMaterialSetups::GetMaterialRef(LumoMaterialType::EdgeLaser_Item)) ==
        nullptr) {
        // Destroys the object at once, baker included, so neither may be touched after this.
        engine::World::Instance().DestroyImmediate(object.Get());
        return {};
    }
    // Set up only once the bake has succeeded; lineScale plays no part in the bake call itself,
    // unlike lineExtraLength.
    baker.Setup(lineScale, 1.0f, 1.0f);
    return object;
}

// A shape's explosion pieces become a hidden template under the explosions' store.
engine::Handle<engine::GameObject> createExplosion(const QORMesh::FastMeshData& pieces,
                                                   const engine::Bounds& bounds) {
    Helixor::ParticleExplosion* made = Helixor::ParticleExplosionHandler::CreateNewOriginal();
    if (made == nullptr) return {};
    made->debugFill2EngineMesh(pieces, bounds);
    return engine::HandleOf(made->gameObject());
}

// From here on the linker sets the materials of the object's renderers, the baked edge laser's among them
// (a master draws the hidden dummy, each placed copy its own edge clone): the laser's own clones go back
// to the shared free list, where the copies find them.
void addRendererLinker(engine::GameObject& object) {
    std::vector<Helixor::Bake_LaserEdgeMesh*> lasers;
    object.GetComponentsInChildren<Helixor::Bake_LaserEdgeMesh>(lasers, true);
    // Done before the linker takes over, so that lasers and linker do not both hold materials for
    // the same renderers.
    for (Helixor::Bake_LaserEdgeMesh* laser : lasers) laser->FreeMaterials();
    MeshRendererLinker* linker = object.GetComponent<MeshRendererLinker>();
    if (linker == nullptr) linker = &object.AddComponent<MeshRendererLinker>();
    linker->InitNew();
    linker->CleanAndHide();
}

}  // namespace

bool ShapeRenderNeighbours::UploadMesh(engine::GameObject& object, const QORMesh::FastMeshData& mesh,
                                       const engine::Bounds& bounds) {
    // True says that the hook handled the request, not that a mesh was made: without a backend it
    // is true as well.
    uploadMesh(object, mesh, bounds);
    return true;
}
std::optional<engine::Handle<engine::GameObject>> ShapeRenderNeighbours::CreateExplosion(
    const QORMesh::FastMeshData& pieces, const engine::Bounds& bounds) {
    // The optional always holds a handle here. A failure shows as an empty handle inside it, so
    // testing the optional alone does not reveal it.
    return createExplosion(pieces, bounds);
}
std::optional<engine::Handle<engine::GameObject>> ShapeRenderNeighbours::CreateLaserMesh(
    const std::vector<engine::Vector3>& edges, float lineExtraLength, float lineScale, int laserType,
    int color) {
    return createLaserMesh(edges, lineExtraLength, lineScale, laserType, color);
}
bool ShapeRenderNeighbours::AddRendererLinker(engine::GameObject& object) {
    addRendererLinker(object);
    return true;
}
void ShapeRenderNeighbours::Install() {
    static ShapeRenderNeighbours neighbours;
    QORMaths::QORShape::ShapeRenderNeighbours::Install(&neighbours);
}

Helixor::ClonedMeshInfo* PlayMeshPool::GetFromAllMeshes(const std::string& catalogName,
                                                        Helixor::MeshSettings meshSettings,
                                                        Helixor::VisualSettings visSettings) {
    return Helixor::ObjectMeshPool::Instance().GetFromAllMeshes(catalogName, meshSettings, visSettings);
}
void PlayMeshPool::Install() {
    static PlayMeshPool pool;
    Helixor::MeshPoolNeighbours::Install(&pool);
}

void RenderHooks::Install() {
    RenderManagerNeighbours::Install();
    RenderNeighbours::Install();
    ShapeRenderNeighbours::Install();
    PlayMeshPool::Install();
}

// Clears the same four slots that Install fills, so a hook added to one must be added to the
// other. The static instances live on, and a later Install puts the same ones back.
void RenderHooks::Uninstall() {
    QORMesh::RenderManagerNeighbours::Install(nullptr);
    QORRendering::RenderNeighbours::Install(nullptr);
    QORMaths::QORShape::ShapeRenderNeighbours::Install(nullptr);
    Helixor::MeshPoolNeighbours::Install(nullptr);
}

}  // namespace helixor_scenes
