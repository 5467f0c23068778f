// The text grabber: a label's area from its centre and size, the grid's cells and their growth for the
// first label, and labels drawn off-screen and cut out with an even black frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"
#include "engine/ui/text/font.h"
#include "render/compositor_text_grabber.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/render/frame_loop_fixture.h"

namespace {

using QORRendering::Compositing::CompositorTextGrabber;

// The second argument reaches out in full on both sides of the centre: in x, 100 - 20 - 1 = 79 and
// 100 + 20 + 1 = 121, so the area is 42 wide rather than 22.
TEST(TextGrabberArea, ALabelsAreaIsItsHalfSizeAndTheSafePixelAroundItsCentre) {
    // Starts as true so that the EXPECT_FALSE below proves the call writes it even when nothing is
    // cut.
    bool cut = true;
    const engine::Rect area =
        CompositorTextGrabber::GrabArea({100.0f, 50.0f}, {20.0f, 10.0f}, {1920, 1080}, 1, cut);
    EXPECT_FLOAT_EQ(area.xMin(), 79.0f);
    EXPECT_FLOAT_EQ(area.xMax(), 121.0f);
    EXPECT_FLOAT_EQ(area.yMin(), 39.0f);
    EXPECT_FLOAT_EQ(area.yMax(), 61.0f);
    EXPECT_FALSE(cut);
    // Near the top left corner the raw area would run from x = 5 - 21 = -16 and up to y = 1075 +
    // 11 = 1086. Both are clamped to the screen, and the flag reports it.
    const engine::Rect edge =
        CompositorTextGrabber::GrabArea({5.0f, 1075.0f}, {20.0f, 10.0f}, {1920, 1080}, 1, cut);
    EXPECT_FLOAT_EQ(edge.xMin(), 0.0f);
    EXPECT_FLOAT_EQ(edge.yMax(), 1080.0f);
    EXPECT_TRUE(cut);
    // An odd count drops to the even one below, so that half of it, the frame on each side, is a
    // whole number of pixels.
    EXPECT_EQ(CompositorTextGrabber::validateExtraPixels(7), 6);
    EXPECT_EQ(CompositorTextGrabber::validateExtraPixels(4), 4);
}

class TextGrabber : public render_test::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        engine::GraphicsSettings settings;
        settings.width = 64;
        settings.height = 64;
        // The device starts before the font is loaded, and a failed assertion here ends SetUp
        // before the default font is replaced.
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        font = engine::Font::Load(ui_test::kFontPath);
        ASSERT_TRUE(font);
        engine::Text::defaultFont = font;
    }
    void TearDown() override {
        // The default font is static and would outlast the test, so it is emptied while the device
        // is still running.
        engine::Text::defaultFont = {};
        FrameLoopTest::TearDown();
        engine::GraphicsDevice::Stop();
    }
    engine::Handle<engine::Font> font;
};

TEST_F(TextGrabber, ACropIsTheAreaInsideAFrameOfHalfTheExtraPixelsASide) {
    engine::Handle<engine::RenderTexture> white = engine::RenderTexture::Create(32, 32, 0);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("painter");
    engine::Camera& painter = object->AddComponent<engine::Camera>();
    // Disabled, the camera draws only through the explicit Render call below, which fills the
    // target with its white background.
    painter.SetEnabled(false);
    painter.backgroundColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    painter.SetTargetTexture(white.Get());
    painter.Render();
    engine::RenderTexture::SetActive(white.Get());
    // No source is passed to crop, so the white target has to stay active until the call returns.
    // The width 10.5 counts as 10 whole pixels: 10 + 6 = 16 across and 6 + 4 = 10 down.
    engine::Handle<engine::Texture2D> cut =
        CompositorTextGrabber::crop(engine::Rect(4.0f, 4.0f, 10.5f, 6.0f), 6, 4);
    engine::RenderTexture::SetActive(nullptr);
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->width(), 16);
    ASSERT_EQ(cut->height(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Half of 6 leaves 3 black columns on each side and half of 4 leaves 2 black rows, so
            // the white part covers x 3 to 12 and y 2 to 7.
            const bool inside = x >= 3 && x < 13 && y >= 2 && y < 8;
            EXPECT_EQ(cut->GetPixel32(x, y).r, inside ? 255 : 0) << x << "," << y;
        }
    }
}

TEST_F(TextGrabber, TheGridTakesTheWidthByColumnsAndTheFirstLabelsHeight) {
    CompositorTextGrabber* grabber = CompositorTextGrabber::instanceCreate();
    ASSERT_NE(grabber, nullptr);
    EXPECT_EQ(CompositorTextGrabber::instanceCreate(), grabber);
    grabber->Setup(1280);
    grabber->SetGridSize(4, 60);
    // 1280 over 4 columns gives 320; the height is the requested 60 until a label is added.
    EXPECT_EQ(grabber->gridRoot->cellSize(), engine::Vector2(320.0f, 60.0f));
    EXPECT_EQ(grabber->gridRoot->constraintCount, 4);
    engine::Text* first = grabber->AddText("HELIXOR", 120);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->raycastTarget());
    EXPECT_EQ(first->alignment(), engine::TextAnchor::MiddleCenter);
    // Guards the next check: the label must need more than the 60 already set, or a grid that
    // never grew could pass.
    EXPECT_GT(first->preferredHeight(), 60.0f);
    EXPECT_FLOAT_EQ(grabber->gridRoot->cellSize().y, std::ceil(first->preferredHeight()));
    const float rows = grabber->gridRoot->cellSize().y;
    grabber->AddText("TALLER STILL", 300);
    EXPECT_FLOAT_EQ(grabber->gridRoot->cellSize().y, rows);  // later labels never change the grid
    EXPECT_EQ(grabber->grabLabels().size(), 2u);
    bool logged = false, obsolete = false;
    for (const std::string& line : logs.Lines()) {
        logged = logged || line.find("AddText() HELIXOR") != std::string::npos;
        obsolete = obsolete || line.find("obsolete, LOCALIZATION disabled") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(obsolete);
    // Empties the label list, yet the object can still be read on the next line; DestroyImmediate
    // is what takes it out of the world before the search below.
    CompositorTextGrabber::DestroyIfExists();
    EXPECT_TRUE(grabber->grabLabels().empty());
    grabber->DestroyImmediate();
    EXPECT_EQ(engine::World::Instance().FindObjectOfType<CompositorTextGrabber>(), nullptr);
}

TEST_F(TextGrabber, EachLabelIsCutOutWithAnEvenBlackFrame) {
    CompositorTextGrabber* grabber = CompositorTextGrabber::instanceCreate();
    ASSERT_NE(grabber, nullptr);
    grabber->Setup(1280);
    grabber->SetGridSize(2, 100);
    grabber->AddText("Stage", 64);
    grabber->AddText("Rush", 64);
    // The 7 is reduced to 6, so the frame checked below is 3 columns and 2 rows a side. Grabbing
    // also uses up the labels and the grid's children, and the textures come back in the order the
    // labels were added.
    const std::vector<engine::Handle<engine::Texture2D>> grabbed = grabber->RenderAndGrab({7, 4}, 0);
    ASSERT_EQ(grabbed.size(), 2u);
    EXPECT_EQ(grabber->usedExtraPixels.x, 6);
    EXPECT_TRUE(grabber->grabLabels().empty());
    EXPECT_EQ(grabber->gridRoot->transform().childCount(), 0);
    for (const auto& texture : grabbed) {
        ASSERT_TRUE(texture);
        const int w = texture->width(), h = texture->height();
        // More than 20 pixels must remain inside the frame, which also keeps the left and right
        // frame columns from overlapping.
        ASSERT_GT(w, 6 + 20);
        ASSERT_GT(h, 4 + 20);
        auto black = [&](int x, int y) {
            const engine::Color32 c = texture->GetPixel32(x, y);
            return c.r == 0 && c.g == 0 && c.b == 0;
        };
        bool frame = true;
        for (int y = 0; y < h; ++y)
            for (int x : {0, 1, 2, w - 3, w - 2, w - 1}) frame = frame && black(x, y);
        for (int x = 0; x < w; ++x)
            for (int y : {0, 1, h - 2, h - 1}) frame = frame && black(x, y);
        EXPECT_TRUE(frame);
        int lit = 0;
        // Counts only inside the frame. Without this an entirely black texture would satisfy the
        // frame check.
        for (int y = 2; y < h - 2; ++y)
            for (int x = 3; x < w - 3; ++x) lit += texture->GetPixel32(x, y).r > 128 ? 1 : 0;
        EXPECT_GT(lit, 50);  // the letters themselves
    }
    // "Stage" is wider than "Rush": each area follows its own label.
    EXPECT_GT(grabbed[0]->width(), grabbed[1]->width());
    grabber->DestroyImmediate();
}

TEST_F(TextGrabber, ALongWordStaysOneLineSoTheRowsKeepTheirHeight) {
    CompositorTextGrabber* grabber = CompositorTextGrabber::instanceCreate();
    ASSERT_NE(grabber, nullptr);
    grabber->Setup(700);
    grabber->SetGridSize(1, 70);
    engine::Text* longest = grabber->AddText("GAME_OBJECTIVE_GAMEOVER", 70);
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->horizontalOverflow(), engine::HorizontalWrapMode::Overflow);
    // At font size 70 a second line would bring the cell to about 140, so staying below that shows
    // the word was not wrapped, although the only column is 700 wide.
    EXPECT_LT(grabber->gridRoot->cellSize().y, 2.0f * 70.0f) << "one line high, however wide";
    grabber->AddText("Coins", 70);
    grabber->AddText("Insert", 70);
    const std::vector<engine::Handle<engine::Texture2D>> grabbed = grabber->RenderAndGrab({30, 10}, 0);
    ASSERT_EQ(grabbed.size(), 3u);
    for (const auto& texture : grabbed) {
        ASSERT_TRUE(texture);
        // The extra pixels account for 10 of the height; the remaining 40 have to come from the
        // word's own area, which a row cut off by the edge of the rendering would lack.
        EXPECT_GT(texture->height(), 10 + 40) << "every row inside the rendering, its word in it";
    }
    grabber->DestroyImmediate();
}

}  // namespace
