// The global screen fader: its template, the fade it stores and applies each frame, the colour that
// keeps the fade, the shared input gate written only when the fader's own state changes, and a fader
// whose object went with its scene.
#include <gtest/gtest.h>

#include "engine/render/graphics_device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "input/lumo_touch_module.h"
#include "render/global_screen_fader.h"
#include "tests/render/frame_loop_fixture.h"

namespace {

using QORCore::QORInput::LumoTouchModule;
using QORRendering::GlobalScreenFader;

// The quad's renderer keeps only the renderer's own materials: the fader needs the graphics device.
class ScreenFader : public render_test::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        engine::GraphicsSettings settings;
        settings.width = 64;
        settings.height = 64;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
    }
    void TearDown() override {
        FrameLoopTest::TearDown();
        engine::GraphicsDevice::Stop();
    }
};

TEST_F(ScreenFader, InitBuildsACameraOverEverythingAndAQuadWithItsOwnMaterial) {
    EXPECT_FLOAT_EQ(GlobalScreenFader::Fade(), 0.0f);  // the read makes the fader
    engine::Camera* camera = GlobalScreenFader::faderCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_EQ(camera->depth, GlobalScreenFader::kCameraDepth);
    engine::Transform& root = camera->transform();
    ASSERT_EQ(root.childCount(), 1);
    auto* renderer = root.GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(GlobalScreenFader::faderMaterial(), nullptr);
    EXPECT_EQ(GlobalScreenFader::faderMaterial()->name(), "fadeMaterialClone");
    EXPECT_EQ(camera->cullingMask, 1 << root.GetChild(0)->gameObject().layer);
    GlobalScreenFader::Init();  // a second Init makes nothing new
    EXPECT_EQ(GlobalScreenFader::faderCamera(), camera);
}

TEST_F(ScreenFader, AFadeShowsNextFrameClosesTheGateOnceAndReopensItWhenCleared) {
    GlobalScreenFader::Fade(1.0f);
    EXPECT_FLOAT_EQ(GlobalScreenFader::Fade(), 1.0f);
    Frames(2);  // the frame step is registered at the next frame, then applies in the Last phase
    EXPECT_TRUE(GlobalScreenFader::faderCamera()->enabled());
    EXPECT_TRUE(GlobalScreenFader::IsShown());
    EXPECT_FALSE(LumoTouchModule::faderInputOpen());
    EXPECT_EQ(GlobalScreenFader::faderMaterial()->GetVector("_Color").w, 1.0f);
    // Written once: a gate another owner opened meanwhile stays open while the fader stays shown.
    LumoTouchModule::faderInputEnabled(true);
    Frames(3);
    EXPECT_TRUE(LumoTouchModule::faderInputOpen());

    GlobalScreenFader::Fade(0.0f);
    Frames(1);
    EXPECT_FALSE(GlobalScreenFader::faderCamera()->enabled());
    EXPECT_TRUE(LumoTouchModule::faderInputOpen());
    GlobalScreenFader::Fade(2.0f);
    EXPECT_FLOAT_EQ(GlobalScreenFader::Fade(), 1.0f);
    // Shown only above nearBlack (0.003): at it the fader counts as hidden.
    struct Case {
        float fade;
        bool shown;
    };
    for (const Case& c : {Case{0.002f, false}, Case{GlobalScreenFader::nearBlack, false}, Case{0.0031f, true},
                          Case{0.003f, false}}) {
        GlobalScreenFader::Fade(c.fade);
        Frames(1);
        EXPECT_EQ(GlobalScreenFader::IsShown(), c.shown) << c.fade;
        EXPECT_EQ(GlobalScreenFader::faderCamera()->enabled(), c.shown) << c.fade;
    }
}

TEST_F(ScreenFader, AColourKeepsTheFadeAndAHiddenFaderLeavesTheBlackOutsGateClosed) {
    GlobalScreenFader::Fade(0.5f);
    GlobalScreenFader::Color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(GlobalScreenFader::Color().a, 0.5f);
    EXPECT_FLOAT_EQ(GlobalScreenFader::Color().r, 1.0f);
    GlobalScreenFader::Fade(0.0f);
    LumoTouchModule::faderInputEnabled(false);  // the black-out closed it
    Frames(4);
    EXPECT_FALSE(LumoTouchModule::faderInputOpen());
    GlobalScreenFader::updateMaterial();
    EXPECT_FALSE(LumoTouchModule::faderInputOpen());
    EXPECT_EQ(GlobalScreenFader::faderMaterial()->GetVector("_Color"),
              engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(ScreenFader, AFaderWhoseObjectWentCountsAsHiddenAndReopensItsGate) {
    GlobalScreenFader::Fade(1.0f);
    Frames(2);
    ASSERT_FALSE(LumoTouchModule::faderInputOpen());
    engine::World::Instance().DestroyImmediate(&GlobalScreenFader::faderCamera()->gameObject());
    Frames(1);
    EXPECT_TRUE(LumoTouchModule::faderInputOpen());
    EXPECT_FALSE(GlobalScreenFader::IsShown());
    EXPECT_FLOAT_EQ(GlobalScreenFader::Fade(), 0.0f);  // a new fader, hidden
    EXPECT_NE(GlobalScreenFader::faderCamera(), nullptr);
    Frames(2);
    EXPECT_FALSE(GlobalScreenFader::faderCamera()->enabled());
}

TEST_F(ScreenFader, AShownFaderBlendsItsColourOverTheWholeFrame) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("scene camera");
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    GlobalScreenFader::Fade(0.5f);
    GlobalScreenFader::Color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Frames(2);
    engine::GraphicsDevice::RenderFrame();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{63, 63}, std::pair{32, 20}}) {
        std::vector<std::uint8_t> pixel;
        engine::RenderTarget::ReadRGBA(nullptr, x, y, 1, 1, pixel);
        ASSERT_EQ(pixel.size(), 4u);
        EXPECT_NEAR(pixel[0], 128, 2) << x << "," << y;
        EXPECT_NEAR(pixel[1], 128, 2) << x << "," << y;
        EXPECT_EQ(pixel[2], 0);
    }
}

TEST_F(ScreenFader, NothingIsAppliedBeforeInit) {
    LumoTouchModule::faderInputEnabled(false);
    GlobalScreenFader::Color(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    GlobalScreenFader::updateMaterial();
    Frames(2);
    EXPECT_EQ(GlobalScreenFader::faderCamera(), nullptr);
    EXPECT_FALSE(LumoTouchModule::faderInputOpen());
}

}  // namespace
