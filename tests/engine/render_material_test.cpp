// Materials: named values with the shader's defaults, clones that copy values and share the
// program, the state properties that switch blending, culling and depth writes, and unset
// textures that sample black.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/gl_material.h"
#include "engine/render/shader.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/world.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::GLMaterial;
using engine::Vector4;
using helixor::testing::RenderTest;

// Every test starts with one camera that clears to black, so a centre pixel of 0, 0, 0, 255 means
// either that nothing was drawn there or that black was. The drawing tests put quads over the
// middle of the view, change a material property, run one frame and read the centre again; no
// other call is needed for a change to take effect. The remaining tests check stored values,
// clones and allocations without drawing.
class MaterialTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    }
    std::vector<int> Centre() const { return PixelAt(kWidth / 2, kHeight / 2); }
};

TEST_P(MaterialTest, NamedValuesReadBackAndTheShaderDefaultsFillTheRest) {
    GLMaterial& material = *GLMaterial::Create("unlit_texture");
    EXPECT_EQ(material.GetVector("_Color"), Vector4(1, 1, 1, 1));  // the shader's default
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_NeverSeen"));
    // A name that was never set reads as zero and is not an error; HasProperty is the way to tell
    // it from a stored zero.
    EXPECT_EQ(material.GetFloat("_NeverSeen"), 0.0f);
    material.SetFloat("_Power", 2.5f);
    material.SetVector("_fogDistance", Vector4(90, 1.0f / 90, 180, 2.0f / 90));
    material.SetColor("_Color", Color(0.5f, 0.25f, 1, 1));
    material.SetMatrix("_Frame", engine::Matrix4x4::Translate({1, 2, 3}));
    engine::Texture2D& texture = *engine::Texture2D::Create(2, 2);
    material.SetTexture("_MainTex", &texture);
    EXPECT_EQ(material.GetFloat("_Power"), 2.5f);
    // Exact comparison is right here, since the same expressions are stored and read back without
    // any arithmetic.
    EXPECT_EQ(material.GetVector("_fogDistance"), Vector4(90, 1.0f / 90, 180, 2.0f / 90));
    EXPECT_EQ(material.GetColor("_Color"), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(material.GetMatrix("_Frame"), engine::Matrix4x4::Translate({1, 2, 3}));
    EXPECT_EQ(material.GetTexture("_MainTex"), &texture);
    // The material still has an entry for the name after the texture is destroyed, but reading it
    // must give null and not a pointer to the dead object.
    engine::World::Instance().DestroyImmediate(texture);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
}

TEST_P(MaterialTest, SettingAValueAgainAllocatesNothing) {
    GLMaterial& material = *GLMaterial::Create("unlit_texture");
    engine::Texture2D& texture = *engine::Texture2D::Create(2, 2);
    // The first write of a name may allocate its entry, so every name is set once before the
    // counting starts.
    material.SetFloat("_HDR", 1.0f);
    material.SetVector("_FrameSign", Vector4(1, 1, 1, 1));
    material.SetTexture("_AmbTex", &texture);
    material.SetMatrix("_Frame", engine::Matrix4x4::identity());
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 100; ++i) {
        material.SetFloat("_HDR", static_cast<float>(i));
        material.SetVector("_FrameSign", Vector4(-1, 1, 0.5f, 2));
        material.SetTexture("_AmbTex", &texture);
        material.SetMatrix("_Frame", engine::Matrix4x4::identity());
    }
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_P(MaterialTest, ClonesCopyTheValuesAndShareTheProgram) {
    GLMaterial& source = render_test::MakeMaterial(Color(1, 0, 0, 1), "unlit_texture");
    source.SetFloat("_Power", 3.0f);
    // The backend returns the clone under a more general type; the cast relies on the current
    // backend being the GL one, which makes GLMaterial objects.
    auto* clone = static_cast<GLMaterial*>(engine::MeshBackend::Current()->CloneMaterial(&source));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFloat("_Power"), 3.0f);
    EXPECT_EQ(clone->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(clone->shader(), source.shader());
    // Changing the clone must not reach the source, which shows that the values were copied and
    // are not shared.
    clone->SetFloat("_Power", 7.0f);
    EXPECT_EQ(source.GetFloat("_Power"), 3.0f);
    // Both materials give the same program for the unskinned layout, so making a clone does not
    // build the shader again.
    EXPECT_EQ(source.shader()->Program(false), clone->shader()->Program(false));
}

TEST_P(MaterialTest, BlendFactorsFromTheProperties) {
    GLMaterial& under = render_test::MakeMaterial(Color(1, 0, 0, 1));
    under.SetFloat("_SrcBlend", 1);  // One, Zero: opaque
    under.SetFloat("_DstBlend", 0);
    GLMaterial& over = render_test::MakeMaterial(Color(0, 1, 0, 0.5f));
    // The red quad lies one unit behind the green one, which has to blend over it.
    render_test::MakeQuad("under", render_test::MakeQuadMesh(4.0f), under, {0, 0, 1});
    render_test::MakeQuad("over", render_test::MakeQuadMesh(4.0f), over, {0, 0, 0});
    over.SetFloat("_SrcBlend", 1);  // One, One: added
    over.SetFloat("_DstBlend", 1);
    Frames(1);
    // Added, the two quads give 255 in red and 255 in green. The alphas add up to 1.5 and are
    // clamped to 255.
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 0, 255}));
    over.SetFloat("_SrcBlend", 5);  // SrcAlpha, OneMinusSrcAlpha
    over.SetFloat("_DstBlend", 10);
    Frames(1);
    const std::vector<int> mixed = Centre();
    // Half of green over half of red puts 127.5 in each channel, which may round either way, hence
    // the tolerance of 1.
    EXPECT_NEAR(mixed[0], 128, 1);
    EXPECT_NEAR(mixed[1], 128, 1);
    over.SetFloat("_DstBlend", 42);  // outside the table: kept as it was
    over.SetFloat("_SrcBlend", -1);
    Frames(1);
    EXPECT_NEAR(Centre()[0], 128, 1);
    // The bad values were ignored one by one, so the factors set last, 5 and 10, are still in
    // force and the picture did not change.
    EXPECT_EQ(over.state().srcBlend, engine::BlendFactor::SrcAlpha);
    EXPECT_EQ(over.state().dstBlend, engine::BlendFactor::OneMinusSrcAlpha);
}

TEST_P(MaterialTest, CullingIsOffUnlessTheMaterialAsks) {
    GLMaterial& material = render_test::MakeMaterial(Color(1, 1, 1, 1));
    engine::GameObject& quad =
        render_test::MakeQuad("quad", render_test::MakeQuadMesh(4.0f), material, {0, 0, 0});
    // Turned round: the camera sees its back.
    quad.transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    Frames(1);
    // The back of the quad is visible, so nothing is culled by default.
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 255, 255}));
    material.SetFloat("_Cull", 2);  // Back
    Frames(1);
    // With back faces culled, only the black clear is left.
    EXPECT_EQ(Centre(), (std::vector<int>{0, 0, 0, 255}));
    material.SetFloat("_Cull", 1);  // Front: the back shows again
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 255, 255}));
    // Facing the camera again while front faces are still culled, so the quad vanishes: the two
    // settings are true opposites.
    quad.transform().SetRotation(engine::Quaternion::identity());
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{0, 0, 0, 255}));
}

TEST_P(MaterialTest, ZWriteOffLetsFartherQuadsDrawnLaterShowThrough) {
    // Drawn in red, whatever the variable is called; the far quad is blue, so the centre pixel
    // tells which one won.
    GLMaterial& nearWhite = render_test::MakeMaterial(Color(1, 0, 0, 1));
    nearWhite.SetFloat("_SrcBlend", 1);
    nearWhite.SetFloat("_DstBlend", 0);
    nearWhite.SetFloat("_ZTest", 4);  // LessEqual
    // The queues force the near quad to be drawn first. Drawn last, it would cover the far one
    // whether or not it wrote depth, and the test would show nothing.
    nearWhite.SetRenderQueue(2000);
    GLMaterial& far = render_test::MakeMaterial(Color(0, 0, 1, 1));
    far.SetFloat("_SrcBlend", 1);
    far.SetFloat("_DstBlend", 0);
    // The far quad has to test depth too, or it would cover the near one in both frames.
    far.SetFloat("_ZTest", 4);
    far.SetRenderQueue(2001);
    render_test::MakeQuad("near", render_test::MakeQuadMesh(4.0f), nearWhite, {0, 0, 0});
    render_test::MakeQuad("far", render_test::MakeQuadMesh(4.0f), far, {0, 0, 2});
    nearWhite.SetFloat("_ZWrite", 1);
    Frames(1);
    // The near quad left its depth behind, so the far one, two units further back, fails its test
    // and red stays.
    EXPECT_EQ(Centre(), (std::vector<int>{255, 0, 0, 255}));
    nearWhite.SetFloat("_ZWrite", 0);
    Frames(1);
    // Without that depth the far quad is compared only with the cleared buffer, passes and paints
    // blue over the nearer quad.
    EXPECT_EQ(Centre(), (std::vector<int>{0, 0, 255, 255}));
}

TEST_P(MaterialTest, UnsetTexturesSampleBlack) {
    GLMaterial& material = render_test::MakeMaterial(Color(1, 1, 1, 1), "unlit_texture");
    render_test::MakeQuad("quad", render_test::MakeQuadMesh(4.0f), material, {0, 0, 0});
    // Against a grey clear, so black is drawn rather than left.
    engine::Camera::allCameras().front()->backgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{0, 0, 0, 255}));
    // A single texel without mips, so each sample gives the same colour wherever it is taken.
    engine::Texture2D& texture = *engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
    texture.SetPixel(0, 0, Color(0, 1, 0, 1));
    // SetPixel changes the copy on the CPU; this passes it on to the texture that is sampled.
    texture.Apply();
    material.SetTexture("_MainTex", &texture);
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{0, 255, 0, 255}));
    // The material still names the destroyed texture, and the next draw must fall back to black as
    // if none had been set.
    engine::World::Instance().DestroyImmediate(texture);
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{0, 0, 0, 255}));
}

TEST_P(MaterialTest, MatrixAndFloatValuesReachTheShader) {
    engine::Shader* shader = engine::Shader::FromSource("matrix_for_test", R"(
#include "include/common.glsl"
#ifdef HX_VERTEX
void main() { gl_Position = hx_ObjectToClipPos(hx_position); }
#endif
#ifdef HX_FRAGMENT
uniform mat4 _Tint;
uniform float _Power;
void main() { hx_FragColor = (_Tint * vec4(1.0, 0.0, 0.0, 1.0)) * _Power; }
#endif
)");
    GLMaterial& material = *GLMaterial::Create(shader);
    // Column 0 (what x = 1 picks) holds (0, 0.5, 0), the translation column adds (0, 0, 0.25, 1).
    engine::Matrix4x4 tint;
    // The shader multiplies by (1, 0, 0, 1), so the result is column 0 plus column 3: (0, 0.5,
    // 0.25, 1). Times the power of 2 that is (0, 1, 0.5, 2), read back as 0, 255, 128 and a
    // clamped 255. A matrix passed on transposed would give black.
    tint.SetColumn(0, Vector4(0, 0.5f, 0, 0));
    tint.SetColumn(3, Vector4(0, 0, 0.25f, 1));
    material.SetMatrix("_Tint", tint);
    material.SetFloat("_Power", 2.0f);
    render_test::MakeQuad("quad", render_test::MakeQuadMesh(4.0f), material, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{0, 255, 128, 255}));
}

HELIXOR_RENDER_TEST_APIS(MaterialTest);

}  // namespace
