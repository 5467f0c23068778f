/*
 * Draws the scene with OpenGL, one camera at a time. RenderAllCameras orders the cameras;
 * RenderCamera collects draw items, sorts indices to them, binds the target and sends each item
 * through BindMaterial and DrawMesh. BindMaterial records the program, state and samplers it set,
 * and the next DrawMesh reads that record to identify its draw variant, so the two must run in
 * that order. Warm-up takes the same path with matrices that collapse the geometry. Everything
 * shares static state without locks and needs the thread that owns the GL context.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_batch.h"
#include "engine/render/draw_variants.h"
#include "engine/render/gl.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_state.h"
#include "engine/render/graphics_device.h"
#include "engine/render/property_names.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_program.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// The draw lists of one camera being drawn. A camera drawn from inside another's callbacks (a
// probe rendered on request) gets the next set, so the outer camera's lists stay intact.
struct DrawLists {
    // Room for a busy frame's draws from the start: a list that grows to a new most in play allocates.
    static constexpr std::size_t kReservedDraws = 512;
    static constexpr std::size_t kReservedCanvasDraws = 128;
    DrawLists() {
        items.reserve(kReservedDraws);
        order.reserve(kReservedDraws);
        canvasItems.reserve(kReservedCanvasDraws);
        canvasOrder.reserve(kReservedCanvasDraws);
    }
    std::vector<DrawItem> items;
    // Indices into items: sorting moves these small numbers while the draw items stay where
    // Collect put them.
    std::vector<std::uint32_t> order;
    // The draws of the drawables attached to the canvas batch being drawn.
    std::vector<DrawItem> canvasItems;
    std::vector<std::uint32_t> canvasOrder;
    // Points to the CameraView on the stack of the RenderCamera call using this set, so it may be
    // read only during that call. Each call sets it again before drawing.
    const CameraView* view = nullptr;
};

struct PipelineState {
    ViewMatrices matrices;
    // Rises with each SetMatrices. A program remembers the serial it last uploaded, so a different
    // number tells BindMaterial that its view uniforms are out of date.
    std::uint64_t nextSerial = 1;
    Camera* current = nullptr;
    std::vector<Camera*> cameras;
    std::deque<DrawLists> lists;  // a deque: nested sets stay where they are
    // Kept apart from lists, so a warm-up requested from a camera callback leaves the draws
    // collected for that camera alone.
    std::vector<DrawItem> warmItems;
    // How many RenderCamera calls are running, and so the index of the next unused set in lists: 0
    // outside any camera, 1 inside the callbacks of an outermost camera.
    int depth = 0;
    GpuName black;
    GpuName white;
};

PipelineState& State() {
    static PipelineState state;
    return state;
}

// What the last BindMaterial set up, for the variant of the draws that follow it.
struct BoundDraw {
    std::uint32_t program = 0;
    std::uint32_t state = 0;
    std::array<std::uint16_t, DrawVariant::kMaxSamplers> samplers{};
    // Borrowed from the shader, so it is good only while that shader exists. Null makes NoteDraw
    // use its placeholder name.
    const std::string* what = nullptr;
};

BoundDraw& Bound() {
    static BoundDraw bound;
    return bound;
}

// Joins what BindMaterial recorded with the target bound at this moment. Call it after both the
// target and the material are bound, or the variant describes an earlier draw.
DrawVariant BoundVariant(std::uint32_t inputs, std::uint8_t primitive) {
    const BoundDraw& bound = Bound();
    DrawVariant variant;
    variant.program = bound.program;
    variant.state = bound.state;
    variant.inputs = inputs;
    variant.target = RenderTarget::boundKind();
    variant.primitive = primitive;
    variant.samplers = bound.samplers;
    return variant;
}

std::uint32_t OneTexel(GpuName& name, std::uint8_t value) {
    if (name.current()) return name.name;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::uint8_t texel[4] = {value, value, value, 255};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    name.Adopt(texture);
    return texture;
}

// A draw whose result does not depend on the order it is drawn in among its like: it tests depth
// (nearer or as near passes), writes depth and does not blend. Drawn nearest first, such draws leave
// the same picture (but at exactly equal depths) while the depth test stops the hidden fragments early.
bool OrderFree(const DrawItem& item) {
    // The material test must come first, since state() is read through it below. Canvas batches
    // are excluded because their entries rely on their own order.
    if (item.canvas != nullptr || item.material == nullptr || item.queue > RenderQueue::kLastOpaqueQueue)
        return false;
    const RenderState& state = item.material->state();
    return state.zWrite && !state.blends() &&
           (state.zTest == CompareFunction::LessEqual || state.zTest == CompareFunction::Less);
}

// Within every unbroken stretch of order-free draws of one queue, nearest first (ties as before);
// every other draw keeps its place, so what relies on submission order still gets it.
void OrderOpaqueFrontToBack(std::vector<std::uint32_t>& order, const std::vector<DrawItem>& items) {
    // Expects order to be sorted by DrawsBefore already. For depths 9, 4, then a blending draw,
    // then 1, the result is 4, 9, blend, 1: the last draw may not pass the blending one, which has
    // to see the same background as before.
    std::size_t start = 0;
    while (start < order.size()) {
        const DrawItem& first = items[order[start]];
        std::size_t end = start + 1;
        if (OrderFree(first)) {
            while (end < order.size() && OrderFree(items[order[end]]) &&
                   items[order[end]].queue == first.queue &&
                   items[order[end]].sortingOrder == first.sortingOrder)
                ++end;
            // Insertion sort: stable and allocation-free (a stretch is a frame's opaque draws, tens).
            for (std::size_t i = start + 1; i < end; ++i) {
                const std::uint32_t moving = order[i];
                std::size_t j = i;
                // The strict comparison keeps equal depths in their earlier order: 5, 2a, 2b
                // becomes 2a, 2b, 5.
                while (j > start && items[order[j - 1]].depth > items[moving].depth) {
                    order[j] = order[j - 1];
                    --j;
                }
                order[j] = moving;
            }
        }
        start = end;
    }
}

// Queue first, then sorting order; past the last opaque queue the farther draw then goes first, so
// blending builds up from the back (depth 10 before depth 4). Opaque depth is left to
// OrderOpaqueFrontToBack. The final ties on submission and slot matter because std::sort is not
// stable and could otherwise swap equal draws from one frame to the next.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.queue > RenderQueue::kLastOpaqueQueue && a.depth != b.depth) return a.depth > b.depth;
    if (a.submission != b.submission) return a.submission < b.submission;
    return a.slot < b.slot;
}

// Writes each uniform the program has, including those the material does not set. Uniforms keep
// their value in the program between draws, so skipping an unset one would show the value of the
// material drawn before. The program must already be in use, as glUniform acts on the current one.
void WriteMaterialValues(ShaderProgram& program, GLMaterial& material) {
    for (const UniformSlot& slot : program.materialUniforms()) {
        const MaterialProperty* value = material.FindValue(slot.propertyId);
        switch (slot.type) {
            case GL_FLOAT:
                glUniform1f(slot.location, value != nullptr ? value->AsFloat() : 0.0f);
                break;
            case GL_FLOAT_VEC2:
            case GL_FLOAT_VEC3:
            case GL_FLOAT_VEC4: {
                const Vector4 v = value != nullptr ? value->AsVector() : Vector4();
                if (slot.type == GL_FLOAT_VEC2) {
                    glUniform2f(slot.location, v.x, v.y);
                } else if (slot.type == GL_FLOAT_VEC3) {
                    glUniform3f(slot.location, v.x, v.y, v.z);
                } else {
                    glUniform4f(slot.location, v.x, v.y, v.z, v.w);
                }
                break;
            }
            case GL_FLOAT_MAT4: {
                // A value of another kind is not reinterpreted: the default matrix is written
                // instead.
                const Matrix4x4 m =
                    value != nullptr && value->kind == PropertyKind::Matrix ? value->matrix : Matrix4x4();
                // GL_FALSE makes GL read the sixteen floats from m00 onwards column by column, so
                // the layout of Matrix4x4 must stay contiguous and in that order.
                glUniformMatrix4fv(slot.location, 1, GL_FALSE, &m.m00);
                break;
            }
            case GL_INT:
            case GL_BOOL:
                // Material numbers are floats, and the cast drops the fraction: 2.7 reaches the
                // shader as 2.
                glUniform1i(slot.location, value != nullptr ? static_cast<int>(value->AsFloat()) : 0);
                break;
            // Samplers end up here as well; BindTextures takes care of those.
            default:
                break;
        }
    }
}

int MainTexId() {
    static const int id = PropertyNames::ToID("_MainTex");
    return id;
}

// Binds every sampler's texture and notes, per unit, the kind of texture bound (the draw variant's).
void BindTextures(ShaderProgram& program, GLMaterial& material, Texture* mainTexture) {
    std::array<std::uint16_t, DrawVariant::kMaxSamplers>& classes = Bound().samplers;
    // Cleared first, so units this program does not use cannot carry the previous draw's texture
    // kinds into the variant.
    classes.fill(0);
    const auto note = [&classes](int unit, std::uint16_t kind) {
        // A unit beyond the recorded range still gets its texture; it just has no part in the
        // variant.
        if (unit < DrawVariant::kMaxSamplers) classes[static_cast<std::size_t>(unit)] = kind;
    };
    for (const UniformSlot& slot : program.materialUniforms()) {
        if (slot.unit < 0) continue;
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + slot.unit));
        // An override replaces the material's own _MainTex for this draw without touching the
        // material, so its version stays the same and its values need no rewrite.
        if (mainTexture != nullptr && slot.propertyId == MainTexId()) {
            const std::uint32_t bound = mainTexture->BindForSampling();
            if (bound == 0) glBindTexture(GL_TEXTURE_2D, RenderPipeline::BlackTexture());
            note(slot.unit,
                 bound == 0 ? DrawVariant::kStandInTexture : DrawVariant::SamplerClassOf(*mainTexture));
            continue;
        }
        const MaterialProperty* value = material.FindValue(slot.propertyId);
        Texture* texture =
            value != nullptr && value->kind == PropertyKind::Texture ? value->texture.Get() : nullptr;
        std::uint32_t bound = texture != nullptr ? texture->BindForSampling() : 0;
        // The texture is dereferenced only when bound is not 0, which implies that it is not null.
        note(slot.unit, bound == 0 ? DrawVariant::kStandInTexture : DrawVariant::SamplerClassOf(*texture));
        if (bound == 0) {
            // Unset (or gone): black, unless the shader names white as its default.
            const bool white = texture == nullptr && value != nullptr &&
                               value->kind == PropertyKind::Texture && !value->texture.IsSet() &&
                               value->number == 1.0f;
            glBindTexture(GL_TEXTURE_2D,
                          white ? RenderPipeline::WhiteTexture() : RenderPipeline::BlackTexture());
        }
    }
    // Unit 0 is made active again so that a later glBindTexture elsewhere does not land on the
    // last sampler's unit.
    glActiveTexture(GL_TEXTURE0);
}

void DrawItemNow(const DrawItem& item, DrawLists& lists);

// A canvas batch: its entries in their order (alike neighbours merged, canvas_draw_runs.h), then its
// attached drawables over a cleared depth buffer.
void DrawCanvasNow(const CanvasBatch& canvas, DrawLists& lists) {
    for (const CanvasDrawRuns::Draw& draw : canvas.PrepareDraws()) {
        if (!draw.mesh->Prepare()) continue;
        // Entries are drawn without bones, so the influence count of 4 passed along is never
        // uploaded.
        if (ShaderProgram* program = RenderPipeline::BindMaterial(*draw.material, false, draw.mainTexture))
            RenderPipeline::DrawMesh(*program, *draw.mesh, draw.subMesh, draw.objectToWorld, nullptr, 0, 4);
    }
    // Nothing below runs for a batch without attached drawables, so such a batch leaves the depth
    // buffer uncleared.
    if (canvas.drawables().empty() || lists.view == nullptr) return;
    lists.canvasItems.clear();
    for (Drawable* drawable : canvas.drawables()) drawable->Collect(*lists.view, lists.canvasItems);
    if (lists.canvasItems.empty()) return;
    lists.canvasOrder.resize(lists.canvasItems.size());
    for (std::size_t i = 0; i < lists.canvasOrder.size(); ++i)
        lists.canvasOrder[i] = static_cast<std::uint32_t>(i);
    std::sort(lists.canvasOrder.begin(), lists.canvasOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        return DrawsBefore(lists.canvasItems[a], lists.canvasItems[b]);
    });
    GLint viewport[4] = {0, 0, 0, 0};
    // glClear ignores the viewport, so the viewport's rectangle is used as the scissor box.
    // Without it, the depth of other cameras' areas on the same target would be wiped too.
    glGetIntegerv(GL_VIEWPORT, viewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    // glClear obeys the depth write mask, and the entries just drawn may have switched depth
    // writes off.
    GLState::AllowClearWrites();
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // canvasItems and canvasOrder are shared by the batches of this camera. Drawing a nested batch
    // from inside this loop would refill them while they are being walked, which the test below
    // prevents.
    for (std::uint32_t index : lists.canvasOrder) {
        const DrawItem& child = lists.canvasItems[index];
        // A batch attached to a batch draws its entries only: nesting stops here.
        if (child.canvas != nullptr) continue;
        DrawItemNow(child, lists);
    }
}

void DrawItemNow(const DrawItem& item, DrawLists& lists) {
    if (item.canvas != nullptr) {
        DrawCanvasNow(*item.canvas, lists);
        return;
    }
    // Prepare runs before the material is bound, so a mesh that is not ready costs no state
    // changes and DrawMesh finds the buffers set up.
    if (!item.mesh->Prepare()) return;
    // The presence of bones, not the renderer's type, decides which form of the shader is used.
    const bool skinned = item.bones != nullptr;
    if (ShaderProgram* program = RenderPipeline::BindMaterial(*item.material, skinned))
        RenderPipeline::DrawMesh(*program, *item.mesh, item.subMesh, item.objectToWorld, item.bones,
                                 item.boneCount, item.skinInfluences);
}

// Clears only the camera's own rectangle, so several cameras can share one target side by side. A
// skybox camera is cleared to its background colour here like a solid one.
void Clear(const Camera& camera, int x, int y, int width, int height) {
    GLbitfield mask = 0;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Depth:
            mask = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    GLState::AllowClearWrites();
    // The colour mask also limits glClear: channels masked off by the last material would keep
    // their old contents.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Camera* RenderPipeline::currentCamera() { return State().current; }
const ViewMatrices& RenderPipeline::matrices() { return State().matrices; }

// Each call takes a fresh serial, even for identical matrices, so each program uploads the view
// uniforms again on its next bind.
void RenderPipeline::SetMatrices(const Matrix4x4& view, const Matrix4x4& gpuProjection, float width,
                                 float height) {
    PipelineState& state = State();
    state.matrices.view = view;
    state.matrices.projection = gpuProjection;
    // The view is applied first and the projection second, as vectors are multiplied from the
    // right.
    state.matrices.viewProjection = gpuProjection * view;
    state.matrices.width = width;
    state.matrices.height = height;
    state.matrices.serial = state.nextSerial++;
}

std::uint32_t RenderPipeline::BlackTexture() { return OneTexel(State().black, 0); }
std::uint32_t RenderPipeline::WhiteTexture() { return OneTexel(State().white, 255); }

void RenderPipeline::ReleaseContextObjects() {
    PipelineState& state = State();
    // A name that is not current is dropped without a delete, since the same number may belong to
    // another texture by then.
    if (state.black.current()) glDeleteTextures(1, &state.black.name);
    if (state.white.current()) glDeleteTextures(1, &state.white.name);
    state.black = {};
    state.white = {};
}

ShaderProgram* RenderPipeline::BindMaterial(GLMaterial& material, bool skinned, Texture* mainTexture) {
    Shader* shader = material.shader();
    ShaderProgram* program = shader != nullptr ? shader->Program(skinned) : nullptr;
    if (program == nullptr) {
        // No shader kind at all: the debug program of a throw-away kind stands in.
        static Shader* missing = Shader::FromSource("(missing shader)", "#error no shader\n");
        program = missing->Program(skinned);
        if (program == nullptr) return nullptr;
    }
    // Has to come before the uniform writes below, which go to whichever program is in use.
    GLState::UseProgram(program->name());
    GLState::Apply(material.state());
    BoundDraw& bound = Bound();
    bound.program = program->name();
    bound.state = DrawVariant::StateBits(material.state());
    bound.what = shader != nullptr ? &shader->name() : nullptr;
    // Compares instance id and version: a program shared by two materials gets its values
    // rewritten at each switch, while repeated draws of one unchanged material write nothing.
    if (program->lastMaterial != material.instanceId() || program->lastVersion != material.version()) {
        WriteMaterialValues(*program, material);
        program->lastMaterial = material.instanceId();
        program->lastVersion = material.version();
    }
    // Not covered by the check above: texture units belong to the context, not to the program, so
    // another program's draw may have replaced what was bound there.
    BindTextures(*program, material, mainTexture);
    const ViewMatrices& view = State().matrices;
    if (program->viewSerial != view.serial) {
        program->viewSerial = view.serial;
        // A negative location means the shader does not use that uniform.
        if (program->matrixVP >= 0)
            glUniformMatrix4fv(program->matrixVP, 1, GL_FALSE, &view.viewProjection.m00);
        if (program->matrixV >= 0) glUniformMatrix4fv(program->matrixV, 1, GL_FALSE, &view.view.m00);
        if (program->matrixP >= 0) glUniformMatrix4fv(program->matrixP, 1, GL_FALSE, &view.projection.m00);
        // A view of 1920 by 1080 gives (1920, 1080, 1/1920, 1/1080), so SetMatrices must be given
        // sizes other than zero.
        if (program->screenParams >= 0)
            glUniform4f(program->screenParams, view.width, view.height, 1.0f / view.width,
                        1.0f / view.height);
    }
    return program;
}

// Draws one sub-mesh with the program BindMaterial just returned. Objects without bones pass null
// and the bone uniforms are left alone.
void RenderPipeline::DrawMesh(ShaderProgram& program, GLMesh& mesh, int subMesh,
                              const Matrix4x4& objectToWorld, const Matrix4x4* bones, int boneCount,
                              int skinInfluences) {
    const GLMesh::Range range = mesh.subMeshRange(subMesh);
    // Returns before noting or counting, so an empty sub-mesh or a mesh without a vertex array
    // adds nothing to the statistics.
    if (range.count == 0 || mesh.vertexArray() == 0) return;
    if (program.objectToWorld >= 0)
        glUniformMatrix4fv(program.objectToWorld, 1, GL_FALSE, &objectToWorld.m00);
    if (bones != nullptr && program.bones >= 0) {
        // The count is capped at the size of the shader's bone array; bones past it are not sent.
        glUniformMatrix4fv(program.bones, std::min(boneCount, Shader::kMaxBones), GL_FALSE, &bones[0].m00);
        if (program.skinInfluences >= 0) glUniform1i(program.skinInfluences, skinInfluences);
    }
    GLState::BindVertexArray(mesh.vertexArray());
    // Noted after the vertex array and textures are set and right before the draw, while the
    // record in Bound still describes this material.
    NoteDraw(DrawVariant::InputsOf(program, mesh), 0);
    // The last argument is a byte offset into the bound index buffer, not an address: a range
    // starting at index 6 begins at byte 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
    GraphicsDevice::CountDraw();
}

// Public, so that code issuing its own draw calls can note them too; it must have gone through
// BindMaterial first, as the program and name come from there.
bool RenderPipeline::NoteDraw(std::uint32_t inputs, std::uint8_t primitive) {
    static const std::string unnamed = "(no shader)";
    const std::string* what = Bound().what;
    return DrawVariants::Note(BoundVariant(inputs, primitive), what != nullptr ? *what : unnamed);
}

namespace {

// Scale zero: each triangle has no area, so none reaches a pixel.
const Matrix4x4& Folded() {
    static const Matrix4x4 folded = Matrix4x4::Scale(Vector3(0.0f, 0.0f, 0.0f));
    return folded;
}

const Matrix4x4* FoldedBones() {
    // Filled up to kMaxBones, so whatever bone count an item has, the capped upload in DrawMesh
    // stays inside the array. With each bone folded, a skinned mesh collapses whatever its weights
    // are.
    static const std::array<Matrix4x4, Shader::kMaxBones> bones = [] {
        std::array<Matrix4x4, Shader::kMaxBones> all;
        all.fill(Folded());
        return all;
    }();
    return bones.data();
}

// Outside a camera: into the active render texture or the screen, where draws outside a camera go.
void BindWarmUpTarget() {
    // Inside a camera the current binding is kept, because the outer drawing still needs it. The
    // target matters here, as its kind is part of the variant.
    if (State().current != nullptr) return;
    int width = 0;
    int height = 0;
    RenderTarget::Bind(RenderTexture::active(), width, height);
}

// One folded draw, made only when its variant is new: a draw alike the driver has prepared already
// would add nothing.
bool WarmUpItem(GLMaterial& material, GLMesh& mesh, int subMesh, Texture* mainTexture, bool skinned,
                int boneCount, int skinInfluences) {
    if (!mesh.Prepare()) return false;
    ShaderProgram* program = RenderPipeline::BindMaterial(material, skinned, mainTexture);
    if (program == nullptr) return false;
    // Can only be asked after BindMaterial, which fills in the program, state and samplers of the
    // variant being looked up.
    if (DrawVariants::Known(BoundVariant(DrawVariant::InputsOf(*program, mesh), 0))) return false;
    RenderPipeline::DrawMesh(*program, mesh, subMesh, Folded(), skinned ? FoldedBones() : nullptr, boneCount,
                             skinInfluences);
    return true;
}

}  // namespace

// Returns how many draws were really made, so a second call for the same drawable can well give 0.
int RenderPipeline::WarmUpDraws(Drawable& drawable) {
    if (!GraphicsDevice::isRunning()) return 0;
    PipelineState& state = State();
    BindWarmUpTarget();
    // Every layer, no volume: the default view's planes pass everything.
    const CameraView everything;
    state.warmItems.clear();
    drawable.Collect(everything, state.warmItems);
    int drawn = 0;
    for (std::size_t i = 0; i < state.warmItems.size(); ++i) {
        // A copy, not a reference: collecting the attached drawables below appends to warmItems
        // and may move its storage. The loop reads the size anew each round, so the appended items
        // get their turn too.
        const DrawItem item = state.warmItems[i];
        if (item.canvas != nullptr) {
            // Every entry, those drawn as nothing now (transparent) too, then the attached drawables.
            for (const CanvasBatchEntry& entry : item.canvas->entries()) {
                GLMesh* mesh = entry.mesh.Get();
                GLMaterial* material = entry.material.Get();
                if (mesh != nullptr && material != nullptr &&
                    WarmUpItem(*material, *mesh, entry.subMesh, entry.mainTexture.Get(), false, 0, 4))
                    ++drawn;
            }
            for (Drawable* attached : item.canvas->drawables())
                attached->Collect(everything, state.warmItems);
            continue;
        }
        if (item.mesh == nullptr || item.material == nullptr) continue;
        // Passes no override texture, just as DrawItemNow does, so the material's own _MainTex
        // determines the sampler kind in the variant.
        if (WarmUpItem(*item.material, *item.mesh, item.subMesh, nullptr, item.bones != nullptr,
                       item.boneCount, item.skinInfluences))
            ++drawn;
    }
    // Drops the pointers to meshes and materials, which may be destroyed before the next warm-up;
    // clear keeps the capacity.
    state.warmItems.clear();
    GLState::Forget();
    return drawn;
}

bool RenderPipeline::WarmUpDraw(GLMaterial& material, GLMesh& mesh, Texture* mainTexture) {
    if (!GraphicsDevice::isRunning()) return false;
    BindWarmUpTarget();
    // Covers sub-mesh 0 without bones only; a skinned mesh or further sub-meshes go through
    // WarmUpDraws.
    const bool drawn = WarmUpItem(material, mesh, 0, mainTexture, false, 0, 4);
    GLState::Forget();
    return drawn;
}

void RenderPipeline::RenderAllCameras() {
    PipelineState& state = State();
    GLState::Forget();
    // The vector is kept between frames, so collecting the cameras allocates only when there are
    // more than ever before.
    state.cameras.clear();
    for (Camera* camera : Camera::allCameras()) {
        if (camera->isActiveAndEnabled()) state.cameras.push_back(camera);
    }
    // Insertion sort: stable (equal depths keep the order they were enabled in) without allocating.
    for (std::size_t i = 1; i < state.cameras.size(); ++i) {
        // Lower depth is drawn first, so higher ones land on top: A with 1, B with 0 and C with 0
        // come out as B, C, A.
        Camera* moving = state.cameras[i];
        std::size_t j = i;
        while (j > 0 && state.cameras[j - 1]->depth > moving->depth) {
            state.cameras[j] = state.cameras[j - 1];
            --j;
        }
        state.cameras[j] = moving;
    }
    // Indexed: a callback may enable or disable cameras; the list of this frame stays as it was.
    for (std::size_t i = 0; i < state.cameras.size(); ++i) {
        Camera* camera = state.cameras[i];
        // Checked again because an earlier camera's callback may have destroyed or disabled this
        // one. IsAlive goes first, since the second test is a call on the camera itself.
        if (IsAlive(camera) && camera->isActiveAndEnabled()) RenderCamera(*camera);
    }
}

// Runs a camera from culling to its last callback. It may be entered again from any of the three
// callbacks, so it saves what the outer camera needs and puts it back at the end.
void RenderPipeline::RenderCamera(Camera& camera) {
    if (!GraphicsDevice::isRunning()) return;
    PipelineState& state = State();
    Camera* outer = state.current;
    // Copied by value, since SetMatrices below overwrites the shared set in place.
    const ViewMatrices outerMatrices = state.matrices;
    GLint outerViewport[4] = {0, 0, 0, 0};
    if (outer != nullptr) glGetIntegerv(GL_VIEWPORT, outerViewport);
    state.current = &camera;
    // An outermost camera uses set 0; one rendered from its callback finds depth 1 equal to the
    // size 1 and adds set 1, which later frames reuse. The reference taken next survives such
    // growth because a deque does not move its elements when one is added at the end.
    if (static_cast<std::size_t>(state.depth) == state.lists.size()) state.lists.emplace_back();
    DrawLists& lists = state.lists[static_cast<std::size_t>(state.depth)];
    ++state.depth;
    GLState::Forget();

    // Comes before the view is read, so a callback that moves the camera or changes its culling
    // mask still affects this frame's culling.
    camera.onPreCull.Invoke(camera);
    CameraView view;
    view.camera = &camera;
    view.position = camera.transform().position();
    view.forward = camera.transform().forward();
    view.cullingMask = camera.cullingMask;
    view.layerCullDistances = camera.layerCullDistances.data();
    view.layerCullSpherical = camera.layerCullSpherical;
    camera.CalculateFrustumPlanes(view.planes);
    lists.items.clear();
    lists.view = &view;
    for (Drawable* drawable : RenderScene::drawables()) {
        // A drawable with drawnBy() set is left out of the camera's own list; attached ones are
        // collected in DrawCanvasNow when their batch is drawn.
        if (drawable->drawnBy() == nullptr) drawable->Collect(view, lists.items);
    }
    lists.order.resize(lists.items.size());
    for (std::size_t i = 0; i < lists.order.size(); ++i) lists.order[i] = static_cast<std::uint32_t>(i);
    std::sort(lists.order.begin(), lists.order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return DrawsBefore(lists.items[a], lists.items[b]); });
    // Must follow the sort, as it only rearranges neighbours that the sort has already brought
    // together by queue and sorting order.
    OrderOpaqueFrontToBack(lists.order, lists.items);

    // The draw list is fixed by now. Changes to the target or the camera's matrices made here
    // still count, as those are read below, but they do not change what was culled.
    camera.onPreRender.Invoke(camera);
    int targetWidth = 0;
    int targetHeight = 0;
    RenderTarget::Bind(camera.targetTexture(), targetWidth, targetHeight);
    const Rect pixels = camera.pixelRect();
    // Rounded instead of cut off: 480.5 becomes 481, where a plain cast would give 480.
    const int x = static_cast<int>(std::lround(pixels.x));
    const int y = static_cast<int>(std::lround(pixels.y));
    const int width = static_cast<int>(std::lround(pixels.width));
    const int height = static_cast<int>(std::lround(pixels.height));
    glViewport(x, y, width, height);
    Clear(camera, x, y, width, height);
    // At least 1 in each direction, because BindMaterial divides by these. An empty rectangle
    // draws nothing but still leaves valid matrices for the callback below.
    SetMatrices(camera.worldToCameraMatrix(), camera.gpuProjectionMatrix(),
                static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    if (width > 0 && height > 0) {
        for (std::uint32_t index : lists.order) DrawItemNow(lists.items[index], lists);
    }
    // Called while the target, viewport and current camera are still this one's, so a callback can
    // draw on top of the finished picture.
    camera.onPostRender.Invoke(camera);

    // Lowered only after the last callback, so a camera rendered from onPostRender does not take
    // over this one's lists.
    --state.depth;
    state.current = outer;
    if (outer != nullptr) {
        // Back to the camera whose callback asked for this one.
        RenderTarget::Bind(outer->targetTexture(), targetWidth, targetHeight);
        glViewport(outerViewport[0], outerViewport[1], outerViewport[2], outerViewport[3]);
        // Goes through SetMatrices instead of copying the old set back: the new serial makes
        // programs used by the inner camera upload the outer camera's matrices again.
        SetMatrices(outerMatrices.view, outerMatrices.projection, outerMatrices.width, outerMatrices.height);
        GLState::Forget();
    } else {
        // Draws outside a camera go to the active render texture or the screen again.
        RenderTarget::Bind(RenderTexture::active(), targetWidth, targetHeight);
    }
}

}  // namespace engine
