#pragma once
// PlayLevelObjects: what the level objects ask of the game, answered by the game manager and the
// player craft (the collision probe and pose, hits, coin and star pickups, and what shots read of the
// craft: speed, last movement, the hit test of a shot's sweep), by the audio manager (their sounds), by the
// 3D marker HUD (target markers, and every marker of an object that goes) and by the volume lasers (beams
// by id; the lasers still taken when the bridge goes are given back).
// Made by whoever owns both (the program's game-manager parts while the scene's game manager runs, or a
// test); it installs itself into the objects' service slot while alive. Main thread only.
#include "effects/volume_lasers/volume_laser_ids.h"
#include "objects/level_object_neighbours.h"

namespace Helixor {
class GameManager;
class Player;
}  // namespace Helixor

namespace helixor_scenes {

using Helixor::ColorSet;
using Helixor::DamageType;
using Helixor::EncounterType;
using Helixor::GameManager;
using Helixor::Lerper;
using Helixor::LevelObject;
using Helixor::LevelObjectBase;
using Helixor::LevelObjectNeighbours;
using Helixor::Logic_Base;
using Helixor::Player;
using Helixor::ScreenEffectType;
using Helixor::VolumeLaserClipMode;
using Helixor::VolumeLaserID;
using Helixor::VolumeLaserIDs;

class PlayLevelObjects : public LevelObjectNeighbours {
public:
    PlayLevelObjects(GameManager& manager, Player& craft);
    ~PlayLevelObjects() override;
    PlayLevelObjects(const PlayLevelObjects&) = delete;
    PlayLevelObjects& operator=(const PlayLevelObjects&) = delete;

    void PositionsCollision(engine::Vector3& prev, engine::Vector3& now) override;
    engine::Vector3 PlayerCollisionCenter() override;
    engine::Vector3 PlayerPosition() override;
    engine::Vector3 PlayerForward() override;
    Lerper* PlayerLerper() override;
    float PlayerLocal2NearPlane() override;
    engine::Vector3 Object2PlayerLocalSpace(engine::Vector3 worldPos) override;
    int DifficultyEnemy(const Logic_Base* logic) override;
    void PlayerDamage(DamageType type, int amount) override;
    void GiveScore_CollectedCoin(LevelObject* obj) override;
    void GiveScore_CollectedStar(LevelObject* obj) override;
    // Every collision reports here; the game gives nothing for a collision as such.
    void GiveScore_CollidedWithPlayer(LevelObject*) override {}
    // The kind is looked up (as the game's statistics would); nothing is recorded.
    void Add2ScoreStats(EncounterType type, const std::string& refName) override;
    // The game manager's overlay of that type (Damage or Health) at the viewport position.
    void CreateScreenEffect(ScreenEffectType type, engine::Vector2 viewportPos) override;
    void PlaySound(std::uint16_t id) override;
    void FreeAllHUDItemsForThisObject(LevelObjectBase* obj) override;
    void IamTargetable(LevelObjectBase* obj) override;
    float CurRawSpeed() override;
    // The craft's movement since its last stored pose.
    engine::Vector3 PreviousTickVelocity4Aiming() override;
    // The segment in the view camera's space against the craft's box; a hit shows the damage effect at
    // its viewport point and deals one point of laser damage.
    bool IsProjectileHit(engine::Vector3 segmentStart, engine::Vector3 segmentEnd) override;

    VolumeLaserID GetRecycledVolumeLaser(ColorSet color) override;
    void SetVolumeLaserClipMode(VolumeLaserID laser, VolumeLaserClipMode mode) override;
    void SetNewCoords(VolumeLaserID laser, engine::Vector3 new0, engine::Vector3 new1, float br0,
                      float br1) override;
    void FreeLaserVolume(VolumeLaserID laser) override;
    const VolumeLaserIDs& Lasers() const { return lasers_; }
    const GameManager& manager() const { return manager_; }

private:
    GameManager& manager_;
    Player& craft_;
    VolumeLaserIDs lasers_;
};

}  // namespace helixor_scenes
