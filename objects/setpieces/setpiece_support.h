#pragma once
// What the set-piece patterns and their creators share: the stepper's cursor copy (given to every
// behaviour), its tunnel and padded radius, the two difficulties of the creating logic, the structure
// scope that closes on every path, and the report of a kind the catalogue lacks (once per kind name).
// Main thread only.
#include <string>

#include "game/level/level_creator.h"
#include "game/tunnel_size.h"
#include "objects/level_object_base.h"
#include "objects/render_services.h"

namespace Helixor {

class Lerper;
class Logic_Base;
class LevelObject;

namespace SetPieces {

using Creator = LevelCreator::Creator;
using LevelStepper = LevelCreator::LevelStepper;

// The stepper's cursor copy; null without a stepper.
Lerper* StepperLerper(const LevelStepper* stepper);
inline Lerper* StepperLerper(const Creator& me) { return StepperLerper(me.myStepper); }
// The stepper's tunnel (the world's default without a stepper).
TunnelSize StepperTunnel(const LevelStepper* stepper);
// The stepper's radius plus padding on each axis.
engine::Vector2 PaddedRadius(const LevelStepper* stepper, float padding);
// The logic that owns what the stepper creates.
Logic_Base* OwnerLogic(const LevelStepper* stepper);
// The difficulties of the creator's logic (0 without one).
int WallDifficulty(const Creator& me);
int EnemyDifficulty(const Creator& me);

// A colour set from Brown to Gray (the engine's global generator).
ColorSet RandomColorSet();

// Called with what a creator got for a kind: a missing object whose kind the catalogue lacks is
// reported once per kind name (a missing mesh is reported by the object core). Returns created.
LevelObject* Created(LevelObject* created, const std::string& kind);

// An open structure: the objects made while it lives share one structure id.
class StructureScope {
public:
    StructureScope() : scope_(LevelObjectBase::NewStructure()) {}
    ~StructureScope() { scope_.Dispose(); }
    StructureScope(const StructureScope&) = delete;
    StructureScope& operator=(const StructureScope&) = delete;

private:
    LevelObjectBase::usingClassStructureID& scope_;
};

}  // namespace SetPieces
}  // namespace Helixor
