#pragma once
// How a frame is drawn. Every enabled camera, lowest depth first (ties in the order they were
// enabled), runs: its before-cull callbacks; culling of every registered drawable by layer mask and
// view volume; sorting; its before-render callbacks; the clear its flags ask for; the draws; its
// after-render callbacks.
//
// Sorting: queues up to 2500 come first, each in submission order, except that a stretch of draws
// whose order cannot change the picture (depth tested "nearer or as near" and written, not blended)
// draws nearest first, so hidden fragments stop at the depth test; the queues above draw back to
// front by depth along the camera's forward axis; ties go by submission index and material slot.
// Within one queue a higher sorting order (canvas batches) draws later, whatever the depth.
// The sort keeps its buffers, so a steady scene draws without allocating.
#include <cstdint>

#include "engine/math/matrix4x4.h"

namespace engine {

class Camera;
class Drawable;
class GLMaterial;
class GLMesh;
class ShaderProgram;
class Texture;

// The matrices draws are made with: a camera's, or those set for immediate drawing.
struct ViewMatrices {
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();  // already turned round for reversed depth
    Matrix4x4 viewProjection = Matrix4x4::identity();
    float width = 1.0f;
    float height = 1.0f;
    std::uint64_t serial = 0;  // changes whenever the matrices do
};

class RenderPipeline {
public:
    static void RenderAllCameras();
    static void RenderCamera(Camera& camera);
    // The camera being drawn (during its callbacks), or null.
    static Camera* currentCamera();

    static const ViewMatrices& matrices();
    static void SetMatrices(const Matrix4x4& view, const Matrix4x4& gpuProjection, float width, float height);

    // Binds the material's program (skinned or not), state, values and textures (mainTexture, when
    // given, in place of the material's "_MainTex"); null when nothing can be drawn with it.
    static ShaderProgram* BindMaterial(GLMaterial& material, bool skinned, Texture* mainTexture = nullptr);
    // Draws one sub-mesh with the bound program (an out-of-range sub-mesh draws nothing).
    static void DrawMesh(ShaderProgram& program, GLMesh& mesh, int subMesh, const Matrix4x4& objectToWorld,
                         const Matrix4x4* bones, int boneCount, int skinInfluences);
    // Notes the variant of a draw about to be made with what the last BindMaterial bound (DrawMesh does;
    // the renderer's other draws call it): `inputs` as DrawVariant::inputs, primitive 0 triangles, 1
    // lines. True when it is the first of its variant.
    static bool NoteDraw(std::uint32_t inputs, std::uint8_t primitive);
    // Draws each of the drawable's meshes with each of its materials once, every vertex folded onto
    // one point, into the target being drawn into: the driver prepares what those draws need (the
    // software GPU compiles its shader variants for a program, state, target, vertex layout and kind of
    // texture on their first draw, allocating as it goes) and not a pixel changes. A canvas batch gives
    // every entry, transparent ones too, and its attached drawables. Only draws of a variant not drawn
    // yet are made (DrawVariants), so warming what is warm costs no draw. Warm-ups call it on objects that
    // play shows later; nothing happens without a running device. Returns the draws made.
    static int WarmUpDraws(Drawable& drawable);
    // The same for one mesh drawn with a material (and in place of its "_MainTex", when given, that
    // texture), as a canvas would draw it; true when the draw was made.
    static bool WarmUpDraw(GLMaterial& material, GLMesh& mesh, Texture* mainTexture = nullptr);
    // The one-texel textures that stand in for unset ones.
    static std::uint32_t BlackTexture();
    static std::uint32_t WhiteTexture();

    // The device is going: forget the GL objects made under its context.
    static void ReleaseContextObjects();
};

}  // namespace engine
