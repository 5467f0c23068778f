/*
 * Gives each start-up test a fresh program state inside one process. SetUp clears the static
 * state, fixes the clock and screen and installs the hooks; Restart repeats the clearing and
 * installing over the same save folder to act as a second launch; TearDown takes it all down and
 * puts the engine's settings back. Tests then move time on only through Frames.
 */
#include "tests/app/startup_test_fixture.h"

#include "app/services/ads_engine.h"
#include "app/services/ads_manager.h"
#include "app/services/internet_time.h"
#include "app/services/lumo_cloud_manager.h"
#include "app/services/services_setup.h"
#include "app/services/social_api.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/jobs/update_dispatcher.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "scenes/app_neighbours.h"
#include "scenes/startup_seams.h"

namespace helixor::testing {

namespace {
// Shared by SetUp, Restart and TearDown, so a test starts clean even when an earlier one left
// services, logic or registered scenes behind. Scene and resource registrations go too, so whoever
// needs them must register again after a Restart.
void ResetEverythingStarted() {
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    QORCore::Tick::Reset();
    QORCore::ScreenResizer::Reset();
    QORCore::DeviceInfo::ResetForTests();
    QORPersistent::GameRuntimeSetup::ResetForTests();
    QORCore::QORSocial::SocialAPI::ResetForTests();
    QORCore::QORAds::ADsManager::ResetForTests();
    QORCore::QORAds::ADsEngine::ResetForTests();
    QORCore::QORCloud::LumoCloudManager::ResetForTests();
    QORCore::InternetTime::ResetForTests();
    QORCore::ServicesSetup::Uninstall();
    Helixor::TunnelManager::StopTheTunnelSystem();
    Helixor::Logic::Shutdown();
    engine::SceneManager::ClearRegistry();
    engine::Resources::ClearRegistry();
    engine::UrlOpener::StopRecording();
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
    // Called without an override, this drops the device a test chose with UseDevice; after a
    // Restart the test has to choose it again.
    engine::SystemInfo::Initialize();
    engine::Log::ResetOnce();
}
// The program's answers to what the start-up, the adverts, the input manager and the toolkit ask above
// them, as GameProgram::Install puts them in place.
void InstallAppNeighbours() {
    helixor_scenes::RuntimeNeighbours::Install();
    helixor_scenes::AdsNeighbours::Install();
    helixor_scenes::InputNeighbours::Install();
    helixor_scenes::PanelNeighbours::Install();
}
// Mirrors InstallAppNeighbours; a neighbour added to one list belongs in the other too, or it
// stays installed after the test.
void UninstallAppNeighbours() {
    helixor_scenes::RuntimeNeighbours::Uninstall();
    helixor_scenes::AdsNeighbours::Uninstall();
    helixor_scenes::InputNeighbours::Uninstall();
    helixor_scenes::PanelNeighbours::Uninstall();
}
}  // namespace

void StartupTestFixture::SetUp() {
    SaveTestFixture::SetUp();
    ResetEverythingStarted();
    // The gate stays shut until the game's settings open it.
    QORPersistent::GameRuntimeSetup::ResetForTests();
    engine::Time::Reset();
    // With the manual clock, time moves by the step given to each frame and not by the wall clock,
    // so frame counts come out the same on any machine.
    engine::Time::UseManualClock(true);
    UseScreen(1920, 1080, 160.0f);
    QORGame::StartupSeams::Install();
    InstallAppNeighbours();
}

void StartupTestFixture::Restart() {
    // The hooks go first, then the world's objects, then the static state, so objects are
    // destroyed while the managers they may use still hold their state. The hooks return last,
    // once everything they answer from is new.
    QORGame::StartupSeams::Uninstall();
    UninstallAppNeighbours();
    engine::World::Instance().Reset();
    ResetEverythingStarted();
    // Forgets the save layer's state in memory while the files stay, which is what lets the next
    // start read what the last one saved.
    ResetSaveLayer();
    QORPersistent::GameRuntimeSetup::ResetForTests();
    engine::Time::Reset();
    QORGame::StartupSeams::Install();
    InstallAppNeighbours();
}

void StartupTestFixture::TearDown() {
    QORGame::StartupSeams::Uninstall();
    UninstallAppNeighbours();
    engine::World::Instance().Reset();
    ResetEverythingStarted();
    // The screen and clock are engine-wide, so they are put back for tests that do not use this
    // fixture.
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetDpi(0.0f, false);
    engine::Time::UseManualClock(false);
    SaveTestFixture::TearDown();
    // Stopped last, after the save fixture's own teardown has finished.
    QORCore::QORThreading2::UpdateDispatcher::Shutdown();
}

void StartupTestFixture::UseScreen(int width, int height, float dpi) {
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(dpi, true);
}

void StartupTestFixture::UseDevice(const engine::DeviceProfileOverride& device) {
    engine::SystemInfo::Initialize(device);
}

void StartupTestFixture::Frames(int count, double step) {
    // Runs whole world frames one after another with the same step; a count of zero runs none.
    for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(step);
}

}  // namespace helixor::testing
