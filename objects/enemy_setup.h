#pragma once
// EnemySetup: one object kind: its mesh, title, how it collides with the player, what may damage it,
// its targeting and sight roles, how it scores and what happens when it touches the player. Kinds are
// built once by the catalogue (EnemySetups), shared by every object made from them and never freed.
#include <cstdint>
#include <string>

#include "objects/render_services.h"

namespace Helixor {

class LevelObject;

enum class CollisionMode : std::int32_t {
    BoundingBoxOnly = 0,
    BoundingBoxAndShapeRaycast = 1,
    BoundingSphereOnly = 2,
    Collectible = 2,
    Ignore = 3
};

// One object's running statistics: level, health and shield. Empty is (0, 1, 0).
struct EnemyStats {
    std::int32_t curLevel = 0;
    float health = 1.0f;
    float shield = 0.0f;
    static constexpr EnemyStats Empty() { return {0, 1.0f, 0.0f}; }
    friend bool operator==(const EnemyStats&, const EnemyStats&) = default;
};

// A text label the description writers fill.
struct UIText {
    std::string text;
};

class EnemySetup {
public:
    enum class ScoreMode : std::int32_t {
        ShowAlways_ShootableTarget = 0,
        Wall_Structure_ShowOnlyIfShotByPlayer = 1,
        Collectible = 2,
        IgnoreAlways = 3
    };
    enum DamageMode : std::int32_t {
        DirectShot = 1,
        CollidePlayer = 2,
        ShockDamage = 4,
        CollideOthers = 8,
        GroupedCollision = 16,
        DamageDefault = 7,
        Preset_Turret = 7,
        Preset_Wall = 23,
        Preset_Bonus = 2,
        Projectile = 0
    };
    enum TargetingMode : std::int32_t {
        Target = 1,
        BonusPickup = 2,
        OOOBB = 4,
        Checkpoint = 8,
        TargetNone = 0
    };
    enum class SightMode : std::int32_t { NoBlocking = 0, BlocksSight = 1 };

    struct EnemyPrintData {
        UIText* l1 = nullptr;
        UIText* l1b = nullptr;
    };

    using collisionDelegate = void (*)(LevelObject* levelObject);
    using rewardDelegate = int (*)(const EnemySetup* me, int difficulty);
    using descDelegate = void (*)(EnemyPrintData outputs);

    std::string myEnemyRefName;
    std::string meshName;
    std::string titleName;
    ScoreMode scoreMode = ScoreMode::ShowAlways_ShootableTarget;
    std::int32_t baseScore = 0;
    float scoreDifficultyPercentage = 0.0f;
    std::int32_t baseHealth = 1;
    float healthUpPerDifficulty = 0.0f;
    ColorSet baseColor = ColorSet::Aqua;
    ColorSet laserColor = ColorSet::Lime;
    std::int32_t getDamageMode = DamageDefault;
    std::int32_t targetingMode = 0;
    SightMode sightMode = SightMode::NoBlocking;
    collisionDelegate onCollided2Player_call = nullptr;
    rewardDelegate onReward_call = nullptr;
    std::string strDesc;
    CollisionMode collideMode = CollisionMode::BoundingBoxOnly;

    static constexpr const char* DEFAULT_CALL = "basic";

    bool IsCollisionIgnorable() const;
    static int onCalcSimpleReward(const EnemySetup* me, int difficulty);

    // Contact handlers.
    static void onCollided_coin(LevelObject* obj);
    static void onCollided_star(LevelObject* obj);
    static void onCollided_laserwall(LevelObject* obj);
    static void onCollided_basic(LevelObject* obj);

    // Description writers: fill the texts of l1 and l1b (a null label is left out).
    static void onDesc_event(EnemyPrintData o);
    static void onDesc_credit(EnemyPrintData o);
    static void onDesc_shield(EnemyPrintData o);
    static void onDesc_shieldsup(EnemyPrintData o);
    static void onDesc_recharge(EnemyPrintData o);
    static void onDesc_slowdown(EnemyPrintData o);
    static void onDesc_practice(EnemyPrintData o);
    static void onDesc_turret(EnemyPrintData o);
    static void onDesc_stand(EnemyPrintData o);
    static void onDesc_wall(EnemyPrintData o);
    static void onDesc_pyramid(EnemyPrintData o);
    static void onDesc_port(EnemyPrintData o);

private:
    static void writeDesc(EnemyPrintData o, const char* l1, const char* l1b);
};

// Flag tests on the three flag sets.
namespace EnemySetup_Extensions {
inline bool HasFlag(std::int32_t me, std::int32_t flag) { return (me & flag) == flag; }
inline bool HasMask(std::int32_t me, std::int32_t mask) { return (me & mask) != 0; }
inline bool HasMaskExact(std::int32_t me, std::int32_t mask) { return (me & mask) == mask; }
}  // namespace EnemySetup_Extensions

}  // namespace Helixor
