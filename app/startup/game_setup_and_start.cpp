/*
 * Makes sure that a game's settings are applied, then prepares the managers and the screen and
 * adds the game's panels scene. The work is split over Awake and Start, and the order matters:
 * Start builds the scene name from the game name that the settings store during Awake.
 */
#include "app/startup/game_setup_and_start.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/services/social_api.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/game_static_settings.h"
#include "core/qor_engine.h"
#include "core/screen_resizer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace QORGame {

using QORPersistent::GameRuntimeSetup;
using QORPersistent::GameStaticSettings;

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void GameSetupAndStart::Awake() {
    // When the gate is already open, the children are not searched and the settings applied
    // earlier stay in force.
    if (!GameRuntimeSetup::IsGameInitialized()) setupStaticData(NextGameNameToLoad);
    QORCore::QORSocial::SocialAPI::DoFinalLoginToAll();
    NextGameNameToLoad.clear();
}

void GameSetupAndStart::setupStaticData(const std::string& loadGameName) {
    std::vector<GameStaticSettings*> games;
    gameObject().GetComponentsInChildren(games, true);
    // The exact match gets a full pass of its own, so with children "Helixor" and "helixor" a
    // request for "helixor" takes the second, whatever their order.
    for (GameStaticSettings* game : games) {
        if (game->gameObject().name() == loadGameName) {
            game->Setup();
            return;
        }
    }
    const std::string wanted = Lower(loadGameName);
    for (GameStaticSettings* game : games) {
        if (Lower(game->gameObject().name()) == wanted) {
            game->Setup();
            return;
        }
    }
}

void GameSetupAndStart::Start() {
    if (!IsGameManagersInitialized()) {
        // They live for the whole run, whichever scene is active when they are made.
        if (engine::Handle<engine::GameObject> managers = QORCore::QOREngine::Inst("Prefabs/CommonManagers"))
            managers->MarkPersistent();
    }
    QORCore::ScreenResizer::UpdateScreenResizing();
    engine::Transform& own = transform();
    // Counting down keeps the remaining indices valid whether a child leaves the list at once or
    // later.
    for (int i = own.childCount(); i-- > 0;)
        engine::World::Instance().Destroy(&own.GetChild(i)->gameObject());
    loadTheGame("Main_Panels_" + GameRuntimeSetup::currentGameName());
}

void GameSetupAndStart::loadTheGame(const std::string& testPanels) {
    QORCore::QOREngine::LoadScene(engine::SceneManager::CanLoad(testPanels) ? testPanels : "Main_Panels",
                                  true);
}

}  // namespace QORGame
