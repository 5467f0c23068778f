// The UI material kinds of the material store on the GPU, under each graphics API: every kind's shader
// builds, carries its blending, depth and culling state, and draws what its blending promises (read
// back exactly: darken multiplies what is behind by its shadow, additive adds, a shape samples
// its lookup at uv0 scaled by "_Power", an extruder stays inside its texture rectangle, lit bottom to top).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math/vector4.h"
#include "engine/render/gl_material.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "tests/engine/render_test_scene.h"
#include "tests/render/fixture_data.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::BlendFactor;
using engine::BlendOp;
using engine::Color32;
using engine::GLMaterial;
using helixor::testing::RenderTest;
using QORRendering::LumoMaterialSetups;
using QORRendering::LumoMaterialType;

engine::Color Bytes(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

class UIMaterialKinds : public RenderTest {
protected:
    void SetUp() override {
        render_test::ResetRendering();
        RenderTest::SetUp();
        LumoMaterialSetups::Warmup();
    }
    void TearDown() override {
        render_test::ResetRendering();
        RenderTest::TearDown();
    }

    // The store's material of a kind, as the engine material the UI takes its copies from.
    static GLMaterial* Original(LumoMaterialType kind) {
        QORRendering::LumoMaterial* wrapper = LumoMaterialSetups::GetMaterialRef(kind);
        return wrapper != nullptr ? dynamic_cast<GLMaterial*>(wrapper->material0()) : nullptr;
    }
    // A copy of the kind's material, as a UI effect draws with.
    static GLMaterial& Copy(LumoMaterialType kind) {
        GLMaterial* original = Original(kind);
        EXPECT_NE(original, nullptr);
        return *GLMaterial::CreateCopy(*original);
    }
    // A texture of the given texels, one row from the bottom up, read without filtering.
    static engine::Texture2D& Texels(int width, int height, std::vector<engine::Color> colors) {
        engine::Texture2D& texture = *engine::Texture2D::Create(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture.SetPixel(x, y, colors[static_cast<std::size_t>(y * width + x)]);
        texture.SetFilterMode(engine::FilterMode::Point);
        texture.Apply();
        return texture;
    }
};

TEST_P(UIMaterialKinds, EveryKindBuildsWithItsBlendingAndDrawsOverTheFrameWithoutDepth) {
    struct Row {
        LumoMaterialType kind;
        const char* shader;
        BlendFactor src;
        BlendFactor dst;
        BlendOp op;
    };
    using BF = BlendFactor;
    const Row rows[] = {
        {LumoMaterialType::UIFontExtruder, "ui_font_extruder", BF::One, BF::One, BlendOp::Add},
        {LumoMaterialType::UIFontExtruder_Mult, "ui_font_extruder_mult", BF::DstColor, BF::Zero,
         BlendOp::Add},
        {LumoMaterialType::UIImageExtruder, "ui_image_extruder", BF::One, BF::One, BlendOp::Add},
        {LumoMaterialType::UIImageRaw, "ui_image_raw", BF::SrcAlpha, BF::OneMinusSrcAlpha, BlendOp::Add},
        {LumoMaterialType::UIGlow, "ui_glow", BF::One, BF::One, BlendOp::Add},
        {LumoMaterialType::UI_HUD, "ui_hud", BF::One, BF::One, BlendOp::Add},
        {LumoMaterialType::UI_HUD_Animated, "ui_hud_animated", BF::One, BF::One, BlendOp::Add},
        {LumoMaterialType::UI_Shape_Add, "ui_shape_add", BF::One, BF::One, BlendOp::Add},
        {LumoMaterialType::UI_Shape_Mult, "ui_shape_mult", BF::DstColor, BF::Zero, BlendOp::Add},
        {LumoMaterialType::UI_Shape_Solid, "ui_shape_solid", BF::One, BF::Zero, BlendOp::Add},
        {LumoMaterialType::UI_Shape_Darken, "ui_shape_darken", BF::DstColor, BF::Zero, BlendOp::Add},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shader);
        GLMaterial* material = Original(r.kind);
        ASSERT_NE(material, nullptr);
        ASSERT_NE(material->shader(), nullptr);
        EXPECT_EQ(material->shader()->name(), r.shader);
        EXPECT_TRUE(material->shader()->isSupported(false)) << ApiTag();
        const engine::RenderState& state = material->state();
        EXPECT_EQ(state.srcBlend, r.src);
        EXPECT_EQ(state.dstBlend, r.dst);
        EXPECT_EQ(state.blendOp, r.op);
        EXPECT_FALSE(state.zWrite);
        EXPECT_EQ(state.zTest, engine::CompareFunction::Always);
        EXPECT_EQ(state.cull, engine::CullMode::Off);
        EXPECT_EQ(state.queue, engine::RenderQueue::Transparent);
    }
    for (const std::string& line : logLines) EXPECT_EQ(line.find("ui_"), std::string::npos) << line;
}

TEST_P(UIMaterialKinds, DarkenMultipliesWhatIsBehindByItsShadowAndAdditiveAdds) {
    render_test::MakeCamera("camera", Bytes(100, 150, 200));
    GLMaterial& darken = Copy(LumoMaterialType::UI_Shape_Darken);
    GLMaterial& add = Copy(LumoMaterialType::UI_Shape_Add);
    add.SetFloat("_Power", 0.5f);
    // Side by side, the blending changing between the two draws. The darkening quad's light (its vertex
    // colour) is (200, 100, 50): its shadow is (55, 155, 205) / 255 at full power.
    render_test::MakeQuad("darken", render_test::MakeQuadMesh(2.0f, Color32(200, 100, 50, 255)), darken,
                          {-1.5f, 0.0f, 1.0f});
    render_test::MakeQuad("add", render_test::MakeQuadMesh(2.0f, Color32(80, 120, 60, 255)), add,
                          {1.5f, 0.0f, 0.0f});
    const auto near = [](const std::vector<int>& pixel, std::vector<int> expected) {
        for (std::size_t i = 0; i < 3; ++i)
            if (std::abs(pixel[i] - expected[i]) > 1) return false;
        return true;
    };
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1);
        EXPECT_TRUE(near(PixelAt(24, 32), {22, 91, 161})) << PixelAt(24, 32)[0] << " " << PixelAt(24, 32)[1];
        EXPECT_EQ(PixelAt(41, 32), (std::vector<int>{140, 210, 230, 255}));
        EXPECT_EQ(PixelAt(2, 2), (std::vector<int>{100, 150, 200, 255}));
    }
    // At 0.6 the shadow is 1 - 0.6 x light; at no power the frame stays as it is.
    darken.SetFloat("_Power", 0.6f);
    Frames(1);
    EXPECT_TRUE(near(PixelAt(24, 32), {53, 115, 176})) << PixelAt(24, 32)[0] << " " << PixelAt(24, 32)[1];
    darken.SetFloat("_Power", 0.0f);
    Frames(1);
    EXPECT_EQ(PixelAt(24, 32), (std::vector<int>{100, 150, 200, 255}));
    EXPECT_EQ(PixelAt(41, 32), (std::vector<int>{140, 210, 230, 255}));
}

TEST_P(UIMaterialKinds, AShapeSamplesItsLookupAtUv0ScaledByPower) {
    render_test::MakeCamera("camera", Bytes(0, 0, 0));
    GLMaterial& solid = Copy(LumoMaterialType::UI_Shape_Solid);
    solid.SetTexture("_MainTex", &Texels(2, 1, {Bytes(200, 100, 50), Bytes(20, 40, 240)}));
    render_test::MakeQuad("solid", render_test::MakeQuadMesh(4.0f), solid, {0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(PixelAt(26, 32), (std::vector<int>{200, 100, 50, 255}));
    EXPECT_EQ(PixelAt(38, 32), (std::vector<int>{20, 40, 240, 255}));
    solid.SetFloat("_Power", 0.5f);
    Frames(1);
    EXPECT_EQ(PixelAt(26, 32), (std::vector<int>{100, 50, 25, 255}));
    EXPECT_EQ(PixelAt(38, 32), (std::vector<int>{10, 20, 120, 255}));
}

TEST_P(UIMaterialKinds, AnExtruderDrawsOnlyInsideItsRectangleLitFromBottomToTop) {
    render_test::MakeCamera("camera", Bytes(10, 20, 30));
    GLMaterial& text = Copy(LumoMaterialType::UIFontExtruder);
    // The light runs over the gradient's upper half only (its dark foot would sink a glyph's foot into
    // a dark plate): the lower half (black here) never shows, red lights the glyph's lower part and
    // blue its top.
    const auto black = Bytes(0, 0, 0);
    const auto red = Bytes(200, 0, 0);
    const auto blue = Bytes(0, 0, 200);
    text.SetTexture("_LightingGradient", &Texels(1, 8, {black, black, black, black, red, red, blue, blue}));
    engine::GLMesh& mesh = render_test::MakeQuadMesh(4.0f);
    // The glyph's rectangle is the left half of the quad's texture.
    const engine::Vector4 rect(0.0f, 0.0f, 0.5f, 1.0f);
    const engine::Vector4 tangents[] = {rect, rect, rect, rect};
    mesh.SetTangents(tangents);
    render_test::MakeQuad("text", mesh, text, {0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(PixelAt(26, 26), (std::vector<int>{210, 20, 30, 255}));
    EXPECT_EQ(PixelAt(26, 38), (std::vector<int>{10, 20, 230, 255}));
    EXPECT_EQ(PixelAt(38, 32), (std::vector<int>{10, 20, 30, 255}));

    // A mesh that was not extruded carries the default tangent (an empty rectangle): nothing is clipped.
    const engine::Vector4 plain(1.0f, 0.0f, 0.0f, -1.0f);
    const engine::Vector4 plainTangents[] = {plain, plain, plain, plain};
    mesh.SetTangents(plainTangents);
    text.SetTexture("_LightingGradient", &Texels(1, 2, {Bytes(0, 100, 0), Bytes(0, 100, 0)}));
    Frames(1);
    EXPECT_EQ(PixelAt(26, 32), (std::vector<int>{10, 120, 30, 255}));
    EXPECT_EQ(PixelAt(38, 32), (std::vector<int>{10, 120, 30, 255}));
}

HELIXOR_RENDER_TEST_APIS(UIMaterialKinds);

}  // namespace
