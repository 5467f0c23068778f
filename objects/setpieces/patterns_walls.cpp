// The wall patterns: the live wall kind at the track's angle, section-wide square bars (swinging, at
// the event's lerp or at a random fifth), a spinning plate, and flip-once rollers with turrets.
#include <algorithm>

#include "engine/math/mathf.h"
#include "game/level/level_object_creators.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_infinite_walls.h"
#include "objects/setpieces/level_creator_turret.h"
#include "objects/setpieces/level_creator_walls.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::Direction;
using QORMaths::RandomGenerator;

namespace {

// Passes null straight through, so a caller can wrap the creator's call and test the result
// afterwards.
LevelObject* clampedBar(LevelObject* wall) {
    if (wall != nullptr) wall->IsClampedToTunnel_BROKEN4NonWalls = true;
    return wall;
}

// Without a stepper there is no event position to read, so the bar goes to the middle value, 0.5.
float eventLerp(const LevelCreator::Creator& me) {
    return me.myStepper != nullptr ? me.myStepper->CurrentEventLerp() : 0.5f;
}

}  // namespace

// The angle comes from the main track, not from a stream, so this pattern makes no draws of its
// own.
void SetPiecePatterns::onHelixor_Wall(EventType even, const Creator& me) {
    if (even == EventType::Event)
        LevelCreator_Helixor::createWall_Helixor(me, logic_.mainTrack.CurAngle, false);
}

// Lays a swinging bar with a chance that rises with wall difficulty: 80 percent at 0, 87.2 at 2
// and 98 at 5.
void SetPiecePatterns::onWall_SimpleSquare_PingPong(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    // The cast comes before the division; in whole numbers, difficulties 1 to 4 would all give 0.
    const float t = static_cast<float>(SetPieces::WallDifficulty(me)) / 5.0f;
    const bool ok =
        randomGenerators_.Probability(RandomGenerator::Walls_1st, engine::Mathf::Lerp(80.0f, 98.0f, t));
    const bool v = randomGenerators_.Bool(RandomGenerator::Walls_2nd, 50);
    const float w = calcNiceWallWidth(v, me);
    // Tested only after the orientation and width are drawn, so a skipped bar uses as many values
    // as one that is laid and later patterns see the same streams. Returning earlier would shift
    // every later Walls_2nd draw.
    if (!ok) return;
    LevelObject* wall =
        clampedBar(LevelCreator_InfiniteWalls::createWall_VH(me.myStepper, v, w, eventLerp(me)));
    // The position and swing set-up below work on the wall itself, so a failed creation ends here.
    if (wall == nullptr) return;
    // Replaces the event's lerp, at which the bar was created, before the swing is set up.
    wall->SetPosUV(0.0f, 0.0f);
    // An upright bar swings sideways, a lying one up and down.
    AISetups::init_VH_PingPong(
        wall, SetPieces::StepperLerper(me),
        AISetups::init_VH_PingPong_S(0, {-1.0f, 1.0f}, !v, engine::Mathf::Lerp(1.0f, 3.0f, t),
                                     me.positionOffset01));
}

// Lays a bar at the stepper's event position plus the creator's offset. The sum is neither wrapped
// nor clamped here: with no stepper and an offset of 0.25 it is 0.75.
void SetPiecePatterns::onWall_SimpleSquare_Lerp(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const bool v = randomGenerators_.Bool(RandomGenerator::Walls_2nd, 50);
    // Raises narrow widths to 4 m: a drawn 2 becomes 4, while a drawn 5 stays 5.
    const float w = std::max(4.0f, calcNiceWallWidth(v, me));
    clampedBar(
        LevelCreator_InfiniteWalls::createWall_VH(me.myStepper, v, w, eventLerp(me) + me.positionOffset01));
}

void SetPiecePatterns::onWall_SimpleSquare_LerpInv(EventType even, const Creator& me) {
    onWall_SimpleSquare_Lerp(even, me);
}

void SetPiecePatterns::onRandomWall(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    // The position comes from a draw here, not from the stepper's event as in the other square
    // bars, and it uses Walls_1st, so it leaves the orientation and width draws on Walls_2nd
    // undisturbed.
    const float l = randomGenerators_.Float01_Quantized(RandomGenerator::Walls_1st, 5);
    const bool v = randomGenerators_.Bool(RandomGenerator::Walls_2nd, 50);
    const float w = calcNiceWallWidth(v, me);
    clampedBar(LevelCreator_InfiniteWalls::createWall_VH(me.myStepper, v, w, l));
}

void SetPiecePatterns::onWall_RollerPlate(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    // x and y share one stream, as do the rotation and orientation below, so reordering either
    // pair would change the layout for the same seed.
    const float x = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 4);
    const float y = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 4);
    const float rot = randomGenerators_.Float01(RandomGenerator::Walls_2nd);
    const bool v = randomGenerators_.Bool(RandomGenerator::Walls_2nd, 50);
    LevelCreator_Walls::createRoller_Plate(me.myStepper, v, rot, x, y);
}

namespace {

// The roller's turrets: up to the creator's maximum, on the face toward the player, in one structure.
void rollerTurrets(QORMaths::RecyclableRandomStates& randomGenerators, const LevelCreator::Creator& me,
                   LevelObject* roller) {
    SetPieces::StructureScope structure;
    // Drawn without looking at the roller, so the count uses up its Enemy_2nd value even when no
    // roller was made.
    const int n = randomGenerators.Range(RandomGenerator::Enemy_2nd, 0, me.TurretMaxCount());
    LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(me, roller, Direction::ToBack,
                                                               SetPieces::EnemyDifficulty(me), n);
}

}  // namespace

// Position and orientation come from the item streams, although the object is a wall. Moving them
// to the wall streams would change what later patterns draw from both.
void SetPiecePatterns::onWall_BarRoller_WithTurrets(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float l = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_1st, 3);
    const bool v = randomGenerators_.Bool(RandomGenerator::Item_2nd, 50);
    LevelObject* bar = LevelCreator_Walls::createRoller_Bar_VH(me.myStepper, me.curMeter, v, 2.0f,
                                                               SetPieces::WallDifficulty(me), l);
    rollerTurrets(randomGenerators_, me, bar);
}

// Makes the same draws in the same order as the bar roller; only the creator differs, and it is
// not given the current meter.
void SetPiecePatterns::onWall_RollerBlock_WithTurrets(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float l = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_1st, 3);
    const bool v = randomGenerators_.Bool(RandomGenerator::Item_2nd, 50);
    LevelObject* block =
        LevelCreator_Walls::createRoller_Block_VH(me.myStepper, v, 2.0f, SetPieces::WallDifficulty(me), l);
    rollerTurrets(randomGenerators_, me, block);
}

}  // namespace Helixor
