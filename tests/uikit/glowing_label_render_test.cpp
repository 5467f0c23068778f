// A glowing two-word label drawn: in one canvas update the label (rebuilt at the pre-render stage)
// collects this frame's glow regions before its glow object (late pre-render stage) builds its bands
// from them. The glow is drawn with a small test shader that shows the band's shading coordinate
// times "_Power" (the game's UI shaders are not part of the toolkit), compared with a reviewed image.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/builtin_materials.h"
#include "engine/render/gl_material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "helpers/engine/engine_material_recycler.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/render_fixture.h"
#include "tests/uikit/ui_materials_double.h"
#include "uikit/effects/ui_font_effect_setup.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace {

using engine::Vector2;
using helixor::testing::RenderTest;

// One label is rendered offscreen with its glow, and the picture is compared with a stored
// reference. The label's text goes through the mesh extruder, which fills the glow creator's
// regions, and the glow creator draws its bands from them in the same frame. Both get their
// materials from a test double that hands out the two shaders below. These shaders multiply alpha
// by _Power, which is 0 by default, so nothing shows until the extruder's visual power is raised.
constexpr const char* kTestGlowShader = R"(
#pragma helixor queue 3000
#pragma helixor blend 5 10
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _Power 0
#include "include/common.glsl"
#ifdef HX_VERTEX
out vec2 vUV;
void main() {
    vUV = hx_uv0.xy;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif
#ifdef HX_FRAGMENT
uniform float _Power;
in vec2 vUV;
void main() { hx_FragColor = vec4(0.2, 0.6, 1.0, 0.6 * vUV.y * _Power); }
#endif
)";

// The lit text: the glyph's own texture rectangle (carried in the tangent) keeps the extruded quad from
// showing its neighbours in the atlas; lit white times "_Power".
constexpr const char* kTestTextShader = R"(
#pragma helixor queue 3000
#pragma helixor blend 5 10
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _Power 0
#pragma helixor default _MainTex white
#include "include/common.glsl"
#ifdef HX_VERTEX
out vec2 vUV;
out vec4 vRect;
void main() {
    vUV = hx_uv0.xy;
    vRect = hx_tangent;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif
#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform float _Power;
in vec2 vUV;
in vec4 vRect;
void main() {
    bool inside = all(greaterThanEqual(vUV, vRect.xy)) && all(lessThanEqual(vUV, vRect.zw));
    float a = inside ? texture(_MainTex, vUV).a : 0.0;
    hx_FragColor = vec4(1.0, 1.0, 1.0, a * _Power);
}
#endif
)";

class GlowingLabelRenderTest : public RenderTest {
protected:
    // The effect settings, recycled materials and the text class's shared data are static, so they
    // are released here before the base fixture shuts down.
    void TearDown() override {
        QORUI::UIFontEffectSetup::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        QORUI::Text::Lumo_Cleanup();
        RenderTest::TearDown();
    }
};

TEST_P(GlowingLabelRenderTest, GlowBandsFollowTheWordsOfThisFrame) {
    constexpr int kW = 240;
    constexpr int kH = 100;
    // This comes before the first shader or texture is created, since those need a running device.
    if (!started) GTEST_SKIP() << "no graphics device";
    QORHelpers::EngineMaterialRecycler::ResetForTests();
    engine::Handle<engine::GLMaterial> glowMaterial =
        engine::GLMaterial::Create(engine::Shader::FromSource("uikit_test_glow", kTestGlowShader));
    engine::Handle<engine::GLMaterial> textMaterial =
        engine::GLMaterial::Create(engine::Shader::FromSource("uikit_test_lit_text", kTestTextShader));
    uikit_test::UIMaterialsDouble materials;
    // The lambda captures the material handles by reference. They are declared before the double,
    // so they are destroyed after it and stay valid as long as it can be asked. Kinds other than
    // glow and extruded text get the built-in UI material.
    materials.materialOfKind = [&](QORUI::LumoMaterialType kind) -> engine::Material* {
        if (kind == QORUI::LumoMaterialType::UIGlow) return glowMaterial.Get();
        if (kind == QORUI::LumoMaterialType::UIFontExtruder) return textMaterial.Get();
        return engine::BuiltinMaterials::UIDefault();
    };
    // The settings are initialised before the label exists, so its first rebuild already finds the
    // extrusion sizes.
    auto setup = engine::GameObject::Create("font effects");
    setup->AddComponent<QORUI::UIFontEffectSetup>().initData();

    engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
    engine::Camera& camera = ui_test::MakeGuiCamera();
    camera.orthographic = true;
    // Half the target height gives a view 100 units high and, by the aspect ratio, 240 wide, so
    // one canvas unit covers one pixel.
    camera.orthographicSize = kH * 0.5f;
    // The canvas lies at z = 0, so the camera stands back from it to have it in view.
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetTargetTexture(&target);
    engine::RectTransform& root = ui_test::Element("Canvas", nullptr, Vector2(), Vector2(kW, kH));
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.SetWorldCamera(&camera);

    engine::Handle<engine::Font> font = engine::Font::Load(ui_test::kFontPath);
    ASSERT_TRUE(font);
    engine::RectTransform& holder = ui_test::Element("label", &root, Vector2(), Vector2(200, 40));
    // The holder stays inactive while its components are added, so that they become active
    // together further down, once label, glow and extruder are linked to each other.
    holder.gameObject().SetActive(false);
    auto& label = holder.gameObject().AddComponent<QORUI::Text>();
    label.SetFont(font.Get());
    label.SetFontSize(28);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& glowImage = ui_test::AddGraphic<engine::RawImage>("glow", holder, Vector2(), Vector2(10, 10));
    auto& glow = glowImage.gameObject().AddComponent<QORUI::UIGlowCreator>();
    // The links run both ways: the glow knows the holder's transform, and the extruder knows the
    // label it reads and the glow it fills.
    glow.parentTForm = engine::HandleOf(&holder);
    auto& extruder = holder.gameObject().AddComponent<QORUI::UITextMeshExtruder>();
    extruder.myLabel = engine::HandleOf(&label);
    extruder.glowMesh = engine::HandleOf(&glow);
    holder.gameObject().SetActive(true);
    // Without this call the power would stay at its default, and a blank picture would say nothing
    // about the bands.
    extruder.SetCurVisualPower(1.0f);

    QORUI::ExtensionsText::Text(label, "GLOW ON");
    // A single frame is run on purpose. If the glow were built before the label, it would have no
    // regions yet and its bands would be absent from the picture.
    Frames(1);
    // The space splits "GLOW ON" into two regions. Checking this first separates a failure in
    // collecting the regions from one in drawing them.
    ASSERT_EQ(glow.glowRegions.size(), 2u);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Read(target), "uikit_glowing_label", ApiTag(), 8,
                                                         0.002, &report))
        << report;
}

// A parameterised test runs only when it is instantiated, and this line does so for the graphics
// APIs.
HELIXOR_RENDER_TEST_APIS(GlowingLabelRenderTest);

}  // namespace
