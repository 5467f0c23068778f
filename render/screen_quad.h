#pragma once
// The unit quad the screen helpers draw textures and colours on: x and y in -0.5 .. 0.5 at z = 0, UV 0..1
// from the bottom-left, facing a camera that looks along +z. Made through the mesh backend; the World
// owns it. Main thread only.
#include "engine/render/mesh_backend.h"

namespace QORRendering {

class ScreenQuad {
public:
    // A new quad mesh; null without a mesh backend.
    static engine::Mesh* Create();
};

}  // namespace QORRendering
