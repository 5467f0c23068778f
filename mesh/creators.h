#pragma once
// Small engine meshes made directly, without a MeshData.
#include "engine/render/mesh_backend.h"

namespace QORMesh {

class Creators {
public:
    // pixelHeight / 2 horizontal quads, each 1 / pixelHeight tall, every second pixel row from
    // y = 0 up, spanning x = 0..1 at z = 0. Null (with a log line) without a backend or rows.
    static engine::Mesh* CreateScanlineMesh(int pixelHeight);
};

}  // namespace QORMesh
