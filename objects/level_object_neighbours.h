#pragma once
// What the level objects need of game flow, the player, the HUD and audio, as one small interface that
// the program installs while a game manager runs (tests install recorders). Without one installed every
// call does nothing and the player stands at the origin looking along +z; in a product run each of those
// defaults reports, once, that it was reached (the viewport point and the enemy difficulty are the level
// objects' own answers). Main thread only.
#include <cstdint>
#include <string>

#include "core/game_hooks.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "objects/render_services.h"

namespace Helixor {

class Lerper;
class Logic_Base;
class LevelObject;
class LevelObjectBase;

enum class DamageType : std::int32_t { Collision = 0, Collision_Laser = 1, Explosion = 2, Laser = 3 };
enum class ScreenEffectType : std::int32_t { Damage = 0, Health = 1 };
// How a level object met the player, for the game manager's score statistics.
enum class EncounterType : std::int32_t {
    KilledObject = 0,
    CollidedObject = 1,
    EncounteredEnemy = 2,
    CollectedItem = 3
};
enum class VolumeLaserClipMode : std::int32_t { NoClipping = 0, ClipAll = 1 };
// A volume laser taken from the laser manager; 0 names none.
using VolumeLaserID = std::int32_t;

class LevelObjectNeighbours {
public:
    virtual ~LevelObjectNeighbours() = default;

    // --- the player ---
    // The collision points of the previous and of this frame.
    virtual void PositionsCollision(engine::Vector3& prev, engine::Vector3& now) {
        QORCore::DefaultReached<"LevelObjectNeighbours::PositionsCollision">();
        prev = engine::Vector3::zero();
        now = engine::Vector3::zero();
    }
    virtual engine::Vector3 PlayerCollisionCenter() {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlayerCollisionCenter">();
        return engine::Vector3::zero();
    }
    virtual engine::Vector3 PlayerPosition() {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlayerPosition">();
        return engine::Vector3::zero();
    }
    virtual engine::Vector3 PlayerForward() {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlayerForward">();
        return engine::Vector3::forward();
    }
    virtual Lerper* PlayerLerper() {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlayerLerper">();
        return nullptr;
    }
    virtual float PlayerLocal2NearPlane() {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlayerLocal2NearPlane">();
        return 0.0f;
    }
    virtual engine::Vector3 Object2PlayerLocalSpace(engine::Vector3 worldPos) {
        QORCore::DefaultReached<"LevelObjectNeighbours::Object2PlayerLocalSpace">();
        return worldPos;
    }
    // The view camera's viewport point of a world position: by default the engine's main camera's,
    // or the viewport centre at distance 0 while there is no camera.
    virtual engine::Vector3 WorldToViewportPoint(engine::Vector3 worldPos);
    static constexpr float PlayerCollectibleRadiusSqr = 0.81f;
    // What shots read of the player: its speed along the tunnel (m/s), its movement over the last tick,
    // and the hit test of a shot's sweep (world space) against its box, which on a hit shows the damage
    // effect and deals one point of laser damage.
    virtual float CurRawSpeed() {
        QORCore::DefaultReached<"LevelObjectNeighbours::CurRawSpeed">();
        return 0.0f;
    }
    virtual engine::Vector3 PreviousTickVelocity4Aiming() {
        QORCore::DefaultReached<"LevelObjectNeighbours::PreviousTickVelocity4Aiming">();
        return engine::Vector3::zero();
    }
    virtual bool IsProjectileHit(engine::Vector3 /*segmentStart*/, engine::Vector3 /*segmentEnd*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::IsProjectileHit">();
        return false;
    }

    // --- the logic that creates objects ---
    // The logic's enemy difficulty (its level settings); 0 without a logic.
    virtual int DifficultyEnemy(const Logic_Base* logic);

    // --- game manager ---
    virtual void PlayerDamage(DamageType /*type*/, int /*amount*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlayerDamage">();
    }
    virtual void GiveScore_CollectedCoin(LevelObject* /*obj*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::GiveScore_CollectedCoin">();
    }
    virtual void GiveScore_CollectedStar(LevelObject* /*obj*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::GiveScore_CollectedStar">();
    }
    virtual void GiveScore_CollidedWithPlayer(LevelObject* /*obj*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::GiveScore_CollidedWithPlayer">();
    }
    virtual void CreateScreenEffect(ScreenEffectType /*type*/, engine::Vector2 /*viewportPos*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::CreateScreenEffect">();
    }
    virtual void Add2ScoreStats(EncounterType /*type*/, const std::string& /*refName*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::Add2ScoreStats">();
    }

    // --- HUD and audio ---
    virtual void PlaySound(std::uint16_t /*id*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::PlaySound">();
    }
    virtual void FreeAllHUDItemsForThisObject(LevelObjectBase* /*obj*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::FreeAllHUDItemsForThisObject">();
    }
    virtual void IamTargetable(LevelObjectBase* /*obj*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::IamTargetable">();
    }

    // --- volume lasers: taken in a colour set, clipped or not, drawn from one world point to another
    // with a brightness at each end, and returned. Without a laser manager none is given (0) and the
    // calls on 0 do nothing.
    virtual VolumeLaserID GetRecycledVolumeLaser(ColorSet /*color*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::GetRecycledVolumeLaser">();
        return 0;
    }
    virtual void SetVolumeLaserClipMode(VolumeLaserID /*laser*/, VolumeLaserClipMode /*mode*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::SetVolumeLaserClipMode">();
    }
    virtual void SetNewCoords(VolumeLaserID /*laser*/, engine::Vector3 /*new0*/, engine::Vector3 /*new1*/,
                              float /*br0*/, float /*br1*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::SetNewCoords">();
    }
    virtual void FreeLaserVolume(VolumeLaserID /*laser*/) {
        QORCore::DefaultReached<"LevelObjectNeighbours::FreeLaserVolume">();
    }

    static constexpr std::uint16_t getPoint = 3;
    static constexpr std::uint16_t getDamage = 4;

    static LevelObjectNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(LevelObjectNeighbours* services) { installed_ = services; }

private:
    static LevelObjectNeighbours& defaults() {
        static LevelObjectNeighbours none;
        return none;
    }
    static inline LevelObjectNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
