// The main menu drawn offscreen on the software GPU with the game's UI materials, lookup textures,
// shapes and font, on a 360 x 640 portrait target after its buttons have faded in on a fixed 1/60 s
// step, compared with a reviewed image within a tolerance.
#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "gui/panels/page_elements.h"
#include "helpers/engine/engine_material_recycler.h"
#include "main_menu_fixture.h"
#include "render/lumo_material_setups.h"
#include "scenes/ui_material_install.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/image_compare.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

// Draws the real menu through a started graphics device and checks the pixels, once for each
// graphics API given as the test parameter. Set-up starts the device, prepares materials and
// textures, and points a GUI camera at an offscreen target. Each test then builds the screens,
// steps frames so the fades play, and copies the target back through Read. The first test compares
// the whole picture with a stored one, the second counts coloured pixels under single markers.
// Both must check `started` first, because nothing after the device start has run when there is no
// context.
class MainMenuRenderTest : public MainMenuTest, public ::testing::WithParamInterface<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        MainMenuTest::SetUp();
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.api = GetParam();
        settings.width = kWidth;
        settings.height = kHeight;
        started = engine::GraphicsDevice::Start(settings);
        // Returning here does not stop the test body from running; the ASSERT_TRUE(started)
        // opening each test turns the missing context into a failure.
        if (!started) return;
        QORRendering::LumoMaterialSetups::Warmup();
        QORRendering::TextureGenerator::WarmupRemaining();
        helixor_scenes::UIMaterialInstall::Install();
        Helixor::GUISetups::Warmup();
        target = engine::RenderTexture::Create(kWidth, kHeight, 24).Get();
        engine::Camera& camera = ui_test::MakeGuiCamera();
        camera.SetTargetTexture(target);
        QORPersistent::GameRuntimeSetup::guiCamera(&camera);
    }
    // Runs even when the device did not start. The camera registration is dropped first, and the
    // device is stopped only after the base fixture and the material, texture and curve stores
    // have been cleared.
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        helixor_scenes::UIMaterialInstall::Uninstall();
        MainMenuTest::TearDown();
        Helixor::GUISetups::ResetStore();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORRendering::TextureGenerator::ResetForTests();
        QORRendering::ForgetAllCurveStores();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::GraphicsDevice::Stop();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }
    // The readback delivers rows from the bottom up, so they are converted on the way out. An
    // empty readback becomes an empty image, so no pixel is looked up in a vector without data.
    helixor::testing::Image Read() const {
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(target, 0, 0, kWidth, kHeight, rows);
        return rows.empty() ? helixor::testing::Image()
                            : helixor::testing::FromBottomUpRows(kWidth, kHeight, rows.data());
    }
    std::string ApiTag() const { return GetParam() == engine::GraphicsApi::OpenGLES30 ? "gles30" : "gl33"; }

    bool started = false;
    engine::RenderTexture* target = nullptr;

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

TEST_P(MainMenuRenderTest, TheMenuDrawsItsColumnOfButtonsAndLabels) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Frames(60);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Read(), "main_menu", ApiTag(), 10, 0.004, &report))
        << report;
    EXPECT_EQ(Mentions("no font"), 0);
}

// The gear's toggles brought out with the music muted: the music toggle's marker is a red cross (its
// lit pixels red, next to none of them white), and the sound toggle, not muted, has none.
TEST_P(MainMenuRenderTest, TheMutedMusicShowsARedCrossOnItsToggle) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Frames(30);
    // The first click brings the toggles out, the second flips the music setting, which starts
    // unmuted because the fixture resets the settings record.
    menu->OnClickConfig();
    menu->OnClickConfig_Music();
    // Half a second of steps lets the toggles and the marker play in before the frame is read.
    Frames(30);
    ASSERT_TRUE(menu->animMusicMute->IsVisible());
    ASSERT_FALSE(menu->animFXMute->IsVisible());
    const helixor::testing::Image frame = Read();
    struct Lit {
        int red = 0;
        int white = 0;
    };
    // Projects two opposite corners of the named marker to screen points and classifies the image
    // pixels between them. A missing marker fails the test through EXPECT, as ASSERT cannot return
    // from a lambda that yields a value.
    const auto litUnder = [&](const std::string& name) {
        Lit lit;
        engine::GameObject* marker = Find(name);
        EXPECT_NE(marker, nullptr) << name;
        if (marker == nullptr) return lit;
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform&>(marker->transform()).GetWorldCorners(corners);
        const engine::Camera* camera = QORPersistent::GameRuntimeSetup::guiCamera();
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        // Screen points count y from the bottom, image rows from the top: points at y 600 and 500
        // become rows 40 to 139.
        for (int y = kHeight - static_cast<int>(std::max(a.y, b.y));
             y < kHeight - static_cast<int>(std::min(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x));
                 ++x) {
                // A marker reaching past the target's edge is clipped here, keeping the lookup
                // inside the image.
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const std::uint8_t* p = frame.At(x, y);
                // No pixel counts as both: (200, 100, 90) is red, while white would need green
                // above 200 and so red above 260.
                if (p[0] > 120 && p[0] > p[1] + 60 && p[0] > p[2] + 60) ++lit.red;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++lit.white;
            }
        return lit;
    };
    const Lit music = litUnder("MusicMute");
    EXPECT_GT(music.red, 20) << "a red cross";
    // Integer division: 57 red pixels allow at most 4 white ones.
    EXPECT_LT(music.white, music.red / 10) << "not a white one";
    EXPECT_EQ(litUnder("FXMute").red, 0);
    // The hidden marker draws nothing at all (drawn dark, a cross would show on the sound toggle's plate).
    engine::GameObject* hidden = Helixor::ScreenParts::FindUnder(*Find("FXMute"), "Shape");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetComponent<QORUI::Components::UIShapeSolid>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Apis, MainMenuRenderTest,
                         ::testing::Values(engine::GraphicsApi::OpenGL33Core,
                                           engine::GraphicsApi::OpenGLES30),
                         [](const ::testing::TestParamInfo<engine::GraphicsApi>& info) {
                             // The suffix must be unique and made of letters, digits or
                             // underscores, or the test framework rejects the name.
                             return std::string(info.param == engine::GraphicsApi::OpenGLES30 ? "gles30"
                                                                                              : "gl33");
                         });

}  // namespace
}  // namespace gui_test
