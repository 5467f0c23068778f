#pragma once
// The GL state the renderer last set, so that a draw changes only what differs from the draw
// before it. Anything that sets GL state behind its back calls Forget (the frame starts with it).
#include <cstdint>

#include "engine/render/render_state.h"

namespace engine {

class GLState {
public:
    static void Forget();
    static void UseProgram(std::uint32_t program);
    static void BindVertexArray(std::uint32_t vertexArray);
    // A deleted vertex array or program must not be taken for the one bound.
    static void Forget(std::uint32_t deletedVertexArray);
    static void Apply(const RenderState& state);
    // Depth writes and the colour mask for clears, which ignore the material's state.
    static void AllowClearWrites();
};

}  // namespace engine
