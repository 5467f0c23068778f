// The main menu drawn offscreen on the software GPU with the game's UI materials, lookup textures,
// shapes and font, on a 360 x 640 portrait target after its buttons have faded in on a fixed 1/60 s
// step, compared with a reviewed image within a tolerance.
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "helpers/engine/engine_material_recycler.h"
#include "main_menu_fixture.h"
#include "render/curve_stores.h"
#include "render/lumo_material_setups.h"
#include "render/texture_generator.h"
#include "render/ui_material_install.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/image_compare.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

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
        if (!started) return;
        QORRendering::LumoMaterialSetups::Warmup();
        QORRendering::TextureGenerator::WarmupRemaining();
        QORRendering::UIMaterialInstall::Install();
        Helixor::GUISetups::Warmup();
        target = engine::RenderTexture::Create(kWidth, kHeight, 24).Get();
        engine::Camera& camera = ui_test::MakeGuiCamera();
        camera.SetTargetTexture(target);
        QORPersistent::GameRuntimeSetup::guiCamera(&camera);
    }
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        QORUI::UIMaterials::ResetForTests();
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

INSTANTIATE_TEST_SUITE_P(Apis, MainMenuRenderTest,
                         ::testing::Values(engine::GraphicsApi::OpenGL33Core,
                                           engine::GraphicsApi::OpenGLES30),
                         [](const ::testing::TestParamInfo<engine::GraphicsApi>& info) {
                             return std::string(info.param == engine::GraphicsApi::OpenGLES30 ? "gles30"
                                                                                              : "gl33");
                         });

}  // namespace
}  // namespace gui_test
