/*
 * Connects the mesh and shape layers to the rendering code through hooks, so those layers can call
 * it without naming it. Install registers one shared hook object with the mesh library, writes two
 * function pointers into the shape hooks and installs the object mesh pool; Uninstall sets the
 * same places to null. Of the two shape hooks, uploadMesh gives a result object its mesh and
 * renderer, and addRendererLinker gives it a freshly initialised, hidden linker.
 */
#include "render/render_hooks.h"

#include <span>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/material_clones.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_renderer_linker.h"
#include "render/render_manager.h"
#include "shapes/mesher/shape_render_hooks.h"

namespace QORRendering {

namespace {

// Holds no state: each call goes straight to RenderManager's static functions, so one instance can
// serve all callers.
class ManagerHooks final : public QORMesh::RenderManagerHooks {
public:
    void SetupRenderer(engine::Renderer* renderer) override { RenderManager::SetupRenderer(renderer); }
    void SetupRenderer(engine::SkinnedRenderer* renderer) override { RenderManager::SetupRenderer(renderer); }
    void ForceUpdateMaterials(std::vector<engine::Material*>& materials) override {
        RenderManager::Helixor_ForceUpdateMaterial(materials);
    }
};

ManagerHooks& managerHooks() {
    // Install hands out this object's address, so it must outlive the call; a function-local
    // static lasts until the program ends.
    static ManagerHooks hooks;
    return hooks;
}

// A shape's result object gets its mesh, drawn with the hidden dummy material until a linker gives it
// clones. The mesh keeps its CPU copy: copies of the object share it.
void uploadMesh(engine::GameObject& object, const QORMesh::FastMeshData& data, const engine::Bounds& bounds) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend == nullptr) {
        // Without a backend the object is left as it came, with no filter or renderer added.
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "shape upload: no mesh backend, result objects have no mesh");
        return;
    }
    engine::Mesh* mesh = backend->CreateMesh();
    if (mesh == nullptr) return;
    // The source is const and finishing alters the buffer, so the work is done on a copy and the
    // caller's data stays as it was.
    QORMesh::FastMeshData copy;
    copy.AppendFrom(data);
    copy.FinishAndStripAll();
    copy.UploadStorageTo(*mesh, bounds);
    engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
    // Existing components are reused, so a second upload to the same object replaces its mesh
    // instead of adding another filter or renderer.
    if (filter == nullptr) filter = &object.AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.AddComponent<engine::MeshRenderer>();
    RenderManager::SetupRenderer(renderer);
    renderer->SetSharedMaterial(LumoMaterialSetups::GetEngineDummyMaterial());
}

void addRendererLinker(engine::GameObject& object) {
    MeshRendererLinker* linker = object.GetComponent<MeshRendererLinker>();
    if (linker == nullptr) linker = &object.AddComponent<MeshRendererLinker>();
    // InitNew runs for a reused linker as well, so one from an earlier use starts over before it
    // is cleaned and hidden.
    linker->InitNew();
    linker->CleanAndHide();
}

}  // namespace

void RenderHooks::Install() {
    QORMesh::RenderManagerHooks::Install(&managerHooks());
    // Bound by reference so that the assignments change the hooks in force and not a copy.
    auto& shapes = QORMaths::QORShape::ShapeRenderHooks::Current();
    shapes.uploadMesh = &uploadMesh;
    shapes.addRendererLinker = &addRendererLinker;
    Helixor::ObjectMeshPool::Install();
}

void RenderHooks::Uninstall() {
    QORMesh::RenderManagerHooks::Install(nullptr);
    auto& shapes = QORMaths::QORShape::ShapeRenderHooks::Current();
    shapes.uploadMesh = nullptr;
    shapes.addRendererLinker = nullptr;
    Helixor::MeshPool::Install(nullptr);
}

}  // namespace QORRendering
