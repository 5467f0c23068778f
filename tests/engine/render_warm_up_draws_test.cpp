// Warm-up draws: drawing a renderer folded onto one point prepares the driver's work for its meshes,
// materials and states (the software GPU compiles its shader variants on a first draw, allocating as it
// goes), so the first frame that shows the object allocates nothing, and the warm-up changes no pixel.
#include <gtest/gtest.h>

#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using helixor::testing::RenderTest;

constexpr int kHiddenLayer = 5;

class WarmUpDrawsTest : public RenderTest {
protected:
    // Two quads already shown (their draws are the driver's old work), then one of them leaves the
    // view as `newcomer` enters it: the frame draws as many items as before, with one new look.
    std::uint64_t AllocationsOfTheFrameThatShows(engine::GameObject& newcomer, bool warmFirst) {
        engine::GLMesh& mesh = render_test::MakeQuadMesh(2.0f);
        engine::GLMaterial& old = render_test::MakeMaterial(Color(1, 0, 0, 1));
        render_test::MakeQuad("old", mesh, old, {-1.0f, 0.0f, 0.0f});
        engine::GameObject& leaving = render_test::MakeQuad("leaving", mesh, old, {1.0f, 0.0f, 0.0f});
        newcomer.layer = kHiddenLayer;
        camera().cullingMask = ~(1 << kHiddenLayer);
        Frames(3);
        if (warmFirst) engine::RenderPipeline::WarmUpDraws(*newcomer.GetComponent<engine::MeshRenderer>());
        leaving.layer = kHiddenLayer;
        newcomer.layer = 0;
        helixor::testing::AllocationScope scope;
        Frames(1);
        return scope.Count();
    }

    engine::GameObject& Newcomer(float srcBlend, float dstBlend) {
        engine::GLMaterial& look = render_test::MakeMaterial(Color(0, 1, 0, 0.5f), "unlit_texture");
        look.SetFloat("_SrcBlend", srcBlend);
        look.SetFloat("_DstBlend", dstBlend);
        look.SetFloat("_ZWrite", 0.0f);
        return render_test::MakeQuad("newcomer", render_test::MakeQuadMesh(1.0f), look, {0.0f, 0.0f, -1.0f});
    }

    engine::Camera& camera() {
        if (camera_ == nullptr) camera_ = &render_test::MakeCamera("camera", Color(0, 0, 1, 1));
        return *camera_;
    }

private:
    engine::Camera* camera_ = nullptr;
};

TEST_P(WarmUpDrawsTest, AFirstDrawWithANewLookAllocatesInTheDriverUnlessWarmed) {
    if (!started) GTEST_SKIP() << "no graphics device";
    // Without the warm-up the driver does its first-draw work in the frame (what the warm-up is for).
    EXPECT_GT(AllocationsOfTheFrameThatShows(Newcomer(1.0f, 1.0f), false), 0u);
}

TEST_P(WarmUpDrawsTest, AWarmedObjectsFirstShownFrameAllocatesNothing) {
    if (!started) GTEST_SKIP() << "no graphics device";
    EXPECT_EQ(AllocationsOfTheFrameThatShows(Newcomer(5.0f, 10.0f), true), 0u);
}

TEST_P(WarmUpDrawsTest, ChangesNoPixelOfTheTarget) {
    if (!started) GTEST_SKIP() << "no graphics device";
    engine::RenderTexture& target = *engine::RenderTexture::Create(kWidth, kHeight, 24).Get();
    camera().SetTargetTexture(&target);
    render_test::MakeQuad("shown", render_test::MakeQuadMesh(2.0f),
                          render_test::MakeMaterial(Color(1, 0, 0, 1)), {0.0f, 0.0f, 0.0f});
    engine::GameObject& newcomer = Newcomer(1.0f, 0.0f);
    newcomer.layer = kHiddenLayer;
    camera().cullingMask = ~(1 << kHiddenLayer);
    Frames(1);
    const helixor::testing::Image before = Read(target);
    engine::RenderTexture::SetActive(&target);
    engine::RenderPipeline::WarmUpDraws(*newcomer.GetComponent<engine::MeshRenderer>());
    engine::RenderTexture::SetActive(nullptr);
    const helixor::testing::Image after = Read(target);
    EXPECT_EQ(before.rgba, after.rgba);
    // The red quad over the blue clear: the read-back is of a drawn frame (and the unfolded newcomer
    // would cover the middle in green).
    ASSERT_EQ(before.width, kWidth);
    EXPECT_EQ(before.At(0, 0)[2], 255);
    EXPECT_EQ(before.At(kWidth / 2, kHeight / 2)[0], 255);
    EXPECT_EQ(before.At(kWidth / 2, kHeight / 2)[1], 0);
}

HELIXOR_RENDER_TEST_APIS(WarmUpDrawsTest);

}  // namespace
