/*
 * Builds a mesh of evenly spaced horizontal strips straight from vertex and index lists, asks the
 * current mesh backend for the mesh object and hands the raw pointer to the caller.
 */
#include "mesh/creators.h"

#include <vector>

#include "engine/scene/log.h"

namespace QORMesh {

engine::Mesh* Creators::CreateScanlineMesh(int pixelHeight) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (backend == nullptr || pixelHeight < 2) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "Creators.CreateScanlineMesh: needs a mesh backend and at least two pixel rows");
        return nullptr;
    }
    // Integer division drops an odd last row: pixelHeight 5 gives 2 quads, at y = 0 to 0.2 and y =
    // 0.4 to 0.6.
    const int quads = pixelHeight / 2;
    const float h = static_cast<float>(pixelHeight);
    std::vector<engine::Vector3> verts;
    std::vector<int> tris;
    verts.reserve(static_cast<size_t>(quads) * 4);
    tris.reserve(static_cast<size_t>(quads) * 6);
    for (int i = 0; i < quads; ++i) {
        const float y = 2.0f * static_cast<float>(i) / h;
        const float top = y + 1.0f / h;
        // Quad i owns vertices 4i to 4i + 3, so quad 1 gets triangles 4, 5, 6 and 6, 7, 4.
        const int b = 4 * i;
        verts.insert(verts.end(), {{0, y, 0}, {1, y, 0}, {1, top, 0}, {0, top, 0}});
        tris.insert(tris.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    engine::Mesh* mesh = backend->CreateMesh();
    mesh->SetVertices(verts);
    mesh->SetTriangles(tris, 0);
    // Kept as the message it has always logged: the mesh sets its triangles the old way.
    engine::Log::Error(engine::LogChannel::Mesh, "OBSOLETE triangles SET, use SetTriangle without bounds !");
    return mesh;
}

}  // namespace QORMesh
