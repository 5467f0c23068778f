/*
 * Attaches armed enemies to level objects, singly, in rows of three, or alternating between the
 * back and front faces. The two group functions only choose kind, face, offset and delay;
 * createAnyParentedEnemy does the creation, health and laser behaviour for both. Kinds for the
 * flip sides come from the logic's seeded generator, so the number and order of those draws is
 * part of the course and must not change by accident.
 */
#include "objects/setpieces/level_creator_turret.h"

#include <algorithm>

#include "core/lerpers.h"
#include "engine/scene/log.h"
#include "game/logic/logic_base.h"
#include "maths/random/qor_randoms.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_objects.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::Direction;
using QORMaths::RandomGenerator;

// With AttachedTo null the enemy becomes a root object on the tunnel border, and FaceXY has no
// effect.
LevelObject* LevelCreator_Turret::createAnyParentedEnemy(const LevelCreator::Creator& me,
                                                         const std::string& enemyRefName,
                                                         Direction parentFace, int difficulty,
                                                         float FirstShotDelay, LevelObject* AttachedTo,
                                                         engine::Vector3 FaceXY) {
    visSettings = VisualSettings::DefaultEnemy(true, ColorSet::Red, true, ColorSet::Red);
    LevelObject* enemy =
        SetPieces::Created(LevelCreator_Objects::createObject(me, enemyRefName, parentFace, meshSettings,
                                                              visSettings, AttachedTo, FaceXY),
                           enemyRefName);
    if (enemy == nullptr) return nullptr;
    // Health is scaled from the kind's setup record; an enemy without that record keeps the health
    // it was created with.
    if (enemy->refOriginalEnemySetupInfo != nullptr)
        enemy->SetInitialHealth(enemy->refOriginalEnemySetupInfo, difficulty);
    AISetup* ai = AISetups::init_LaserBeamUp(enemy, SetPieces::StepperLerper(me),
                                             AISetups::init_LaserBeam_S(difficulty));
    ai->FirstActionDelay(FirstShotDelay);
    return enemy;
}

void LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(const LevelCreator::Creator& me,
                                                                LevelObject* attachTo,
                                                                Direction primarySurface, int difficulty,
                                                                int turretCount) {
    if (attachTo == nullptr) return;
    const QORMaths::OOBB_3D_Thin& box = attachTo->GetMeshOOBB();
    // Index 4 is in the second row (4 / 3 = 1), in the middle slot (4 % 3 = 1), of kind 0 (4 % 2),
    // with a first-shot delay of 0.4 s. The growing delay makes the turrets open fire one after
    // another.
    for (int index = 0; index < turretCount; ++index) {
        // The face only picks the axis and width of the slots: every turret sits on the back face.
        const Direction face = QORMaths::Direction_Extensions::Opposide(primarySurface, index / 3);
        const engine::Vector3 along = box.GetSurfaceVectors4Face(face).longVector;
        const float w = box.GetSurfaceWiderNarrowerSize4Face(face).x;
        const float s = QORMaths::Lerpers::LerpAsSteps(-w, w, 3, index % 3,
                                                       QORMaths::Lerpers::RangeType::PaddedByHalfStep);
        const std::string& kind = FlipPlateTurretTypes[static_cast<std::size_t>(index % 2)];
        LevelObject* turret = createAnyParentedEnemy(me, kind, Direction::ToBack, difficulty,
                                                     0.1f * static_cast<float>(index), attachTo, along * s);
        if (turret != nullptr && turret->refOriginalEnemySetupInfo != nullptr)
            turret->SetInitialHealth(turret->refOriginalEnemySetupInfo, difficulty);
    }
}

void LevelCreator_Turret::createTurret_Attach_FlipSides(const LevelCreator::Creator& me, double /*meterNow*/,
                                                        float /*eventLerp*/, LevelObject* attachTo,
                                                        int difficulty, int turretCount,
                                                        AttachCenteringMode centeringMode) {
    if (turretCount <= 0) return;
    // Each turret needs a seeded draw, so this test stands before the loop. A count of zero or
    // less has already returned without a log line.
    if (me.myLogic == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "flip-side turrets without a logic to draw from; none made");
        return;
    }
    const QORMaths::OOBB_3D_Thin box =
        attachTo != nullptr ? attachTo->GetMeshOOBB() : QORMaths::OOBB_3D_Thin::zero;
    engine::Vector3 offset = box.Center();
    // A triangle's centroid lies a third of its height above the base, not at the middle of its
    // box: with Min.y at -3 and a height of 6 the offset is about -1. The count is cut to one
    // turret, which then sits on the back face.
    if (centeringMode == AttachCenteringMode::TriangleCenter) {
        offset = engine::Vector3(0.0f, box.Min.y + 0.333f * box.Height(), 0.0f);
        turretCount = std::clamp(turretCount, 0, 1);
    }
    for (int num = 0; num < turretCount; ++num) {
        // Three turrets go to the back, the front and the back again.
        const Direction face = num % 2 == 0 ? Direction::ToBack : Direction::ToForward;
        // Drawn before the null test below, so the Enemy_2nd stream moves on by one per turret
        // whether or not there is an object to attach to. Skipping the draw would shift every
        // later result from that stream.
        const int k = me.myLogic->randomGenerators.Range(RandomGenerator::Enemy_2nd, 0, 1);
        // The first-shot delay is not part of the seeded course.
        const float delay = QORMaths::QORRandoms::RandomRange(0.0f, 3.0f);
        if (attachTo == nullptr) continue;
        createAnyParentedEnemy(me, HexagonArrayFlipSideTurretTypes[static_cast<std::size_t>(k)], face,
                               difficulty, delay, attachTo, offset);
    }
}

}  // namespace Helixor
