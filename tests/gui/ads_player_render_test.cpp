// The promotion screen's countdown badge drawn offscreen at 270 x 480 with the game's UI materials,
// shapes and font: the seconds left stand out white on a dark disc inside a ring, and the badge is
// compared with a reviewed image.
#include <algorithm>
#include <array>
#include <cmath>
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

using helixor::testing::Image;

// Runs its tests once for each graphics API on top of the menu fixture. SetUp points a GUI camera
// at an offscreen target, Read copies that target into an Image, and Under cuts out the rectangle
// of one element, so a test judges pixels without a window image.
class AdsPlayerRenderTest : public MainMenuTest, public ::testing::WithParamInterface<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    // When the device does not start, this returns early with target and camera still null, so a
    // test has to assert started before it draws or reads.
    void SetUp() override {
        MainMenuTest::SetUp();
        // The screen size is process-wide, so it is kept here, before SetSize changes it, for
        // TearDown to put back.
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.api = GetParam();
        settings.width = kWidth;
        settings.height = kHeight;
        started = engine::GraphicsDevice::Start(settings);
        if (!started) return;
        QORRendering::LumoMaterialSetups::Warmup();
        QORRendering::TextureGenerator::WarmupRemaining();
        helixor_scenes::UIMaterialInstall::Install();
        Helixor::GUISetups::Warmup();
        target = engine::RenderTexture::Create(kWidth, kHeight, 24).Get();
        camera = &ui_test::MakeGuiCamera();
        camera->SetTargetTexture(target);
        QORPersistent::GameRuntimeSetup::guiCamera(camera);
    }
    // Also runs after a SetUp that returned early. The camera is unhooked first, and the material,
    // texture and shape stores are reset while the graphics device is still running; Stop comes
    // after them.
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
    Image Read() const {
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(target, 0, 0, kWidth, kHeight, rows);
        // A read that delivers nothing becomes an empty Image, which the test's width check then
        // catches.
        return rows.empty() ? Image() : helixor::testing::FromBottomUpRows(kWidth, kHeight, rows.data());
    }
    // The part of the frame under an element (its pixel rectangle, rows from the top).
    Image Under(const Image& frame, engine::Transform& element) const {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform&>(element).GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, which is enough for an upright rectangle; the
        // min and max below make their order irrelevant.
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        const int left = std::max(0, static_cast<int>(std::lround(std::min(a.x, b.x))));
        const int right = std::min(kWidth, static_cast<int>(std::lround(std::max(a.x, b.x))));
        // Screen y grows upwards but image rows count from the top, so the higher y gives the top
        // row: an element from y 400 to 440 covers rows 40 up to, not including, 80.
        const int top = std::max(0, kHeight - static_cast<int>(std::lround(std::max(a.y, b.y))));
        const int bottom = std::min(kHeight, kHeight - static_cast<int>(std::lround(std::min(a.y, b.y))));
        Image out;
        // An element wholly outside the frame, or rounded to no pixels, gives an empty image.
        if (right <= left || bottom <= top) return out;
        out.width = right - left;
        out.height = bottom - top;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::uint8_t* p = frame.At(x, y);
                out.rgba.insert(out.rgba.end(), p, p + 4);
            }
        return out;
    }
    // The tag selects the reference image, so each API is compared under its own name.
    std::string ApiTag() const { return GetParam() == engine::GraphicsApi::OpenGLES30 ? "gles30" : "gl33"; }

    bool started = false;
    // Raw pointer, null until SetUp has started the device.
    engine::RenderTexture* target = nullptr;
    engine::Camera* camera = nullptr;

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

// Pixels of the badge's middle (inside its ring), by light: bright (a digit's stroke) and dark (the
// disc under it).
struct Middle {
    int bright = 0;
    int dark = 0;
};
// Pixels between the two limits, such as the soft edges of a stroke, count as neither. White gives
// luma 255 and is bright; pure green gives 255 * 7152 / 10000 = 182 and is not counted.
Middle MiddleOf(const Image& badge) {
    Middle m;
    // The circle reaches 70% of the half width, which keeps the ring out of the count: a badge 40
    // pixels wide is measured within 14 pixels of its centre.
    const float cx = badge.width * 0.5f, cy = badge.height * 0.5f, radius = badge.width * 0.35f;
    for (int y = 0; y < badge.height; ++y)
        for (int x = 0; x < badge.width; ++x) {
            // The half pixel measures from pixel centres, so the circle sits evenly on the badge.
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > radius) continue;
            const std::uint8_t* p = badge.At(x, y);
            const int luma = (p[0] * 2126 + p[1] * 7152 + p[2] * 722) / 10000;
            if (luma >= 200) ++m.bright;
            if (luma <= 60) ++m.dark;
        }
    return m;
}

TEST_P(AdsPlayerRenderTest, TheCountdownsSecondsReadWhiteOnADarkDisc) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    PanelManager::ShowView_Stacked(PanelManager::common_AdsPlayer, PanelManager::TransitionType::Continuing);
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_AdsPlayer); }, 400));
    // Lets the screen settle, but must stay short enough that the countdown still reads 8, as
    // asserted below; the reference image shows that digit.
    Frames(30);
    Helixor::GUI_AdsPlayer* screen = Helixor::GUI_AdsPlayer::instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->rootTimerButton, nullptr);
    ASSERT_EQ(std::string(screen->labelTimer->text()), "8");

    // Read before the label is switched off, because this same copy goes to the reference
    // comparison at the end.
    const Image badge = Under(Read(), *screen->rootTimerButton);
    // Stops on an empty or tiny cut-out, where the pixel counts would mean nothing.
    ASSERT_GT(badge.width, 20);
    const Middle counting = MiddleOf(badge);
    EXPECT_GT(counting.dark, counting.bright) << "a dark disc under the seconds";
    EXPECT_GT(counting.bright, 25) << "the seconds show";

    // Without its digits the badge's middle has no bright stroke left: the bright pixels were the digit.
    screen->labelTimer->SetEnabled(false);
    // The target keeps the old picture until a frame is drawn, so one has to run before the second
    // read.
    Frames(1);
    const Middle blank = MiddleOf(Under(Read(), *screen->rootTimerButton));
    // Integer division: with 60 bright pixels before, at most 11 may remain.
    EXPECT_LT(blank.bright, counting.bright / 5) << "the bright pixels are the digit's";

    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(badge, "ads_countdown_badge", ApiTag(), 10, 0.01, &report))
        << report;
}

INSTANTIATE_TEST_SUITE_P(Apis, AdsPlayerRenderTest,
                         ::testing::Values(engine::GraphicsApi::OpenGL33Core,
                                           engine::GraphicsApi::OpenGLES30),
                         [](const ::testing::TestParamInfo<engine::GraphicsApi>& info) {
                             return std::string(info.param == engine::GraphicsApi::OpenGLES30 ? "gles30"
                                                                                              : "gl33");
                         });

}  // namespace
}  // namespace gui_test
