// Draw variants: what sets a draw apart for the GPU driver (state, target, the vertex channels the program
// reads, the kind of texture on each sampler) makes a new variant, and what the driver does not look at
// (another texture of the same kind, a channel the program does not read, a material's values) does not.
// A warm-up draw of a known variant is not made; after the end of the warm-up, a first draw and a program
// build are counted as late, and a late variant is described by its shader kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/canvas_batch.h"
#include "engine/render/draw_variants.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::DrawVariants;
using helixor::testing::RenderTest;

// One warm-up draw's ingredients.
struct Look {
    engine::GLMaterial* material = nullptr;
    engine::GLMesh* mesh = nullptr;
    engine::Texture* texture = nullptr;
    // Null leaves the draw on the default target.
    engine::RenderTexture* target = nullptr;
};

// Filter and wrap are set explicitly so that two textures from here differ only in what the caller
// asks for; the cases on point filtering and repeat wrapping rely on this starting state.
engine::Texture2D& MakeTexture(int width, int height, bool mips = false) {
    engine::Texture2D& texture =
        *engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, mips);
    texture.SetFilterMode(engine::FilterMode::Bilinear);
    texture.SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

// Builds new objects on every call. The cases change the material, mesh and texture in place, so a
// shared set would carry one case's change into the next.
Look BaseLook() {
    Look look;
    look.material = &render_test::MakeMaterial(Color(1, 1, 1, 1));
    look.mesh = &render_test::MakeQuadMesh();
    look.texture = &MakeTexture(16, 16);
    return look;
}

class DrawVariantsTest : public RenderTest {
protected:
    // Returns whether the draw was really made, which is false for a variant already known. The
    // target is shared state and is cleared again afterwards, or the draws that follow would land
    // in the render texture.
    bool WarmUp(const Look& look) {
        engine::RenderTexture::SetActive(look.target);
        const bool drawn = engine::RenderPipeline::WarmUpDraw(*look.material, *look.mesh, look.texture);
        engine::RenderTexture::SetActive(nullptr);
        return drawn;
    }
};

TEST_P(DrawVariantsTest, WhatTheDriverSpecialisesOnMakesANewVariantAndNothingElse) {
    // Nothing below can draw without a started device, so the test is skipped rather than failed.
    if (!started) GTEST_SKIP() << "no graphics device";
    // The change is applied to a look that has already been warmed up, and the flag says whether
    // that one change should make the next warm-up draw happen.
    const struct Case {
        const char* change;
        std::function<void(Look&)> apply;
        bool newVariant;
    } cases[] = {
        {"nothing", [](Look&) {}, false},
        {"another material of the kind and state, another colour",
         [](Look& l) { l.material = &render_test::MakeMaterial(Color(1, 0, 0, 1)); }, false},
        {"another texture of the same kind", [](Look& l) { l.texture = &MakeTexture(32, 8); }, false},
        {"a channel the program does not read",
         [](Look& l) {
             // The mesh now has a further vertex channel, but the program of the base look does
             // not read it, so the variant must stay the same. One normal per corner.
             const engine::Vector3 normals[] = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
             l.mesh->SetNormals(normals);
         },
         false},
        {"additive blending", [](Look& l) { l.material->SetFloat("_DstBlend", 1.0f); }, true},
        {"depth written", [](Look& l) { l.material->SetFloat("_ZWrite", 1.0f); }, true},
        {"a depth test", [](Look& l) { l.material->SetFloat("_ZTest", 4.0f); }, true},
        {"culling", [](Look& l) { l.material->SetFloat("_Cull", 2.0f); }, true},
        {"another shader kind",
         [](Look& l) { l.material = &render_test::MakeMaterial(Color(1, 1, 1, 1), "unlit_texture"); }, true},
        {"a texture with a side not a power of two", [](Look& l) { l.texture = &MakeTexture(6, 64); }, true},
        {"a texture with mips", [](Look& l) { l.texture = &MakeTexture(16, 16, true); }, true},
        {"point filtering", [](Look& l) { l.texture->SetFilterMode(engine::FilterMode::Point); }, true},
        {"repeat wrapping", [](Look& l) { l.texture->SetWrapMode(engine::TextureWrapMode::Repeat); }, true},
        {"an alpha-only texture",
         [](Look& l) {
             // Made directly because the helper always uses RGBA32. Filter and wrap are then set
             // as the helper sets them, so the format is the only difference.
             l.texture = engine::Texture2D::Create(16, 16, engine::TextureFormat::Alpha8, false).Get();
             l.texture->SetFilterMode(engine::FilterMode::Bilinear);
             l.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
         },
         true},
        {"no texture (the stand-in)", [](Look& l) { l.texture = nullptr; }, true},
        {"uv0 of four components",
         [](Look& l) {
             // Four components where the other meshes here pass two for the same channel. The two
             // added values are zero; it is the layout of the channel that makes the variant new.
             const engine::Vector4 uvs[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
             l.mesh->SetUVs(0, std::span<const engine::Vector4>(uvs));
         },
         true},
        {"no vertex colours (the attribute reads its constant)",
         [](Look& l) {
             // A new mesh is needed because this channel has to be absent, not changed: it gets
             // positions, uv0 and one triangle, and colours are never set.
             engine::GLMesh& mesh = *engine::GLMesh::Create();
             const engine::Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
             const engine::Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}};
             const int triangles[] = {0, 1, 2};
             mesh.SetVertices(vertices);
             mesh.SetUVs(0, std::span<const engine::Vector2>(uvs));
             mesh.SetTriangles(triangles, 0);
             l.mesh = &mesh;
         },
         true},
        {"a render texture as the target",
         [](Look& l) { l.target = engine::RenderTexture::Create(16, 16, 24).Get(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts with no known variants. Without this the second case would find the
        // base look already known and fail the first assert.
        DrawVariants::Forget();
        Look look = BaseLook();
        // This pair sets the baseline: the look is drawn once and is then known, so whatever the
        // third call does comes from the change alone.
        ASSERT_TRUE(WarmUp(look)) << "the first draw of a look is made";
        ASSERT_FALSE(WarmUp(look)) << "a known look is not drawn again";
        const std::size_t before = DrawVariants::count();
        c.apply(look);
        EXPECT_EQ(WarmUp(look), c.newVariant);
        // The count has to agree with the returned flag. Culling gives true and one variant more;
        // another colour gives false and leaves the count alone. Checking both catches a draw that
        // is made but not recorded.
        EXPECT_EQ(DrawVariants::count(), before + (c.newVariant ? 1u : 0u));
    }
}

TEST_P(DrawVariantsTest, ACanvasBatchWarmsEveryEntryTransparentOnesToo) {
    if (!started) GTEST_SKIP() << "no graphics device";
    DrawVariants::Forget();
    // A mesh whose every vertex is transparent: the canvas draws it as nothing, the warm-up still does.
    engine::GLMesh& clear = render_test::MakeQuadMesh(2.0f, {255, 255, 255, 0});
    engine::GLMesh& shown = render_test::MakeQuadMesh();
    engine::GLMaterial& blended = render_test::MakeMaterial(Color(1, 1, 1, 1));
    engine::GLMaterial& added = render_test::MakeMaterial(Color(1, 1, 1, 1));
    // This makes the second material's state differ from the first's. With equal blending the two
    // entries would be one variant, and only one draw would be made.
    added.SetFloat("_DstBlend", 1.0f);
    engine::CanvasBatch batch;
    batch.Add(&shown, &blended, engine::Matrix4x4::identity());
    batch.Add(&clear, &added, engine::Matrix4x4::identity());
    // The result is the number of draws made, not the number of entries, so the same batch gives 2
    // and then 0.
    EXPECT_EQ(engine::RenderPipeline::WarmUpDraws(batch), 2);
    EXPECT_EQ(engine::RenderPipeline::WarmUpDraws(batch), 0) << "both looks are known now";
}

TEST_P(DrawVariantsTest, AfterTheWarmUpFirstDrawsAndProgramBuildsAreLate) {
    if (!started) GTEST_SKIP() << "no graphics device";
    render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    render_test::MakeQuad("warm", render_test::MakeQuadMesh(), render_test::MakeMaterial(Color(1, 1, 1, 1)),
                          {-1.0f, 0.0f, 0.0f});
    // These frames build the program and draw the variant of the first quad while that still
    // counts as warming up.
    Frames(2);
    const std::uint64_t builtBefore = DrawVariants::programsBuilt();
    // Shows that the counter works, so the zero for late builds further down is a real result.
    EXPECT_GT(builtBefore, 0u);
    EXPECT_FALSE(DrawVariants::warmUpEnded());
    EXPECT_EQ(DrawVariants::lateVariants(), 0u) << "nothing is late before the warm-up ends";
    // From here on, a variant or a program seen for the first time counts as late. What the
    // earlier frames drew stays known, so repeating them adds nothing.
    DrawVariants::EndWarmUp();
    Frames(2);
    EXPECT_EQ(DrawVariants::lateVariants(), 0u) << "the same frame again";
    EXPECT_EQ(DrawVariants::lateProgramsBuilt(), 0u);
    // A kind linked for the first time now, drawn for the first time now.
    engine::Shader::FromSource("late_kind",
                               "#include \"include/common.glsl\"\n"
                               "#ifdef HX_VERTEX\n"
                               "void main() { gl_Position = hx_ObjectToClipPos(hx_position); }\n"
                               "#endif\n"
                               "#ifdef HX_FRAGMENT\n"
                               "void main() { hx_FragColor = vec4(1.0); }\n"
                               "#endif\n");
    // The material finds the shader by the name it was given just above. The first quad stays in
    // the scene, so the counts below also show that it adds nothing.
    render_test::MakeQuad("late", render_test::MakeQuadMesh(),
                          render_test::MakeMaterial(Color(1, 1, 1, 1), "late_kind"), {1.0f, 0.0f, 0.0f});
    Frames(1);
    // Only one build is expected: the quad is not skinned, so the shader's skinned program is not
    // needed.
    EXPECT_EQ(DrawVariants::lateProgramsBuilt(), 1u);
    ASSERT_EQ(DrawVariants::lateVariants(), 1u);
    // Asserted before the list is indexed, so a missing description fails the test and does not
    // read past the end.
    ASSERT_EQ(DrawVariants::lateDescriptions().size(), 1u);
    EXPECT_NE(DrawVariants::lateDescriptions()[0].find("'late_kind'"), std::string::npos)
        << DrawVariants::lateDescriptions()[0];
    // By the second frame the variant is known like any other, so the count stays at one.
    Frames(1);
    EXPECT_EQ(DrawVariants::lateVariants(), 1u) << "late once";
}

HELIXOR_RENDER_TEST_APIS(DrawVariantsTest);

}  // namespace
