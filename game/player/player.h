#pragma once
// Player: the player's craft, in effect the camera rig riding on the tunnel wall. The player steers only
// by rolling: a power from -1 to 1 turns the roll angle at a rate proportional to the clamped speed, and
// the rig is placed on the wall at that angle on the player cursor's frame. It also owns the run's two
// timed actions: the rush (a speed boost that earns score) and the shield (absorbs one hit). The pose is
// kept as values in the world root's space; last frame's pose gives the collision probe. Installs itself
// as the tunnel's player. Main thread only.
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/world/tunnel_player.h"

namespace Helixor {

class Player : public TunnelPlayer {
public:
    static constexpr float BASE_RUSH_SPEED_BOOST = 17.0f;
    static constexpr float DEFAULT_RUSH_SECONDS = 5.0f;
    static constexpr float RUSH_SCORE_PER_SECOND_AT_MAX_SPEED = 40.0f;
    static constexpr float DEFAULT_SHIELD_ACTIVE_SECONDS = 10.0f;
    static constexpr float DEFAULT_SHIELD_RECHARGE_SECONDS = DEFAULT_SHIELD_ACTIVE_SECONDS + 2.0f;

    float ControlDegArcSpeedPerMeter = 2.0f;
    float MinimumControlSpeed = 40.0f;
    float MaximumControlSpeed = 200.0f;
    float playerThickness = 1.0f;
    bool flipControlsX = false;
    // The stored shields of the player record; the player's own count when none is given.
    int* shieldStorage = &ownShieldStorage;
    int ownShieldStorage = 0;

    // --- steering and pose ---
    void UpdateMovement11(float moveXPower11) {
        movementLerpPower11 = flipControlsX ? -moveXPower11 : moveXPower11;
    }
    void InitNewGameControls();
    void DoUpdateTick(float gameTick, float guiTick);
    void ActivateControls(bool active);
    bool IsPlayerAliveAndActive() const { return isAlive; }
    float RawSpeed2ClampedRange() const;
    float CurrentRawControlSpeed() const { return RawSpeed2ClampedRange() * ControlDegArcSpeedPerMeter; }
    float CurrentMaxControlSpeed() const { return ControlDegArcSpeedPerMeter; }
    void StoreLastPosition(float lastFrameTick);
    // The collision segment: both ends along last frame's orientation, at the near-clip distance.
    void PositionsCollision(engine::Vector3& prev, engine::Vector3& now) const;
    void ReAlign2WorldOrigo(engine::Vector3 offset, double meters) override;
    void RushEnd() override;

    // --- rush and shield ---
    bool TryRushing();
    bool IsRushingActive() const { return timerRushActive > 0.0f; }
    void rushKill();
    bool HasNewRushScore() const { return summedScoreFromRush > 1.0f; }
    int GetAccumulatedRushScoreAndReset();
    bool TryShielding();
    bool IsShieldActive() const { return timerShieldActive > 0.0f; }
    bool CanActivateNewShield() const;
    void ShieldEnd();
    void shieldKill();
    void ResetAllPlayerActions();

    float CurrentPlayerRollDeg = 0.0f;
    float movementLerpPower11 = 0.0f;
    bool isAlive = false;
    engine::Vector2 current_UV_Pos{0.0f, 0.0f};
    engine::Quaternion current_Local_Orientation = engine::Quaternion::identity();
    engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    engine::Quaternion Orientation = engine::Quaternion::identity();
    engine::Vector3 Position_Previous{0.0f, 0.0f, 0.0f};
    engine::Quaternion Orientation_Previous = engine::Quaternion::identity();
    float previousTick = 0.0f;
    float timerRushActive = 0.0f;
    float summedScoreFromRush = 0.0f;
    float prevRushScoreTimer = 0.0f;
    float timerShieldActive = 0.0f;
    float timerShieldRechager = 0.0f;
    // Frames whose rush or shield state changed the HUD's action buttons.
    int actionButtonRefreshes = 0;

private:
    void updateCalcAndBlendAllOrientations(float gameTick);
    void tickRushing(float gameTick);
    void tickShielding(float gameTick);
};

}  // namespace Helixor
