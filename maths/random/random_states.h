#pragma once
// A plain set of thirteen generators, slot i seeded with i at construction.
#include <array>

#include "maths/random/mother_state.h"
#include "maths/random/random_generator.h"

namespace QORMaths::QORRandomStates {

class RandomStates {
public:
    RandomStates();
    // The slot's state; an invalid slot is logged and answers a scratch state.
    MotherState& operator[](RandomGenerator genID);

    std::array<MotherState, kRandomGeneratorSlotCount> generators{};

private:
    MotherState scratch{};
};

// The global set for effects (never reseeded by the system, so slot i starts from seed i).
class StaticRandoms {
public:
    static RandomStates& allStates();

    static MotherState& Gen(RandomGenerator genID);
    static void InitSeed(RandomGenerator genID, std::int32_t seed);
    static std::uint32_t nextUInt32(RandomGenerator genID);
    static std::int32_t Range(RandomGenerator genID, std::int32_t min_inclusive, std::int32_t max_inclusive);
    static float Range(RandomGenerator genID, float min_inclusive, float max_inclusive);
    // Range(genID, 0, 99) <= TrueProb: the same outcome as the per-logic set's Bool for the same u.
    static bool Bool(RandomGenerator genID, std::int32_t TrueProb);
    static float Sign(RandomGenerator genID, std::int32_t PositiveProb);
    static float Float01(RandomGenerator genID);
    static float Float01_Quantized(RandomGenerator genID, std::int32_t stepCount);
};

}  // namespace QORMaths::QORRandomStates

namespace QORMaths {
using QORRandomStates::RandomStates;
using QORRandomStates::StaticRandoms;
}  // namespace QORMaths
