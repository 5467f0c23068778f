// The stage selection and the daily-bonus popup drawn offscreen on the software GPU with the game's UI
// materials, lookup textures, shapes and font, on a 360 x 640 portrait target on a fixed 1/60 s step
// once their fades are over, compared with reviewed images within a tolerance: the stage selection with
// four stages cleared (page 0: six playable stages, two with stars), the daily bonus over the menu.
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "game/level/level_setups.h"
#include "gui/screens/gui_overlay.h"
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

// Runs the real screens on a graphics device, lets the GUI camera draw into a texture and compares
// the pixels read back with a stored image. SetUp starts the device before it warms up the
// materials, textures and shapes, and hands the camera to the runtime set-up last; the test body
// then builds the screens and runs frames until the picture is still. TearDown detaches the camera
// first and stops the device only after the stores are emptied. Both tests run once for each
// graphics API, which also selects the reference image.
class ScreensRenderTest : public MainMenuTest, public ::testing::WithParamInterface<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        MainMenuTest::SetUp();
        // The screen size is global, so the old one is kept here and put back in TearDown;
        // otherwise later tests would lay out at 360 x 640.
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.api = GetParam();
        settings.width = kWidth;
        settings.height = kHeight;
        started = engine::GraphicsDevice::Start(settings);
        // No failure is raised here: the test body still runs, and its assert on started names the
        // API that gave no context.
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
    void TearDown() override {
        // Cleared before the base fixture tears down, so the global pointer does not outlive the
        // camera it points to.
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        helixor_scenes::UIMaterialInstall::Uninstall();
        MainMenuTest::TearDown();
        Helixor::GUISetups::ResetStore();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORRendering::TextureGenerator::ResetForTests();
        QORRendering::ForgetAllCurveStores();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        // Comes after the resets above, so whatever the stores hold on the device is let go while
        // it still runs.
        engine::GraphicsDevice::Stop();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }
    helixor::testing::Image Read() const {
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(target, 0, 0, kWidth, kHeight, rows);
        // As a screen shows it: the window takes no alpha, and the popup's dimming backdrop leaves the
        // target's alpha below 1, which a picture viewer would lay over its own background.
        for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
        // An empty readback becomes an empty image, so the conversion is not given a buffer
        // shorter than the 360 x 640 x 4 bytes it is told to expect.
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

TEST_P(ScreensRenderTest, TheStageSelectionWithFourStagesClearedShowsPageZeroPlayable) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Player_Helixor::LevelData stages =
        record().GetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName);
    // With 4 as the highest cleared stage counted from 0, stages 0 to 5 are playable, which fills
    // page 0. Stage 0 gets three stars and stage 1 gets one. The edits are made on a local value,
    // so they must be stored before Map is pressed for the screen to show them.
    stages.MaxStageFix(4);
    stages.SetStarMask4Stage(0, 0, true);
    stages.SetStarMask4Stage(0, 1, true);
    stages.SetStarMask4Stage(0, 2, true);
    stages.SetStarMask4Stage(1, 0, true);
    record().SetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName, stages);
    Press("Map");
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_StageSelector); }));
    // One second at the fixed step, so the icons' fades are over before the picture is read.
    Frames(60);
    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(Read(), "stage_selection", ApiTag(), 10, 0.004, &report))
        << report;
    EXPECT_EQ(Mentions("no font"), 0);
}

TEST_P(ScreensRenderTest, TheDailyBonusPopupLiesOverTheMenu) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    // The menu is the background of this picture, so its own fades have to end before the popup
    // opens over it.
    Frames(30);
    Helixor::GUI_Overlay::ShowDailyBonus(true);
    Frames(60);
    // Checked before the comparison, so a popup that did not open is told apart from one drawn
    // wrongly.
    ASSERT_TRUE(Helixor::GUI_Overlay::ImOpen());
    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(Read(), "popup_daily_bonus", ApiTag(), 10, 0.004, &report))
        << report;
}

// The name function ends each test's name with the same tag that ApiTag returns, as in
// "TheDailyBonusPopupLiesOverTheMenu/gles30", so a failing test and its reference image are
// matched at a glance.
INSTANTIATE_TEST_SUITE_P(Apis, ScreensRenderTest,
                         ::testing::Values(engine::GraphicsApi::OpenGL33Core,
                                           engine::GraphicsApi::OpenGLES30),
                         [](const ::testing::TestParamInfo<engine::GraphicsApi>& info) {
                             return std::string(info.param == engine::GraphicsApi::OpenGLES30 ? "gles30"
                                                                                              : "gl33");
                         });

}  // namespace
}  // namespace gui_test
