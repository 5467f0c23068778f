// The screen components: the render texturer's texture size and quad fit, its stop, the viewport
// scaler, the retro quantiser's lookup and checkerboard, the dithering material's values, the film
// wobble's clock and the line graph's scales and stops.
#include <gtest/gtest.h>

#include <vector>

#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/platform/screen.h"
#include "engine/render/gl_material.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "maths/color/colors.h"
#include "render/dither_texture.h"
#include "render/qorgl_lines.h"
#include "render/render_texturer.h"
#include "render/retroer_cpu.h"
#include "render/screen_helpers.h"
#include "render/screen_quad.h"
#include "tests/render/frame_loop_fixture.h"

namespace {

using engine::Vector3;
using QORCore::ScreenResizer;

// Runs the screen components through real frames on a small 64 x 64 graphics device. The expected
// sizes come from the screen resizer or the size set on the screen, not from that device, so each
// test has to know which of them its component reads.
class ScreenHelpers : public render_test::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        ScreenResizer::Reset();  // the unmeasured 1920 x 1080
        engine::GraphicsSettings settings;
        settings.width = 64;
        settings.height = 64;
        // A fatal failure here makes the test framework skip the test body, but teardown still
        // runs.
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
    }
    void TearDown() override {
        // The frame loop is taken down first, while the graphics device that its objects drew with
        // is still running.
        FrameLoopTest::TearDown();
        engine::GraphicsDevice::Stop();
        ScreenResizer::Reset();
        // The screen size is global and several tests change it, so it is put back for whichever
        // test runs next.
        engine::Screen::SetSize(1280, 720);
    }
};

TEST_F(ScreenHelpers, TheRenderTexturerDividesTheScreenAndKeepsASameSizedTexture) {
    engine::Handle<engine::GameObject> viewer = engine::GameObject::Create("viewer");
    engine::Camera& viewerCamera = viewer->AddComponent<engine::Camera>();
    viewerCamera.orthographic = true;
    viewerCamera.orthographicSize = 2.0f;
    // The viewer starts switched off so that the later check proves the texturer switched it on.
    viewer->SetActive(false);
    engine::Handle<engine::GameObject> quad = engine::GameObject::Create("quad");
    quad->AddComponent<engine::MeshFilter>().SetSharedMesh(QORRendering::ScreenQuad::Create());
    engine::MeshRenderer& quadRenderer = quad->AddComponent<engine::MeshRenderer>();
    quadRenderer.SetSharedMaterial(engine::GLMaterial::Create("unlit_texture").Get());
    engine::Handle<engine::GameObject> source = engine::GameObject::Create("source");
    engine::Camera& sourceCamera = source->AddComponent<engine::Camera>();

    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Texturer");
    // The object stays inactive while the component is added and its fields are filled. Activated
    // earlier, the texturer could start without its cameras, quad and division.
    object->SetActive(false);
    auto& texturer = object->AddComponent<QORRendering::RenderTexturer>();
    texturer.resolutionDivision = 2;
    texturer.renderToTextureCameras = {engine::HandleOf(sourceCamera)};
    texturer.quadMeshRenderer = engine::HandleOf(quadRenderer);
    texturer.viewerCamera = engine::HandleOf(viewerCamera);
    texturer.quad = engine::HandleOf(quad->transform());
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(QORRendering::RenderTexturer::instance(), &texturer);
    ASSERT_NE(texturer.renderTexture(), nullptr);
    // Half of the resizer's 1920 x 1080, by the division of 2.
    EXPECT_EQ(texturer.GetWidth(), 960);
    EXPECT_EQ(texturer.GetHeight(), 540);
    EXPECT_EQ(texturer.renderTexture()->name(), "RenderBuffer_Texturer");
    // The same texture has to be the camera's target and the quad's picture; otherwise the quad
    // would show something other than what the camera drew.
    EXPECT_EQ(sourceCamera.targetTexture(), texturer.renderTexture());
    EXPECT_EQ(quadRenderer.materialSlots()[0]->GetTexture("_MainTex"), texturer.renderTexture());
    EXPECT_TRUE(viewer->activeSelf());
    EXPECT_EQ(sourceCamera.clearFlags, engine::CameraClearFlags::SolidColor);  // the only camera of its list
    // (960 x 2s / 540, 2s, 1) for an orthographic viewer of size s = 2.
    EXPECT_NEAR(quad->transform().localScale().x, 960.0f * 4.0f / 540.0f, 1e-4f);
    // An orthographic size is half the view's height, so size 2 gives a quad 4 high and 960 x 4 /
    // 540 = 7.11 wide.
    EXPECT_FLOAT_EQ(quad->transform().localScale().y, 4.0f);

    // A resize to the same size works out to 960 x 540 again. The pointer must not change, because
    // the camera and the quad's material both refer to this texture.
    engine::RenderTexture* first = texturer.renderTexture();
    texturer.OnScreenResized(1920, 1080, ScreenResizer::LumoOrientation::Landscape);
    EXPECT_EQ(texturer.renderTexture(), first);

    // Stopping switches the source camera's object off and also takes the texture away from the
    // camera, so it no longer refers to the buffer.
    QORRendering::RenderTexturer::StopRendering();
    EXPECT_FALSE(source->activeSelf());
    EXPECT_EQ(sourceCamera.targetTexture(), nullptr);
    // Destroying the object leaves the static side without a living instance. The next stop must
    // notice that and only write its line.
    engine::World::Instance().DestroyImmediate(object.Get());
    QORRendering::RenderTexturer::StopRendering();  // its instance is gone: one line, nothing else
    bool said = false;
    for (const std::string& line : logs.Lines())
        said = said || line.find("last instance is gone") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(ScreenHelpers, TheViewportScalerFillsAnOrthographicView) {
    // The aspect ratio is 1920 / 1080 = 1.778. With an orthographic size of 5 the view is 10 high
    // and 17.78 wide.
    engine::Screen::SetSize(1920, 1080);
    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("cam");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    engine::Handle<engine::GameObject> quad = engine::GameObject::Create("quad");
    quad->transform().SetParent(&cameraObject->transform(), false);
    // The distance of 7 has no effect on the orthographic size, but the perspective case below
    // depends on it.
    quad->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 7.0f));
    auto& scaler = quad->AddComponent<QORRendering::ScaleToViewport>();
    scaler.bottomLeftCorner = true;
    Frames(3);
    // The test never sets a camera on the scaler; it finds the one on the parent object.
    EXPECT_EQ(scaler.cam.Get(), &camera);  // the parent's camera
    const Vector3 scale = quad->transform().localScale();
    const Vector3 at = quad->transform().localPosition();
    EXPECT_NEAR(scale.x, 17.78f, 0.01f);
    EXPECT_FLOAT_EQ(scale.y, 10.0f);
    // With the corner option the quad moves by half the view's width and height, -8.89 and -5, and
    // keeps its depth.
    EXPECT_NEAR(at.x, -8.89f, 0.01f);
    EXPECT_FLOAT_EQ(at.y, -5.0f);
    EXPECT_FLOAT_EQ(at.z, 7.0f);
    // Both switches are picked up within one frame, so the scaler keeps measuring after its start.
    // The quad must also return from the corner to the centre.
    scaler.bottomLeftCorner = false;
    camera.orthographic = false;
    camera.fieldOfView = 90.0f;
    Frames(1);
    EXPECT_NEAR(quad->transform().localScale().y, 14.0f, 1e-4f);  // 2 tan 45 x 7
    EXPECT_EQ(quad->transform().localPosition(), Vector3(0.0f, 0.0f, 7.0f));
}

TEST_F(ScreenHelpers, TheRetroQuantiserLooksUpFiveBitColoursOnACheckerboard) {
    // The index packs five bits a channel, with red lowest, then blue, then green. Full red gives
    // 31, full blue 31 x 32 = 992 and full green 31 x 1024 = 31744.
    EXPECT_EQ(QORRendering::RetroerCPU::LookupIndex({255, 0, 0, 255}), 31);
    EXPECT_EQ(QORRendering::RetroerCPU::LookupIndex({0, 255, 0, 255}), 31744);
    EXPECT_EQ(QORRendering::RetroerCPU::LookupIndex({0, 0, 255, 255}), 992);

    // Width and height differ so that a mix-up of rows and columns would show.
    engine::Handle<engine::Texture2D> picture =
        engine::Texture2D::Create(4, 3, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, engine::Color(0.8f, 0.45f, 0.3f, 1.0f));
    // The second argument keeps the pixels readable on the CPU, which the quantiser needs as its
    // source.
    picture->Apply(false, false);
    engine::Handle<engine::GameObject> quad = engine::GameObject::Create("retro quad");
    quad->AddComponent<engine::MeshFilter>().SetSharedMesh(QORRendering::ScreenQuad::Create());
    engine::MeshRenderer& renderer = quad->AddComponent<engine::MeshRenderer>();
    engine::Handle<engine::GLMaterial> material = engine::GLMaterial::Create("unlit_texture");
    material->SetTexture("_MainTex", picture.Get());
    renderer.SetSharedMaterial(material.Get());
    auto& retro = quad->AddComponent<QORRendering::RetroerCPU>();
    retro.quadRetro = engine::HandleOf(renderer);
    Frames(1);
    ASSERT_NE(retro.retroTex(), nullptr);
    EXPECT_EQ(retro.retroTex()->name(), "RetroDebugTexture");
    EXPECT_EQ(retro.retroTex()->filterMode(), engine::FilterMode::Point);
    // The quantised texture goes into the renderer's own copy of the material, so others that
    // share the source material keep the original picture.
    EXPECT_EQ(renderer.materialSlots()[0]->GetTexture("_MainTex"), retro.retroTex());
    EXPECT_NE(renderer.materialSlots()[0].Get(), material.Get());  // its own copy
    // The index is taken from the stored pixel, not from the float colour, so rounding to eight
    // bits cannot make the test and the quantiser disagree.
    const auto index =
        static_cast<std::size_t>(QORRendering::RetroerCPU::LookupIndex(picture->GetPixel32(0, 0)));
    const engine::Color32 first = retro.palette1.pixels[index];
    const engine::Color32 second = retro.palette2.pixels[index];
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const engine::Color32 got = retro.retroTex()->GetPixel32(x, y);
            // Pixels whose x + y is even use the first palette, odd ones the second: (0, 0) and
            // (1, 1) the first, (1, 0) and (0, 1) the second.
            const engine::Color32 want = (x + y) % 2 == 0 ? first : second;
            EXPECT_EQ(got.r, want.r) << x << "," << y;
            EXPECT_EQ(got.g, want.g);
            EXPECT_EQ(got.b, want.b);
            EXPECT_EQ(got.a, 255);
        }
    }

    // A colour whose closest entry is an even mix of two palette colours: neighbours alternate.
    std::size_t mixed = 0;
    // The picture above may land on an entry that is equal in both palettes, where a checkerboard
    // cannot be seen. This finds the first entry that differs; if there were none, the assertion
    // below stops the test before the index runs past the end.
    while (mixed < retro.palette1.pixels.size() &&
           retro.palette1.pixels[mixed] == retro.palette2.pixels[mixed])
        ++mixed;
    ASSERT_LT(mixed, retro.palette1.pixels.size());
    const int m = static_cast<int>(mixed);
    // Unpacks the index into a colour that looks up to the same index. For example 1057 = 1024 +
    // 32 + 1 gives one step in each channel, so (8, 8, 8), which packs to 1057 again.
    const engine::Color32 grid{static_cast<std::uint8_t>((m % 32) << 3),
                               static_cast<std::uint8_t>((m / 1024) << 3),
                               static_cast<std::uint8_t>(((m / 32) % 32) << 3), 255};
    ASSERT_EQ(QORRendering::RetroerCPU::LookupIndex(grid), m);
    engine::Handle<engine::Texture2D> mix =
        engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    engine::Handle<engine::Texture2D> out =
        engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    const std::vector<engine::Color32> four(4, grid);
    mix->SetPixels32(four);
    // Calling the quantiser directly needs no frame and no quad, only two textures of the same
    // size.
    ASSERT_TRUE(retro.process(*mix, *out));
    EXPECT_EQ(out->GetPixel32(0, 0).r, retro.palette1.pixels[mixed].r);
    EXPECT_EQ(out->GetPixel32(1, 0).r, retro.palette2.pixels[mixed].r);
    EXPECT_EQ(out->GetPixel32(0, 1).g, retro.palette2.pixels[mixed].g);
    // The two entries may differ in just one channel, so whole colours are compared here:
    // neighbours in a row differ, diagonal ones match.
    EXPECT_FALSE(out->GetPixel32(0, 0) == out->GetPixel32(1, 0));
    EXPECT_TRUE(out->GetPixel32(0, 0) == out->GetPixel32(1, 1));
}

TEST_F(ScreenHelpers, ARetroQuantiserWithoutAReadableSourceQuantisesNothing) {
    engine::Handle<engine::Texture2D> gpuOnly =
        engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    // The second argument gives up the CPU copy of the pixels, so there is nothing left to read
    // and the call must return false.
    gpuOnly->Apply(false, true);
    engine::Handle<engine::Texture2D> target =
        engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("retro");
    auto& retro = object->AddComponent<QORRendering::RetroerCPU>();
    EXPECT_FALSE(retro.process(*gpuOnly, *target));
    // This source was never made unreadable, but it is 3 x 2 against a 2 x 2 target and is refused
    // as well.
    engine::Handle<engine::Texture2D> other =
        engine::Texture2D::Create(3, 2, engine::TextureFormat::RGBA32, false);
    EXPECT_FALSE(retro.process(*other, *target));
}

TEST_F(ScreenHelpers, TheDitheringMaterialTilesThePatternOverTheScreen) {
    // The object is made with a rect transform and carries a raw image, and from that the
    // component turns its UI mode on by itself.
    engine::Handle<engine::GameObject> object =
        engine::GameObject::CreateWith<engine::RectTransform>("dithered");
    object->AddComponent<engine::RawImage>();
    auto& dither = object->AddComponent<QORRendering::MaterialSetDithering>();
    engine::Handle<engine::GLMaterial> source = engine::GLMaterial::Create("ui_dithering");
    dither.uiDitheringMaterial = source;
    Frames(1);
    // The values are written to a copy of the material, and the image is switched to that copy, so
    // the source material stays as it was.
    engine::Material* copy = dither.cloneMaterial();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source.Get());
    EXPECT_TRUE(dither.uiMode);
    EXPECT_EQ(object->GetComponent<engine::RawImage>()->material(), copy);
    // The call fills this in with the pattern's side length. Comparing pointers also proves that
    // repeated calls hand out one shared texture.
    int side = 0;
    EXPECT_EQ(copy->GetTexture("_DitherTex"), QORRendering::DitherTexture::Get8x8DitheringTexture(side));
    EXPECT_EQ(side, 8);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Intensity"), 0.3f);
    // (1920 + 1) / 8 and (1080 + 1) / 8 repeats of the pattern.
    EXPECT_EQ(copy->GetVector("_ScreenInfo"), engine::Vector4(240.125f, 135.125f, 0.0f, 0.0f));
    const auto* texture = QORRendering::DitherTexture::Get8x8DitheringTexture(side);
    // Point filtering keeps neighbouring pattern values from blending, and repeat wrapping is what
    // lets coordinates beyond 1 tile the pattern over the screen.
    EXPECT_EQ(texture->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Repeat);
}

TEST_F(ScreenHelpers, TheFilmWobbleRunsOnTheUnscaledClockAlsoWhenPaused) {
    engine::Screen::SetSize(100, 200);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("film");
    object->transform().SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    // The height sets the strength of the wobble: 5 x 40 / 200 = 1 unit.
    object->transform().SetLocalScale(Vector3(1.0f, 40.0f, 1.0f));
    auto& film = object->AddComponent<QORRendering::FilmWaving>();
    Frames(2);
    // The clock does not start at zero, so only the difference counts. Thirty paused frames at
    // 1/60 second add 0.5; each addition can be off by half a float step, 1/16384, which sums to
    // about 0.002 and stays within the tolerance.
    const float started = film.timer;
    QORCore::Tick::SetPauseMode(QORCore::Tick::GamePaused);
    Frames(30);
    QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
    EXPECT_FLOAT_EQ(film.pixelPower, 5.0f * 40.0f / 200.0f);
    // Summed in floats near 1246, where a step rounds to 1/8192.
    EXPECT_NEAR(film.timer - started, 30.0f / 60.0f, 4e-3f);
    const Vector3 at = object->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    // The offset is added to the starting height and not to the previous frame's, so the object
    // cannot drift. The offset of the current timer gives the exact height.
    EXPECT_FLOAT_EQ(at.y, 2.0f + film.Offset(film.timer));
    EXPECT_LE(std::fabs(at.y - 2.0f), film.pixelPower);
}

TEST_F(ScreenHelpers, TheLineGraphScalesForItsScreenAndStopsAtTheLeftEdge) {
    using Lines = QORRendering::QORGL::Lines;
    engine::Screen::SetSize(1000, 2550);
    std::vector<engine::Vector4> samples;
    // Five samples, oldest first, 0.001 apart and ending at 10. At 1000 pixels a unit they sit one
    // pixel apart.
    for (int k = 0; k < 5; ++k)
        samples.emplace_back(1.0f, 2.0f, 3.0f, 10.0f - 0.001f * static_cast<float>(4 - k));
    Lines::Start(nullptr);
    Lines::Render(samples, 0.0f, 10.0f, 7.0f, 10.0f, Lines::Alpha::Lit);
    EXPECT_FLOAT_EQ(Lines::xScale, 1000.0f);
    EXPECT_FLOAT_EQ(Lines::yScale, 7.0f);
    EXPECT_FLOAT_EQ(Lines::color.a, 0.9f);
    // Three channels of four segments with two vertices each make 24.
    EXPECT_EQ(engine::Lines::lastDrawnVertices(), 3 * 4 * 2);  // four segments a channel, drawn at once
    Lines::End();
    // Channel 1 of the newest sample holds 2, so its height is 2 x 7 + 100 = 114.
    const engine::Vector3 newest = Lines::samplePos(samples.back(), 1, 990.0f, 100.0f);
    EXPECT_FLOAT_EQ(newest.x, 990.0f);
    EXPECT_FLOAT_EQ(newest.y, 2.0f * 7.0f + 100.0f);

    // The extra sample goes to the front because the list runs from oldest to newest. The count
    // stays at 24, so the segment reaching out to it is not drawn.
    samples.insert(samples.begin(), engine::Vector4(0.0f, 0.0f, 0.0f, 9.0f));  // 1000 pixels to the left
    Lines::Start(nullptr);
    Lines::Render(samples, 0.0f, 10.0f, 7.0f, 10.0f, Lines::Alpha::Dim);
    EXPECT_FLOAT_EQ(Lines::color.a, 0.4f);
    EXPECT_EQ(engine::Lines::lastDrawnVertices(), 3 * 4 * 2);  // the far sample is past the edge
    Lines::End();
    // Two samples are too few, and the vertex count must drop to 0 instead of keeping the 24 of
    // the previous drawing.
    Lines::Render({samples[0], samples[1]}, 0.0f, 10.0f, 7.0f, 10.0f, Lines::Alpha::Dim);
    EXPECT_EQ(engine::Lines::lastDrawnVertices(), 0);  // fewer than three samples
    // Channel 1 is green, and the alpha passed in comes back unchanged.
    EXPECT_EQ(Lines::GetColor(1, 0.25f).g, 1.0f);
    EXPECT_EQ(Lines::GetColor(1, 0.25f).a, 0.25f);
    ASSERT_NE(Lines::lineMaterial(), nullptr);
    EXPECT_FLOAT_EQ(Lines::lineMaterial()->GetFloat("_SrcBlend"), 5.0f);
}

}  // namespace
