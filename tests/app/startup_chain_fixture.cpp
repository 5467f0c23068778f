/*
 * Runs the whole start-up on top of the base fixture and records the state at the end of each
 * frame. SetUp, Restart and TearDown pair the base fixture's step with ResetChain, which clears
 * the static state the chain's own classes hold. RunChain then registers the scenes, loads the
 * first one and steps the world, and the two search helpers read the frames it returns.
 */
#include "tests/app/startup_chain_fixture.h"

#include <algorithm>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_manager.h"
#include "app/startup/device_info.h"
#include "app/startup/logo_controller.h"
#include "app/startup/star_extruder.h"
#include "app/startup/warmup_registry.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/logic/logic.h"
#include "gui/screens/game_starter.h"
#include "scenes/startup_scenes.h"
#include "uikit/viewports/viewport_manager.h"

namespace helixor::testing {

void StartupChainFixture::SetUp() {
    StartupTestFixture::SetUp();
    ResetChain();
}

void StartupChainFixture::TearDown() {
    // The chain's statics are cleared while the base fixture's world and hooks still stand;
    // Restart does it the other way round, after the base has rebuilt them.
    ResetChain();
    StartupTestFixture::TearDown();
}

void StartupChainFixture::Restart() {
    StartupTestFixture::Restart();
    ResetChain();
}

void StartupChainFixture::ResetChain() {
    QORCode::QORCompanyLogo::LogoController::ResetForTests();
    QORCode::QORCompanyLogo::StarExtruder::ResetForTests();
    QORCore::QORWarmer::WarmupRegistry::Clear();
    QORGame::GameStarter::ResetForTests();
    QORUI::ViewportManager::ResetForTests();
    // A new start loads the sound store into its new audio manager again.
    Helixor::AudioStore::ResetForTests();
    QORAudio::AudioManager::ResetForTests();
}

std::vector<FrameSeen> StartupChainFixture::RunChain(int maxFrames) {
    helixor_scenes::RegisterStartupScenes();
    settingsLoaded_ = false;
    // Added before the first scene loads, so a load in any frame shows in that frame's record. The
    // flag is cleared first because a test may run the chain twice.
    QORPersistent::ConfigPersistent::listenOnConfigLoaded.Add([this] { settingsLoaded_ = true; });
    engine::SceneManager::LoadScene(helixor_scenes::kFirstScene);
    std::vector<FrameSeen> frames;
    int menuFrames = 0;
    for (int f = 0; f < maxFrames && menuFrames < kSettledMenuFrames; ++f) {
        // Frame 0 is recorded without stepping, so index f holds the state after f steps.
        if (f > 0) Frames(1);
        FrameSeen seen;
        for (const auto& scene : engine::World::Instance().scenes()) seen.scenes.push_back(scene->name());
        seen.targetRate = engine::Application::targetFrameRate();
        seen.vSync = engine::Application::vSyncCount();
        seen.rate = QORCore::DeviceInfo::CurrentFPS();
        seen.settingsLoaded = settingsLoaded_;
        seen.playersLoaded = QORPersistent::PlayerManager::Players() != nullptr;
        seen.logic = Helixor::Logic::CurrentName();
        // Counts menu frames in total; the 120th is still recorded, then the loop ends.
        if (seen.logic == "mainmenu") ++menuFrames;
        frames.push_back(std::move(seen));
    }
    return frames;
}

bool StartupChainFixture::Has(const FrameSeen& frame, const std::string& scene) {
    return std::find(frame.scenes.begin(), frame.scenes.end(), scene) != frame.scenes.end();
}

int StartupChainFixture::FirstFrameWith(const std::vector<FrameSeen>& frames, const std::string& scene) {
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (Has(frames[i], scene)) return static_cast<int>(i);
    return -1;
}

}  // namespace helixor::testing
