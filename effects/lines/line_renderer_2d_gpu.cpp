/*
 * Feeds the caller's points to the inherited strip builder once camera, mesh and bounds are set,
 * and picks the lookup texture from color and laser.
 */
#include "effects/lines/line_renderer_2d_gpu.h"

#include "game/decoration/texture_generator.h"
#include "mesh/mesh_data.h"

namespace Helixor {

engine::Texture* LineRenderer2D_GPU::lookupTexture() const {
    return QORRendering::TextureGenerator::GetTextureByColor4Type(color, laser).texture.Get();
}

void LineRenderer2D_GPU::UpdateMeshWithWorldPoints(engine::Camera* viewer,
                                                   const std::vector<engine::Vector3>& points) {
    viewCam = viewer;
    initMesh();
    // The address is stored even when the list proves too short, so the list must stay alive while
    // worldPoints may be read.
    worldPoints = &points;
    data->bounds = engine::Bounds(engine::Vector3::zero(), engine::Vector3(1000.0f, 1000.0f, 1000.0f));
    // Its first two points are read at once: a shorter list draws nothing.
    if (!enoughPoints(points.size())) return;
    buildDirectionStrip(points);
}

void LineRenderer2D_GPU::OnDestroy() {
    cleanup();
    data.reset();
    worldPoints = nullptr;
}

}  // namespace Helixor
