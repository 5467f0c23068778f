// Focus loss saves the settings and the players even when a listener throws: a focus listener of
// another part, or a player's before-save listener; the others still run and the records are written.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_manager.h"
#include "core/execution_order_pre.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORThreading2::ExecutionOrderPre;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;

using FocusLossSaves = SaveTestFixture;

// One throwing listener is added before the settings and the player manager come up and another
// after, so the result does not hinge on which side of the savers a failing listener stands.
TEST_F(FocusLossSaves, AThrowingFocusListenerDoesNotSkipTheSettingsAndPlayers) {
    ExecutionOrderPre::AddFocusListener(+[](bool) { throw std::runtime_error("faulty listener"); });
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    ExecutionOrderPre::AddFocusListener(+[](bool) { throw std::runtime_error("another one"); });
    // Both records get a change first; without one, the cleared _dirty flags below would prove
    // nothing.
    ConfigPersistent::saved().gyroEffects(1);
    PlayerManager::Default()->Coins(44);
    ExecutionOrderPre::doAppPause(true);
    EXPECT_FALSE(ConfigPersistent::saved()._dirty);
    EXPECT_FALSE(PlayerManager::Default()->_dirty);
    EXPECT_EQ(LogLinesContaining("faulty listener"), 1);
}

TEST_F(FocusLossSaves, AThrowingBeforeSaveListenerDoesNotCostThePlayersSave) {
    PlayerManager::Init();
    PlayerManager::CreatePlayer("second");
    int heard = 0;
    // The count goes up before the throw, so the failing call is still counted.
    PlayerManager::AddListener_SaveNow([&](auto&) {
        ++heard;
        throw std::runtime_error("before-save listener failed");
    });
    // Registered after the throwing one, so it is heard only if the exception does not end the
    // round.
    PlayerManager::AddListener_SaveNow([&](auto&) { ++heard; });
    for (const auto& player : *PlayerManager::Players()) player->Coins(7);
    ExecutionOrderPre::doAppPause(true);
    EXPECT_EQ(heard, 4) << "both listeners, for both players";
    for (const auto& player : *PlayerManager::Players()) EXPECT_FALSE(player->_dirty) << *player->userName;

    // Dropping the manager and starting it again means the 7 coins can come only from the stored
    // record, not from the players still in memory.
    PlayerManager::ResetForTests();
    PlayerManager::Init();
    ASSERT_NE(PlayerManager::GetPlayerByName("second"), nullptr);
    EXPECT_EQ(PlayerManager::GetPlayerByName("second")->Coins(), 7);
}

}  // namespace
}  // namespace helixor::testing
