#pragma once
// The course's object creators: bonus items (coins, stars), the walls with their weighted kind table,
// and invisible wide triggers. Each asks the level objects for one root item at the stepper whose
// callback is running; draws are made on the streams of the stepper's logic whether or not an object
// could be created, so the course never shifts. The set-pieces' creators, which make the level object
// themselves, are LevelCreator_Objects (objects/setpieces/level_creator_objects.h). Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "game/level/level_creator.h"

namespace Helixor {

struct LevelCreator_BonusItems {
    // A coin or star at cross-section position xy, spinning and aligned on the stepper's cursor.
    static bool createBonus_Item_AbsXY(const LevelCreator::Creator& me, std::string_view refName,
                                       engine::Vector2 xy, int starIndex = -1, int starColor = 0);
};

struct LevelCreator_Helixor {
    static constexpr int kWallKindCount = 12;
    static const std::array<std::string_view, kWallKindCount>& WallKinds();
    static const std::array<int, kWallKindCount>& WallWeights();
    static constexpr int probAllWeight = 82;
    // Draws the kind (Walls_2nd) and, for a rotating wall, its direction (Random_1); the kind's index.
    static int createWall_Helixor(const LevelCreator::Creator& me, float zRoll, bool canAnimate);
};

struct LevelCreator_Events {
    // An invisible 20 x 20 m trigger at the cross-section centre; the touch runs onTriggered.
    static bool createEvent_Wide(const LevelCreator::Creator& me, std::function<void()> onTriggered,
                                 float cursorOffsetMeters = 0.0f);
};

}  // namespace Helixor
