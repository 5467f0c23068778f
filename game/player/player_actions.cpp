// The craft's two timed actions: the rush (a speed boost over the base speed that earns score while the
// speed is above the base) and the shield (absorbs one hit; a new one needs the recharge over and a
// stored shield).
#include <cmath>

#include "app/persistent/player_helixor.h"
#include "game/player/player.h"
#include "game/player/player_neighbours.h"
#include "game/tunnel_manager.h"

namespace Helixor {

using SpeedPresets = TunnelManager::SpeedChangePresets;

// --- rush ---

bool Player::TryRushing() {
    if (IsRushingActive()) return false;
    timerRushActive = prevRushScoreTimer = DEFAULT_RUSH_SECONDS;
    TunnelManager::StoreCurrentBaseSpeed();
    TunnelManager::SetNewRushSpeed(BASE_RUSH_SPEED_BOOST);
    PlayerNeighbours& n = PlayerNeighbours::Get();
    n.UpdateActionButtons();
    n.PlaySound(SOUND_RUSH);
    return true;
}

void Player::tickRushing(float gameTick) {
    if (!IsRushingActive()) return;
    timerRushActive -= gameTick;
    float over = TunnelManager::GetOverSpeed();
    float left = timerRushActive > 0.0f ? timerRushActive : 0.0f;
    // Scaled by how much of the boost the ramping speed has reached: 40 points a second at full boost.
    summedScoreFromRush +=
        over / BASE_RUSH_SPEED_BOOST * (prevRushScoreTimer - left) * RUSH_SCORE_PER_SECOND_AT_MAX_SPEED;
    prevRushScoreTimer = left;
    PlayerNeighbours& n = PlayerNeighbours::Get();
    if (timerRushActive <= 0.0f) {
        timerRushActive = 0.0f;
        TunnelManager::RestoreLastRecordedSpeeds(SpeedPresets::RushingEnds);
        TunnelManager::SetNewRushSpeed(0.0f);
        n.UpdateActionButtons();
    } else {
        n.UpdateRushTimer(RushLerp());
    }
}

void Player::RushEnd() {
    if (!IsRushingActive()) return;
    // A sliver of rush left, then one long step: the rush ends through its normal end step.
    timerRushActive = prevRushScoreTimer = 0.001f;
    tickRushing(10.0f);
}

void Player::rushKill() {
    RushEnd();
    summedScoreFromRush = prevRushScoreTimer = 0.0f;
}

int Player::GetAccumulatedRushScoreAndReset() {
    if (summedScoreFromRush <= 0.0f) return 0;
    int points = static_cast<int>(std::floor(summedScoreFromRush));
    summedScoreFromRush = 0.0f;
    return points;
}

// --- shield ---

bool Player::CanActivateNewShield() {
    if (IsShieldActive() || timerShieldRechager > 0.0f) return false;
    QORPersistent::PlayerDataPersistent::Player_Helixor* record = PlayerNeighbours::Get().GameRecord();
    return record != nullptr && record->ShieldStorage() > 0;
}

bool Player::TryShielding() {
    if (!CanActivateNewShield()) return false;
    QORPersistent::PlayerDataPersistent::Player_Helixor* record = PlayerNeighbours::Get().GameRecord();
    if (record == nullptr || record->ShieldStorage() < 1) return false;
    record->ShieldStorage(record->ShieldStorage() - 1);
    timerShieldActive = DEFAULT_SHIELD_ACTIVE_SECONDS;
    timerShieldRechager = DEFAULT_SHIELD_RECHARGE_SECONDS;
    PlayerNeighbours& n = PlayerNeighbours::Get();
    n.UpdateActionButtons();
    n.PlaySound(SOUND_SHIELD);
    return true;
}

void Player::tickShielding(float gameTick) {
    PlayerNeighbours& n = PlayerNeighbours::Get();
    if (timerShieldRechager > 0.0f) {
        timerShieldRechager -= gameTick;
        if (timerShieldRechager <= 0.0f) n.UpdateActionButtons();
    }
    if (!IsShieldActive()) return;
    timerShieldActive -= gameTick;
    if (timerShieldActive <= 0.0f) {
        timerShieldActive = 0.0f;
        n.UpdateActionButtons();
    } else {
        n.UpdateShieldTimer(ShieldLerp());
    }
}

void Player::ShieldEnd() {
    if (!IsShieldActive()) return;
    // The long step also takes 10 s off a running recharge: an absorbed hit lets a new shield start
    // sooner. That is a rule of the game, kept on purpose.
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
