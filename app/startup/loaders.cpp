/*
 * Leads from the first scene to the logo or the settings scene, passing the game's name along in
 * static strings, because the components of one scene are gone when the next is loaded alone. Each
 * step therefore stores the name before it asks for the load.
 */
#include "app/startup/loaders.h"

#include "app/startup/game_setup_and_start.h"
#include "core/qor_engine.h"
#include "core/screen_resizer.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace QORCore::Loader {

void GameLoader::Thin_LoadNewGame(const std::string& gamename) {
    QORGame::GameSetupAndStart::NextGameNameToLoad = gamename;
    QOREngine::LoadScene(gamename == "Solvane" ? "Game_Settings_Init" : "CompanyLogo", false);
}

void LoaderThin::Awake() {
    // Set on the engine directly: the device profile and its frame-rate modes take over from the logo on.
    engine::Application::SetTargetFrameRate(INITIAL_FPS);
    // Replaces whatever the member held, and does so in Awake so that the routine begun in Start
    // finds the name.
    nextGameToLoad = LoadDirectlyToGame;
}

void LoaderThin::Start() {
    useGUILayout = false;
    engine::Time::SetTimeScale(1.0f);
    ScreenResizer::ScreenLit(true);
    StartRoutine(CoLoader());
}

engine::Routine LoaderThin::CoLoader() {
    // Written even when the game has a loader scene of its own; LoaderThin2nd reads it in its
    // Start.
    LoaderThin2nd::nextGameToLoad = nextGameToLoad;
    const std::string ownLoader = "Loader_Thin_" + nextGameToLoad;
    QOREngine::LoadScene(engine::SceneManager::CanLoad(ownLoader) ? ownLoader : "Loader_Thin2nd", false);
    StopAllRoutines();
    co_return;
}

void LoaderThin2nd::Start() {
    ScreenResizer::UpdateScreenResizing();
    GameLoader::Thin_LoadNewGame(nextGameToLoad);
}

void KillLoaderClearCameraAfterSplash::Awake() {
    instance = engine::HandleOf(gameObject());
    useGUILayout = false;
    // Without this the object would go with the first scene, which LoaderThin replaces, perhaps
    // before the three frames are over.
    gameObject().MarkPersistent();
}

void KillLoaderClearCameraAfterSplash::Start() { StartRoutine(CoClearSplash()); }

engine::Routine KillLoaderClearCameraAfterSplash::CoClearSplash() {
    // The engine shows no splash screen: it has ended by the first frame.
    co_yield engine::WaitFrames(3);
    if (instance) engine::World::Instance().Destroy(instance.Get());
    instance = {};
    StopAllRoutines();
}

}  // namespace QORCore::Loader
