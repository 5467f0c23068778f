/*
 * Brings the online services up from a known state before a test and takes them down again after
 * it. SetUp resets the clock and frame driver first, then fills in the program's answers for the
 * framework, and installs the test's own service, advert and screens last, after ResetServices has
 * cleared the static state. TearDown detaches those objects before it destroys them.
 */
#include "tests/app/services_test_fixture.h"

#include "app/services/ads_engine.h"
#include "app/services/ads_manager.h"
#include "app/services/internet_time.h"
#include "app/services/lumo_analytics.h"
#include "app/services/lumo_cloud_manager.h"
#include "app/services/services_setup.h"
#include "app/services/social_api.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/jobs/update_dispatcher.h"
#include "core/tick.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "input/lumo_touch_module.h"
#include "scenes/app_neighbours.h"

namespace helixor::testing {

namespace {
// Runs at both ends of a test, so that static state neither leaks in from an earlier test nor out
// to the next one.
void ResetServices() {
    QORCore::QORSocial::SocialAPI::ResetForTests();
    QORCore::QORAds::ADsManager::ResetForTests();
    QORCore::QORAds::ADsEngine::ResetForTests();
    QORCore::QORInput::LumoTouchModule::ResetForTests();  // the advert gate open again
    QORCore::QORCloud::LumoCloudManager::ResetForTests();
    QORCore::InternetTime::ResetForTests();
    engine::UrlOpener::StopRecording();
    engine::Log::ResetOnce();
}
}  // namespace

void ServicesTestFixture::SetUp() {
    SaveTestFixture::SetUp();
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::Tick::Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    // The gate open, frames stepped at 1/60 s (so that delays counted in frames use the same rate),
    // and the game clock's advert pause and return-to-app notice as the program answers them.
    gate_.emplace();
    gate_->isGameInitialized = [] { return true; };
    gate_->currentFPS = [] { return 60; };
    gate_->isADsCurrentlyShowing = &QORCore::QORAds::ADsManager::IsADsCurrentlyShowing;
    gate_->onReturnedToApp = &QORCore::LumoAnalytics::OnReturnedToApp;
    QORCore::QORThreading2::ExecutionOrderPre::Initialize();
    ResetServices();
    games_ = std::make_unique<RecordingGamesService>();
    ads_ = std::make_unique<engine::LocalRewardedAds>();
    // The fixture keeps ownership of both objects, so they have to stay alive until Uninstall in
    // TearDown.
    QORCore::ServicesSetup::Install(*games_, *ads_);
    helixor_scenes::AdsNeighbours::Install();  // the advert closes the touch module's gate
    QORCore::QORSocial::GamesServiceScreenNeighbours::Install(&screens_);
}

void ServicesTestFixture::TearDown() {
    QORCore::QORSocial::GamesServiceScreenNeighbours::Install(nullptr);
    QORCore::ServicesSetup::Uninstall();
    helixor_scenes::AdsNeighbours::Uninstall();
    // The scene objects go while gate_ still exists, so a hook called during their destruction is
    // still answered.
    engine::World::Instance().Reset();
    ResetServices();
    games_.reset();
    ads_.reset();
    gate_.reset();
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::Tick::Reset();
    engine::Time::UseManualClock(false);
    SaveTestFixture::TearDown();
    QORCore::QORThreading2::UpdateDispatcher::Shutdown();
}

void ServicesTestFixture::Frames(int count, double step) {
    // A count of zero runs nothing; 60 with the default step make one second.
    for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(step);
}

}  // namespace helixor::testing
