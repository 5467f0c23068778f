/*
 * Does the start-up work of the warmers: applying the settings of the game to be loaded, creating
 * the font canvas and running the shader collections. Each doWarming holds only the work itself.
 * Warmer_GameSettings passes on to the base Start only when a game name is set, and otherwise
 * finishes on its own.
 */
#include "app/startup/framework_warmers.h"

#include <algorithm>
#include <cctype>

#include "app/services/ads_engine.h"
#include "app/startup/game_setup_and_start.h"
#include "app/startup/game_static_settings.h"
#include "app/startup/logo_controller.h"
#include "core/qor_engine.h"
#include "engine/scene/world.h"

namespace QORCore::QORWarmer {

using QORCode::QORCompanyLogo::LogoController;

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void Warmer_GameSettings::Start() {
    // This path returns before Warmer::Start, so the flags have to be raised here.
    if (QORGame::GameSetupAndStart::NextGameNameToLoad.empty()) {
        LogoController::CanStartLoadingNextLevel = true;
        LogoController::CanAndroidLoadNextLevel = true;
        engine::World::Instance().Destroy(gameObject());
        return;
    }
    // The engine's tween runner needs no initialisation or capacity: it grows with use.
    Warmer::Start();
}

void Warmer_GameSettings::doWarming() {
    const std::string wanted = Lower(QORGame::GameSetupAndStart::NextGameNameToLoad);
    engine::Handle<engine::GameObject> settings = QOREngine::Inst(std::string_view(templateGameSettings));
    if (settings) {
        std::vector<QORPersistent::GameStaticSettings*> games;
        settings->GetComponentsInChildren(games, true);
        for (QORPersistent::GameStaticSettings* game : games) {
            // The first match wins. If no name matches, no settings are applied, yet the
            // advertising step below still runs.
            if (Lower(game->gameObject().name()) == wanted) {
                game->Setup();
                break;
            }
        }
    }
    if (warmupADsHere) QORAds::ADsEngine::Initialize();
}

void Warmer_FontAtlas::doWarming() { QOREngine::Inst("Prefabs/Canvas_FontWarmup"); }

void Warmer_ShaderVariants::doWarming() {
    for (const auto& collection : shaderCollectionsToWarmup) {
        // Empty entries are passed over because calling an empty std::function throws.
        if (collection) collection();
    }
}

}  // namespace QORCore::QORWarmer
