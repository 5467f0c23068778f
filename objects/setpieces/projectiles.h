#pragma once
// Projectiles: the laser shots fired at the player. Each shot is a short volume-laser segment flying
// straight at the point where it predicts the player; it damages the player at most once, when its
// sweep since the last frame crosses the player's box, and goes (its laser back to the manager) once
// its tail is behind the player's cursor. The game manager ticks the shots once per frame after the
// player; the tunnel's floating origin shifts them. Nothing in the game fires one, so in play the set
// is empty. The class is also a one-instance scene component made from the code-built template
// "Helixor/Projectiles".
//
// Shot records are kept for reuse: a removed shot's record is never freed, so Remove of a shot that is
// no longer active changes nothing. Ticking and shifting allocate nothing. Main thread only.
#include <memory>
#include <vector>

#include "core/memory/dictionary_list.h"
#include "core/singleton.h"
#include "engine/math/vector3.h"
#include "objects/level_object_neighbours.h"

namespace Helixor {

class Projectiles : public QORCore::Singleton<Projectiles> {
public:
    static constexpr float HACK_AIM_INFRONT_OF_PLAYER_MULTIPLIER = 8.0f;
    static constexpr float MEAN_PROJECTILE_SPEED_DIFFICULTY = 1.0f;
    static constexpr float DEFAULT_PROJECTILE_SPEED = 30.0f;
    static constexpr float MAX_PROJECTILE_SPEED = 100.0f;
    static constexpr float DefaultLaserLength = 0.5f;
    static constexpr const char* kTemplatePath = "Helixor/Projectiles";

    class Projectile {
    public:
        engine::Vector3 curFlyingNormal{0.0f, 0.0f, 0.0f};
        engine::Vector3 curPos_HeadOfTheLaser{0.0f, 0.0f, 0.0f};
        bool iCanStillCauseDamage = true;
        engine::Vector3 lastFramePos_Tail{0.0f, 0.0f, 0.0f};
        engine::Vector3 lastFramePos_Head{0.0f, 0.0f, 0.0f};
        float speed = DEFAULT_PROJECTILE_SPEED;
        float lifetime = 0.0f;
        VolumeLaserID volumeLaser = 0;

        // Flies, draws, tests the player and removes itself once its tail is behind the player's cursor.
        void Tick(float gameTick, float unpausedTick);
        // Returns the laser to the manager.
        void Recycle();
    };

    // Ticks each shot active at the start of the pass exactly once.
    static void UpdateTick(float gameTick, float guiTick);
    // Every active shot's head and last segment move by offset.
    static void ReAlign2WorldOrigo(engine::Vector3 offset);
    // A new shot from projStartPos at the player's predicted position, 30 m/s at difficulty 0 up to
    // 100 m/s from difficulty 1 on, plus the player's speed. Null (one log line) without a world or a
    // player cursor.
    static Projectile* ShootPlayerWithLaser(float tick, engine::Vector3 projStartPos, float difficulty);
    // Removes and recycles an active shot; any other pointer changes nothing.
    static void Remove(Projectile* proj);
    // The aim point for a shot of speed bulletVelInFrame (per frame) at a target moving
    // targetVelInFrame per frame. Where no aim reaches the target (no real root, or equal speeds) the
    // target's position itself. The last argument is not read.
    static engine::Vector3 calcPredictHitPos(engine::Vector3 shootPos, float bulletVelInFrame,
                                             engine::Vector3 targetPos, engine::Vector3 targetVelInFrame,
                                             float bulletSpeedInSeconds);
    static const QORCore::DictionaryList<Projectile*>& activeProjectiles() { return active(); }
    // Removes every shot (a new game; tests).
    static void RemoveAll();

    // Makes sure the one component exists, instantiating the template when needed.
    static void Warmup() { warmup_Projectiles(); }
    static void warmup_Projectiles();
    // Registers "Helixor/Projectiles": a root object with this component. Warmup does it when nobody has.
    static void RegisterTemplate();

    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static QORCore::DictionaryList<Projectile*>& active();
    static Projectile* takeRecord();
};

}  // namespace Helixor
