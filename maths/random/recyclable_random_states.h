#pragma once
// The per-logic set of thirteen seeded streams, one per RandomGenerator slot. A level's course is
// reproducible because each concern draws from its own slot in a fixed order: a draw advances only
// its own slot, and a draw whose value is dropped still advances it.
// Construction seeds slot i with i. A slot outside 0..12 is a caller error: it is logged, the draw
// answers 0 (false for the tests) and no slot changes. Bounds that give no value (an empty integer
// range, a quantised range without a step count) are a caller error too: logged, the draw answers
// min, and it still takes its step, so one bad call does not shift every later draw of its slot.
#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "maths/random/mother_state.h"
#include "maths/random/random_generator.h"

namespace QORMaths::QORRandomStates {

class RecyclableRandomStates {
public:
    static constexpr int kStoredFloatCount = 100;
    // Reads the real time since start-up in seconds; InitSeedToRandom calls it once per slot.
    using RealtimeClock = float (*)();

    RecyclableRandomStates();

    std::uint32_t nextUInt32(RandomGenerator genID);
    std::int32_t Range(RandomGenerator genID, std::int32_t min_inclusive, std::int32_t max_inclusive);
    float Range(RandomGenerator genID, float min_inclusive, float max_inclusive);
    float Range01(RandomGenerator genID);
    float Float01(RandomGenerator genID);
    float Float11(RandomGenerator genID);
    std::int32_t RangeInt1024(RandomGenerator genID);
    float RangeQuantizedSpacing(RandomGenerator genID, float min_inclusive, float max_inclusive,
                                float stepSize);
    float RangeQuantizedFitted(RandomGenerator genID, float min_inclusive, float max_inclusive,
                               float valueSizeSteps);
    float Sign(RandomGenerator genID, std::int32_t PositiveProb);
    bool Bool(RandomGenerator genID, std::int32_t TrueProb);
    bool Probability(RandomGenerator genID, float percentageOfSuccess100);
    float Float01_Quantized(RandomGenerator genID, std::int32_t stepCount);
    float Float01_Quantized_Centered(RandomGenerator genID, std::int32_t stepCount);
    // Three draws on the slot: x first, then y, then z.
    engine::Vector3 Vector3_01(RandomGenerator genID);
    engine::Vector3 Vector3_11(RandomGenerator genID);

    // One Range(float) draw per entry of the shared 100-entry table; entry i mod 100, so a count
    // above 100 overwrites from the start.
    void StoreFloatRange(RandomGenerator genID, float minInclusive, float maxInclusive, std::int32_t count);
    // The shared table at index mod 100 (a negative index wraps: -1 reads entry 99).
    static float StoredFloat(std::int32_t index);

    void InitSeed(RandomGenerator genID, std::int32_t seed);
    // Seeds every slot from the real-time clock (read anew per slot): not reproducible.
    void InitSeedToRandom();
    static void SetRealtimeClock(RealtimeClock clock);

    // The slot's state. An invalid slot is logged and answers a scratch state that no draw reads.
    MotherState& operator[](RandomGenerator genID);

private:
    MotherState* slot(RandomGenerator genID, const char* operation);

    std::array<MotherState, kRandomGeneratorSlotCount> generators{};
    MotherState scratch{};
};

}  // namespace QORMaths::QORRandomStates

namespace QORMaths {
using QORRandomStates::RecyclableRandomStates;
}
