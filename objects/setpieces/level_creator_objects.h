#pragma once
// LevelCreator_Objects: the set-pieces' creators that make a level object themselves and hand it back
// (or spread one along a tunnel face): an object attached to another or standing on the tunnel wall, a
// practice target, bonus items placed by area or by angle, and the invisible laser trigger. They draw
// nothing from the seeded streams. The course's own creators (game/level/level_object_creators.h) ask
// for objects through a request instead. Main thread only.
#include <string>

#include "engine/math/vector3.h"
#include "game/level/level_creator.h"
#include "maths/direction.h"
#include "objects/mesh_settings.h"

namespace Helixor {

class LevelObject;

class LevelCreator_Objects {
public:
    // Spreads the objects of one tunnel face evenly: object creationIndex of maxIndex sits at the centre
    // of its equal share of the face (the middle when maxIndex is below 2), along v on a left or right
    // face and along u on any other, in the tunnel of the creator's stepper.
    static void SetupTunnelFacePosBySpacing(const LevelCreator::Creator& me, LevelObject* turret,
                                            QORMaths::Direction parentFace, int creationIndex, int maxIndex);
    // A level object attached to face parentFace of attachTo at xyOffset; without attachTo a root object
    // standing on the section's border on the side of parentFace, turned away from it. Null when the
    // kind or its mesh is missing.
    static LevelObject* createObject(const LevelCreator::Creator& me, const std::string& enemyRefName,
                                     QORMaths::Direction parentFace, MeshSettings meshSettings,
                                     VisualSettings visSettings, LevelObject* attachTo,
                                     engine::Vector3 xyOffset);

    // A spinning practice target at lerps (randomX, randomY) of its valid position range.
    static LevelObject* createTarget_Practice(LevelCreator::LevelStepper* me, float randomX, float randomY);
    // A bonus item at lerps (clamped to 0..1) of its valid position range, aligned to the tunnel's up
    // (no spin).
    static LevelObject* createBonus_Item(const LevelCreator::Creator& me, const std::string& refName,
                                         float posXLerp01, float posYLerp01);
    // A bonus item at 0.8 of the tunnel radius, angle01 of a turn clockwise from straight up.
    static LevelObject* createBonus_Item(const LevelCreator::Creator& me, const std::string& refName,
                                         float angle01);

    // An invisible laser trigger ("laserwall") of the given width on a static locator; the caller places
    // it. imVertical is not read.
    static LevelObject* createEvent_Laser(const LevelCreator::Creator& me, bool imVertical, float width);
};

}  // namespace Helixor
