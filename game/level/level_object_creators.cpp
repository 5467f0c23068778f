/*
 * Packs the caller's logic and stepper, with the settings of one object, into a LevelObjectRequest
 * and hands it to FlowNeighbours to create. A missing stepper is tolerated: the request then
 * carries a null lerper and, for a wall, zero dims. Bonus items and triggers draw no random
 * numbers here, while a wall draws from the logic's streams and so cannot be made without a logic.
 */
#include "game/level/level_object_creators.h"

#include "engine/scene/log.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic_base.h"
#include "game/world/lerper.h"
#include "game/world/world_creator.h"
#include "helpers/collections/random_picks.h"
#include "maths/vectors/qor_vectors.h"

namespace Helixor {

using QORMaths::RandomGenerator;

bool LevelCreator_BonusItems::createBonus_Item_AbsXY(const LevelCreator::Creator& me,
                                                     std::string_view refName, engine::Vector2 xy,
                                                     int starIndex, int starColor) {
    LevelObjectRequest r;
    r.kind = refName;
    r.logic = me.myLogic;
    r.counter = me.myLogic != nullptr ? me.myLogic->mainTrack.TrackEventCounter : 0;
    r.lerper = me.myStepper != nullptr ? me.myStepper->myLerper_recycled : nullptr;
    r.uv = xy;
    r.spinAndAlign = true;
    r.starIndex = starIndex;
    r.starColor = starColor;
    return FlowNeighbours::Get().CreateRootItem(r);
}

// The position in this table is the index createWall_Helixor() returns, and WallWeights() runs
// parallel to it, so adding or moving a kind means changing both tables at the same place.
const std::array<std::string_view, LevelCreator_Helixor::kWallKindCount>& LevelCreator_Helixor::WallKinds() {
    static constexpr std::array<std::string_view, kWallKindCount> kinds = {
        "wall_teeth",  "wall_spikes4",  "wall_spikes5",  "wall_bars",     "wall_sides",   "wall_holes3",
        "wall_holes4", "wall_sectors1", "wall_sectors2", "wall_sectors3", "wall_flower6", "wall_petals6"};
    return kinds;
}

// The twelve weights add up to 82 and must keep matching probAllWeight, which is passed with them
// to the weighted pick.
const std::array<int, LevelCreator_Helixor::kWallKindCount>& LevelCreator_Helixor::WallWeights() {
    static constexpr std::array<int, kWallKindCount> weights = {4, 9, 8, 7, 11, 7, 10, 2, 5, 8, 5, 6};
    return weights;
}

// Returns -1 before any draw when there is no logic. Otherwise the drawn kind is returned whether
// or not the item could be created.
int LevelCreator_Helixor::createWall_Helixor(const LevelCreator::Creator& me, float zRoll, bool canAnimate) {
    if (me.myLogic == nullptr) return -1;
    QORMaths::RecyclableRandomStates& rnd = me.myLogic->randomGenerators;
    static constexpr std::array<int, kWallKindCount> indices = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const int r = rnd.RangeInt1024(RandomGenerator::Walls_2nd);
    const int kind =
        QORHelpers::ExtensionsIList::RandomItemWeighted(indices, r, WallWeights(), probAllWeight);
    LevelObjectRequest req;
    req.kind = WallKinds()[static_cast<std::size_t>(kind)];
    req.logic = me.myLogic;
    req.counter = me.myLogic->mainTrack.TrackEventCounter;
    req.lerper = me.myStepper != nullptr ? me.myStepper->myLerper_recycled : nullptr;
    req.dims = me.myStepper != nullptr ? me.myStepper->GetPaddedRadius(0.2f) : engine::Vector2(0.0f, 0.0f);
    req.zRollDegrees = -zRoll;
    // Only a wall that can animate takes a draw from Random_1, so canAnimate also decides whether
    // that stream advances.
    if (canAnimate) req.wallRollSpeed = 30.0f * rnd.Sign(RandomGenerator::Random_1, 50);
    FlowNeighbours::Get().CreateRootItem(req);
    return kind;
}

bool LevelCreator_Events::createEvent_Wide(const LevelCreator::Creator& me, std::function<void()> onTriggered,
                                           float cursorOffsetMeters) {
    LevelObjectRequest r;
    r.kind = "event";
    r.logic = me.myLogic;
    r.lerper = me.myStepper != nullptr ? me.myStepper->myLerper_recycled : nullptr;
    r.dims = {20.0f, 20.0f};
    r.onTriggered = std::move(onTriggered);
    r.cursorOffsetMeters = cursorOffsetMeters;
    return FlowNeighbours::Get().CreateRootItem(r);
}

}  // namespace Helixor
