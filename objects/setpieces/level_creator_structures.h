#pragma once
// LevelCreator_Structures: a turret tower standing on one border of the section, and laser ports in
// pairs on opposite borders (the root port of a pair carries the invisible laser trigger between them).
#include "game/level/level_creator.h"
#include "maths/direction.h"
#include "objects/render_services.h"

namespace Helixor {

class LevelObject;

class LevelCreator_Structures {
public:
    // A metallic "stand" on the alignedToWall border, turned away from it, at lerpPos along that border.
    static LevelObject* createStructure_Tower(LevelCreator::LevelStepper* stepper,
                                              QORMaths::Direction alignedToWall, float lerpPos);
    // A "laserport" on the alignedToWall border; the root port also makes the laser trigger with its
    // laser-port behaviour (firing when the player comes near while closedAtPlayer holds). A port swings
    // along its border (doPingPong) or stands at tunnelUVLerpPos01 along it. Returns the port.
    static LevelObject* createLaserPorts(const LevelCreator::Creator& me, bool imRoot, bool closedAtPlayer,
                                         QORMaths::Direction alignedToWall, float tunnelUVLerpPos01,
                                         bool doPingPong);

    static inline MeshSettings meshSettings = MeshSettings::empty();
    static inline VisualSettings visSettings = VisualSettings::red();
};

}  // namespace Helixor
