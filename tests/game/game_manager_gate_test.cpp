// The game manager before the game is initialised: a frame finishes nothing but the new objects (a
// death scheduled for the frame's end waits), and the start gives no first-run shields.
#include <gtest/gtest.h>

#include <memory>

#include "app/persistent/player_base.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"

namespace Helixor::flow_test {
namespace {

using QORPersistent::GameRuntimeSetup;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using QORPersistent::PlayerDataPersistent::PlayerData_Games;

// Both tests make the same call twice, first with the game's initialised flag off and then with it
// on, so the second call shows that only the flag held the effect back. The flag lives outside the
// fixture: each test sets it for itself and leaves it true at its end.
class GameManagerGate : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        engine::World::Instance().Reset();
        rig = std::make_unique<player_test::Rig>();
        gm = std::make_unique<GameManager>(*rig->player, &flow);
        // The manager works on the fixture's own record, so a test can set a shield count and read
        // back what the start did to it.
        gm->defaultPlayer = &record;
    }
    void TearDown() override {
        // The flag is static, so a gift still pending here would carry over into the next test.
        PlayerData_Games::NewGameWasInitialized = false;
        // The manager was built on the rig's player, so it has to go before the rig does.
        gm.reset();
        rig.reset();
        engine::World::Instance().Reset();
        TunnelPlayer::Install(nullptr);
        FlowFixture::TearDown();
    }
    PlayerBase record;
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gm;
};

TEST_F(GameManagerGate, AFrameBeforeTheGameIsInitialisedLeavesAScheduledDeathPending) {
    GameRuntimeSetup::IsGameInitialized(false);
    gm->DelayedDie();
    gm->OnLastUpdate(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_TRUE(gm->scheduleGameDieAfterAllEvaluation);
    GameRuntimeSetup::IsGameInitialized(true);
    gm->OnLastUpdate(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_FALSE(gm->scheduleGameDieAfterAllEvaluation) << "the frame's end ran the death";
}

TEST_F(GameManagerGate, TheStartBeforeTheGameIsInitialisedGivesNoShields) {
    // Zero differs from the gift of three, so a gift made too early would show in the count.
    record.Games().Helixor().ShieldStorage(0);
    PlayerData_Games::NewGameWasInitialized = true;
    GameRuntimeSetup::IsGameInitialized(false);
    gm->StartUp();
    EXPECT_EQ(record.Games().Helixor().ShieldStorage(), 0);
    EXPECT_TRUE(PlayerData_Games::NewGameWasInitialized) << "the gift waits for an initialised start";
    GameRuntimeSetup::IsGameInitialized(true);
    gm->StartUp();
    EXPECT_EQ(record.Games().Helixor().ShieldStorage(), 3);
}

}  // namespace
}  // namespace Helixor::flow_test
