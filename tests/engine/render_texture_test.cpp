// Textures: point and bilinear sampling on the GPU and the CPU, row 0 at v = 0, wrap modes for
// pixel reads and writes, the four formats, blocks clipped to the texture, the CPU copy dropped on
// request, render textures as camera targets and read back, and PNG files round the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/world.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;
using engine::Vector2;
using helixor::testing::RenderTest;

// Texel (x, y) of the lookup-sized test texture: red by column, green by row.
Color32 Texel(int x, int y) {
    // The largest values still fit a byte: column 5 gives red 200 and row 63 gives green 252.
    // Every texel has its own pair, so a wrong column or row shows up as a wrong colour.
    return {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 4), 100, 255};
}

Texture2D& MakeLookup(engine::FilterMode filter) {
    Texture2D& texture = *Texture2D::Create(6, 64, TextureFormat::RGBA32, false);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 6; ++x) texture.SetPixel(x, y, Color(Texel(x, y)));
    }
    texture.SetFilterMode(filter);
    // SetPixel changes the CPU copy, and Apply uploads it. The second argument is false to keep
    // that copy, which the tests read and write afterwards.
    texture.Apply(false, false);
    return texture;
}

class TextureTest : public RenderTest {
protected:
    // What a quad whose every corner has UV (u, v) shows: the texture sampled at that one point.
    std::vector<int> SampleOnGpu(engine::Texture& texture, float u, float v) {
        engine::GLMesh& mesh = render_test::MakeQuadMesh(4.0f);
        const Vector2 uvs[] = {{u, v}, {u, v}, {u, v}, {u, v}};
        // With one UV at all four corners, interpolation gives that same UV across the quad, so
        // the result doesn't depend on which pixel is read.
        mesh.SetUVs(0, std::span<const Vector2>(uvs));
        engine::GLMaterial& material = render_test::MakeMaterial(Color(1, 1, 1, 1), "unlit_texture");
        material.SetTexture("_MainTex", &texture);
        engine::GameObject& quad = render_test::MakeQuad("sample", mesh, material, {0, 0, 0});
        Frames(1);
        // Removed before the next call, since a test may sample several times and every quad sits
        // at the origin, where they would overlap.
        engine::World::Instance().DestroyImmediate(quad);
        return PixelAt(kWidth / 2, kHeight / 2);
    }
    void SetUp() override {
        // The base fixture is set up first, and then the camera is added that SampleOnGpu needs to
        // see its quad.
        RenderTest::SetUp();
        render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    }
};

std::vector<int> Channels(Color32 c) { return {c.r, c.g, c.b, c.a}; }

// The centre of texel i is at (i + 0.5) / size, so column 5 of 6 is at 5.5 / 6 and row 32 of 64 at
// 32.5 / 64.
TEST_P(TextureTest, PointSamplingAtATexelCentreReturnsThatTexel) {
    Texture2D& texture = MakeLookup(engine::FilterMode::Point);
    EXPECT_EQ(SampleOnGpu(texture, 5.5f / 6.0f, 32.5f / 64.0f), Channels(Texel(5, 32)));
    EXPECT_EQ(SampleOnGpu(texture, 0.5f / 6.0f, 0.5f / 64.0f), Channels(Texel(0, 0)));  // row 0 at v = 0
    EXPECT_EQ(SampleOnGpu(texture, 2.5f / 6.0f, 63.5f / 64.0f), Channels(Texel(2, 63)));
    EXPECT_EQ(texture.GetPixel32(5, 32), Texel(5, 32));
}

// A UV of i / size lies on the edge between texels i - 1 and i, where both weigh one half. At u =
// 3 / 6 the reds 80 and 120 give 100; at v = 41 / 64 the greens 160 and 164 give 162. The GPU
// result may be off by one step from filtering and rounding.
TEST_P(TextureTest, BilinearSamplingHalfwayGivesTheMeanOfTheTwoTexels) {
    Texture2D& texture = MakeLookup(engine::FilterMode::Bilinear);
    // Halfway between columns 2 and 3 on row 10, and between rows 40 and 41 in column 1.
    const std::vector<int> across = SampleOnGpu(texture, 3.0f / 6.0f, 10.5f / 64.0f);
    EXPECT_NEAR(across[0], (Texel(2, 10).r + Texel(3, 10).r) / 2, 1);
    EXPECT_NEAR(across[1], Texel(2, 10).g, 1);
    const std::vector<int> up = SampleOnGpu(texture, 1.5f / 6.0f, 41.0f / 64.0f);
    EXPECT_NEAR(up[1], (Texel(1, 40).g + Texel(1, 41).g) / 2, 1);
    const Color cpu = texture.GetPixelBilinear(3.0f / 6.0f, 10.5f / 64.0f);
    EXPECT_NEAR(cpu.r * 255.0f, (Texel(2, 10).r + Texel(3, 10).r) / 2.0f, 0.5f);
}

TEST_P(TextureTest, PixelReadsAndWritesOutsideFollowTheWrapMode) {
    Texture2D& texture = MakeLookup(engine::FilterMode::Point);
    struct Case {
        engine::TextureWrapMode wrap;
        int x, y;
        Color32 expected;
    };
    // Clamp moves (9, 70) to the last texel, (5, 63). Repeat takes 7 to column 1 and 65 to row 1,
    // and -1 to column 5, which a plain C++ remainder would not do, as it keeps the sign.
    const Case cases[] = {
        {engine::TextureWrapMode::Clamp, -3, 10, Texel(0, 10)},
        {engine::TextureWrapMode::Clamp, 9, 70, Texel(5, 63)},
        {engine::TextureWrapMode::Repeat, -1, 10, Texel(5, 10)},
        {engine::TextureWrapMode::Repeat, 7, 65, Texel(1, 1)},
    };
    for (const Case& c : cases) {
        texture.SetWrapMode(c.wrap);
        EXPECT_EQ(texture.GetPixel32(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
    texture.SetWrapMode(engine::TextureWrapMode::Repeat);
    // Under repeat, x = -1 writes to column 5, which the read at (5, 0) confirms.
    texture.SetPixel(-1, 0, Color(1, 1, 1, 1));
    EXPECT_EQ(texture.GetPixel32(5, 0), Color32(255, 255, 255, 255));
    // Repeat wrapping also applies to sampling.
    texture.Apply(false, false);
    // This u is one whole texture width past the centre of column 5, so it lands on the texel just
    // made white.
    EXPECT_EQ(SampleOnGpu(texture, 1.0f + 5.5f / 6.0f, 0.5f / 64.0f), (std::vector<int>{255, 255, 255, 255}));
}

TEST_P(TextureTest, FormatsKeepWhatTheyStore) {
    struct Case {
        TextureFormat format;
        Color32 written, read;
    };
    // A channel the format doesn't store comes back as a fixed value: alpha 255 for RGB24, and
    // red, green and blue 0 for Alpha8.
    const Case cases[] = {
        {TextureFormat::RGBA32, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {TextureFormat::ARGB32, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {TextureFormat::RGB24, {10, 20, 30, 40}, {10, 20, 30, 255}},
        {TextureFormat::Alpha8, {10, 20, 30, 40}, {0, 0, 0, 40}},
    };
    for (const Case& c : cases) {
        Texture2D& texture = *Texture2D::Create(1, 1, c.format, false);
        texture.SetPixel(0, 0, Color(c.written));
        EXPECT_EQ(texture.GetPixel32(0, 0), c.read) << static_cast<int>(c.format);
        texture.Apply(false, false);
        std::vector<Color32> gpu;
        // The GPU copy is held to the same expectation as the CPU copy, so channels put in the
        // wrong order by the upload are caught too.
        ASSERT_TRUE(texture.ReadBackFromGpu(gpu));
        EXPECT_EQ(gpu[0], c.read) << static_cast<int>(c.format);
    }
}

TEST_P(TextureTest, SizesAndBlocksOutsideAreRefusedOrClipped) {
    EXPECT_FALSE(Texture2D::Create(0, 4));
    EXPECT_FALSE(Texture2D::Create(4, -1));
    EXPECT_FALSE(Texture2D::Create(20000, 4));
    EXPECT_FALSE(engine::RenderTexture::Create(0, 16, 0));
    EXPECT_FALSE(engine::RenderTexture::Create(16, 16, 8));  // no such depth buffer
    Texture2D& texture = *Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    // Nine colours are exactly enough for the 3 x 3 block below and too few for the 4 x 4 one
    // after it.
    const std::vector<Color> red(9, Color(1, 0, 0, 1));
    const std::size_t before = logLines.size();
    // The block covers columns and rows 2 to 4 of a texture that ends at 3, so only four texels
    // are written. Clipping still counts as success, but logs one line.
    EXPECT_TRUE(texture.SetPixels(2, 2, 3, 3, red));  // reaches out on two sides: clipped
    EXPECT_EQ(logLines.size(), before + 1);
    EXPECT_EQ(texture.GetPixel32(3, 3), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(0, 0, 0, 0));
    EXPECT_FALSE(texture.SetPixels(0, 0, 4, 4, red));  // fewer colours than the block
    EXPECT_FALSE(texture.SetPixels(0, 0, -1, 2, red));
    // Neither refused call may have written part of its block: the first texel is still zero.
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(0, 0, 0, 0));
}

TEST_P(TextureTest, ANoLongerReadableTextureStillDraws) {
    Texture2D& texture = *Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    texture.SetPixel(0, 0, Color(0, 0, 1, 1));
    // The second argument gives up the CPU copy after the upload; from here on only the GPU has
    // the blue pixel.
    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable());
    const std::size_t before = logLines.size();
    // This write must have no effect beyond one log line, and the sample below must still show
    // blue, not red.
    texture.SetPixel(0, 0, Color(1, 0, 0, 1));
    EXPECT_EQ(logLines.size(), before + 1);
    EXPECT_EQ(SampleOnGpu(texture, 0.5f, 0.5f), (std::vector<int>{0, 0, 255, 255}));
}

TEST_P(TextureTest, AMipChainIsBuiltAtTheFirstUpload) {
    Texture2D& texture = *Texture2D::Create(4, 4);
    // A 4 x 4 texture has levels of 4, 2 and 1 texels a side, which makes three.
    EXPECT_EQ(texture.mipmapCount(), 3);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, Color(0, 1, 0, 1));
    }
    texture.SetFilterMode(engine::FilterMode::Trilinear);
    texture.Apply(false, false);
    EXPECT_EQ(SampleOnGpu(texture, 0.5f, 0.5f), (std::vector<int>{0, 255, 0, 255}));
}

TEST_P(TextureTest, ACameraDrawsIntoItsRenderTextureAndReadPixelsCopiesIt) {
    engine::RenderTexture& target = *engine::RenderTexture::Create(16, 8, 24);
    // Both cameras see the same quad but clear to different colours, blue here and black on the
    // screen, so the corner pixels tell the two results apart.
    engine::Camera& camera = render_test::MakeCamera("to texture", Color(0, 0, 1, 1), 1.0f);
    camera.SetTargetTexture(&target);
    render_test::MakeQuad("quad", render_test::MakeQuadMesh(2.0f),
                          render_test::MakeMaterial(Color(1, 1, 0, 1)), {0, 0, 0});
    Frames(1);
    const helixor::testing::Image image = Read(target);
    ASSERT_EQ(image.width, 16);
    EXPECT_EQ(image.At(8, 4)[0], 255);  // the quad in the middle
    EXPECT_EQ(image.At(0, 0)[2], 255);  // the clear at the corner
    // The screen camera still drew the screen on its own.
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), (std::vector<int>{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(0, 0), (std::vector<int>{0, 0, 0, 255}));

    Texture2D& copy = *Texture2D::Create(16, 8, TextureFormat::ARGB32, false);
    // ReadPixels takes its pixels from the active render texture, so the target is made active
    // just for the copy and released again afterwards.
    engine::RenderTexture::SetActive(&target);
    EXPECT_TRUE(copy.ReadPixels(engine::Rect(0, 0, 16, 8), 0, 0));
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(copy.GetPixel32(8, 4), Color32(255, 255, 0, 255));
    EXPECT_EQ(copy.GetPixel32(0, 7), Color32(0, 0, 255, 255));
}

TEST_P(TextureTest, APngWrittenFromATextureReadsBackTheSame) {
    Texture2D& texture = MakeLookup(engine::FilterMode::Point);
    // The API's tag in the name keeps runs of this test for different graphics APIs from sharing a
    // file.
    const std::string file = "texture_round_trip_" + ApiTag() + ".png";
    ASSERT_TRUE(engine::RenderAssets::WritePng(file, texture));
    engine::Texture2D* back = engine::RenderAssets::TextureFromPng(file).Get();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 6);
    ASSERT_EQ(back->height(), 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 6; ++x) ASSERT_EQ(back->GetPixel32(x, y), Texel(x, y)) << x << ", " << y;
    }
    // The file's top row is the texture's top row.
    helixor::testing::Image image;
    ASSERT_TRUE(helixor::testing::LoadPng(file, image));
    // Checks the row order in the file itself: the image's row 0 must be the texture's row 63,
    // with green 252. The loop above can't show this, because a writer and a reader that both left
    // the rows unflipped would still agree.
    EXPECT_EQ(image.At(5, 0)[1], Texel(5, 63).g);
    std::remove(file.c_str());
}

TEST_P(TextureTest, TheDrawnFrameIsWrittenAsAPng) {
    render_test::MakeQuad("quad", render_test::MakeQuadMesh(2.0f),
                          render_test::MakeMaterial(Color(1, 0, 0, 1)), {0, 0, 0});
    Frames(1);
    const std::string file = "frame_" + ApiTag() + ".png";
    ASSERT_TRUE(engine::RenderAssets::WriteFramePng(file));
    helixor::testing::Image image;
    ASSERT_TRUE(helixor::testing::LoadPng(file, image));
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.At(32, 32)[0], 255);
    EXPECT_EQ(image.At(0, 0)[0], 0);
    std::remove(file.c_str());
    // A path in a folder that doesn't exist must be reported as a failure by the return value.
    EXPECT_FALSE(engine::RenderAssets::WriteFramePng("no_such_folder/frame.png"));
}

TEST_P(TextureTest, ADamagedPngGivesNoTexture) {
    const std::string file = "damaged_" + ApiTag() + ".png";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // The signature is a valid PNG one and the rest is text, so the file has to be refused for
    // what follows the signature.
    const char junk[] = "\x89PNG\r\n\x1a\nnot really";
    std::fwrite(junk, 1, sizeof junk, out);
    // Closing flushes the buffered bytes, so the loader sees the whole file.
    std::fclose(out);
    EXPECT_FALSE(engine::RenderAssets::TextureFromPng(file));
    EXPECT_FALSE(engine::RenderAssets::TextureFromPng("missing_file.png"));
    std::remove(file.c_str());
}

HELIXOR_RENDER_TEST_APIS(TextureTest);

}  // namespace
