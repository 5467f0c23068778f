// The door patterns: pairs of triangles that open when their buttons are shot, blast doors with a
// budget of buttons, a hexagon of six triangles hurting the player at most once, guillotine pairs, and
// a flipping triangle with at most one turret. Triangle pair n of row y takes grid columns 2x and
// 2x + 1; the second triangle of a pair is the flipped one.
#include "engine/math/mathf.h"
#include "engine/scene/log.h"
#include "game/level/collision_groups.h"
#include "helpers/text/extensions_number.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_turret.h"
#include "objects/setpieces/level_creator_walls.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::Direction;
using QORMaths::RandomGenerator;
using TriangleAngle = WallTriangleSettings::TriangleAngle;
using TriangleHoleSize = WallTriangleSettings::TriangleHoleSize;

namespace {

// A third of the way up the triangle's box, on its centre line.
engine::Vector3 buttonSpot(const LevelObject& tri) {
    // The height is measured from the box's lower edge: with Min.y at -3 and a height of 6 the
    // spot is at about -1. That is where a triangle standing on its base has its centroid, so the
    // button sits amid the widest part of the face. z stays 0 because the side is chosen by the
    // face given to createAnyParentedEnemy.
    const QORMaths::OOBB_3D_Thin& box = tri.GetMeshOOBB();
    return {0.0f, box.Min.y + 0.333f * box.Height(), 0.0f};
}

// The two triangles of a pair get opposite signs. The callers pass the padded radius as dim, so
// with dim.y of 3 the distances are -6 and 6, the full padded height.
float openDistance(bool flipped, engine::Vector2 dim) { return flipped ? 2.0f * dim.y : -2.0f * dim.y; }

// Pairs -1, 0 and 1 become columns -2 to 3, a strip with no gap and no cell used twice.
QORCore::Int2 pairCell(QORCore::Int2 pairPos, int n) { return {2 * pairPos.x + n, pairPos.y}; }

}  // namespace

void SetPiecePatterns::onTriangleDoor(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float c = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    const engine::Vector2 padR = SetPieces::PaddedRadius(me.myStepper, 0.2f);
    const float size = 2.0f * padR.y;
    // One draw shifts the whole strip sideways by up to half a triangle per unit of c: with c at
    // 0.5 and size 6 the shift is 1.5. All three pairs share this base, so they stay joined.
    const engine::Vector2 base(c * size * 0.5f, -padR.y);
    for (int i = -1; i <= 1; ++i) createTrianglePairDoor(me, {i, 0}, size, padR, base);
}

void SetPiecePatterns::createTrianglePairDoor(const Creator& me, QORCore::Int2 pairPos, float triangleSize,
                                              engine::Vector2 tunnelDim, engine::Vector2 baseOffset) {
    for (int n = 0; n < 2; ++n) {
        // Opened anew for each triangle, so a door and its button form a structure of their own.
        // It must come before the settings are made, since they take up the structure open at that
        // moment.
        SetPieces::StructureScope structure;
        const bool flipped = n == 1;
        LevelObject* tri = LevelCreator_Walls::createWall_Triangle(
            me.myStepper, triangleSize, baseOffset, pairCell(pairPos, n), TriangleAngle::Angle_Horizontal,
            TriangleHoleSize::None);
        // Drawn before the null test below, so a missing mesh does not shift later Walls_2nd
        // draws.
        const float off = randomGenerators_.Float01(RandomGenerator::Walls_2nd);
        AICreationSettings settings = AISetups::init_OpenDoorWhenChildsDestroyed_S(0, off, flipped);
        settings.SetPosOpen(openDistance(flipped, tunnelDim));
        if (tri == nullptr) continue;
        AISetups::init_OpenDoorWhenChildsDestroyed(tri, SetPieces::StepperLerper(me), true, true, settings);
        LevelCreator_Turret::createAnyParentedEnemy(me, "button", Direction::ToBack, 0, 0.0f, tri,
                                                    buttonSpot(*tri));
    }
}

void SetPiecePatterns::onTriangleBlastDoor(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st,
                                                 3);  // not used; keeps the stream
    const engine::Vector2 padR = SetPieces::PaddedRadius(me.myStepper, 0.2f);
    const float size = 2.0f * padR.y;
    const engine::Vector2 base(0.0f, -padR.y);
    // One structure spans all three pairs, unlike onTriangleDoor, where every triangle has its
    // own. It must stay open until the loop ends.
    SetPieces::StructureScope structure;
    for (int i = -1; i <= 1; ++i)
        createTriangleBlastDoors(me, {i, 0}, size, padR, base, SetPieces::WallDifficulty(me),
                                 SetPieces::EnemyDifficulty(me));
}

void SetPiecePatterns::createTriangleBlastDoors(const Creator& me, QORCore::Int2 pairPos, float triangleSize,
                                                engine::Vector2 tunnelDim, engine::Vector2 baseOffset,
                                                int wallDifficulty, int enemyDifficulty) {
    // The chance in percent of a button on a triangle: difficulty 0 gives 20, 5 gives 55 and 10
    // gives 90. The cast keeps the division from being done in integers.
    const float p = engine::Mathf::Lerp(20.0f, 90.0f, static_cast<float>(wallDifficulty) / 10.0f);
    // Drawn afresh for each pair. As the loop below runs twice, a budget of 1 lets only the first
    // triangle carry a button, and 2 or more lets both.
    int budget = randomGenerators_.Range(RandomGenerator::Enemy_1st, 1, 4);
    const int side0 = randomGenerators_.Range(RandomGenerator::Enemy_2nd, 0, 1);
    for (int n = 0; n < 2; ++n) {
        const bool flipped = n == 1;
        LevelObject* tri = LevelCreator_Walls::createWall_Triangle(
            me.myStepper, triangleSize, baseOffset, pairCell(pairPos, n), TriangleAngle::Angle_Horizontal,
            TriangleHoleSize::None);
        const float off = randomGenerators_.Float01(RandomGenerator::Walls_2nd);
        AICreationSettings settings =
            AISetups::init_OpenDoorWhenChildsDestroyed_S(wallDifficulty, off, flipped);
        // Ties the door to the stage event, as the boss doors do; onBoss_Door1 reaches this code
        // through onTriangleBlastDoor.
        settings.EventID = AIEventName(me.eventID);
        settings.SetPosOpen(openDistance(flipped, tunnelDim));
        if (tri != nullptr)
            AISetups::init_OpenDoorWhenChildsDestroyed(tri, SetPieces::StepperLerper(me), false, true,
                                                       settings);
        // Drawn even when the budget is spent or the triangle is null. Moving it into the
        // condition below would make the number of Enemy_2nd draws depend on those cases and
        // change the course after them.
        const bool ok = randomGenerators_.Probability(RandomGenerator::Enemy_2nd, p);
        // The budget is spent by every triangle, with a button or without.
        if (budget >= 1 && ok && tri != nullptr)
            LevelCreator_Turret::createAnyParentedEnemy(me, "button",
                                                        flipSides[static_cast<std::size_t>((side0 + n) % 2)],
                                                        enemyDifficulty, 0.0f, tri, buttonSpot(*tri));
        budget -= 1;
    }
}

void SetPiecePatterns::onTriangleHexagonDoor(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st,
                                                 3);  // not used; keeps the stream
    const engine::Vector2 padR = SetPieces::PaddedRadius(me.myStepper, 0.2f);
    const float size = 2.0f * padR.y;
    // Held open while all six triangles are made, so they share one collision group and touching
    // two neighbours counts as one hit.
    CollisionGroups::Scope group;
    SetPieces::StructureScope structure;
    for (int r = 0; r < 6; ++r)
        createTriangleHexagonDoors(me, r, size, padR, {0.0f, 0.0f}, SetPieces::WallDifficulty(me));
}

void SetPiecePatterns::createTriangleHexagonDoors(const Creator& me, int radialPart, float triangleSize,
                                                  engine::Vector2 /*tunnelDim*/, engine::Vector2 baseOffset,
                                                  int difficulty) {
    LevelObject* tri =
        LevelCreator_Walls::createWall_FreeTriangle(me.myStepper, triangleSize, baseOffset, radialPart);
    // Taken before the early return, so a triangle that could not be made still uses up its draw.
    const float off = randomGenerators_.Float01(RandomGenerator::Walls_2nd);
    AICreationSettings settings = AISetups::init_OpenDoorWhenChildsDestroyed_S(difficulty, off, false);
    if (tri == nullptr) return;
    // This distance comes from the triangle's own box instead of the section, so it can be set
    // only after the null test. A box 5 high gives -5, and all six parts use the same sign.
    settings.SetPosOpen(-tri->GetMeshOOBB().Height());
    settings.SetSpeed(1.0f);
    settings.SetImLerperOrLocalOriented(false);
    AISetups::init_OpenDoorWhenChildsDestroyed(tri, SetPieces::StepperLerper(me), false, true, settings);
    // The caller passes the wall difficulty, so here it sets the button's health as well as the
    // door's timing settings.
    LevelCreator_Turret::createAnyParentedEnemy(me, "button", Direction::ToBack, difficulty, 0.0f, tri,
                                                buttonSpot(*tri));
}

void SetPiecePatterns::onTriangleWallStrip(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float c = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    const engine::Vector2 padR = SetPieces::PaddedRadius(me.myStepper, 0.2f);
    const float size = 2.0f * padR.y;
    const engine::Vector2 base(c * size * 0.5f, -padR.y);
    for (int i = -1; i <= 1; ++i) {
        // Each pair draws its offset first, then its angle and hole inside the call, all from
        // Walls_2nd. Changing that order would give a seed different walls.
        const float o = randomGenerators_.Range01(RandomGenerator::Walls_2nd);
        createGuillotineTrianglePair(me.myStepper, {i, 0}, size, padR, base, o);
    }
}

void SetPiecePatterns::createGuillotineTrianglePair(LevelStepper* mystepper, QORCore::Int2 pairPos,
                                                    float triangleSize, engine::Vector2 tunnelDim,
                                                    engine::Vector2 baseOffset, float offset01) {
    // This builder gets a stepper and no Creator, so its draws go through the stepper's owner
    // logic. Without that logic the whole pair is left out, not made with default shapes.
    Logic_Base* logic = SetPieces::OwnerLogic(mystepper);
    if (logic == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "guillotine pair without a stepper logic to draw from; none made");
        return;
    }
    // Drawn once before the loop so both halves have the same cut. The integers are cast straight
    // to the enums, so the bounds here must match the enums' values.
    const auto angle =
        static_cast<TriangleAngle>(logic->randomGenerators.Range(RandomGenerator::Walls_2nd, 0, 5));
    const auto hole =
        static_cast<TriangleHoleSize>(logic->randomGenerators.Range(RandomGenerator::Walls_2nd, 0, 3));
    // Pairs -1 and 1 are odd and pair 0 is not, so the middle pair gets the other setting from its
    // neighbours.
    const bool openAtPlayer = QORHelpers::ExtensionsIntFloatDouble::IsOdd(pairPos.x);
    for (int n = 0; n < 2; ++n) {
        const bool flipped = n == 1;
        LevelObject* tri = LevelCreator_Walls::createWall_Triangle(mystepper, triangleSize, baseOffset,
                                                                   pairCell(pairPos, n), angle, hole);
        AICreationSettings settings = AISetups::init_Guillotine_S(0, 30.0f, flipped, openAtPlayer);
        settings.SetPosOpen(openDistance(flipped, tunnelDim));
        // Both halves get the same offset, which keeps the pair in step; different pairs have
        // their own.
        settings.SetOffsetZNormalized01(offset01);
        if (tri != nullptr) AISetups::init_Guillotine(tri, SetPieces::StepperLerper(mystepper), settings);
    }
}

void SetPiecePatterns::onTriangleLooper_WithTurret(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float x = randomGenerators_.Float11(RandomGenerator::Walls_2nd);
    const bool up = randomGenerators_.Bool(RandomGenerator::Walls_1st, 50);
    randomGenerators_.Range(RandomGenerator::Walls_2nd, 0.0f, 100.0f);  // not used; keeps the stream
    const int n = randomGenerators_.Range(RandomGenerator::Enemy_2nd, 0, 1);
    const engine::Vector2 padR = SetPieces::PaddedRadius(me.myStepper, 0.2f);
    // Half the size used by the other triangle patterns. The base position, not the grid cell,
    // puts it at the upper or lower edge.
    LevelObject* tri = LevelCreator_Walls::createWall_Triangle(
        me.myStepper, padR.y, {x * padR.x, up ? padR.y : -padR.y}, {0, 0}, TriangleAngle::Angle_Horizontal,
        TriangleHoleSize::None);
    if (tri != nullptr) {
        // Column 0 is even, so createWall_Triangle has applied no roll, and the upper triangle is
        // turned over here.
        if (up) tri->SetRotation_Roll(180.0f);
        AISetups::init_Rotator_VH_FlipOnce(
            tri, SetPieces::StepperLerper(me),
            AISetups::init_Rotator_VH_FlipOnce_S(SetPieces::WallDifficulty(me), true, {40.0f, 70.0f}));
    }
    // Stands outside the null test because the turret call makes its seeded draws with a null
    // parent too. With n at 0 or 1 it keeps within the single turret that TriangleCenter allows.
    LevelCreator_Turret::createTurret_Attach_FlipSides(
        me, me.curMeter, 0.0f, tri, SetPieces::EnemyDifficulty(me), n,
        LevelCreator_Turret::AttachCenteringMode::TriangleCenter);
}

}  // namespace Helixor
