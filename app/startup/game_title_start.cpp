/*
 * Restarts the clock before testing the gate, so the session sums are reset even when no game is
 * initialised and the rest is skipped.
 */
#include "app/startup/game_title_start.h"

#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "core/qor_engine.h"
#include "core/tick.h"

namespace QORGame {

void GameTitleStart::Start() {
    QORCore::Tick::InitNewApp();
    if (!QORPersistent::GameRuntimeSetup::IsGameInitialized()) return;
    QORCore::QOREngine::Inst("Prefabs/Canvas_FontWarmup");
    QORPersistent::PlayerManager::Init();
}

}  // namespace QORGame
