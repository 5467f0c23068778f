#include "game/player/player.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "game/camera_controller.h"
#include "game/logic/flow_neighbours.h"
#include "game/tunnel_manager.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"

namespace Helixor {

using SP = TunnelManager::SpeedChangePresets;

float Player::RawSpeed2ClampedRange() const {
    return engine::Mathf::Clamp(CurRawSpeed(), MinimumControlSpeed, MaximumControlSpeed);
}

void Player::InitNewGameControls() {
    current_UV_Pos = {0.0f, 0.0f};
    CurrentPlayerRollDeg = 0.0f;
    UpdateMovement11(0.0f);
    ResetAllPlayerActions();
}

void Player::ActivateControls(bool active) {
    const bool changed = isAlive != active;
    isAlive = active;
    if (changed) StoreLastPosition(0.0f);
}

void Player::DoUpdateTick(float gameTick, float /*guiTick*/) {
    updateCalcAndBlendAllOrientations(gameTick);
    tickRushing(gameTick);
    tickShielding(gameTick);
}

void Player::updateCalcAndBlendAllOrientations(float gameTick) {
    World* world = WorldCreator::world;
    Lerper* cursor = world != nullptr ? world->PlayerLerper() : nullptr;
    if (cursor == nullptr) {
        current_Local_Orientation = engine::Quaternion::identity();
        Position = {0.0f, 0.0f, 0.0f};
        Orientation = engine::Quaternion::identity();
        return;
    }
    CurrentPlayerRollDeg += movementLerpPower11 * CurrentRawControlSpeed() * gameTick;
    current_Local_Orientation =
        engine::Quaternion::AngleAxis(CurrentPlayerRollDeg, engine::Vector3(0.0f, 0.0f, 1.0f));
    const float r = cursor->GetTunnelSize().RawRadius().y - playerThickness;
    const engine::Vector3 uv = current_Local_Orientation * engine::Vector3(0.0f, -r, 0.0f);
    current_UV_Pos = {uv.x, uv.y};
    const engine::Quaternion q = cursor->Rot();
    Position = cursor->Pos() + q * engine::Vector3(current_UV_Pos.x, current_UV_Pos.y, 0.0f);
    Orientation = q * current_Local_Orientation;
}

void Player::StoreLastPosition(float lastFrameTick) {
    previousTick = lastFrameTick != 0.0f ? lastFrameTick : 1.0f / 60.0f;
    Position_Previous = Position;
    Orientation_Previous = Orientation;
}

void Player::PositionsCollision(engine::Vector3& prev, engine::Vector3& now) const {
    const engine::Vector3 fwd = Orientation_Previous * engine::Vector3(0.0f, 0.0f, 1.0f);
    prev = Position_Previous + fwd * cameraNearPlane;
    now = Position + fwd * cameraNearPlane;
}

void Player::ReAlign2WorldOrigo(engine::Vector3 offset, double meters) {
    Position = Position + offset;
    Position_Previous = Position_Previous + offset;
    TunnelPlayer::ReAlign2WorldOrigo(offset, meters);
}

// --- rush ---

bool Player::TryRushing() {
    if (IsRushingActive()) return false;
    timerRushActive = prevRushScoreTimer = DEFAULT_RUSH_SECONDS;
    TunnelManager::StoreCurrentBaseSpeed();
    TunnelManager::SetNewRushSpeed(BASE_RUSH_SPEED_BOOST);
    ++actionButtonRefreshes;
    FlowNeighbours::Get().PlaySound(6);
    return true;
}

void Player::tickRushing(float gameTick) {
    if (!IsRushingActive()) return;
    timerRushActive -= gameTick;
    const float over = TunnelManager::GetOverSpeed();
    const float left = std::max(0.0f, timerRushActive);
    summedScoreFromRush +=
        over / BASE_RUSH_SPEED_BOOST * (prevRushScoreTimer - left) * RUSH_SCORE_PER_SECOND_AT_MAX_SPEED;
    prevRushScoreTimer = left;
    if (timerRushActive <= 0.0f) {
        timerRushActive = 0.0f;
        TunnelManager::RestoreLastRecordedSpeeds(SP::RushingEnds);
        TunnelManager::SetNewRushSpeed(0.0f);
        ++actionButtonRefreshes;
    }
}

void Player::RushEnd() {
    if (!IsRushingActive()) return;
    timerRushActive = prevRushScoreTimer = 0.001f;
    tickRushing(10.0f);
}

void Player::rushKill() {
    RushEnd();
    summedScoreFromRush = prevRushScoreTimer = 0.0f;
}

int Player::GetAccumulatedRushScoreAndReset() {
    if (summedScoreFromRush <= 0.0f) return 0;
    const int whole = static_cast<int>(std::floor(summedScoreFromRush));
    summedScoreFromRush = 0.0f;
    return whole;
}

// --- shield ---

bool Player::CanActivateNewShield() const {
    return !IsShieldActive() && timerShieldRechager <= 0.0f && *shieldStorage > 0;
}

bool Player::TryShielding() {
    if (!CanActivateNewShield() || *shieldStorage < 1) return false;
    *shieldStorage -= 1;
    timerShieldActive = DEFAULT_SHIELD_ACTIVE_SECONDS;
    timerShieldRechager = DEFAULT_SHIELD_RECHARGE_SECONDS;
    ++actionButtonRefreshes;
    FlowNeighbours::Get().PlaySound(5);
    return true;
}

void Player::tickShielding(float gameTick) {
    if (timerShieldRechager > 0.0f) {
        timerShieldRechager -= gameTick;
        if (timerShieldRechager <= 0.0f) ++actionButtonRefreshes;
    }
    if (IsShieldActive()) {
        timerShieldActive -= gameTick;
        if (timerShieldActive <= 0.0f) {
            timerShieldActive = 0.0f;
            ++actionButtonRefreshes;
        }
    }
}

// An absorbed hit ends the shield through a 10 s step, which also shortens a running recharge: a game
// rule players know, kept as it is.
void Player::ShieldEnd() {
    if (!IsShieldActive()) return;
    timerShieldActive = 0.001f;
    tickShielding(10.0f);
}

void Player::shieldKill() {
    timerShieldRechager = 0.0f;
    ShieldEnd();
}

void Player::ResetAllPlayerActions() {
    rushKill();
    shieldKill();
}

}  // namespace Helixor
