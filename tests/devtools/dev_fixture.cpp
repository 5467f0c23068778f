/*
 * Puts the process-wide state of the engine and the tools back to a known start around each test,
 * and steps the frame loop by a fixed time so that results do not depend on the machine's speed.
 * SetUp resets once; TearDown resets again, then gives the clock back, shuts the dispatcher down
 * and leaves the scratch folder if one was taken. With a graphics device, that whole teardown runs
 * first and the device stops last, so whatever the reset drops goes while the device is still
 * running.
 */
#include "tests/devtools/dev_fixture.h"

#include <unistd.h>

#include <vector>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/jobs/update_dispatcher.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "devtools/dev_scene_check.h"
#include "devtools/finger_buffer.h"
#include "devtools/manual_render_path.h"
#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/volume_lasers/bone_laser_helper.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_target.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "maths/geometry/view_services.h"
#include "render/camera_clear_handler.h"
#include "render/global_screen_fader.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "uikit/viewports/viewport_manager.h"

namespace devtools_test {

void DevToolsTest::SetUp() { ResetAll(); }

// The real clock comes back after ResetAll, not before it, because ResetAll itself switches the
// manual clock on.
void DevToolsTest::TearDown() {
    ResetAll();
    engine::Time::UseManualClock(false);
    QORCore::QORThreading2::UpdateDispatcher::Shutdown();
    // An empty previousFolder_ means that UseScratchFolder was not called. The working directory
    // moves away before the folder is deleted, since some systems refuse to remove a current
    // directory; the error codes keep a failed cleanup from throwing.
    if (!previousFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(previousFolder_, ignored);
        std::filesystem::remove_all(scratch_, ignored);
    }
}

void DevToolsTest::ResetAll() {
    Helixor::Flares::FlareGroups::ResetForTests();
    Helixor::Flares::FlareManager::ResetForTests();
    Helixor::Flares::FlareGenerator::ResetForTests();
    Helixor::VolumeLaserManager::ResetForTests();
    Helixor::BoneLaserHelper::ResetForTests();
    // Cleared before the World is reset, so that no pointer to one of its cameras is left behind.
    QORMaths::ViewServices::SetGameCamera(nullptr);
    engine::World::Instance().Reset();
    QORRendering::RenderManager::ResetForTests();
    QORRendering::LumoMaterialSetups::ResetForTests();
    QORRendering::TextureGenerator::ResetForTests();
    QORRendering::ForgetAllCurveStores();
    QORRendering::CameraClearHandler::ResetForTests();
    QORRendering::GlobalScreenFader::ResetForTests();
    QORCore::QORInput::LumoTouchModule::ResetForTests();
    QORCore::QORInput::AndroidNativeInput::Reset();
    QORCore::QORInput::Inputs::Reset();
    QORUI::ViewportManager::ResetForTests();
    QORxDebugging::FingerBuffer::Reset();
    QORxDebugging::LumoRenderHandler::ResetForTests();
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    QORCore::Tick::Reset();
    QORCore::ScreenResizer::Reset();
    engine::RenderAssets::Forget();
    engine::Resources::ClearRegistry();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    engine::Log::ResetOnce();
}

// 60 frames are one second of game time.
void DevToolsTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
}

std::int64_t DevToolsTest::Frame() { return engine::Time::frameCount(); }

// Counts lines, not occurrences: a line that holds the text twice adds one.
int DevToolsTest::Mentions(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logs.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The process id and the test's name keep tests that run side by side apart. Call it once per
// test: a second call would save the scratch folder as the one to go back to.
std::filesystem::path DevToolsTest::UseScratchFolder() {
    previousFolder_ = std::filesystem::current_path();
    scratch_ = std::filesystem::temp_directory_path() /
               ("helixor-devtools-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_);
    std::filesystem::current_path(scratch_);
    return scratch_;
}

void DevRenderTest::StartDevice(int width, int height) {
    engine::Screen::SetSize(width, height);
    engine::GraphicsSettings settings;
    settings.width = width;
    settings.height = height;
    deviceStarted = engine::GraphicsDevice::Start(settings);
    // A failed ASSERT returns from this function only; the calling test goes on unless it looks at
    // deviceStarted.
    ASSERT_TRUE(deviceStarted);
}

void DevRenderTest::TearDown() {
    DevToolsTest::TearDown();
    if (deviceStarted) engine::GraphicsDevice::Stop();
    engine::Screen::SetSize(1280, 720);
}

helixor::testing::Image DevRenderTest::ReadScreen() {
    std::vector<std::uint8_t> rows;
    const int width = engine::GraphicsDevice::screenWidth();
    const int height = engine::GraphicsDevice::screenHeight();
    engine::RenderTarget::ReadRGBA(nullptr, 0, 0, width, height, rows);
    // A read that gives no rows becomes an empty image.
    return rows.empty() ? helixor::testing::Image()
                        : helixor::testing::FromBottomUpRows(width, height, rows.data());
}

}  // namespace devtools_test
