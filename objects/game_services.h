#pragma once
// What the level objects need of game flow, the player, the HUD and audio, as one small interface that
// game flow installs at start-up (tests install recorders). Without one installed every call does
// nothing and the player stands at the origin looking along +z; in a product run each of those
// defaults reports, once, that it was reached. Main thread only.
#include <cstdint>
#include <string>

#include "core/game_hooks.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Helixor {

class Lerper;
class Logic_Base;
class LevelObject;
class LevelObjectBase;

enum class DamageType : std::int32_t { Collision = 0, Collision_Laser = 1, Explosion = 2, Laser = 3 };
enum class ScreenEffectType : std::int32_t { Damage = 0, Health = 1 };
enum class EncounterType : std::int32_t { EncounteredEnemy = 0, KilledEnemy = 1, CollectedItem = 2 };

class GameServices {
public:
    virtual ~GameServices() = default;

    // --- the player ---
    // The collision points of the previous and of this frame.
    virtual void PositionsCollision(engine::Vector3& prev, engine::Vector3& now) {
        QORCore::DefaultReached<"GameServices::PositionsCollision">();
        prev = engine::Vector3::zero();
        now = engine::Vector3::zero();
    }
    virtual engine::Vector3 PlayerCollisionCenter() {
        QORCore::DefaultReached<"GameServices::PlayerCollisionCenter">();
        return engine::Vector3::zero();
    }
    virtual engine::Vector3 PlayerPosition() {
        QORCore::DefaultReached<"GameServices::PlayerPosition">();
        return engine::Vector3::zero();
    }
    virtual engine::Vector3 PlayerForward() {
        QORCore::DefaultReached<"GameServices::PlayerForward">();
        return engine::Vector3::forward();
    }
    virtual Lerper* PlayerLerper() {
        QORCore::DefaultReached<"GameServices::PlayerLerper">();
        return nullptr;
    }
    virtual float PlayerLocal2NearPlane() {
        QORCore::DefaultReached<"GameServices::PlayerLocal2NearPlane">();
        return 0.0f;
    }
    virtual engine::Vector3 Object2PlayerLocalSpace(engine::Vector3 worldPos) {
        QORCore::DefaultReached<"GameServices::Object2PlayerLocalSpace">();
        return worldPos;
    }
    // The view camera's viewport point of a world position: by default the engine's main camera's,
    // or the viewport centre at distance 0 while there is no camera.
    virtual engine::Vector3 WorldToViewportPoint(engine::Vector3 worldPos);
    static constexpr float PlayerCollectibleRadiusSqr = 0.81f;

    // --- the logic that creates objects ---
    // The logic's enemy difficulty (its level settings); 0 without a logic.
    virtual int DifficultyEnemy(const Logic_Base* logic);

    // --- game manager ---
    virtual void PlayerDamage(DamageType /*type*/, int /*amount*/) {
        QORCore::DefaultReached<"GameServices::PlayerDamage">();
    }
    virtual void GiveScore_CollectedCoin(LevelObject* /*obj*/) {
        QORCore::DefaultReached<"GameServices::GiveScore_CollectedCoin">();
    }
    virtual void GiveScore_CollectedStar(LevelObject* /*obj*/) {
        QORCore::DefaultReached<"GameServices::GiveScore_CollectedStar">();
    }
    virtual void GiveScore_CollidedWithPlayer(LevelObject* /*obj*/) {
        QORCore::DefaultReached<"GameServices::GiveScore_CollidedWithPlayer">();
    }
    virtual void CreateScreenEffect(ScreenEffectType /*type*/, engine::Vector2 /*viewportPos*/) {
        QORCore::DefaultReached<"GameServices::CreateScreenEffect">();
    }
    virtual void Add2ScoreStats(EncounterType /*type*/, const std::string& /*refName*/) {
        QORCore::DefaultReached<"GameServices::Add2ScoreStats">();
    }

    // --- HUD and audio ---
    virtual void PlaySound(std::uint16_t /*id*/) { QORCore::DefaultReached<"GameServices::PlaySound">(); }
    virtual void FreeAllHUDItemsForThisObject(LevelObjectBase* /*obj*/) {
        QORCore::DefaultReached<"GameServices::FreeAllHUDItemsForThisObject">();
    }
    virtual void IamTargetable(LevelObjectBase* /*obj*/) {
        QORCore::DefaultReached<"GameServices::IamTargetable">();
    }

    // --- volume lasers (an object owns at most one; it is freed when the object is recycled) ---
    virtual void ShowVolumeLaser(LevelObjectBase* /*obj*/, engine::Vector3 /*p0*/, engine::Vector3 /*p1*/) {
        QORCore::DefaultReached<"GameServices::ShowVolumeLaser">();
    }
    virtual void FreeVolumeLaser(LevelObjectBase* /*obj*/) {
        QORCore::DefaultReached<"GameServices::FreeVolumeLaser">();
    }

    static constexpr std::uint16_t getPoint = 3;
    static constexpr std::uint16_t getDamage = 4;

    static void Install(GameServices* services) { installed = services; }
    static GameServices& Get() { return installed != nullptr ? *installed : fallback(); }

private:
    static GameServices& fallback() {
        static GameServices none;
        return none;
    }
    static inline GameServices* installed = nullptr;
};

}  // namespace Helixor
