/*
 * Draws meshes and coloured lines at once, outside the cameras' lists, from one shared state that
 * holds the pass, the matrix stack and the line batch. SetPass has to come first: DrawMeshNow and
 * the line flush bind that material through BindPass and draw nothing without it. Lines gathers
 * vertices on the CPU between Begin and End and sends them in Flush. The matrix calls replace the
 * pipeline's current matrices, which the draws after them then use.
 */
#include "engine/render/graphics.h"

#include <array>

#include "engine/render/gl.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu_name.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

struct LineVertex {
    Vector3 position;
    Color32 color;
};

// `count` is what waits in `vertices`, `lastDrawn` what went out since Begin. `depth` is both the
// number of matrices kept and the next free slot of `stack`.
struct ImmediateState {
    Handle<GLMaterial> pass;
    std::array<ViewMatrices, 8> stack;
    int depth = 0;
    std::array<LineVertex, Lines::kCapacity> vertices;
    int count = 0;
    bool open = false;
    Color32 color{255, 255, 255, 255};
    int lastDrawn = 0;
    GpuName vertexArray;
    GpuName buffer;
};

ImmediateState& State() {
    static auto* state = new ImmediateState();
    return *state;
}

ShaderProgram* BindPass() {
    GLMaterial* material = State().pass.Get();
    if (material == nullptr) {
        Log::WarningOnce(LogChannel::Render,
                         "Graphics: immediate drawing without a pass (SetPass) draws nothing");
        return nullptr;
    }
    return RenderPipeline::BindMaterial(*material, false);
}

void DrawTarget() {
    // Inside a camera's callbacks its target is bound already; otherwise the active one.
    if (RenderPipeline::currentCamera() != nullptr) return;
    int width = 0;
    int height = 0;
    RenderTarget::Bind(RenderTexture::active(), width, height);
    glViewport(0, 0, width, height);
}

void Flush() {
    ImmediateState& state = State();
    // GL_LINES takes vertices in pairs: of 5 waiting, 4 are drawn and the last is dropped. The
    // batch is emptied before the early returns, so vertices that cannot be drawn do not pile up
    // into the next one.
    const int count = state.count - state.count % 2;
    state.count = 0;
    if (count == 0 || !GraphicsDevice::isRunning()) return;
    ShaderProgram* program = BindPass();
    if (program == nullptr) return;
    // Made on first use and again after a device restart, when the old names are stale. The buffer
    // must be bound before the attribute pointers are set, as the vertex array records it with
    // them.
    if (!state.vertexArray.current()) {
        GLuint vertexArray = 0;
        GLuint buffer = 0;
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        state.vertexArray.Adopt(vertexArray);
        state.buffer.Adopt(buffer);
        GLState::BindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(LineVertex) * Lines::kCapacity, nullptr, GL_STREAM_DRAW);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex),
                              reinterpret_cast<const void*>(sizeof(Vector3)));
        glEnableVertexAttribArray(3);
    }
    DrawTarget();
    GLState::BindVertexArray(state.vertexArray.name);
    glBindBuffer(GL_ARRAY_BUFFER, state.buffer.name);
    // Orphaned, then filled: the driver may still be reading the previous batch.
    glBufferData(GL_ARRAY_BUFFER, sizeof(LineVertex) * Lines::kCapacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(sizeof(LineVertex) * static_cast<std::size_t>(count)),
                    state.vertices.data());
    // The array buffer binding is not part of the vertex array, so its attributes keep their
    // buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const Matrix4x4 identity = Matrix4x4::identity();
    // Line vertices are used as given, hence the identity; a location below 0 means the program
    // has no such uniform.
    if (program->objectToWorld >= 0) glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, &identity.m00);
    // The lines' own layout: positions (3 floats) at location 0, colours at location 3.
    std::uint32_t inputs = 0;
    // Three bits per location hold the component count: positions give 3 << 0 = 3, colours 4 << 9
    // = 2048, together 2051 for a program that reads both.
    if ((program->inputLocations() & (1u << GLMesh::Positions)) != 0) inputs |= 3u << (3 * GLMesh::Positions);
    if ((program->inputLocations() & (1u << GLMesh::Colors)) != 0) inputs |= 4u << (3 * GLMesh::Colors);
    RenderPipeline::NoteDraw(inputs, 1);
    glDrawArrays(GL_LINES, 0, count);
    GraphicsDevice::CountDraw();
    GraphicsDevice::CountUpload(static_cast<std::int64_t>(sizeof(LineVertex) * count));
    // Added up, since a long run of lines goes out in parts: 5000 vertices leave as 4096 and 904.
    state.lastDrawn += count;
}

}  // namespace

bool Graphics::SetPass(Material& material) {
    auto* gl = dynamic_cast<GLMaterial*>(&material);
    if (gl == nullptr) {
        Log::Error(LogChannel::Render, "Graphics: SetPass with a material the renderer did not make");
        return false;
    }
    // Only a handle is kept, and BindPass resolves it at each draw, so the material must still
    // exist then.
    State().pass = WeakHandleOf(gl);
    return true;
}

void Graphics::DrawMeshNow(Mesh& mesh, const Vector3& position, const Quaternion& rotation, int subMesh) {
    DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()), subMesh);
}

void Graphics::DrawMeshNow(Mesh& mesh, const Matrix4x4& objectToWorld, int subMesh) {
    auto* gl = dynamic_cast<GLMesh*>(&mesh);
    // Prepare uploads pending changes first and refuses a mesh with nothing to draw, so no pass is
    // bound for it.
    if (gl == nullptr || !GraphicsDevice::isRunning() || !gl->Prepare()) return;
    ShaderProgram* program = BindPass();
    if (program == nullptr) return;
    DrawTarget();
    // Any negative index means every sub-mesh: with three of them, 0 to 2.
    const int first = subMesh < 0 ? 0 : subMesh;
    const int last = subMesh < 0 ? gl->subMeshCount() - 1 : subMesh;
    for (int s = first; s <= last; ++s)
        RenderPipeline::DrawMesh(*program, *gl, s, objectToWorld, nullptr, 0, 4);
}

void Graphics::Clear(bool clearDepth, bool clearColor, const Color& background) {
    if (!GraphicsDevice::isRunning() || (!clearDepth && !clearColor)) return;
    DrawTarget();
    // glClear is limited by the scissor box and the write masks, so state left by an earlier draw
    // could keep parts from being cleared.
    glDisable(GL_SCISSOR_TEST);
    GLState::AllowClearWrites();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear((clearDepth ? GL_DEPTH_BUFFER_BIT : 0u) | (clearColor ? GL_COLOR_BUFFER_BIT : 0u));
}

void Graphics::PushMatrix() {
    ImmediateState& state = State();
    if (state.depth >= static_cast<int>(state.stack.size())) {
        Log::WarningOnce(LogChannel::Render,
                         "Graphics: PushMatrix deeper than eight; the matrices are not kept");
        return;
    }
    state.stack[static_cast<std::size_t>(state.depth++)] = RenderPipeline::matrices();
}

void Graphics::PopMatrix() {
    ImmediateState& state = State();
    if (state.depth == 0) return;
    const ViewMatrices& kept = state.stack[static_cast<std::size_t>(--state.depth)];
    RenderPipeline::SetMatrices(kept.view, kept.projection, kept.width, kept.height);
}

void Graphics::LoadPixelMatrix() {
    const ViewMatrices& now = RenderPipeline::matrices();
    const float width = now.width;
    const float height = now.height;
    // Depth turned round as for the cameras: z = 0 lies mid-way.
    Matrix4x4 projection = Matrix4x4::Ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f);
    // Row 2 yields clip-space z; negating it swaps near and far to match the reversed depth test.
    for (int column = 0; column < 4; ++column) projection(2, column) = -projection(2, column);
    RenderPipeline::SetMatrices(Matrix4x4::identity(), projection, width, height);
}

void Graphics::LoadOrtho() {
    const ViewMatrices& now = RenderPipeline::matrices();
    Matrix4x4 projection = Matrix4x4::Ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f);
    for (int column = 0; column < 4; ++column) projection(2, column) = -projection(2, column);
    RenderPipeline::SetMatrices(Matrix4x4::identity(), projection, now.width, now.height);
}

void Lines::Begin() {
    ImmediateState& state = State();
    state.open = true;
    state.count = 0;
    state.lastDrawn = 0;
}

void Lines::Color(const engine::Color& color) { State().color = Color32(color); }

void Lines::Vertex(const Vector3& position) {
    ImmediateState& state = State();
    if (!state.open) return;
    // The capacity is even, so a flush here does not cut a segment in two.
    if (state.count == kCapacity) Flush();
    state.vertices[static_cast<std::size_t>(state.count++)] = {position, state.color};
}

void Lines::End() {
    ImmediateState& state = State();
    if (!state.open) return;
    Flush();
    state.open = false;
}

int Lines::lastDrawnVertices() { return State().lastDrawn; }

}  // namespace engine
