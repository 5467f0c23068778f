// Canvas runs: alike neighbours of a canvas batch are one draw and leave the picture of the separate
// draws, a different material between them keeps the order, an unchanged canvas builds and sends
// nothing, and a fully transparent hit area is left out (only where that cannot change a pixel).
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/canvas_batch.h"
#include "engine/render/graphics_device.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/image_compare.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GLMaterial;
using engine::Matrix4x4;
using helixor::testing::RenderTest;

class CanvasRunsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render_test::MakeCamera("camera", Color(0.1f, 0.1f, 0.1f, 1));
        batch.layer = 0;
        batch.SetEnabled(true);
    }
    void TearDown() override {
        batch.SetEnabled(false);
        RenderTest::TearDown();
    }
    // Five half-transparent quads of their own colours, each over the one before, rotated a little.
    void AddOverlappingQuads(const std::vector<GLMaterial*>& materials) {
        for (int i = 0; i < 5; ++i) {
            const float f = static_cast<float>(i);
            Matrix4x4 place = Matrix4x4::TRS({-2.0f + f, 0.5f * f - 1.0f, 0},
                                             engine::Quaternion::Euler(0, 0, 7.0f * f), {1, 1, 1});
            batch.Add(meshes[static_cast<std::size_t>(i)], materials[static_cast<std::size_t>(i)], place);
        }
    }
    void MakeMeshes() {
        for (int i = 0; i < 5; ++i) {
            const auto c = static_cast<std::uint8_t>(50 * i);
            meshes.push_back(
                &render_test::MakeQuadMesh(3.0f, Color32(c, static_cast<std::uint8_t>(255 - c), 90, 140)));
        }
    }
    int Draws() const { return engine::GraphicsDevice::lastFrameStats().draws; }

    engine::CanvasBatch batch;
    std::vector<engine::GLMesh*> meshes;
};

TEST_P(CanvasRunsTest, AlikeNeighboursAreOneDrawWithThePictureOfSeparateDraws) {
    MakeMeshes();
    GLMaterial& shared = render_test::MakeMaterial(Color(1, 1, 1, 1));
    // Copies made alike merge as the shared one does.
    std::vector<GLMaterial*> alike;
    for (int i = 0; i < 5; ++i)
        alike.push_back(i % 2 == 0 ? &shared : engine::GLMaterial::CreateCopy(shared).Get());
    AddOverlappingQuads(alike);
    Frames(1);
    EXPECT_EQ(Draws(), 1);
    const helixor::testing::Image merged = ReadScreen();

    // The same quads, each material made different by a value the shader never reads: five draws.
    batch.Clear();
    std::vector<GLMaterial*> apart;
    for (int i = 0; i < 5; ++i) {
        GLMaterial& own = *engine::GLMaterial::CreateCopy(shared);
        own.SetFloat("_Unread", static_cast<float>(i));
        apart.push_back(&own);
    }
    AddOverlappingQuads(apart);
    Frames(1);
    EXPECT_EQ(Draws(), 5);
    const auto diff = helixor::testing::Compare(ReadScreen(), merged, 1);
    EXPECT_TRUE(diff.sameSize);
    EXPECT_EQ(diff.fractionOverTolerance, 0.0) << "largest channel delta " << diff.largestChannelDelta;
}

TEST_P(CanvasRunsTest, ADifferentMaterialBetweenAlikeOnesKeepsTheOrder) {
    engine::GLMesh& mesh = render_test::MakeQuadMesh(4.0f);
    GLMaterial& red = render_test::MakeMaterial(Color(1, 0, 0, 1));
    GLMaterial& green = render_test::MakeMaterial(Color(0, 1, 0, 0.5f));
    batch.Add(&mesh, &red, Matrix4x4::identity());
    batch.Add(&mesh, &green, Matrix4x4::identity());
    batch.Add(&mesh, engine::GLMaterial::CreateCopy(red).Get(), Matrix4x4::Translate({1.5f, 0, 0}));
    Frames(1);
    EXPECT_EQ(Draws(), 3);
    // Green over red at the centre; the last red over both to the right.
    const std::vector<int> centre = PixelAt(kWidth / 2 - 6, kHeight / 2);
    EXPECT_NEAR(centre[0], 128, 1);
    EXPECT_NEAR(centre[1], 128, 1);
    EXPECT_EQ(PixelAt(kWidth / 2 + 6, kHeight / 2), (std::vector<int>{255, 0, 0, 255}));
}

TEST_P(CanvasRunsTest, AnUnchangedCanvasBuildsAndSendsNothingAndAChangedEntryRebuildsItsRun) {
    MakeMeshes();
    GLMaterial& shared = render_test::MakeMaterial(Color(1, 1, 1, 1));
    const std::vector<GLMaterial*> materials(5, &shared);
    const auto refill = [&] {
        // As a canvas does every frame.
        batch.Clear();
        AddOverlappingQuads(materials);
    };
    refill();
    Frames(2);
    const std::int64_t built = batch.drawRuns().buildCount();
    EXPECT_EQ(built, 1);
    for (int i = 0; i < 3; ++i) {
        refill();
        Frames(1);
        EXPECT_EQ(engine::GraphicsDevice::lastFrameStats().uploadBytes, 0) << i;
    }
    EXPECT_EQ(batch.drawRuns().buildCount(), built);
    const Color32 blue[] = {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}};
    meshes[4]->SetColors(blue);
    refill();
    Frames(1);
    EXPECT_EQ(batch.drawRuns().buildCount(), built + 1);
    EXPECT_GT(engine::GraphicsDevice::lastFrameStats().uploadBytes, 0);
    // Where the last quad lies over no other, it is blue now.
    const helixor::testing::Image image = ReadScreen();
    int bluePixels = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            bluePixels += p[0] == 0 && p[1] == 0 && p[2] == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(bluePixels, 20);
}

TEST_P(CanvasRunsTest, AFullyTransparentHitAreaIsLeftOutOnlyUnderAlphaBlending) {
    engine::GLMesh& hitArea = render_test::MakeQuadMesh(20.0f, Color32(255, 255, 255, 0));
    engine::GLMesh& visible = render_test::MakeQuadMesh(2.0f);
    GLMaterial& alpha = render_test::MakeMaterial(Color(1, 1, 1, 1));
    batch.Add(&hitArea, &alpha, Matrix4x4::identity());
    Frames(1);
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(PixelAt(4, 4), (std::vector<int>{26, 26, 26, 255}));
    // Between two alike quads it does not split their run.
    batch.Clear();
    batch.Add(&visible, &alpha, Matrix4x4::Translate({-2, 0, 0}));
    batch.Add(&hitArea, &alpha, Matrix4x4::identity());
    batch.Add(&visible, &alpha, Matrix4x4::Translate({2, 0, 0}));
    Frames(1);
    EXPECT_EQ(Draws(), 1);
    // Added over what is there, a transparent vertex colour still adds its colour: drawn.
    batch.Clear();
    GLMaterial& additive = render_test::MakeMaterial(Color(0, 0.5f, 0, 1), "ui_shape_add");
    batch.Add(&hitArea, &additive, Matrix4x4::identity());
    Frames(1);
    EXPECT_EQ(Draws(), 1);
    // Alpha blending that writes depth changes the depth buffer: drawn.
    batch.Clear();
    GLMaterial& writesDepth = render_test::MakeMaterial(Color(1, 1, 1, 1));
    writesDepth.SetFloat("_ZWrite", 1);
    batch.Add(&hitArea, &writesDepth, Matrix4x4::identity());
    Frames(1);
    EXPECT_EQ(Draws(), 1);
}

HELIXOR_RENDER_TEST_APIS(CanvasRunsTest);

}  // namespace
