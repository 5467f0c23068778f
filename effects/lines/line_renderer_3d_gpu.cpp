/*
 * Feeds a world-space polyline to the direction strip of the base: each update readies buffers and
 * material with initMesh, copies the points, then lets buildDirectionStrip fill and upload the
 * mesh.
 */
#include "effects/lines/line_renderer_3d_gpu.h"

#include "game/decoration/texture_generator.h"
#include "mesh/mesh_data.h"

namespace Helixor {

engine::Texture* LineRenderer3D_GPU::lookupTexture() const {
    return QORRendering::TextureGenerator::GetTextureByColor4Type(color, laser).texture.Get();
}

void LineRenderer3D_GPU::UpdateMeshWithWorldPoints(engine::Camera* viewer,
                                                   const std::vector<engine::Vector3>* points) {
    viewCam = viewer;
    initMesh();
    // An exact copy; a missing array clears it.
    if (points != nullptr) {
        worldPoints.assign(points->begin(), points->end());
    } else {
        worldPoints.clear();
    }
    data->bounds.SetMinMax(engine::Vector3(-1000.0f, -1000.0f, -1000.0f),
                           engine::Vector3(1000.0f, 1000.0f, 1000.0f));
    // buildDirectionStrip reads points 0 and 1 before its loop starts, so shorter input has to
    // stop here.
    if (!enoughPoints(worldPoints.size())) return;
    buildDirectionStrip(worldPoints);
}

}  // namespace Helixor
