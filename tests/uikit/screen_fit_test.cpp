// Components that fit the interface to the screen: the orientation grid and its label sizes, the HUD
// aligner that pins a 3D object under a spot of the interface, and the glow stripper of low-quality
// devices.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup/device_info.h"
#include "core/screen_resizer.h"
#include "engine/platform/app_config.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/ui/image.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/effects/ui_quality.h"
#include "uikit/layout/engine_ui_hud_aligner.h"
#include "uikit/layout/grid_size_for_orientation.h"
#include "uikit/text/text.h"

namespace {

using engine::Vector2;
using Orientation = QORCore::ScreenResizer::LumoOrientation;

// Runs screen-fitting components in a scene with a 1920 x 1080 screen, drives them by direct calls
// or by frames, and reads back the resulting sizes, positions and surviving objects. The screen
// size, device info and system info are shared by the whole process, so the fixture sets or clears
// them around each test. Where a component reads its setup as it wakes, the test builds it on an
// inactive object, fills in the fields and only then activates it.
class ScreenFitTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        QORCore::DeviceInfo::ResetForTests();
        engine::Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        SceneTest::TearDown();
        QORCore::DeviceInfo::ResetForTests();
        // Initialize without a profile replaces the weak device that the glow test installs;
        // otherwise later tests would run on 512 MB of graphics memory.
        engine::SystemInfo::Initialize();
        engine::Screen::SetSize(1280, 720);
    }
};

TEST_F(ScreenFitTest, OrientationGridSizesCellsAndReducesLabelsOutsideLandscape) {
    engine::RectTransform& root = ui_test::Element("grid", nullptr, Vector2(), Vector2(800, 600));
    root.gameObject().SetActive(false);
    auto& layout = root.gameObject().AddComponent<engine::GridLayoutGroup>();
    auto& label = ui_test::Element("label", &root).gameObject().AddComponent<QORUI::Text>();
    label.SetText("Play");
    label.SetFontSize(40);
    auto& grid = root.gameObject().AddComponent<QORUI::GridSizeForOrientation>();
    grid.landscapeGrid = Vector2(4, 2);
    grid.portraitGrid = Vector2(2, 4);
    root.gameObject().SetActive(true);
    ASSERT_EQ(grid.labels.size(), 1u);

    // Only the callback is called below and the real screen keeps its size, so this one width
    // holds for all three orientations.
    const float guiWidth = QORCore::ScreenResizer::guiWidth();
    grid.OnScreenResized(1920, 1080, Orientation::Landscape);
    EXPECT_EQ(layout.cellSize(), Vector2(guiWidth / 4 - 10, 1080.0f / 2 - 3));
    EXPECT_EQ(label.fontSize(), 40);
    grid.OnScreenResized(1080, 1920, Orientation::Portrait);
    // The height shared out is 1080 even when the reported screen is 1920 high: four rows give
    // 1080 / 4 - 3 = 267.
    EXPECT_EQ(layout.cellSize(), Vector2(guiWidth / 2 - 10, 1080.0f / 4 - 3));
    EXPECT_EQ(label.fontSize(), 24);
    grid.OnScreenResized(1920, 1080, Orientation::Unknown);
    EXPECT_EQ(layout.cellSize(), Vector2(guiWidth / 4 - 10, 1080.0f / 2 - 3));
    // An unknown orientation takes the landscape grid but the reduced label. The size stays at 24,
    // 0.6 of the original 40, so the reduction does not compound to 14.4.
    EXPECT_EQ(label.fontSize(), 24);
}

TEST_F(ScreenFitTest, HudAlignerPinsTheObjectUnderTheGraphicsLowerLeftCorner) {
    engine::Camera& guiCamera = ui_test::MakeGuiCamera();
    engine::Canvas& canvas = ui_test::MakeCanvas(&guiCamera);
    engine::Camera& player = ui_test::MakeGuiCamera("player");
    player.transform().SetPosition(engine::Vector3(5, 0, 0));
    auto& aligner = ui_test::AddGraphic<QORUI::EngineUI_HUD_Aligner>("spot", canvas.transform(),
                                                                     Vector2(-400, 200), Vector2(100, 100));
    auto marker = engine::GameObject::Create("marker");
    aligner.rootToAlignToMyCenter = &marker->transform();
    aligner.plrCam = engine::HandleOf(&player);
    Frames(2);
    const engine::Vector3 p = marker->transform().position();
    // The viewport runs from 0 to 1 starting at the lower left, so x is 510 / 1920 = 0.266 and y
    // is 690 / 1080 = 0.639; z is the distance from the player camera.
    const engine::Vector3 seen = player.WorldToViewportPoint(p);
    // The spot's lower-left corner: (-450, 150) from the centre of a 1920 x 1080 screen.
    EXPECT_NEAR(seen.x, (960.0f - 450.0f) / 1920.0f, 1e-3f);
    EXPECT_NEAR(seen.y, (540.0f + 150.0f) / 1080.0f, 1e-3f);
    EXPECT_NEAR(seen.z, QORUI::EngineUI_HUD_Aligner::HUD_Z, 1e-3f);
    std::vector<engine::Vector3> verts;
    // The aligner draws nothing itself, so no mesh and an empty mesh both pass.
    if (aligner.mesh()) aligner.mesh()->GetVertices(verts);
    EXPECT_TRUE(verts.empty());
}

TEST_F(ScreenFitTest, LowQualityDevicesLoseTheirGlowObjects) {
    engine::DeviceProfileOverride weak;
    weak.graphicsMemoryMB = 512;
    engine::SystemInfo::Initialize(weak);
    QORCore::DeviceInfo::InitInfoFromExecutionOrderInit();
    // If the device still counted as high quality, the checks below would prove nothing.
    ASSERT_FALSE(QORCore::DeviceInfo::isHighQualityGUI());
    engine::RectTransform& root = ui_test::Element("screen", nullptr);
    auto& owner = ui_test::AddGraphic<engine::Image>("lit", root, Vector2(), Vector2(10, 10));
    auto& glowImage =
        ui_test::AddGraphic<engine::RawImage>("glow", owner.transform(), Vector2(), Vector2(10, 10));
    auto& effect = owner.gameObject().AddComponent<QORUI::UIEffectPars>();
    effect.glowMesh = engine::HandleOf(&glowImage.gameObject().AddComponent<QORUI::UIGlowCreator>());
    root.gameObject().SetActive(false);
    auto& quality = root.gameObject().AddComponent<QORUI::UIQuality>();
    // The empty handle checks that an entry without an effect does not stop the pass.
    quality.baseEffs = {engine::HandleOf(&effect), engine::Handle<QORUI::UIEffectPars>()};
    root.gameObject().SetActive(true);
    EXPECT_FALSE(effect.doGlowMesh);
    // The flag is cleared on activation, but the glow object and the quality component are checked
    // only after a frame has let their removal finish.
    Frames(1);
    EXPECT_EQ(owner.transform().childCount(), 0);
    EXPECT_EQ(root.gameObject().GetComponent<QORUI::UIQuality>(), nullptr);
}

}  // namespace
