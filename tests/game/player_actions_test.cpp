// Rush and shield: timers, score, recharge and the stored shields.
#include <gtest/gtest.h>

#include <memory>

#include "game/camera_controller.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"
#include "player_test_support.h"

namespace Helixor::player_test {
namespace {

using Presets = TunnelManager::SpeedChangePresets;

// Drives a real player with hand-made frames; the fixture's neighbours record the sounds, lerps
// and button updates it causes.
class PlayerActions : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        rig = std::make_unique<Rig>();
    }
    void TearDown() override {
        // The player is destroyed before the base fixture it was built in is torn down.
        rig.reset();
        PlayerFixture::TearDown();
    }
    // One frame: the speed ramp advances, then the craft's update (no world: the pose stays at rest).
    void Frame(float dt) {
        // The camera goes first so that the craft's update sees this frame's speed, since rush
        // score depends on how far the ramp has come.
        CameraController::OnTickAlways(dt);
        rig->player->DoUpdateTick(dt, dt);
    }
    void Seconds(float seconds, float dt) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just below a whole number
        // does not lose a frame.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
    Player& player() { return *rig->player; }

    std::unique_ptr<Rig> rig;
};

TEST_F(PlayerActions, ARushAtFullBoostEarnsFortyPointsASecondAndEndsAfterFiveSeconds) {
    TunnelManager::SetNewGameSpeed_CancelRush(50.0f, Presets::Immediate);
    ASSERT_TRUE(player().TryRushing());
    // A rush already running refuses a second one, and the single sound recorded shows that the
    // refusal was silent.
    EXPECT_FALSE(player().TryRushing());
    EXPECT_EQ(neighbours.sounds, std::vector<int>({Player::SOUND_RUSH}));
    // The boost adds 17 to the base speed of 50, and at 41 per second the ramp takes 17 / 41,
    // about 0.41 s.
    EXPECT_EQ(CameraController::TargetSpeed(), 67.0f);
    EXPECT_EQ(CameraController::Direction(), 41.0);

    // 1/64 is exact in binary, so 64 frames add up to one second without rounding drift in the
    // timers.
    const float dt = 1.0f / 64.0f;
    Seconds(1.0f, dt);  // the ramp reaches base + 17 after about 0.41 s
    EXPECT_EQ(CameraController::CurSpeed(), 67.0f);
    float afterOne = player().summedScoreFromRush;
    // Measured after the ramp is done, so this second earns the full 40 points.
    Seconds(1.0f, dt);
    EXPECT_NEAR(player().summedScoreFromRush - afterOne, 40.0f, 1e-3f);
    // Two of the five seconds are spent, so the value is the share left, not the share used.
    EXPECT_NEAR(neighbours.rushLerp, 3.0f / 5.0f, 1e-4f);
    EXPECT_TRUE(player().IsRushingActive());

    // Counted from here so that only the update at the rush's end is seen: the buttons are
    // refreshed once, not on each frame.
    int buttons = neighbours.actionButtons;
    Seconds(3.0f, dt);
    EXPECT_FALSE(player().IsRushingActive());
    EXPECT_EQ(player().timerRushActive, 0.0f);
    EXPECT_EQ(neighbours.actionButtons, buttons + 1);
    // Five seconds less the ramp's half-speed share: 200 - 40 * 0.41 / 2.
    EXPECT_NEAR(player().summedScoreFromRush, 200.0f - 40.0f * (17.0f / 41.0f) / 2.0f, 0.7f);
    // Back to the stored base speed, without rush.
    EXPECT_EQ(CameraController::TargetSpeed(), 50.0f);
    EXPECT_EQ(TunnelManager::currentRushSpeed, 0.0f);
    // A new rush may start at once.
    EXPECT_TRUE(player().TryRushing());
}

TEST_F(PlayerActions, ASpeedChangeCancellingTheRushEndsItAtOnceAndKeepsTheScore) {
    TunnelManager::SetNewGameSpeed_CancelRush(50.0f, Presets::Immediate);
    ASSERT_TRUE(player().TryRushing());
    Seconds(2.0f, 1.0f / 64.0f);
    float earned = player().summedScoreFromRush;
    // Two seconds earn about 80 - 8.3 = 71.7 points, the ramp costing half of its 0.41 s, so 60
    // leaves room.
    ASSERT_GT(earned, 60.0f);
    // The tunnel ends the rush before it takes the new base speed.
    TunnelManager::SetNewGameSpeed_CancelRush(30.0f, Presets::GameSpeedUp);
    EXPECT_FALSE(player().IsRushingActive());
    EXPECT_EQ(CameraController::TargetSpeed(), 30.0f);
    // A full frame is worth 40 / 64 = 0.625 points, so ending the rush may add about one frame's
    // score but must take none away.
    EXPECT_NEAR(player().summedScoreFromRush, earned, 0.7f);
    EXPECT_GE(player().summedScoreFromRush, earned);
    // Killing the rush drops what was not claimed.
    ASSERT_TRUE(player().TryRushing());
    player().rushKill();
    EXPECT_FALSE(player().IsRushingActive());
    EXPECT_EQ(player().summedScoreFromRush, 0.0f);
    EXPECT_EQ(player().GetAccumulatedRushScoreAndReset(), 0);
}

TEST_F(PlayerActions, ClaimingRushScoreGivesTheWholePointsAndDropsTheFraction) {
    // 3.7 pays out 3, and the remaining 0.7 is lost, not carried to the next claim.
    player().summedScoreFromRush = 3.7f;
    EXPECT_TRUE(player().HasNewRushScore());
    EXPECT_EQ(player().GetAccumulatedRushScoreAndReset(), 3);
    EXPECT_EQ(player().summedScoreFromRush, 0.0f);
    EXPECT_FALSE(player().HasNewRushScore());
    // Less than one whole point does not count as new score.
    player().summedScoreFromRush = 0.9f;
    EXPECT_FALSE(player().HasNewRushScore());
    EXPECT_EQ(player().GetAccumulatedRushScoreAndReset(), 0);
}

TEST_F(PlayerActions, AShieldLastsTenSecondsAndANewOneWaitsForTheTwelveSecondRecharge) {
    neighbours.record.ShieldStorage(2);
    ASSERT_TRUE(player().CanActivateNewShield());
    ASSERT_TRUE(player().TryShielding());
    // The stored shield is spent when the shield starts, not when it ends.
    EXPECT_EQ(neighbours.record.ShieldStorage(), 1);
    EXPECT_EQ(neighbours.sounds, std::vector<int>({Player::SOUND_SHIELD}));
    EXPECT_TRUE(player().IsShieldActive());
    EXPECT_FALSE(player().TryShielding());

    Seconds(5.0f, 0.5f);
    EXPECT_FLOAT_EQ(neighbours.shieldLerp, 0.5f);
    Seconds(5.0f, 0.5f);
    EXPECT_FALSE(player().IsShieldActive());
    EXPECT_FALSE(player().CanActivateNewShield());
    // The recharge runs from the shield's start, not its end: 10 + 1.5 = 11.5 s is still too
    // early, and the next half second reaches 12.
    Seconds(1.5f, 0.5f);
    EXPECT_FALSE(player().CanActivateNewShield());
    Seconds(0.5f, 0.5f);
    EXPECT_TRUE(player().CanActivateNewShield());
    EXPECT_EQ(neighbours.record.ShieldStorage(), 1);
}

TEST_F(PlayerActions, AnAbsorbedHitEndsTheShieldAndShortensTheRecharge) {
    neighbours.record.ShieldStorage(2);
    ASSERT_TRUE(player().TryShielding());
    Seconds(3.0f, 0.5f);
    player().ShieldEnd();
    EXPECT_FALSE(player().IsShieldActive());
    // 12 - 3 - 10: the hit's long step runs the recharge past its end.
    EXPECT_FLOAT_EQ(player().timerShieldRechager, -1.0f);
    // A recharge below zero counts as finished, so the second stored shield starts at once.
    EXPECT_TRUE(player().TryShielding());
    EXPECT_EQ(neighbours.record.ShieldStorage(), 0);
}

TEST_F(PlayerActions, WithoutAStoredShieldOrRecordNoShieldStarts) {
    neighbours.record.ShieldStorage(0);
    EXPECT_FALSE(player().TryShielding());
    EXPECT_FALSE(player().IsShieldActive());
    EXPECT_EQ(neighbours.record.ShieldStorage(), 0);
    // Without a record there is nowhere to take a shield from, so the attempt is refused. The
    // silence checked below covers both refusals.
    neighbours.hasRecord = false;
    EXPECT_FALSE(player().CanActivateNewShield());
    EXPECT_FALSE(player().TryShielding());
    EXPECT_TRUE(neighbours.sounds.empty());
}

TEST_F(PlayerActions, ANewRunResetsRollActionsAndTimersButNotTheStoredShields) {
    neighbours.record.ShieldStorage(3);
    TunnelManager::SetNewGameSpeed_CancelRush(50.0f, Presets::Immediate);
    ASSERT_TRUE(player().TryShielding());
    ASSERT_TRUE(player().TryRushing());
    Seconds(1.0f, 0.5f);
    // Roll, movement and position are given values other than zero so that the reset can be seen.
    player().UpdateMovement11(0.7f);
    player().CurrentPlayerRollDeg = 123.0f;
    player().current_UV_Pos = {3.0f, 4.0f};

    player().InitNewGameControls();
    EXPECT_EQ(player().CurrentPlayerRollDeg, 0.0f);
    EXPECT_EQ(player().movementLerpPower11, 0.0f);
    EXPECT_EQ(player().current_UV_Pos, engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(player().IsRushingActive());
    EXPECT_EQ(player().summedScoreFromRush, 0.0f);
    EXPECT_FALSE(player().IsShieldActive());
    // Only one second of the twelve had passed, so this holds because the reset clears the
    // recharge too.
    EXPECT_TRUE(player().CanActivateNewShield());
    // Three stored less the one spent above: the reset neither refunds nor takes a shield.
    EXPECT_EQ(neighbours.record.ShieldStorage(), 2);
    // The rush had raised the target to 67; ending it brings back the base speed.
    EXPECT_EQ(CameraController::TargetSpeed(), 50.0f);
}

}  // namespace
}  // namespace Helixor::player_test
