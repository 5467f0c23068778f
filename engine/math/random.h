#pragma once
// The engine's global random generator, for effects, decoration and choices that need not repeat
// between runs (a level's course comes from the framework's seeded streams, never from here).
// It starts from an unpredictable seed; InitState(seed) makes the following draws repeatable,
// which tests and a few fixed start-up pictures rely on.
//
// Range conventions: an integer range excludes its upper bound, a float range includes both ends.
// Every draw takes one lock, so calls from several threads do not corrupt the state, but their
// interleaving (and so which thread gets which number) is not repeatable: use it from the main
// thread. Draws never allocate.
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
public:
    // The generator's whole state: saving and restoring it repeats the draws in between.
    struct State {
        std::uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    // A state of all zeros is not a valid xorshift state; it is replaced by the state of seed 0.
    static void SetState(const State& state);

    // minInclusive <= result < maxExclusive. Equal bounds give minInclusive. Reversed bounds
    // mirror the rule: maxExclusive < result <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A uniform value between the two ends, both included, in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A uniform value in [0, 1], both ends included.
    static float value();

    // A uniform point in the unit ball (length <= 1), from exactly three draws.
    static Vector3 insideUnitSphere();
    // A uniform direction (length 1 within float rounding), from exactly two draws.
    static Vector3 onUnitSphere();
    // A uniform point in the unit disc, from exactly two draws.
    static Vector2 insideUnitCircle();
    // A uniformly distributed rotation (unit quaternion), from exactly three draws.
    static Quaternion rotationUniform();
    // The same as rotationUniform.
    static Quaternion rotation() { return rotationUniform(); }
};

}  // namespace engine
