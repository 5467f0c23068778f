/*
 * Supplies the functions that a kind's record points to: contact handlers, the reward formula and
 * the description writers. A contact handler gets the touching object and passes the outcome to
 * LevelObjectNeighbours as score, damage, sound or a screen effect. They keep no state of their
 * own, so one function can serve many kinds.
 */
#include "objects/enemy_setup.h"

#include <cmath>

#include "objects/level_object.h"

namespace Helixor {

// The score mode decides first: a collectible answers false whatever its other flags say. After
// that, one match among blocking sight, being a target or taking shock damage is enough for true.
bool EnemySetup::IsCollisionIgnorable() const {
    if (scoreMode == ScoreMode::Collectible || scoreMode == ScoreMode::IgnoreAlways) return false;
    if (sightMode == SightMode::BlocksSight || EnemySetup_Extensions::HasFlag(targetingMode, Target))
        return true;
    // Preset_Wall is 23 = 16 + 4 + 2 + 1, which contains ShockDamage (4), so a kind with that
    // preset answers true here even if it neither blocks sight nor is a target.
    return EnemySetup_Extensions::HasFlag(getDamageMode, ShockDamage);
}

// The bonus grows linearly with difficulty and the sum is rounded down once, at the end. Base 140
// with 0.12 at difficulty 1 is 140 + 16.8 = 156.8, which pays 156. A base score of 0 pays 0 at
// every difficulty.
int EnemySetup::onCalcSimpleReward(const EnemySetup* me, int difficulty) {
    return static_cast<int>(std::floor(static_cast<float>(me->baseScore) +
                                       static_cast<float>(difficulty) * static_cast<float>(me->baseScore) *
                                           me->scoreDifficultyPercentage));
}

namespace {
// Places the screen effect where the object's target point stood in the stored previous frame;
// only x and y are kept.
engine::Vector2 targetViewport(LevelObject* obj) {
    const auto& f = obj->GetPreviousFrameData();
    return {f.viewportTargetPos.x, f.viewportTargetPos.y};
}
}  // namespace

void EnemySetup::onCollided_coin(LevelObject* obj) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    g.PlaySound(LevelObjectNeighbours::getPoint);
    g.GiveScore_CollectedCoin(obj);
    g.CreateScreenEffect(ScreenEffectType::Health, targetViewport(obj));
}

void EnemySetup::onCollided_star(LevelObject* obj) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    g.PlaySound(LevelObjectNeighbours::getPoint);
    g.GiveScore_CollectedStar(obj);
    g.CreateScreenEffect(ScreenEffectType::Health, targetViewport(obj));
}

void EnemySetup::onCollided_laserwall(LevelObject* obj) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    g.PlayerDamage(DamageType::Collision_Laser, 1);
    g.CreateScreenEffect(ScreenEffectType::Damage, targetViewport(obj));
}

void EnemySetup::onCollided_basic(LevelObject* obj) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    g.PlayerDamage(DamageType::Collision, 1);
    g.CreateScreenEffect(ScreenEffectType::Damage, targetViewport(obj));
}

void EnemySetup::writeDesc(EnemyPrintData o, const char* l1, const char* l1b) {
    if (o.l1 != nullptr) o.l1->text = l1;
    if (o.l1b != nullptr) o.l1b->text = l1b;
}

// Writes empty texts instead of returning early, so labels filled for another kind are cleared.
void EnemySetup::onDesc_event(EnemyPrintData o) { writeDesc(o, "", ""); }
void EnemySetup::onDesc_credit(EnemyPrintData o) { writeDesc(o, "Credit desc", "credit"); }
void EnemySetup::onDesc_shield(EnemyPrintData o) { writeDesc(o, "Shield desc", "Shield boost"); }
void EnemySetup::onDesc_shieldsup(EnemyPrintData o) { writeDesc(o, "Shield desc", "Shield Max up"); }
void EnemySetup::onDesc_recharge(EnemyPrintData o) { writeDesc(o, "Recharge desc", "Recharge weapons"); }
void EnemySetup::onDesc_slowdown(EnemyPrintData o) { writeDesc(o, "Slowdown desc", "Hit the breaks"); }
void EnemySetup::onDesc_practice(EnemyPrintData o) { writeDesc(o, "Practice", "tetrahedron"); }
void EnemySetup::onDesc_turret(EnemyPrintData o) { writeDesc(o, "Enemy desc", "turret"); }
void EnemySetup::onDesc_stand(EnemyPrintData o) { writeDesc(o, "Enemy desc", "stand"); }
void EnemySetup::onDesc_wall(EnemyPrintData o) { writeDesc(o, "Obstacle", "wall"); }
void EnemySetup::onDesc_pyramid(EnemyPrintData o) { writeDesc(o, "Pyramid", "sentry"); }
void EnemySetup::onDesc_port(EnemyPrintData o) { writeDesc(o, "Laser port", "sentry"); }

}  // namespace Helixor
