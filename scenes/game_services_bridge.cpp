/*
 * Answers the level objects' calls from the running game: position and speed come from the craft,
 * damage and score go to the game manager, and targeting marks go to the HUD controller. The
 * constructor registers the object as the level objects' neighbours and the destructor withdraws
 * it. Laser beams are held in the bridge's own pool and named outside by ids. The projectile test
 * joins these paths, since a hit leads to both a screen effect and damage.
 */
#include "scenes/game_services_bridge.h"

#include "audio/audio_manager.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "game/game_manager.h"
#include "game/logic/logic_base.h"
#include "game/player/player.h"
#include "gui/hud/hud_controller.h"
#include "maths/geometry/lines_and_boxes.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"

namespace helixor_scenes {

using Helixor::CameraController;
using Helixor::EnemySetups;
using Helixor::HUDController;
using Helixor::VolumeLaser;

// Manager and craft are kept by reference, not owned, so both must outlive the bridge.
GameServicesBridge::GameServicesBridge(GameManager& manager, Player& craft)
    : manager_(manager), craft_(craft) {
    LevelObjectNeighbours::Install(this);
}

GameServicesBridge::~GameServicesBridge() {
    // Withdraws only its own registration. If a second bridge was built before this one is
    // destroyed, the second is installed by now and must stay so.
    if (&LevelObjectNeighbours::Get() == this) LevelObjectNeighbours::Install(nullptr);
}

void GameServicesBridge::PositionsCollision(engine::Vector3& prev, engine::Vector3& now) {
    craft_.PositionsCollision(prev, now);
}
engine::Vector3 GameServicesBridge::PlayerCollisionCenter() { return craft_.PlayerCollisionCenter(); }
engine::Vector3 GameServicesBridge::PlayerPosition() { return craft_.Position(); }
engine::Vector3 GameServicesBridge::PlayerForward() { return craft_.Forward(); }
Lerper* GameServicesBridge::PlayerLerper() { return Player::GetLerper(); }
float GameServicesBridge::PlayerLocal2NearPlane() { return craft_.PlayerLocal2NearPlane(); }
engine::Vector3 GameServicesBridge::Object2PlayerLocalSpace(engine::Vector3 worldPos) {
    return craft_.Object2PlayerLocalSpace(worldPos);
}
int GameServicesBridge::DifficultyEnemy(const Logic_Base* logic) {
    // An object without a logic counts as difficulty 0.
    return logic != nullptr ? logic->GetEnemyDifficulty() : 0;
}
// The damage type and amount do not matter: any hit ends the shield or the run.
void GameServicesBridge::PlayerDamage(DamageType, int) { manager_.PlayerDamage(); }
void GameServicesBridge::GiveScore_CollectedCoin(LevelObject*) { manager_.GiveScore_CollectedCoin(); }
void GameServicesBridge::GiveScore_CollectedStar(LevelObject* obj) {
    if (obj != nullptr) manager_.GiveScore_CollectedStar(obj->customValue_StarIndex);
}
// The objects' sounds go straight to the audio manager: the game manager plays only its own.
void GameServicesBridge::Add2ScoreStats(EncounterType, const std::string& refName) {
    if (!refName.empty()) EnemySetups::GetEnemy(refName);
}
void GameServicesBridge::CreateScreenEffect(ScreenEffectType type, engine::Vector2 viewportPos) {
    // The effect type is carried over by number, so the two enums must keep equal values for equal
    // effects; reordering one alone would show the wrong effect.
    manager_.CreateScreenEffect(static_cast<GameManager::EffectType>(type), viewportPos);
}
void GameServicesBridge::PlaySound(std::uint16_t id) { QORAudio::AudioManager::PlaySound(id); }
void GameServicesBridge::FreeAllHUDItemsForThisObject(LevelObjectBase* obj) {
    HUDController::FreeAllHUDItemsForThisObject(obj);
}
void GameServicesBridge::IamTargetable(LevelObjectBase* obj) { HUDController::IamTargetable(obj); }
float GameServicesBridge::CurRawSpeed() { return craft_.CurRawSpeed(); }
engine::Vector3 GameServicesBridge::PreviousTickVelocity4Aiming() {
    // A displacement per tick, not per second: a craft that went from z 10 to z 12.5 gives 2.5.
    // Aiming code must count its lead in ticks.
    return craft_.Position() - craft_.Position_Previous();
}

// A true result has already shown the effect and dealt the damage, so the caller must not deal it
// again. Without a camera rig or view camera nothing can be hit.
bool GameServicesBridge::IsProjectileHit(engine::Vector3 segmentStart, engine::Vector3 segmentEnd) {
    CameraController* rig = craft_.camCtrl.Get();
    engine::Transform* cam = rig != nullptr ? rig->viewCamTransform : nullptr;
    if (cam == nullptr) return false;
    const QORMaths::OOBB_3D_Thin& box = craft_.PlayerAABB();
    engine::Vector3 hit;
    float distance = 0.0f;
    // The craft's box is tested in the view camera's local space, so both segment ends are brought
    // there first. Comparing world points with it would miss as soon as the camera moves or turns.
    if (!QORMaths::LinesAndBoxes::IsRayHitBoundingBox(cam->InverseTransformPoint(segmentStart),
                                                      cam->InverseTransformPoint(segmentEnd), box.Min,
                                                      box.Max, hit, distance))
        return false;
    // The hit point is still in camera space; it goes back to world space before the projection,
    // which expects world points.
    const engine::Vector3 viewport = WorldToViewportPoint(cam->TransformPoint(hit));
    CreateScreenEffect(ScreenEffectType::Damage, {viewport.x, viewport.y});
    PlayerDamage(DamageType::Collision_Laser, 1);
    return true;
}

VolumeLaserID GameServicesBridge::GetRecycledVolumeLaser(ColorSet color) { return lasers_.Take(color); }

void GameServicesBridge::SetVolumeLaserClipMode(VolumeLaserID laser, VolumeLaserClipMode mode) {
    // An id the pool does not find is ignored. Every mode other than NoClipping becomes ClipAll,
    // so a new mode needs its own case here.
    if (VolumeLaser* beam = lasers_.Find(laser))
        beam->clipMode = mode == VolumeLaserClipMode::NoClipping ? VolumeLaser::ClippingMode::NoClipping
                                                                 : VolumeLaser::ClippingMode::ClipAll;
}

void GameServicesBridge::SetNewCoords(VolumeLaserID laser, engine::Vector3 new0, engine::Vector3 new1,
                                      float br0, float br1) {
    if (VolumeLaser* beam = lasers_.Find(laser)) beam->SetNewCoords(new0, new1, br0, br1);
}

void GameServicesBridge::FreeLaserVolume(VolumeLaserID laser) { lasers_.Free(laser); }

}  // namespace helixor_scenes
