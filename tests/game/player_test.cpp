// The player craft: roll rate by clamped speed, the rush score hand-over, the shield's timers and the
// collision probe along last frame's orientation.
#include <gtest/gtest.h>

#include "game/player/player.h"
#include "tests/game/tunnel_test_support.h"

namespace Helixor::tunnel_test {
namespace {

class PlayerCraft : public TunnelFixture {
protected:
    void SetUp() override {
        TunnelFixture::SetUp();
        TunnelPlayer::Install(&craft);
        StartTunnel();
    }
    Player craft;
};

TEST_F(PlayerCraft, RollGrowsWithTheClampedSpeed) {
    const struct { float speed, degrees; } cases[] = {{100.0f, 4.0f}, {20.0f, 1.6f}, {300.0f, 8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        SetSpeedNow(c.speed);
        manager->StepFrame(1.0 / 60.0);
        ASSERT_FLOAT_EQ(craft.CurRawSpeed(), c.speed);
        craft.CurrentPlayerRollDeg = 0.0f;
        craft.UpdateMovement11(1.0f);
        craft.DoUpdateTick(0.02f, 0.02f);
        EXPECT_NEAR(craft.CurrentPlayerRollDeg, c.degrees, 1e-4f);
        craft.flipControlsX = true;
        craft.UpdateMovement11(1.0f);
        craft.DoUpdateTick(0.02f, 0.02f);
        EXPECT_NEAR(craft.CurrentPlayerRollDeg, 0.0f, 1e-4f);  // flipped controls roll back
        craft.flipControlsX = false;
    }
}

TEST_F(PlayerCraft, PoseRidesTheWallAndTheProbeUsesLastFramesOrientation) {
    craft.UpdateMovement11(0.0f);
    craft.DoUpdateTick(0.0f, 0.0f);
    // Roll 0: the craft rides the bottom of the 10 m tunnel, 1 m inside the wall.
    EXPECT_NEAR(craft.current_UV_Pos.x, 0.0f, 1e-5f);
    EXPECT_NEAR(craft.current_UV_Pos.y, -9.0f, 1e-5f);
    craft.StoreLastPosition(0.0f);
    const engine::Vector3 before = craft.Position;
    manager->StepFrame(1.0 / 60.0);
    craft.DoUpdateTick(1.0f / 60.0f, 1.0f / 60.0f);
    engine::Vector3 prev, now;
    craft.PositionsCollision(prev, now);
    const engine::Vector3 fwd = craft.Orientation_Previous * engine::Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR((prev - (before + fwd * craft.cameraNearPlane)).magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((now - (craft.Position + fwd * craft.cameraNearPlane)).magnitude(), 0.0f, 1e-5f);
}

TEST_F(PlayerCraft, RushScoreHandsOverWholePoints) {
    craft.summedScoreFromRush = 3.7f;
    EXPECT_TRUE(craft.HasNewRushScore());
    EXPECT_EQ(craft.GetAccumulatedRushScoreAndReset(), 3);
    EXPECT_EQ(craft.summedScoreFromRush, 0.0f);
    EXPECT_EQ(craft.GetAccumulatedRushScoreAndReset(), 0);
    TunnelManager::SetNewGameSpeed_CancelRush(30.0f, TunnelManager::SpeedChangePresets::Immediate);
    EXPECT_TRUE(craft.TryRushing());
    EXPECT_FALSE(craft.TryRushing());
    for (int f = 0; f < 120; ++f) {
        manager->StepFrame(1.0 / 60.0);
        craft.DoUpdateTick(1.0f / 60.0f, 1.0f / 60.0f);
    }
    EXPECT_GT(craft.summedScoreFromRush, 0.0f);
    const float earned = craft.summedScoreFromRush;
    TunnelManager::SetNewGameSpeed_CancelRush(30.0f, TunnelManager::SpeedChangePresets::Immediate);
    EXPECT_FALSE(craft.IsRushingActive());                 // a cancelling speed change ends it at once
    EXPECT_NEAR(craft.summedScoreFromRush, earned, 0.1f);  // kept (the end step adds its last millisecond)
}

TEST_F(PlayerCraft, ShieldTimersAndTheAbsorbedHitShorteningTheRecharge) {
    craft.ownShieldStorage = 0;
    EXPECT_FALSE(craft.TryShielding());
    EXPECT_FALSE(craft.IsShieldActive());
    craft.ownShieldStorage = 2;
    ASSERT_TRUE(craft.TryShielding());
    EXPECT_EQ(craft.ownShieldStorage, 1);
    for (int i = 0; i < 300; ++i) craft.DoUpdateTick(0.01f, 0.01f);  // 3 s
    EXPECT_TRUE(craft.IsShieldActive());
    craft.ShieldEnd();
    EXPECT_FALSE(craft.IsShieldActive());
    EXPECT_NEAR(craft.timerShieldRechager, -1.0f, 1e-3f);
    EXPECT_TRUE(craft.CanActivateNewShield());

    ASSERT_TRUE(craft.TryShielding());
    for (int i = 0; i < 1100; ++i) craft.DoUpdateTick(0.01f, 0.01f);  // 11 s: shield over, recharging
    EXPECT_FALSE(craft.IsShieldActive());
    craft.ownShieldStorage = 1;
    EXPECT_FALSE(craft.CanActivateNewShield());
    for (int i = 0; i < 101; ++i) craft.DoUpdateTick(0.01f, 0.01f);
    EXPECT_TRUE(craft.CanActivateNewShield());
}

}  // namespace
}  // namespace Helixor::tunnel_test
