/*
 * Null-tolerant lookups for set-piece code: they read through a stepper or creator and fall back
 * to null, 0 or the world's tunnel size when that link is absent. PaddedRadius goes through
 * StepperTunnel, so it also gives a usable radius without a stepper. Created is the filter that
 * creators pass their result through.
 */
#include "objects/setpieces/setpiece_support.h"

#include <string>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "game/logic/logic_base.h"
#include "game/world/world_creator.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"

namespace Helixor::SetPieces {

Lerper* StepperLerper(const LevelStepper* stepper) {
    return stepper != nullptr ? stepper->myLerper_recycled : nullptr;
}

TunnelSize StepperTunnel(const LevelStepper* stepper) {
    return stepper != nullptr ? stepper->CurTunnelSize() : WorldCreator::TunnelDim();
}

engine::Vector2 PaddedRadius(const LevelStepper* stepper, float padding) {
    return StepperTunnel(stepper).GetPaddedRadius(padding);
}

Logic_Base* OwnerLogic(const LevelStepper* stepper) {
    return stepper != nullptr ? stepper->creatorSettings.myLogic : nullptr;
}

int WallDifficulty(const Creator& me) {
    return me.myLogic != nullptr ? me.myLogic->LevelSettings.difficultyWalls : 0;
}

int EnemyDifficulty(const Creator& me) {
    return me.myLogic != nullptr ? me.myLogic->LevelSettings.difficultyEnemy : 0;
}

ColorSet RandomColorSet() {
    return static_cast<ColorSet>(engine::Random::Range(0, static_cast<int>(ColorSet::Last)));
}

LevelObject* Created(LevelObject* created, const std::string& kind) {
    // A null for an enemy kind is passed on silently; only a null for a non-enemy kind goes on to
    // the report.
    if (created != nullptr || EnemySetups::IsEnemy(kind)) return created;
    // Static, so reported names are remembered between calls: a pattern that asks for one missing
    // kind a hundred times logs one error.
    static engine::LogOncePerName reported;
    if (reported.First(kind)) {
        engine::Log::Error(
            engine::LogChannel::Objects,
            "set-piece kind \"" + kind + "\" is not in the catalogue; its objects are skipped");
    }
    return nullptr;
}

}  // namespace Helixor::SetPieces
