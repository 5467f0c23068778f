#pragma once
// LevelCreator_Turret: red enemies (turrets, sentries, pyramids, buttons) attached to a face of another
// object, or standing alone on a tunnel border, each with the laser-beam behaviour. A turret meant for a
// parent that was not made is not made either (it would stand alone where no set-piece asked for it);
// the flip-side turrets still make their seeded draws, so the course never shifts.
#include <array>
#include <string>

#include "engine/math/vector3.h"
#include "game/level/level_creator.h"
#include "maths/direction.h"
#include "objects/render_services.h"

namespace Helixor {

class LevelObject;

class LevelCreator_Turret {
public:
    enum class AttachCenteringMode : std::int32_t { OOBBCenter = 0, TriangleCenter = 1 };

    static inline const std::array<std::string, 2> HexagonArrayFlipSideTurretTypes{"sentry", "pyramid"};
    static inline const std::array<std::string, 2> FlipPlateTurretTypes{"sentry", "pyramid"};

    // The enemy on face parentFace of AttachedTo at FaceXY (or, without a parent, a root on that tunnel
    // border), with its kind's health at that difficulty and a laser-beam behaviour whose first shot
    // waits FirstShotDelay. Null when the kind or its mesh is missing.
    static LevelObject* createAnyParentedEnemy(const LevelCreator::Creator& me,
                                               const std::string& enemyRefName,
                                               QORMaths::Direction parentFace, int difficulty,
                                               float FirstShotDelay, LevelObject* AttachedTo,
                                               engine::Vector3 FaceXY);
    // turretCount turrets on the face of attachTo toward the player, in three slots across the wall
    // (turrets 0..2 measured on primarySurface, later ones on its opposite face), kinds alternating,
    // first shots 0.1 s apart. No draws.
    static void createTurret_Attach2Surface_WideStrip(const LevelCreator::Creator& me, LevelObject* attachTo,
                                                      QORMaths::Direction primarySurface, int difficulty,
                                                      int turretCount);
    // turretCount turrets at the centre of attachTo, alternately on its back and front faces (at most one,
    // a third up the box, with TriangleCenter); one Enemy_2nd draw of the kind per turret, made with or
    // without attachTo. meterNow and eventLerp are not read.
    static void createTurret_Attach_FlipSides(const LevelCreator::Creator& me, double meterNow,
                                              float eventLerp, LevelObject* attachTo, int difficulty,
                                              int turretCount, AttachCenteringMode centeringMode);

    static inline MeshSettings meshSettings = MeshSettings::empty();
    static inline VisualSettings visSettings = VisualSettings::red();
};

}  // namespace Helixor
