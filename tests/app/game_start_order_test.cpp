// The start order of the main scene: the title starter starts before the game manager however the
// scene is built, so a new player's record exists when the game manager hands out the first-run shields.
#include <gtest/gtest.h>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/game_title_start.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using QORPersistent::GameRuntimeSetup;
using QORPersistent::PlayerManager;

using GameStartOrder = StartupTestFixture;

TEST_F(GameStartOrder, ANewPlayerHasItsShieldsEvenWhenTheGameManagerIsBuiltFirst) {
    GameRuntimeSetup::IsGameInitialized(true);
    auto rig = engine::GameObject::Create("Rig");
    rig->AddComponent<Helixor::CameraController>();
    rig->AddComponent<Helixor::Player>();
    auto game = engine::GameObject::Create("GameManager");
    game->AddComponent<Helixor::TunnelManager>();
    game->AddComponent<Helixor::GameManagerBehavior>();
    engine::GameObject::Create("GameTitleStart")->AddComponent<QORGame::GameTitleStart>();
    Frames(1);
    ASSERT_NE(PlayerManager::Default(), nullptr);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().ShieldStorage(), 3);
    EXPECT_FALSE(QORPersistent::PlayerDataPersistent::PlayerData_Games::NewGameWasInitialized);
}

}  // namespace
}  // namespace helixor::testing
