#pragma once
// One vertex of a UI mesh, as graphics build it and as it reaches the shaders: every field goes to the
// mesh channel of the same meaning (position with its z, normal, colour, uv0..uv3, tangent).
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    // Opaque white, normal (0, 0, -1), tangent (1, 0, 0, -1), everything else zero.
    static UIVertex simpleVert() { return UIVertex(); }
};

}  // namespace engine
