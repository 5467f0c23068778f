// The boss patterns: each lays the stage end's arrival triggers at its distance (series start and end)
// and builds its set-piece at the event: a door bar with turrets (two forms), blast doors, or the
// hexagon wall array.
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_infinite_walls.h"
#include "objects/setpieces/level_creator_turret.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::Direction;
using QORMaths::RandomGenerator;

namespace {

constexpr float kBlockArrival = 0.0f;
constexpr float kTestLevel2Arrival = 0.0f;
constexpr float kDoorArrival = 14.0f;
constexpr float kHexagonWallArrival = 13.0f;

// The door that opens once the wall's children, or the wall itself, are destroyed. The settings are
// made here, inside the caller's structure, so the door watches that structure.
void doorOfChildren(LevelObject* wall, const LevelCreator::Creator& me) {
    AICreationSettings settings = AICreationSettings::empty();
    settings.EventID = AIEventName(me.eventID);
    if (wall != nullptr)
        AISetups::init_OpenDoorWhenChildsDestroyedOrMe(wall, SetPieces::StepperLerper(me), settings);
}

}  // namespace

void SetPiecePatterns::onBoss_Block1(EventType even, const Creator& me) {
    logic_.onBossArrivalHelper(even, me, kBlockArrival);
    if (even != EventType::Event) return;
    const float l = randomGenerators_.Float01_Quantized(RandomGenerator::Boss_Attack_1, 5);
    const int m = randomGenerators_.Range(RandomGenerator::Boss_Move_1, 1, 3);
    randomGenerators_.StoreFloatRange(RandomGenerator::Enemy_2nd, 0.0f, 0.5f, m);
    SetPieces::StructureScope structure;
    const bool v = randomGenerators_.Bool(RandomGenerator::Walls_1st, 50);
    LevelObject* wall = LevelCreator_InfiniteWalls::createWall_VH(me.myStepper, v, 4.0f, l);
    LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(me, wall, Direction::ToBack,
                                                               SetPieces::EnemyDifficulty(me), m);
    doorOfChildren(wall, me);
}

void SetPiecePatterns::onBoss_test_level2(EventType even, const Creator& me) {
    logic_.onBossArrivalHelper(even, me, kTestLevel2Arrival);
    if (even != EventType::Event) return;
    const float l = randomGenerators_.Float01_Quantized(RandomGenerator::Walls_1st, 5);
    // The wall is made before the structure opens: only its turrets and door settings belong to it.
    LevelObject* wall = LevelCreator_InfiniteWalls::createWall_VH(me.myStepper, false, 2.0f, l);
    SetPieces::StructureScope structure;
    LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(me, wall, Direction::ToBack,
                                                               SetPieces::EnemyDifficulty(me), 3);
    doorOfChildren(wall, me);
}

void SetPiecePatterns::onBoss_Door1(EventType even, const Creator& me) {
    logic_.onBossArrivalHelper(even, me, kDoorArrival);
    if (even == EventType::Event) onTriangleBlastDoor(EventType::Event, me);
}

void SetPiecePatterns::onBoss_HexagonWall1(EventType even, const Creator& me) {
    logic_.onBossArrivalHelper(even, me, kHexagonWallArrival);
    if (even == EventType::Event) onHexagonWallArray(EventType::Event, me);
}

}  // namespace Helixor
