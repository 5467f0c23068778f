// The structure patterns: laser-port pairs, a tower with its turret, a strip of pyramids on one tunnel
// face, and a practice target.
#include "objects/level_object.h"
#include "objects/setpieces/level_creator_objects.h"
#include "objects/setpieces/level_creator_structures.h"
#include "objects/setpieces/level_creator_turret.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::Direction;
using QORMaths::Direction_Extensions;
using QORMaths::RandomGenerator;

// Makes three draws, then builds two ports that face each other: both share the drawn position,
// the closed flag and the moving flag, and differ only in face and in the first bool. A pair built
// from separate draws would not line up across the tunnel.
void SetPiecePatterns::createLaserPort(const Creator& me, bool moving) {
    // Keep each draw in its own local, in this order. C++ leaves the evaluation order of call
    // arguments open, so draws written inside one argument list could come from the streams
    // swapped.
    const Direction side =
        Direction_Extensions::GetAnySideByIndex(randomGenerators_.Range(RandomGenerator::Walls_2nd, 0, 3));
    const float pos = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Enemy_1st, 8);
    const bool closed = randomGenerators_.Bool(RandomGenerator::Enemy_2nd, 50);
    // Lives to the end of the function, so both ports are made while it is open.
    SetPieces::StructureScope structure;
    LevelCreator_Structures::createLaserPorts(me, true, closed, side, pos, moving);
    LevelCreator_Structures::createLaserPorts(me, false, closed, Direction_Extensions::Opposide(side), pos,
                                              moving);
}

void SetPiecePatterns::onLaserPort_PingPong(EventType even, const Creator& me) {
    if (even == EventType::Event) createLaserPort(me, true);
}

// Makes the same draws as the ping-pong variant; only the moving flag differs. Other event types
// return without touching the streams.
void SetPiecePatterns::onLaserPort_Lerp(EventType even, const Creator& me) {
    if (even == EventType::Event) createLaserPort(me, false);
}

void SetPiecePatterns::onTowerStructure_WithTurret(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    // Drawn before the tower is attempted, so a tower that cannot be made still uses up this one
    // value.
    const float l = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_1st, 3);
    LevelObject* tower = LevelCreator_Structures::createStructure_Tower(me.myStepper, Direction::ToUp, l);
    // The turret takes the tower as its parent, so without a tower there is nothing to mount it
    // on.
    if (tower == nullptr) return;
    LevelCreator_Turret::createAnyParentedEnemy(me, "turret", Direction::ToUp, SetPieces::WallDifficulty(me),
                                                0.0f, tower, engine::Vector3::zero());
}

void SetPiecePatterns::onMissilePyramidStrip(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Enemy_1st,
                                                 5);  // not used; keeps the stream
    const Direction side =
        Direction_Extensions::GetAnySideByIndex(randomGenerators_.Range(RandomGenerator::Enemy_2nd, 0, 3));
    // Enemy_2nd supplies the side, the count and one delay per pyramid, so the number of draws
    // made here depends on the count: a count of 2 takes four values.
    const int count = randomGenerators_.Range(RandomGenerator::Enemy_2nd, 1, 3);
    SetPieces::StructureScope structure;
    for (int k = 0; k < count; ++k) {
        const float delay = randomGenerators_.Range(RandomGenerator::Enemy_2nd, 0.0f, 0.5f);
        LevelObject* p = LevelCreator_Turret::createAnyParentedEnemy(
            me, "pyramid", side, SetPieces::EnemyDifficulty(me), delay, nullptr, engine::Vector3::zero());
        // k and count give the pyramid its slot along the shared face, so k has to run from 0 to
        // count - 1.
        LevelCreator_Objects::SetupTunnelFacePosBySpacing(me, p, side, k, count);
    }
}

void SetPiecePatterns::onTarget_Practice(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const float x = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 2);
    const float y = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 2);
    SetPieces::Created(LevelCreator_Objects::createTarget_Practice(me.myStepper, x, y), "practice");
}

}  // namespace Helixor
