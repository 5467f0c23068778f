/*
 * Copies the scene's settings into statics and turns section requests into sections of the single
 * world. GenerateNextBit checks the chain's limit, has createBitForPathType give a pooled section
 * its size and track, and lets the world append it. Requests are ignored while no world exists, so
 * CreateWorld has to come first.
 */
#include "game/world/world_creator.h"

#include "game/world/bit_setup.h"
#include "game/world/bits_factory.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"

namespace Helixor {

void WorldCreator::initSingleton() {
    // Once initialised, further calls leave the statics alone, so later changes to the scene
    // fields have no effect on them.
    if (IsInitialized()) return;
    _worldColor = worldColor;
    _defaultBitLength = defaultBitLength;
    _defaultBitFadeMeters = defaultBitFadeMeters;
    _doLazyRendering = doLazyRendering;
    initDone_CallThisLast(this);
}

void WorldCreator::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

void WorldCreator::ResetSettings() {
    ResetSingleton();
    _worldColor = engine::Color(5.0f / 255.0f, 18.0f / 255.0f, 22.0f / 255.0f, 1.0f);
    _defaultBitLength = 25.0f;
    _defaultBitFadeMeters = 10.0f;
    _doLazyRendering = true;
    _dimensions = TunnelSize::radial_10();
    _tunnelAspect = 1.0f;
}

void WorldCreator::CreateWorld() {
    delete world;
    world = new World();
}

void WorldCreator::DestroyWorld() {
    delete world;
    // The pointer is cleared because the other functions test it for null to tell whether a world
    // exists.
    world = nullptr;
}

void WorldCreator::GenerateNextBit(BitSetup* bitSetup_Shared) {
    if (world == nullptr || bitSetup_Shared == nullptr) return;
    // The limit is checked before a section is taken from the pool. With 100 in the chain one more
    // is appended; with 101 none is.
    if (static_cast<int>(world->worldBits_Recyclable.size()) < MAX_WORLD_BITS) {
        world->insertBitToEnd(createBitForPathType(bitSetup_Shared));
        return;
    }
    // A full chain attaches the request to no section: taking and freeing one reference sends a record
    // that nobody else holds back to its pool instead of losing it.
    bitSetup_Shared->AddReference();
    bitSetup_Shared->FreeReference();
}

WorldBit* WorldCreator::createBitForPathType(BitSetup* shared_BitSetup) {
    WorldBit* bit = WorldBit::NewWorldBit(shared_BitSetup);
    bit->bitDimensions = _dimensions;
    const TurnSetup* turn = shared_BitSetup->turnSetup_Shared();
    // This local record never enters the pool. It is declared outside the if so that turn stays
    // valid through the switch.
    TurnSetup defaultStraight;
    if (turn == nullptr) {
        // A request without a turn gets a default straight section rather than no track at all.
        defaultStraight.initDefaults();
        turn = &defaultStraight;
    }
    switch (shared_BitSetup->bitType) {
        case BitType::Turn:
            bit->TakePath_Recycle(BitsFactory::createTurn(*turn));
            break;
        case BitType::Spline:
            bit->TakePath_Recycle(BitsFactory::createSpline(*turn));
            break;
        default:
            bit->TakePath_Recycle(BitsFactory::createStraight(*turn));
            break;
    }
    return bit;
}

void WorldCreator::NewTunnelDim(float w, float h) {
    // Sections copy the size when they are built, so a change applies to later ones only. A width
    // of 12 and a height of 8 give an aspect of 1.5.
    _dimensions = TunnelSize({w, h});
    _tunnelAspect = w / h;
}

// It takes three cursors for near, player and far to be separate entries; with two, the player's
// cursor would also be the far one.
bool WorldCreator::IsGameLerpersActive() { return world != nullptr && world->sortedLerpers.size() > 2; }

}  // namespace Helixor
