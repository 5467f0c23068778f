/*
 * Answers the level objects' questions about the player from the craft and passes their hits,
 * pickups and sounds to the game manager. Construction puts the object in the GameServices slot
 * and destruction empties it, so objects reach this manager and craft just while the bridge lives.
 */
#include "game/game_services_bridge.h"

#include "game/game_manager.h"
#include "game/logic/logic_base.h"
#include "game/player/player.h"
#include "objects/level_object.h"

namespace Helixor {

GameServicesBridge::GameServicesBridge(GameManager& manager, Player& craft)
    : manager_(manager), craft_(craft) {
    GameServices::Install(this);
}

GameServicesBridge::~GameServicesBridge() {
    // A newer bridge may have taken the slot by now; clearing it without this test would cut that
    // one off.
    if (&GameServices::Get() == this) GameServices::Install(nullptr);
}

void GameServicesBridge::PositionsCollision(engine::Vector3& prev, engine::Vector3& now) {
    craft_.PositionsCollision(prev, now);
}
engine::Vector3 GameServicesBridge::PlayerCollisionCenter() { return craft_.PlayerCollisionCenter(); }
engine::Vector3 GameServicesBridge::PlayerPosition() { return craft_.Position(); }
engine::Vector3 GameServicesBridge::PlayerForward() { return craft_.Forward(); }
// Read from Player's static accessor, not from craft_.
Lerper* GameServicesBridge::PlayerLerper() { return Player::GetLerper(); }
float GameServicesBridge::PlayerLocal2NearPlane() { return craft_.PlayerLocal2NearPlane(); }
engine::Vector3 GameServicesBridge::Object2PlayerLocalSpace(engine::Vector3 worldPos) {
    return craft_.Object2PlayerLocalSpace(worldPos);
}
int GameServicesBridge::DifficultyEnemy(const Logic_Base* logic) {
    return logic != nullptr ? logic->GetEnemyDifficulty() : 0;
}
// The damage type and amount do not matter: any hit ends the shield or the run.
void GameServicesBridge::PlayerDamage(DamageType, int) { manager_.PlayerDamage(); }
void GameServicesBridge::GiveScore_CollectedCoin(LevelObject*) { manager_.GiveScore_CollectedCoin(); }
void GameServicesBridge::GiveScore_CollectedStar(LevelObject* obj) {
    // The manager needs the star's index, so a call without an object scores nothing; a coin is
    // passed on even then.
    if (obj != nullptr) manager_.GiveScore_CollectedStar(obj->customValue_StarIndex);
}
void GameServicesBridge::PlaySound(std::uint16_t id) { manager_.PlaySound(static_cast<int>(id)); }

}  // namespace Helixor
