// Draw order: depth testing decides between opaque draws whatever their order, transparent queues
// draw back to front after the opaque ones, ties go by submission so every run draws the same image,
// and a canvas batch is one transparent unit drawn in its own order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/canvas_batch.h"
#include "engine/scene/world.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::GLMaterial;
using helixor::testing::RenderTest;

class OrderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    }
    GLMaterial& Opaque(Color color) {
        GLMaterial& material = render_test::MakeMaterial(color);
        material.SetFloat("_SrcBlend", 1);
        material.SetFloat("_DstBlend", 0);
        material.SetFloat("_ZTest", 4);
        material.SetFloat("_ZWrite", 1);
        material.SetRenderQueue(2000);
        return material;
    }
    // Transparent, depth-tested against what the opaque draws left, writing no depth.
    GLMaterial& Transparent(Color color, int srcBlend, int dstBlend) {
        GLMaterial& material = render_test::MakeMaterial(color);
        material.SetFloat("_SrcBlend", static_cast<float>(srcBlend));
        material.SetFloat("_DstBlend", static_cast<float>(dstBlend));
        material.SetFloat("_ZTest", 4);
        material.SetRenderQueue(3000);
        return material;
    }
    std::vector<int> Centre() const { return PixelAt(kWidth / 2, kHeight / 2); }
};

TEST_P(OrderTest, TheNearerOfTwoOpaqueQuadsWinsInEitherOrder) {
    for (bool nearFirst : {true, false}) {
        engine::GameObject& a = render_test::MakeQuad("near", render_test::MakeQuadMesh(4.0f),
                                                      Opaque(Color(1, 0, 0, 1)), {0, 0, 0});
        engine::GameObject& b = render_test::MakeQuad("far", render_test::MakeQuadMesh(4.0f),
                                                      Opaque(Color(0, 1, 0, 1)), {0, 0, 3});
        if (!nearFirst) {
            // Re-enabling gives the near quad a later submission index.
            a.SetActive(false);
            a.SetActive(true);
        }
        Frames(1);
        EXPECT_EQ(Centre(), (std::vector<int>{255, 0, 0, 255})) << (nearFirst ? "near first" : "far first");
        engine::World::Instance().DestroyImmediate(a);
        engine::World::Instance().DestroyImmediate(b);
    }
}

TEST_P(OrderTest, AnOpaqueQueueDrawThatWritesNoDepthKeepsItsPlaceAmongTheOthers) {
    // Submitted far, then an overlay that tests and writes no depth, then near: the near quads draw
    // nearest first among themselves, but the overlay still comes between the far quad and the near one.
    render_test::MakeQuad("far", render_test::MakeQuadMesh(8.0f), Opaque(Color(0, 1, 0, 1)), {0, 0, 4});
    GLMaterial& overlay = Opaque(Color(0, 0, 1, 1));
    overlay.SetFloat("_ZWrite", 0);
    overlay.SetFloat("_ZTest", 8);
    render_test::MakeQuad("overlay", render_test::MakeQuadMesh(6.0f), overlay, {0, 0, 6});
    render_test::MakeQuad("near", render_test::MakeQuadMesh(2.0f), Opaque(Color(1, 0, 0, 1)), {0, 0, 0});
    render_test::MakeQuad("nearer", render_test::MakeQuadMesh(1.0f), Opaque(Color(1, 1, 0, 1)), {0, 0, -1});
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(kWidth / 2 + 4, kHeight / 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(kWidth / 2 + 8, kHeight / 2), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(kWidth / 2 + 13, kHeight / 2), (std::vector<int>{0, 255, 0, 255}));
}

TEST_P(OrderTest, AdditiveBehindOpaqueIsHiddenAndInFrontAdds) {
    render_test::MakeQuad("opaque", render_test::MakeQuadMesh(4.0f), Opaque(Color(1, 0, 0, 1)), {0, 0, 0});
    // Submitted before the opaque quad would be, yet drawn after it: queue 3000 comes later.
    engine::GameObject& glow = render_test::MakeQuad("glow", render_test::MakeQuadMesh(4.0f),
                                                     Transparent(Color(0, 1, 0, 1), 1, 1), {0, 0, 2});
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 0, 0, 255}));
    glow.transform().SetPosition({0, 0, -2});
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 0, 255}));
}

TEST_P(OrderTest, AlphaBlendsBackToFrontWhateverTheSubmissionOrder) {
    // Submitted middle, near, far.
    render_test::MakeQuad("middle", render_test::MakeQuadMesh(4.0f), Transparent(Color(0, 1, 0, 0.5f), 5, 10),
                          {0, 0, 2});
    render_test::MakeQuad("near", render_test::MakeQuadMesh(4.0f), Transparent(Color(1, 0, 0, 0.5f), 5, 10),
                          {0, 0, 0});
    render_test::MakeQuad("far", render_test::MakeQuadMesh(4.0f), Transparent(Color(0, 0, 1, 0.5f), 5, 10),
                          {0, 0, 4});
    Frames(1);
    // Far, then middle, then near over black: blue 0.125, green 0.25, red 0.5.
    const std::vector<int> centre = Centre();
    EXPECT_NEAR(centre[0], 128, 1);
    EXPECT_NEAR(centre[1], 64, 1);
    EXPECT_NEAR(centre[2], 32, 1);
}

TEST_P(OrderTest, TiesDrawInSubmissionOrderAndGiveOneImageOverThreeRuns) {
    std::vector<helixor::testing::Image> runs;
    for (int run = 0; run < 3; ++run) {
        engine::World::Instance().Reset();
        engine::GraphicsDevice::AttachToWorld();
        render_test::MakeCamera("camera", Color(0, 0, 0, 1));
        // Five quads at one depth, each half over the one before.
        for (int i = 0; i < 5; ++i) {
            const float shade = 0.2f * static_cast<float>(i + 1);
            render_test::MakeQuad("tie", render_test::MakeQuadMesh(3.0f),
                                  Transparent(Color(shade, 1.0f - shade, 0.5f, 0.6f), 5, 10),
                                  {-2.0f + static_cast<float>(i), 0, 0});
        }
        Frames(1);
        runs.push_back(ReadScreen());
    }
    for (int run = 1; run < 3; ++run)
        EXPECT_EQ(runs[static_cast<std::size_t>(run)].rgba, runs[0].rgba) << run;
    // Where only the first two overlap, the second (submitted later) lies over the first:
    // red 0.4 x 0.6 + 0.4 x (0.2 x 0.6) = 0.288, where the other order would give 0.216.
    const std::uint8_t* overlap = runs[0].At(32 - 12, 32);
    EXPECT_NEAR(overlap[0], 73, 1);
    EXPECT_NEAR(runs[0].At(32 - 16, 32)[0], 31, 1);  // the first alone: 0.2 x 0.6
}

TEST_P(OrderTest, ACanvasBatchIsOneTransparentUnitInItsOwnOrder) {
    engine::CanvasBatch batch;
    batch.layer = 0;
    batch.sortPosition = engine::Vector3(0, 0, 1);
    engine::GLMesh& mesh = render_test::MakeQuadMesh(4.0f);
    // Three entries at different depths: drawn in the order added, not back to front.
    batch.Add(&mesh, &render_test::MakeMaterial(Color(1, 0, 0, 1)), engine::Matrix4x4::Translate({0, 0, -1}));
    batch.Add(&mesh, &render_test::MakeMaterial(Color(0, 1, 0, 1)), engine::Matrix4x4::Translate({0, 0, 3}));
    batch.Add(&mesh, &render_test::MakeMaterial(Color(0, 0, 1, 0.5f)),
              engine::Matrix4x4::Translate({0, 0, 0}));
    batch.SetEnabled(true);
    Frames(1);
    const std::vector<int> centre = Centre();
    EXPECT_EQ(centre[0], 0);
    EXPECT_NEAR(centre[1], 128, 1);
    EXPECT_NEAR(centre[2], 128, 1);
    EXPECT_EQ(engine::GraphicsDevice::lastFrameStats().draws, 3);
    // A transparent quad behind the batch's position draws before the whole batch.
    render_test::MakeQuad("behind", render_test::MakeQuadMesh(12.0f), Transparent(Color(1, 1, 1, 1), 1, 0),
                          {0, 0, 5});
    Frames(1);
    EXPECT_NEAR(Centre()[1], 128, 1);
    EXPECT_EQ(PixelAt(32 + 18, 32), (std::vector<int>{255, 255, 255, 255}));
    batch.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 255, 255}));
}

TEST_P(OrderTest, TheDrawnSceneMatchesItsReviewedImage) {
    // Opaque geometry, an additive glow in front and behind, and alpha-blended quads.
    render_test::MakeQuad("floor", render_test::MakeQuadMesh(8.0f), Opaque(Color(0.2f, 0.3f, 0.6f, 1)),
                          {0, 0, 4});
    render_test::MakeQuad("box", render_test::MakeQuadMesh(3.0f), Opaque(Color(0.9f, 0.6f, 0.1f, 1)),
                          {-1.5f, 1, 1});
    render_test::MakeQuad("glow in front", render_test::MakeQuadMesh(2.5f),
                          Transparent(Color(0, 0.5f, 0, 1), 1, 1), {1.5f, -1, -1});
    render_test::MakeQuad("glow behind", render_test::MakeQuadMesh(2.5f),
                          Transparent(Color(0.5f, 0, 0.5f, 1), 1, 1), {1.5f, 1.5f, 6});
    render_test::MakeQuad("veil", render_test::MakeQuadMesh(4.0f), Transparent(Color(1, 1, 1, 0.35f), 5, 10),
                          {0.5f, 0, 0});
    Frames(1);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(ReadScreen(), "render_order_scene", ApiTag(), 1, 0.0,
                                                         &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(OrderTest);

}  // namespace
