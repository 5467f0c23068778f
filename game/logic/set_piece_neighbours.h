#pragma once
// SetPieceNeighbours: the boss set pieces a stage's end builds. The logic chooses the boss; the patterns
// that lay its objects live with the level objects above the logics (objects/setpieces), so each step
// event of the boss's stepper is handed on through here. The program installs one object at start-up
// (Install); until then each step reaches a default that lays nothing and says so once in the log (tests
// install the program's or their own). Main thread only.
#include "core/game_hooks.h"
#include "game/level/level_creator.h"
#include "game/logic/logic_base.h"

namespace Helixor {

class SetPieceNeighbours {
public:
    virtual ~SetPieceNeighbours() = default;

    // One step event of the boss set piece of that type (Door, Block or ShootingRange, HexagonGrid),
    // laid for the logic.
    virtual void BossStep(Logic_Base& /*logic*/, Logic_Base::BossType /*type*/,
                          LevelCreator::LevelStepper::EventType /*event*/,
                          const LevelCreator::Creator& /*me*/) {
        QORCore::DefaultReached<"SetPieceNeighbours::BossStep">();
    }

    static SetPieceNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(SetPieceNeighbours* neighbours) { installed_ = neighbours; }

private:
    static SetPieceNeighbours& defaults() {
        static SetPieceNeighbours none;
        return none;
    }
    static inline SetPieceNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
