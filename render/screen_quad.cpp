/*
 * Fills a new mesh with four corners, matching UVs and two triangles and hands it back; both null
 * checks come before anything is written.
 */
#include "render/screen_quad.h"

#include <array>

namespace QORRendering {

engine::Mesh* ScreenQuad::Create() {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend == nullptr) return nullptr;
    engine::Mesh* mesh = backend->CreateMesh();
    if (mesh == nullptr) return nullptr;
    const std::array<engine::Vector3, 4> corners = {
        engine::Vector3(-0.5f, -0.5f, 0.0f), engine::Vector3(-0.5f, 0.5f, 0.0f),
        engine::Vector3(0.5f, 0.5f, 0.0f), engine::Vector3(0.5f, -0.5f, 0.0f)};
    // In the same order as the corners, each UV being its corner plus 0.5: (-0.5, 0.5) gets (0,
    // 1).
    const std::array<engine::Vector2, 4> uvs = {engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f, 1.0f),
                                                engine::Vector2(1.0f, 1.0f), engine::Vector2(1.0f, 0.0f)};
    // Clockwise as seen from the camera in front of it (the renderer's front faces).
    const std::array<int, 6> triangles = {0, 1, 2, 0, 2, 3};
    mesh->SetName("ScreenQuad");
    mesh->SetVertices(corners);
    mesh->SetUVs(0, std::span<const engine::Vector2>(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(triangles, 0);
    // The quad itself has no depth; 0.01 in z keeps the box from being flat as well.
    mesh->SetBounds(engine::Bounds(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(1.0f, 1.0f, 0.01f)));
    mesh->UploadMeshData(false);
    return mesh;
}

}  // namespace QORRendering
