#pragma once
// BitsFactory: lays out the keys of a section's track, starting at the origin facing +z, and builds the
// track frame from them. Three layouts: a one-segment straight with an optional roll, a turn of equal
// steps of about 5 m, and a long noise-driven section that no logic requests. The layouts write the
// static scratch lists (capacity 100, cleared at every build), so the factory must not run on two
// threads at once and builds without allocating.
//
// Angle traps: Euler(x, y, z) turns about z, then x, then y; q * S composes S in q's frame (S first).
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/world/turn_setup.h"

namespace QORMaths::QORSpline {
class GameSpline;
}

namespace Helixor {

class BitsFactory {
public:
    static constexpr float KEY_AT_EVERY_METER = 5.0f;

    static QORMaths::QORSpline::GameSpline* createStraight(const TurnSetup& setup);
    static QORMaths::QORSpline::GameSpline* createTurn(const TurnSetup& setup);
    static QORMaths::QORSpline::GameSpline* createSpline(const TurnSetup& setup);

    // The layouts alone, into the scratch lists (keys()/rotations()).
    static void layoutStraight(const TurnSetup& setup);
    static void layoutTurn(const TurnSetup& setup);
    // Draws the noise parameters from the engine's random source first.
    static void layoutSpline(const TurnSetup& setup);
    static const std::vector<engine::Vector3>& keys() { return pos; }
    static const std::vector<engine::Quaternion>& rotations() { return rot; }

    // The noise section's parameters, drawn from the engine's random source in this order:
    // the three Perlin scales (0.4..3, then times meanScale), the three rates (10..40), the biases (-10..10).
    static void randomizeValues(float meanScale);

    static inline float perlinScaleH = 0.1f, perlinScaleP = 0.12f, perlinScaleR = 0.22f;
    static inline float stepLength = 4.0f;
    static inline float degreesPerH = 30.0f, degreesPerP = 30.0f, degreesPerR = 30.0f;
    static inline float biasH = 0.0f, biasP = 0.0f, biasR = 0.0f;

private:
    static QORMaths::QORSpline::GameSpline* buildFromScratch();
    static void clearScratch();

    static inline std::vector<engine::Vector3> pos;
    static inline std::vector<engine::Quaternion> rot;
};

}  // namespace Helixor
