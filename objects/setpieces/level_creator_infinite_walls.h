#pragma once
// LevelCreator_InfiniteWalls: a square wall bar that spans the whole section along one axis.
#include "game/level/level_creator.h"
#include "objects/render_services.h"

namespace Helixor {

class LevelObject;

class LevelCreator_InfiniteWalls {
public:
    // A grey "wall_square" bar wallWidth wide: upright (across the whole height) at u = X(eventLerp)
    // when imVertical, else lying (across the whole width) at v = Y(eventLerp); then clamped to reach
    // at most 0.1 m past the section. Null when the kind or its mesh is missing.
    static LevelObject* createWall_VH(LevelCreator::LevelStepper* stepper, bool imVertical, float wallWidth,
                                      float eventLerp);

    // Scratch records, filled by each call before use.
    static inline MeshSettings meshSettings = MeshSettings::empty();
    static inline VisualSettings visSettings = VisualSettings::red();
};

}  // namespace Helixor
