// The file layer's images and materials: a texture written as PNG reads back through the resource
// path unchanged, a material description names its shader and values, render textures are read
// back into PNG files, and missing or damaged files give none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/persistent/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/gl_material.h"
#include "engine/render/render_assets.h"
#include "engine/render/shader.h"
#include "engine/scene/resources.h"
#include "tests/support/render_fixture.h"

namespace {

using QORCore::QORIO::FileIO;
namespace fs = std::filesystem;

// Runs the image and material functions of FileIO against a temporary assets folder, once for each
// graphics API the suite is instantiated with. SetUp fills the folder with the shader sources and
// points engine::Resources at it; the tests then write files there and read them back by resource
// path, without the extension. Loaded assets are cached by path, so they are forgotten before and
// after each test, and the folder is removed at the end.
class FileIOImages : public helixor::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The API tag keeps the folders of different APIs apart, but tests of one API use the same
        // name one after another.
        assets_ =
            fs::temp_directory_path() / ("helixor_file_io_images_" + ApiTag() + "_" +
                                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(assets_ / "Textures");
        fs::create_directories(assets_ / "Materials");
        // The shader sources come along: materials name their shader kinds.
        const char* source = std::getenv("HELIXOR_SOURCE_DIR");
        // Without an overwrite option this copy throws if a shader file is already there, so it
        // relies on TearDown having removed the folder of the previous test.
        fs::copy(fs::path(source != nullptr ? source : ".") / "assets" / "shaders", assets_ / "shaders",
                 fs::copy_options::recursive);
        engine::Resources::SetAssetsFolder(assets_.string());
        // Drops what was loaded from an earlier folder, so that the same path is read from the new
        // one.
        engine::RenderAssets::Forget();
    }
    void TearDown() override {
        engine::RenderAssets::Forget();
        engine::Resources::SetAssetsFolder("");
        std::error_code error;
        // The overload with an error code does not throw, so the base class is still torn down if
        // the folder cannot be removed.
        fs::remove_all(assets_, error);
        RenderTest::TearDown();
    }
    fs::path assets_;
};

TEST_P(FileIOImages, ATextureWrittenAsPngReadsBackThroughItsResourcePath) {
    // The sides differ and every pixel has its own colour, so a flipped, transposed or shifted
    // image would show. The values stay within a byte: red reaches 5 * 40 = 200, green 63 * 4 =
    // 252, and alpha falls to 192. Pixel (2, 10) is (80, 40, 7, 245).
    engine::Texture2D& texture = *engine::Texture2D::Create(6, 64, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 6; ++x) {
            texture.SetPixel(x, y,
                             engine::Color(engine::Color32(static_cast<std::uint8_t>(x * 40),
                                                           static_cast<std::uint8_t>(y * 4), 7,
                                                           static_cast<std::uint8_t>(255 - y))));
        }
    }
    // Through the GPU copy alone: the texture keeps no CPU copy.
    texture.Apply(false, true);
    ASSERT_TRUE(FileIO::WritePNG((assets_ / "Textures" / "Lookup.png").string(), texture));
    // The path is relative to the assets folder and has no ".png".
    engine::Handle<engine::Texture2D> back = FileIO::ReadTexture2D_Resources("Textures/Lookup");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 6);
    ASSERT_EQ(back->height(), 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 6; ++x) {
            ASSERT_EQ(back->GetPixel32(x, y),
                      engine::Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 4), 7,
                                      static_cast<std::uint8_t>(255 - y)))
                << x << ", " << y;
        }
    }
    EXPECT_EQ(FileIO::ReadTexture2D_Resources("Textures/Lookup"), back);  // loaded once
}

TEST_P(FileIOImages, MissingAndDamagedImagesGiveNone) {
    EXPECT_FALSE(FileIO::ReadTexture2D_Resources("Textures/Nothing"));
    // Begins with the valid PNG signature, so the file is refused for its content and not merely
    // for its first bytes.
    std::ofstream(assets_ / "Textures" / "Broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n broken";
    EXPECT_FALSE(FileIO::ReadTexture2D_Resources("Textures/Broken"));
    EXPECT_FALSE(FileIO::ReadMaterial_Resources("Materials/Nothing"));
    engine::Texture2D& texture = *engine::Texture2D::Create(2, 2);
    // Writing does not create the parent folder; it reports failure instead.
    EXPECT_FALSE(FileIO::WritePNG((assets_ / "no_folder" / "x.png").string(), texture));
}

TEST_P(FileIOImages, AMaterialDescriptionNamesItsShaderQueueAndValues) {
    engine::Texture2D& texture = *engine::Texture2D::Create(1, 1);
    ASSERT_TRUE(FileIO::WritePNG((assets_ / "Textures" / "Dot.png").string(), texture));
    // The description holds one value of each kind, plus a texture path that has no file.
    std::ofstream(assets_ / "Materials" / "Glow.json") << R"({
        "shader": "ui_default", "queue": 3100,
        "floats": {"_SrcBlend": 1, "_DstBlend": 1, "_Power": 2.5},
        "vectors": {"_fogDistance": [90, 0.5, 180, 0.25]},
        "colors": {"_Color": [1, 0.5, 0, 1]},
        "textures": {"_MainTex": "Textures/Dot", "_Missing": "Textures/Nothing"}
    })";
    engine::Handle<engine::Material> material = FileIO::ReadMaterial_Resources("Materials/Glow");
    ASSERT_TRUE(material);
    auto* gl = dynamic_cast<engine::GLMaterial*>(material.Get());
    ASSERT_NE(gl, nullptr);
    ASSERT_NE(gl->shader(), nullptr);
    // The same shader object as Find returns, not a second one built for this material.
    EXPECT_EQ(gl->shader(), engine::Shader::Find("ui_default"));
    EXPECT_EQ(gl->renderQueue(), 3100);
    // The blend factors arrive as plain floats, and the 1 given for "_DstBlend" ends up in the
    // render state as One.
    EXPECT_EQ(gl->state().dstBlend, engine::BlendFactor::One);
    EXPECT_EQ(gl->GetFloat("_Power"), 2.5f);
    EXPECT_EQ(gl->GetVector("_fogDistance"), engine::Vector4(90, 0.5f, 180, 0.25f));
    EXPECT_EQ(gl->GetColor("_Color"), engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(gl->GetTexture("_MainTex"), FileIO::ReadTexture2D_Resources("Textures/Dot").Get());
    // A texture that cannot be loaded leaves its slot empty and does not fail the whole material.
    EXPECT_EQ(gl->GetTexture("_Missing"), nullptr);
    // Materials are cached as well: a second read gives the same object, so a change made through
    // one handle is seen through the other.
    EXPECT_EQ(FileIO::ReadMaterial_Resources("Materials/Glow"), material);
}

// What a render texture holds is a frame: its PNG is opaque, whatever alpha the frame was cleared to.
TEST_P(FileIOImages, ARenderTextureIsReadBackIntoAnOpaquePngFile) {
    engine::RenderTexture& target = *engine::RenderTexture::Create(8, 4, 0);
    auto object = engine::GameObject::Create("camera");
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    // Green with an alpha of 0, so an alpha of 255 in the file can only come from the writing.
    camera.backgroundColor = engine::Color(0, 1, 0, 0);
    camera.SetTargetTexture(&target);
    // The camera clears into the target only when a frame is drawn; before that there is nothing
    // to read back.
    Frames(1);
    const std::string file = (assets_ / "Textures" / "Target.png").string();
    ASSERT_TRUE(FileIO::WritePNG(file, target));
    helixor::testing::Image image;
    ASSERT_TRUE(helixor::testing::LoadPng(file, image));
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 4);
    // Channels are indexed in the order red, green, blue, alpha.
    EXPECT_EQ(image.At(3, 2)[1], 255);
    EXPECT_EQ(image.At(3, 2)[0], 0);
    EXPECT_EQ(image.At(3, 2)[3], 255);
    // Reading back must not leave the target bound as the active one, or later drawing could land
    // in it.
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

// Parameterised tests run only when their suite is instantiated, which happens here.
HELIXOR_RENDER_TEST_APIS(FileIOImages);

}  // namespace
