/*
 * Checks how the screen is measured and how GUI units, density and orientation follow from it. The
 * screen is read through replaceable functions, so a test can pretend to have any size.
 * ScreenResizer's state is static and UpdateScreenResizing measures once until Reset, so the
 * fixture resets around each test, and a test that needs a second measurement resets in between.
 */
#include "core/screen_resizer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "tests/core/frame_fixture.h"
#include "tests/support/log_capture.h"

using QORCore::ScreenResizer;

namespace {
// The listeners are plain functions and cannot capture, so they record what they hear in this
// shared list, which SetUp empties.
std::vector<std::string> told;
void Immediate(int w, int h, ScreenResizer::LumoOrientation) {
    told.push_back("now " + std::to_string(w) + "x" + std::to_string(h));
}
void Delayed(int w, int, ScreenResizer::LumoOrientation) { told.push_back("later " + std::to_string(w)); }
void Throws(int, int, ScreenResizer::LumoOrientation) { throw std::runtime_error("listener failed"); }

class ScreenResizerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        ScreenResizer::Reset();
        told.clear();
    }
    void TearDown() override {
        ScreenResizer::Reset();
        FrameTest::TearDown();
    }
    // The lambdas copy the values, because they are called long after this function's parameters
    // are gone. A density of 0 is reported unless a test gives one.
    static void UseScreen(int w, int h, float dpi = 0.0f) {
        ScreenResizer::screen().width = [w] { return w; };
        ScreenResizer::screen().height = [h] { return h; };
        ScreenResizer::screen().dpi = [dpi] { return dpi; };
    }
};
}  // namespace

TEST_F(ScreenResizerTest, GuiSpaceFollowsTheAspect) {
    UseScreen(1280, 720);
    ScreenResizer::UpdateScreenResizing();
    EXPECT_FLOAT_EQ(ScreenResizer::guiWidth(), 1920.0f);
    // 1920 GUI units over 1280 pixels is 1.5 units a pixel, so pixel (640, 360) maps to (960, 540)
    // and back.
    EXPECT_FLOAT_EQ(ScreenResizer::GUIPixelSize().x, 1.5f);
    EXPECT_FLOAT_EQ(ScreenResizer::GUIPixelSize().y, 1.5f);
    engine::Vector2 gui = ScreenResizer::ScreenPixelToGUI({640.0f, 360.0f});
    EXPECT_FLOAT_EQ(gui.x, 960.0f);
    EXPECT_FLOAT_EQ(gui.y, 540.0f);
    engine::Vector2 back = ScreenResizer::GUIPixelToScreen(gui);
    EXPECT_FLOAT_EQ(back.x, 640.0f);

    ScreenResizer::Reset();
    UseScreen(2340, 1080);
    ScreenResizer::UpdateScreenResizing();
    // 2340 by 1080 is wider than 16:9: the GUI gains width while its height scale stays at 1.
    EXPECT_FLOAT_EQ(ScreenResizer::guiWidth(), 2340.0f);
    EXPECT_FLOAT_EQ(ScreenResizer::gui2ScreenHeightScale(), 1.0f);
    EXPECT_NEAR(ScreenResizer::ScreenAspect_WH_Usual(), 2.1667f, 1e-4f);
    // Slightly above 1, so the result is not clamped to the range its name suggests.
    EXPECT_NEAR(ScreenResizer::CalcLerp4Aspect_NarrowWide01(), 1.003f, 1e-3f);
}

TEST_F(ScreenResizerTest, DensityAndFingerSize) {
    UseScreen(1920, 1080, 420.9f);
    // The density is cut to a whole number, not rounded, and can be read before any measurement.
    // The finger size is a quarter of it: 420 / 4 = 105.
    EXPECT_EQ(ScreenResizer::DPI(), 420);
    EXPECT_EQ(ScreenResizer::FingerPixelSize(), 105);
    ScreenResizer::Reset();
    UseScreen(3840, 2160, 420.9f);
    ScreenResizer::UpdateScreenResizing();
    // This screen has two pixels for each GUI unit, so 420 becomes 210, and 210 / 4 = 52.5 is cut
    // to 52.
    EXPECT_EQ(ScreenResizer::DPI_GUI(), 210);
    EXPECT_EQ(ScreenResizer::FingerGUISize(), 52);
    EXPECT_EQ(ScreenResizer::deviceDPIs().size(), 33u);
    EXPECT_EQ(ScreenResizer::deviceDPIs()[32].dpi, 577);
}

TEST_F(ScreenResizerTest, MeasuresOnceAndTellsDelayedListenersAFrameLater) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    UseScreen(800, 600);
    // Added first, so that Immediate is heard only if the exception is caught for each listener
    // separately.
    ScreenResizer::AddListener(&Throws);
    ScreenResizer::AddListener(&Immediate);
    ScreenResizer::AddDelayedListener(&Delayed);
    ScreenResizer::UpdateScreenResizing();
    UseScreen(1024, 768);
    // Does nothing although the size has changed: the listeners are not told again and the
    // throwing one is not logged twice.
    ScreenResizer::UpdateScreenResizing();
    EXPECT_EQ(told, (std::vector<std::string>{"now 800x600"}));
    EXPECT_EQ(log.Lines().size(), 1u);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(told, (std::vector<std::string>{"now 800x600", "later 800"}));
    // Still the measured width, whereas the landscape width below asks the screen again and gets
    // 1024.
    EXPECT_EQ(ScreenResizer::screenWidth(), 800);
    EXPECT_EQ(ScreenResizer::ScreenLandscapeWidth(), 1024);  // live
}

TEST_F(ScreenResizerTest, AZeroSizedScreenKeepsTheDefaultsAndLogsOnce) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    UseScreen(0, 720);
    ScreenResizer::UpdateScreenResizing();
    // One bad dimension rejects the whole measurement: the valid height of 720 is not used either.
    EXPECT_EQ(ScreenResizer::screenWidth(), 1920);
    EXPECT_EQ(ScreenResizer::screenHeight(), 1080);
    EXPECT_FLOAT_EQ(ScreenResizer::guiWidth(), 1920.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ScreenResizerTest, ReadsTheEngineScreenByDefault) {
    // No functions are replaced in this test, so the values set on the engine's own screen must
    // come through.
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetDpi(420.9f, true);
    ScreenResizer::UpdateScreenResizing();
    EXPECT_EQ(ScreenResizer::screenWidth(), 1280);
    EXPECT_EQ(ScreenResizer::orientation(), ScreenResizer::LumoOrientation::Landscape);
    EXPECT_EQ(ScreenResizer::FingerPixelSize(), 105);
    ScreenResizer::ScreenLit(true);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    ScreenResizer::ScreenLit(false);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kSystemSetting);
    // The engine's density is global and would carry over into later tests, so it is put back.
    engine::Screen::SetDpi(engine::Screen::kFallbackDpi, false);
}

TEST_F(ScreenResizerTest, OrientationAndScreenLit) {
    UseScreen(720, 1280);
    ScreenResizer::screen().deviceOrientation = [] { return ScreenResizer::DeviceOrientation::Portrait; };
    ScreenResizer::UpdateScreenResizing();
    EXPECT_EQ(ScreenResizer::orientation(), ScreenResizer::LumoOrientation::Portrait);
    EXPECT_EQ(ScreenResizer::Orientation(), ScreenResizer::LumoOrientation::Portrait);
    bool neverSleep = false;
    int writes = 0;
    // These functions refer to locals of this test and must not be called once its body has ended.
    ScreenResizer::screen().neverSleep = [&] { return neverSleep; };
    ScreenResizer::screen().setNeverSleep = [&](bool v) {
        neverSleep = v;
        ++writes;
    };
    ScreenResizer::ScreenLit(true);
    // The setting is read first and written only when it differs, so the repeated request adds no
    // write.
    ScreenResizer::ScreenLit(true);
    EXPECT_EQ(writes, 1);
    ScreenResizer::RemoveListener(&Immediate);  // not registered: no change
}
