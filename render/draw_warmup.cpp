/*
 * Collects UI graphics, mesh renderers or registered drawables, asks the render pipeline for a
 * warm-up draw of each and adds up the draws made. A graphic's material and mesh are picked here
 * one by one, while renderers and drawables are handed over whole.
 */
#include "render/draw_warmup.h"

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

namespace Helixor {
namespace {

// One triangle with every channel a graphic's mesh has: the layout a canvas draws every graphic with.
engine::Handle<engine::GLMesh> GraphicLayoutMesh() {
    engine::Handle<engine::GLMesh> mesh = engine::GLMesh::Create();
    engine::VertexHelper vertices;
    const engine::Color32 white(255, 255, 255, 255);
    const engine::Vector4 none(0.0f, 0.0f, 0.0f, 0.0f);
    // The corners (0,0,0), (1,0,0) and (2,0,0) lie on one line, so the triangle has no area: only
    // its vertex layout matters.
    for (int i = 0; i < 3; ++i)
        vertices.AddVert(engine::Vector3(static_cast<float>(i), 0.0f, 0.0f), white, none, none, none, none,
                         engine::Vector3(0.0f, 0.0f, -1.0f), engine::Vector4(1.0f, 0.0f, 0.0f, -1.0f));
    vertices.AddTriangle(0, 1, 2);
    vertices.FillMesh(*mesh);
    return mesh;
}

}  // namespace

int DrawWarmup::WarmGraphics(const engine::GameObject& root) {
    if (!engine::GraphicsDevice::isRunning()) return 0;
    std::vector<engine::Graphic*> graphics;
    root.GetComponentsInChildren(graphics, true);
    engine::Handle<engine::GLMesh> layout;
    int drawn = 0;
    for (engine::Graphic* graphic : graphics) {
        // The cast gives null for a missing material as well as for one of another backend, and
        // both are skipped.
        auto* material = dynamic_cast<engine::GLMaterial*>(graphic->materialForRendering());
        if (material == nullptr) continue;
        engine::GLMesh* mesh = graphic->mesh().Get();
        // A graphic that has not built its mesh yet has nothing to draw. The substitute is made at
        // the first such graphic and shared by the later ones, so a root without any never creates
        // it.
        if (mesh == nullptr || mesh->vertexCount() == 0) {
            if (!layout) layout = GraphicLayoutMesh();
            mesh = layout.Get();
        }
        if (engine::RenderPipeline::WarmUpDraw(*material, *mesh, graphic->mainTexture())) ++drawn;
    }
    // Destroyed only after the loop, since every graphic with an empty mesh borrows it.
    if (layout) engine::World::Instance().Destroy(layout.Get());
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) drawn += engine::RenderPipeline::WarmUpDraws(*renderer);
    return drawn;
}

int DrawWarmup::WarmDrawables() {
    if (!engine::GraphicsDevice::isRunning()) return 0;
    // Copied: a warm-up draw registers nothing, but the list is the renderer's own.
    const std::vector<engine::Drawable*> drawables = engine::RenderScene::drawables();
    int drawn = 0;
    for (engine::Drawable* drawable : drawables) drawn += engine::RenderPipeline::WarmUpDraws(*drawable);
    return drawn;
}

}  // namespace Helixor
