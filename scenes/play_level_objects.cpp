/*
 * Answers the level objects' questions about the game from one manager and one craft, both held by
 * reference, so both must outlive the bridge. The constructor puts the bridge into the objects'
 * service slot and the destructor takes it out. Pose and speed come from the craft, damage and
 * score go to the manager, and sounds and markers go straight to their own static controllers.
 * Beams are known to the objects by id alone; the bridge's laser table turns an id into the laser.
 */
#include "scenes/play_level_objects.h"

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

PlayLevelObjects::PlayLevelObjects(GameManager& manager, Player& craft) : manager_(manager), craft_(craft) {
    LevelObjectNeighbours::Install(this);
}

PlayLevelObjects::~PlayLevelObjects() {
    // The slot is emptied only while it still holds this bridge. If another one has been installed
    // since, clearing it would cut the objects off from the newer one.
    if (&LevelObjectNeighbours::Get() == this) LevelObjectNeighbours::Install(nullptr);
}

void PlayLevelObjects::PositionsCollision(engine::Vector3& prev, engine::Vector3& now) {
    craft_.PositionsCollision(prev, now);
}
engine::Vector3 PlayLevelObjects::PlayerCollisionCenter() { return craft_.PlayerCollisionCenter(); }
engine::Vector3 PlayLevelObjects::PlayerPosition() { return craft_.Position(); }
engine::Vector3 PlayLevelObjects::PlayerForward() { return craft_.Forward(); }
Lerper* PlayLevelObjects::PlayerLerper() { return Player::GetLerper(); }
float PlayLevelObjects::PlayerLocal2NearPlane() { return craft_.PlayerLocal2NearPlane(); }
engine::Vector3 PlayLevelObjects::Object2PlayerLocalSpace(engine::Vector3 worldPos) {
    return craft_.Object2PlayerLocalSpace(worldPos);
}
// Without a logic the difficulty counts as 0, so objects can ask outside a run.
int PlayLevelObjects::DifficultyEnemy(const Logic_Base* logic) {
    return logic != nullptr ? logic->GetEnemyDifficulty() : 0;
}
// The damage type and amount do not matter: any hit ends the shield or the run.
void PlayLevelObjects::PlayerDamage(DamageType, int) { manager_.PlayerDamage(); }
void PlayLevelObjects::GiveScore_CollectedCoin(LevelObject*) { manager_.GiveScore_CollectedCoin(); }
void PlayLevelObjects::GiveScore_CollectedStar(LevelObject* obj) {
    // The star's index on the object tells the manager which star was collected, so a null object
    // gives nothing. A coin has no such index, and its object is ignored.
    if (obj != nullptr) manager_.GiveScore_CollectedStar(obj->customValue_StarIndex);
}
// The objects' sounds go straight to the audio manager: the game manager plays only its own.
void PlayLevelObjects::Add2ScoreStats(EncounterType, const std::string& refName) {
    if (!refName.empty()) EnemySetups::GetEnemy(refName);
}
void PlayLevelObjects::CreateScreenEffect(ScreenEffectType type, engine::Vector2 viewportPos) {
    // The cast carries the number over unchanged, so the values of both enums must stay equal;
    // reordering one of them would show the wrong overlay.
    manager_.CreateScreenEffect(static_cast<GameManager::EffectType>(type), viewportPos);
}
void PlayLevelObjects::PlaySound(std::uint16_t id) { QORAudio::AudioManager::PlaySound(id); }
void PlayLevelObjects::FreeAllHUDItemsForThisObject(LevelObjectBase* obj) {
    HUDController::FreeAllHUDItemsForThisObject(obj);
}
void PlayLevelObjects::IamTargetable(LevelObjectBase* obj) { HUDController::IamTargetable(obj); }
float PlayLevelObjects::CurRawSpeed() { return craft_.CurRawSpeed(); }
engine::Vector3 PlayLevelObjects::PreviousTickVelocity4Aiming() {
    // This is a distance per step and not divided by time: from z 10 to z 12 it gives 2, however
    // long the step was.
    return craft_.Position() - craft_.Position_Previous();
}

// Tests the path of a shot and not just its end, so a fast shot cannot jump over the craft between
// two steps. The craft's box is given in the view camera's space, so both ends of the segment are
// converted into it first. Without a camera there is no such space, and the shot counts as a miss.
bool PlayLevelObjects::IsProjectileHit(engine::Vector3 segmentStart, engine::Vector3 segmentEnd) {
    CameraController* rig = craft_.camCtrl.Get();
    engine::Transform* cam = rig != nullptr ? rig->viewCamTransform : nullptr;
    if (cam == nullptr) return false;
    const QORMaths::OOBB_3D_Thin& box = craft_.PlayerAABB();
    engine::Vector3 hit;
    float distance = 0.0f;
    if (!QORMaths::LinesAndBoxes::IsRayHitBoundingBox(cam->InverseTransformPoint(segmentStart),
                                                      cam->InverseTransformPoint(segmentEnd), box.Min,
                                                      box.Max, hit, distance))
        return false;
    // The hit point is still in camera space here and has to go back to world space before it can
    // become a viewport point. The effect uses just x and y of the result.
    const engine::Vector3 viewport = WorldToViewportPoint(cam->TransformPoint(hit));
    CreateScreenEffect(ScreenEffectType::Damage, {viewport.x, viewport.y});
    PlayerDamage(DamageType::Collision_Laser, 1);
    return true;
}

// Each id taken here is meant to come back through FreeLaserVolume when the object is done with
// its beam.
VolumeLaserID PlayLevelObjects::GetRecycledVolumeLaser(ColorSet color) { return lasers_.Take(color); }

void PlayLevelObjects::SetVolumeLaserClipMode(VolumeLaserID laser, VolumeLaserClipMode mode) {
    // An id without a laser is ignored. Every mode other than NoClipping ends up as ClipAll, so a
    // new mode needs its own case here.
    if (VolumeLaser* beam = lasers_.Find(laser))
        beam->clipMode = mode == VolumeLaserClipMode::NoClipping ? VolumeLaser::ClippingMode::NoClipping
                                                                 : VolumeLaser::ClippingMode::ClipAll;
}

void PlayLevelObjects::SetNewCoords(VolumeLaserID laser, engine::Vector3 new0, engine::Vector3 new1,
                                    float br0, float br1) {
    if (VolumeLaser* beam = lasers_.Find(laser)) beam->SetNewCoords(new0, new1, br0, br1);
}

void PlayLevelObjects::FreeLaserVolume(VolumeLaserID laser) { lasers_.Free(laser); }

}  // namespace helixor_scenes
