// The hexagon wall array: 11 rows by 7 columns of looping, bouncing hexagons that report the boss's
// death, with turrets on some of the middle 3 x 7, all in one structure and one collision group.
#include "engine/math/mathf.h"
#include "game/level/collision_groups.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_turret.h"
#include "objects/setpieces/level_creator_walls.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::RandomGenerator;

void SetPiecePatterns::onHexagonWallArray(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float b = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    const int wallDifficulty = SetPieces::WallDifficulty(me);
    // Difficulty 10 gives t = 0.2, hence freq 27.6 and a turret chance of 17.6 percent.
    const float t = static_cast<float>(wallDifficulty) / 50.0f;
    const float freq = engine::Mathf::Lerp(30.0f, 18.0f, t);
    const float p = engine::Mathf::Lerp(2.0f, 80.0f, t);
    const int centreCount = wallDifficulty < 6 ? 1 : 2;
    // The division by 3 applies to either branch. A padded diameter of 6 gives o = 2 and hexagons
    // of 2.6 by 2.
    const float o = (me.myStepper != nullptr ? me.myStepper->GetPaddedDiameter(0.2f).y
                                             : SetPieces::PaddedRadius(nullptr, 0.4f).y) /
                    3.0f;
    const engine::Vector2 size(1.3f * o, o);
    const engine::Vector2 base(b, 0.0f);
    const AIEventName eventID(me.eventID);
    Lerper* cursor = SetPieces::StepperLerper(me);
    // Both scopes must outlive the loops, so that all 77 hexagons and their turrets fall inside
    // them.
    CollisionGroups::Scope group;
    SetPieces::StructureScope structure;
    for (int i = -5; i <= 5; ++i) {
        for (int j = -3; j <= 3; ++j) {
            LevelObject* hex =
                LevelCreator_Walls::createWall_Hexagon(me.myStepper, me.curMeter, size, base, {j, i});
            // Drawn whether or not the hexagon was made, so later cells keep their values.
            const float off = randomGenerators_.Float01(RandomGenerator::Walls_2nd);
            AICreationSettings s = AISetups::init_RollerBar_VH_Looping_S(0, false, freq, off);
            s.SetImConstantSpeedOrPlayerDistance(true);
            s.SetFlipTimeRange(0.02f);
            // The offset changes by 0.7 per column and 0.3 per row, so the motion runs diagonally
            // over the array. It spans -3.6 to 3.6, from one corner to the opposite one.
            s.SetOffsetZNormalized01(0.7f * static_cast<float>(j) + 0.3f * static_cast<float>(i));
            s.EventID = eventID;
            if (hex != nullptr) {
                AISetups::init_RollerBar_VH_Looping(hex, cursor, s);
                AISetups::init_Bounce(hex, cursor, s);
                AISetups::init_BossKillEvent(hex, s);
            }
            int c = 0;
            if (j >= -1 && j <= 1 && i >= -3 && i <= 3) {
                if (randomGenerators_.Probability(RandomGenerator::Enemy_1st, p))
                    c = randomGenerators_.Range(RandomGenerator::Enemy_2nd, 1, 2);
                // Replaces the count after the draws are made, so the centre cell uses the streams
                // like its neighbours yet is sure of its one or two turrets.
                if (i == 0 && j == 0) c = centreCount;
            }
            // Called for outer cells too, where c is 0 and no turret or draw results. With a null
            // hexagon and c above 0, the kinds are still drawn.
            LevelCreator_Turret::createTurret_Attach_FlipSides(
                me, me.curMeter, 0.0f, hex, SetPieces::EnemyDifficulty(me), c,
                LevelCreator_Turret::AttachCenteringMode::OOBBCenter);
        }
    }
}

}  // namespace Helixor
