/*
 * Shadows the program, vertex array and render state last sent to GL in one process-wide cache, so
 * that repeated settings cost no GL call. Forget marks the cache unknown and sets the run's fixed
 * state; the first Apply after it writes the state in full, and later ones send only the
 * differences. Binding a program or vertex array is skipped when the cache shows it bound already.
 * This holds only while other code that changes the same state goes through here or calls Forget
 * afterwards.
 */
#include "engine/render/gl_state.h"

#include "engine/render/gl.h"

namespace engine {
namespace {

// Two flags, because they are lost separately: deleting a vertex array drops only
// vertexArrayKnown. `known` covers the program and the render state and is set by Apply alone, so
// until the first Apply after a Forget each UseProgram reaches GL.
struct Cache {
    bool known = false;
    std::uint32_t program = 0;
    std::uint32_t vertexArray = 0;
    bool vertexArrayKnown = false;
    RenderState state;
};

Cache& Current() {
    static Cache cache;
    return cache;
}

GLenum Factor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLenum Equation(BlendOp op) {
    switch (op) {
        case BlendOp::Add:
            return GL_FUNC_ADD;
        case BlendOp::Subtract:
            return GL_FUNC_SUBTRACT;
        case BlendOp::ReverseSubtract:
            return GL_FUNC_REVERSE_SUBTRACT;
        case BlendOp::Min:
            return GL_MIN;
        case BlendOp::Max:
            return GL_MAX;
    }
    return GL_FUNC_ADD;
}

// Depth is reversed (near 1, far 0): "less" in the material's terms is GL's "greater".
GLenum DepthFunction(CompareFunction compare) {
    switch (compare) {
        case CompareFunction::Never:
            return GL_NEVER;
        case CompareFunction::Less:
            return GL_GREATER;
        case CompareFunction::Equal:
            return GL_EQUAL;
        case CompareFunction::LessEqual:
            // With LessEqual, a fragment at depth 0.8 in front of a stored 0.5 passes, as 0.8 >=
            // 0.5.
            return GL_GEQUAL;
        case CompareFunction::Greater:
            return GL_LESS;
        case CompareFunction::NotEqual:
            return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual:
            return GL_LEQUAL;
        case CompareFunction::Disabled:
        case CompareFunction::Always:
            break;
    }
    return GL_ALWAYS;
}

// Leaves the cull side unset for Off and the depth function unset for Disabled; Apply sends them
// when it leaves those modes, so the gap does not show.
void WriteAll(const RenderState& state) {
    if (state.blends()) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glBlendFunc(Factor(state.srcBlend), Factor(state.dstBlend));
    glBlendEquation(Equation(state.blendOp));
    if (state.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    glDepthMask(state.zWrite ? GL_TRUE : GL_FALSE);
    if (state.zTest == CompareFunction::Disabled) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(DepthFunction(state.zTest));
    }
}

}  // namespace

void GLState::Forget() {
    Cache& cache = Current();
    cache.known = false;
    cache.vertexArrayKnown = false;
    cache.program = 0;
    // Fixed for the whole run: clockwise fronts, reversed depth cleared to 0.
    glFrontFace(GL_CW);
    glClearDepthf(0.0f);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // What a vertex array without a channel reads: white for colours, (0, 0, 0, 1) for the rest.
    for (GLuint location = 1; location < 10; ++location) glVertexAttrib4f(location, 0.0f, 0.0f, 0.0f, 1.0f);
    // Has to follow the loop, which also sets location 3, the colour input.
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
}

// GL may hand the deleted name out again; without this, BindVertexArray would find it equal to the
// cached one and skip a bind that is needed.
void GLState::Forget(std::uint32_t deletedVertexArray) {
    Cache& cache = Current();
    if (cache.vertexArray == deletedVertexArray) cache.vertexArrayKnown = false;
}

void GLState::UseProgram(std::uint32_t program) {
    Cache& cache = Current();
    if (cache.known && cache.program == program) return;
    glUseProgram(program);
    cache.program = program;
}

void GLState::BindVertexArray(std::uint32_t vertexArray) {
    Cache& cache = Current();
    if (cache.vertexArrayKnown && cache.vertexArray == vertexArray) return;
    glBindVertexArray(vertexArray);
    cache.vertexArray = vertexArray;
    cache.vertexArrayKnown = true;
}

void GLState::Apply(const RenderState& state) {
    Cache& cache = Current();
    if (!cache.known) {
        WriteAll(state);
        cache.state = state;
        cache.known = true;
        return;
    }
    RenderState& was = cache.state;
    if (was.blends() != state.blends()) {
        if (state.blends()) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    // Compared even while blending is off, so the cached factors stay equal to GL's and turning
    // blending on later needs no extra write.
    if (was.srcBlend != state.srcBlend || was.dstBlend != state.dstBlend)
        glBlendFunc(Factor(state.srcBlend), Factor(state.dstBlend));
    if (was.blendOp != state.blendOp) glBlendEquation(Equation(state.blendOp));
    if (was.cull != state.cull) {
        if (state.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            // Front to Back changes just the side; from Off, culling must be enabled as well.
            if (was.cull == CullMode::Off) glEnable(GL_CULL_FACE);
            glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
        }
    }
    if (was.zWrite != state.zWrite) glDepthMask(state.zWrite ? GL_TRUE : GL_FALSE);
    if (was.zTest != state.zTest) {
        if (state.zTest == CompareFunction::Disabled) {
            glDisable(GL_DEPTH_TEST);
        } else {
            if (was.zTest == CompareFunction::Disabled) glEnable(GL_DEPTH_TEST);
            glDepthFunc(DepthFunction(state.zTest));
        }
    }
    was = state;
}

// glClear obeys the depth mask. The cache is told of the change, so a following Apply with zWrite
// off sends glDepthMask again; with an unknown cache Apply writes it anyway.
void GLState::AllowClearWrites() {
    Cache& cache = Current();
    glDepthMask(GL_TRUE);
    if (cache.known) cache.state.zWrite = true;
}

}  // namespace engine
