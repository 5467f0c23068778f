/*
 * Builds a laser strip whose vertices carry a point to look towards instead of a direction. An
 * update stores the camera and a copy of the points, prepares the shared mesh state and, given two
 * points or more, lets process rebuild and upload the strip whole. Each segment is computed on its
 * own, with nothing taken from its neighbours.
 */
#include "effects/lines/line_renderer_3d_gpu_2d.h"

#include "game/decoration/texture_generator.h"
#include "mesh/mesh_data.h"

namespace Helixor {

using engine::Vector3;
using engine::Vector4;

engine::Texture* LineRenderer3D_GPU_2D::lookupTexture() const {
    return QORRendering::TextureGenerator::GetTextureByColor4Type(color, laser).texture.Get();
}

void LineRenderer3D_GPU_2D::UpdateMeshWithWorldPoints(engine::Camera* viewer,
                                                      const std::vector<Vector3>* points) {
    viewCam = viewer;
    // Creates data on first use, so it has to run before the bounds are written through that
    // pointer.
    initMesh();
    if (points != nullptr) {
        worldPoints.assign(points->begin(), points->end());
    } else {
        worldPoints.clear();
    }
    data->bounds.SetMinMax(Vector3(-1000.0f, -1000.0f, -1000.0f), Vector3(1000.0f, 1000.0f, 1000.0f));
    if (!enoughPoints(worldPoints.size())) return;
    process();
}

void LineRenderer3D_GPU_2D::process() {
    _indices.clear();
    _positions.clear();
    _uv0.clear();
    _targets.clear();
    for (std::size_t i = 0; i + 1 < worldPoints.size(); ++i) {
        const Vector3 a = worldPoints[i];
        const Vector3 b = worldPoints[i + 1];
        const Vector3 d = b - a;
        // Continues the segment by its own length, so the B end looks the same way as the A end: A
        // (0, 0, 0) and B (2, 0, 0) give (4, 0, 0).
        const Vector3 beyond = b + d;
        const int base = static_cast<int>(_positions.size());
        const Vector3 positions[6] = {a, a, b, b, b, a};
        const Vector3 uv0[6] = {{1, 1, 0}, {1, 0, -laserWidth}, {1, 0, -laserWidth},
                                {1, 1, 0}, {1, 0, laserWidth},  {1, 0, laserWidth}};
        const Vector3 targets[6] = {b, b, beyond, beyond, beyond, b};
        for (int v = 0; v < 6; ++v) {
            _positions.push_back(positions[v]);
            _uv0.push_back(uv0[v]);
            _targets.push_back(Vector4(targets[v].x, targets[v].y, targets[v].z, 1.0f));
        }
        // Vertices 0 and 3 lie on the centre line, 1 and 2 form one edge, 4 and 5 the other; the
        // four triangles make two quads that share side 0-3.
        for (int t : {0, 1, 2, 2, 3, 0, 4, 5, 0, 0, 3, 4}) _indices.push_back(base + t);
    }
    engine::Mesh* mesh = umesh ? umesh->UsedMesh() : nullptr;
    if (mesh == nullptr) return;
    mesh->ClearTriangles();
    mesh->SetVertices(_positions);
    mesh->SetUVs(0, std::span<const Vector3>(_uv0));
    mesh->SetUVs(1, std::span<const Vector4>(_targets));
    mesh->SetTriangles(_indices, 0);
}

}  // namespace Helixor
