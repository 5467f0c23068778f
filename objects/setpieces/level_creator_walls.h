#pragma once
// LevelCreator_Walls: the aqua walls of the set-pieces: triangles on a grid and around a centre,
// hexagons on a grid, a spinning plate, and a bar or block that flips once as the player comes near.
// Each fills a fresh mesh request (MeshSettings::empty plus the members it names) and returns the root
// object, or null when the kind or its mesh is missing.
#include "core/int_vectors.h"
#include "engine/math/vector2.h"
#include "game/level/level_creator.h"
#include "objects/render_services.h"

namespace Helixor {

class LevelObject;

class LevelCreator_Walls {
public:
    using TriangleAngle = WallTriangleSettings::TriangleAngle;
    using TriangleHoleSize = WallTriangleSettings::TriangleHoleSize;

    // A triangle in cell gridPos of a strip of alternating triangles of that size from basePos; odd
    // columns are turned half a roll, so neighbours point up and down in turn.
    static LevelObject* createWall_Triangle(LevelCreator::LevelStepper* stepper, float size,
                                            engine::Vector2 basePos, QORCore::Int2 gridPos,
                                            TriangleAngle holeAngle, TriangleHoleSize holeSize);
    // The radialPart-th (0..5) of six triangles making a hexagon around basePos.
    static LevelObject* createWall_FreeTriangle(LevelCreator::LevelStepper* stepper, float size,
                                                engine::Vector2 basePos, int radialPart);
    // A hexagon in cell gridPos of a hexagon grid from basePos (the pitch comes from the mesh's first
    // outline); meterNow is not read.
    static LevelObject* createWall_Hexagon(LevelCreator::LevelStepper* stepper, double meterNow,
                                           engine::Vector2 hexagonSize, engine::Vector2 basePos,
                                           QORCore::Int2 gridPos);
    // A 4 x 2 plate spinning about y (upright) or x at lerps (randomX, randomY) of the section.
    static LevelObject* createRoller_Plate(LevelCreator::LevelStepper* stepper, bool imVertical,
                                           float initialRotationOffset, float randomX, float randomY);
    // A bar across the section that flips once between 30 and 40 m from the player; meterNow is not read.
    static LevelObject* createRoller_Bar_VH(LevelCreator::LevelStepper* stepper, double meterNow,
                                            bool vertOrHorz, float barWidth, int difficulty,
                                            float tunnelLerp);
    // The bar as a bevelled block twice as deep as it is wide.
    static LevelObject* createRoller_Block_VH(LevelCreator::LevelStepper* stepper, bool vertOrHorz,
                                              float blockWidth, int difficulty, float tunnelLerp);

    static inline MeshSettings meshSettings = MeshSettings::empty();
    static inline VisualSettings visSettings = VisualSettings::red();

private:
    static LevelObject* create(LevelCreator::LevelStepper* stepper, const char* kind);
};

}  // namespace Helixor
