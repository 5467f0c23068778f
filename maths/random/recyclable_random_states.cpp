/*
 * Passes draws through one slot lookup: slot() turns a RandomGenerator into a state, the state
 * yields raw 32-bit numbers, and DrawArithmetic maps them to the asked range, sign or test. Except
 * for the vector and table draws, a drawing method takes one raw number per call, so the number of
 * calls on a slot fixes where its stream stands. The generators belong to the instance, but the
 * float table and the clock belong to the file: two sets fill the same table and read the same
 * clock. Seeding restarts a stream and leaves the table as it was.
 */
#include "maths/random/recyclable_random_states.h"

#include <cmath>
#include <string>

#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "maths/random/draw_arithmetic.h"

namespace QORMaths::QORRandomStates {

namespace {

// Shared by all instances and zero until the first StoreFloatRange, so an early StoredFloat reads
// 0.
std::array<float, RecyclableRandomStates::kStoredFloatCount> storedFloats{};

// Gives the engine clock the RealtimeClock signature, so it can serve as the default pointer and
// be put back later.
float SecondsSinceStartup() { return engine::Time::realtimeSinceStartup(); }

// Never null: it starts at the engine clock, and SetRealtimeClock replaces a null.
// InitSeedToRandom therefore calls it without a check.
RecyclableRandomStates::RealtimeClock realtimeClock = &SecondsSinceStartup;

// The remainder in C++ takes the sign of the dividend, hence the correction: 250 gives 50, -1
// gives -1 + 100 = 99, and -100 gives 0 with nothing added.
int StoredIndex(std::int32_t index) {
    const int r = index % RecyclableRandomStates::kStoredFloatCount;
    return r < 0 ? r + RecyclableRandomStates::kStoredFloatCount : r;
}

}  // namespace

// Fixed seeds make two newly built sets answer the same sequences until one is reseeded.
RecyclableRandomStates::RecyclableRandomStates() {
    for (int i = 0; i < kRandomGeneratorSlotCount; ++i) generators[i].initSeed(i);
}

// The one place where a slot is range-checked before it becomes an array index. The pointer leads
// into this instance's array and must not outlive it. On null the error is already logged, with
// operation naming the failed call, so callers just return their neutral value without drawing.
MotherState* RecyclableRandomStates::slot(RandomGenerator genID, const char* operation) {
    if (IsValidSlot(genID)) return &generators[static_cast<std::size_t>(genID)];
    engine::Log::Error(engine::LogChannel::Maths, std::string(operation) + ": no random slot " +
                                                      std::to_string(static_cast<int>(genID)));
    return nullptr;
}

// A reference cannot be null, so an invalid slot needs a real object behind it. Drawing from or
// seeding scratch changes none of the slots.
MotherState& RecyclableRandomStates::operator[](RandomGenerator genID) {
    MotherState* state = slot(genID, "RecyclableRandomStates[]");
    return state != nullptr ? *state : scratch;
}

std::uint32_t RecyclableRandomStates::nextUInt32(RandomGenerator genID) {
    MotherState* state = slot(genID, "nextUInt32");
    return state != nullptr ? state->NextUInt32() : 0u;
}

std::int32_t RecyclableRandomStates::Range(RandomGenerator genID, std::int32_t min_inclusive,
                                           std::int32_t max_inclusive) {
    MotherState* state = slot(genID, "Range(int)");
    if (state == nullptr) return 0;
    // Drawn before the bounds are judged: an empty range (logged, answers min) still takes its
    // step, so the draws after it come out as if the call had been right.
    return DrawArithmetic::RangeInt(state->NextUInt32(), min_inclusive, max_inclusive);
}

float RecyclableRandomStates::Range(RandomGenerator genID, float min_inclusive, float max_inclusive) {
    MotherState* state = slot(genID, "Range(float)");
    return state != nullptr ? DrawArithmetic::RangeFloat(state->NextUInt32(), min_inclusive, max_inclusive)
                            : 0.0f;
}

// Same steps as Float01, so swapping one for the other leaves the stream and the values unchanged.
float RecyclableRandomStates::Range01(RandomGenerator genID) {
    MotherState* state = slot(genID, "Range01");
    return state != nullptr ? DrawArithmetic::Float01(state->NextUInt32()) : 0.0f;
}

float RecyclableRandomStates::Float01(RandomGenerator genID) {
    MotherState* state = slot(genID, "Float01");
    return state != nullptr ? DrawArithmetic::Float01(state->NextUInt32()) : 0.0f;
}

float RecyclableRandomStates::Float11(RandomGenerator genID) {
    MotherState* state = slot(genID, "Float11");
    return state != nullptr ? DrawArithmetic::Float11(state->NextUInt32()) : 0.0f;
}

std::int32_t RecyclableRandomStates::RangeInt1024(RandomGenerator genID) {
    MotherState* state = slot(genID, "RangeInt1024");
    return state != nullptr ? DrawArithmetic::RangeInt1024(state->NextUInt32()) : 0;
}

float RecyclableRandomStates::RangeQuantizedSpacing(RandomGenerator genID, float min_inclusive,
                                                    float max_inclusive, float stepSize) {
    MotherState* state = slot(genID, "RangeQuantizedSpacing");
    if (state == nullptr) return 0.0f;
    return DrawArithmetic::RangeQuantizedSpacing(state->NextUInt32(), min_inclusive, max_inclusive, stepSize);
}

float RecyclableRandomStates::RangeQuantizedFitted(RandomGenerator genID, float min_inclusive,
                                                   float max_inclusive, float valueSizeSteps) {
    MotherState* state = slot(genID, "RangeQuantizedFitted");
    if (state == nullptr) return 0.0f;
    return DrawArithmetic::RangeQuantizedFitted(state->NextUInt32(), min_inclusive, max_inclusive,
                                                valueSizeSteps);
}

// The 0 for an invalid slot is neither sign: a caller that multiplies by it gets zero.
float RecyclableRandomStates::Sign(RandomGenerator genID, std::int32_t PositiveProb) {
    MotherState* state = slot(genID, "Sign");
    return state != nullptr ? DrawArithmetic::Sign(state->NextUInt32(), PositiveProb) : 0.0f;
}

// The && stops at a null state, so the draw is made only for a valid slot.
bool RecyclableRandomStates::Bool(RandomGenerator genID, std::int32_t TrueProb) {
    MotherState* state = slot(genID, "Bool");
    return state != nullptr && DrawArithmetic::Bool(state->NextUInt32(), TrueProb);
}

bool RecyclableRandomStates::Probability(RandomGenerator genID, float percentageOfSuccess100) {
    MotherState* state = slot(genID, "Probability");
    return state != nullptr && DrawArithmetic::Probability(state->NextUInt32(), percentageOfSuccess100);
}

float RecyclableRandomStates::Float01_Quantized(RandomGenerator genID, std::int32_t stepCount) {
    MotherState* state = slot(genID, "Float01_Quantized");
    return state != nullptr ? DrawArithmetic::Float01_Quantized(state->NextUInt32(), stepCount) : 0.0f;
}

float RecyclableRandomStates::Float01_Quantized_Centered(RandomGenerator genID, std::int32_t stepCount) {
    MotherState* state = slot(genID, "Float01_Quantized_Centered");
    return state != nullptr ? DrawArithmetic::Float01_Quantized_Centered(state->NextUInt32(), stepCount)
                            : 0.0f;
}

engine::Vector3 RecyclableRandomStates::Vector3_01(RandomGenerator genID) {
    MotherState* state = slot(genID, "Vector3_01");
    if (state == nullptr) return {};
    // One statement per draw fixes the order x, y, z. As arguments of an ordinary parenthesised
    // call the draws could run in another order, and one seed could give swapped components.
    const float x = DrawArithmetic::Float01(state->NextUInt32());
    const float y = DrawArithmetic::Float01(state->NextUInt32());
    const float z = DrawArithmetic::Float01(state->NextUInt32());
    return {x, y, z};
}

engine::Vector3 RecyclableRandomStates::Vector3_11(RandomGenerator genID) {
    MotherState* state = slot(genID, "Vector3_11");
    if (state == nullptr) return {};
    const float x = DrawArithmetic::Float11(state->NextUInt32());
    const float y = DrawArithmetic::Float11(state->NextUInt32());
    const float z = DrawArithmetic::Float11(state->NextUInt32());
    return {x, y, z};
}

void RecyclableRandomStates::StoreFloatRange(RandomGenerator genID, float minInclusive, float maxInclusive,
                                             std::int32_t count) {
    MotherState* state = slot(genID, "StoreFloatRange");
    if (state == nullptr) return;
    // A count of 0 or less draws nothing and keeps the table. A count of 250 takes 250 steps:
    // entries 0 to 49 end with draws 200 to 249, entries 50 to 99 with draws 150 to 199.
    for (std::int32_t i = 0; i < count; ++i) {
        storedFloats[StoredIndex(i)] =
            DrawArithmetic::RangeFloat(state->NextUInt32(), minInclusive, maxInclusive);
    }
}

// Reads without drawing, so repeated reads advance no stream.
float RecyclableRandomStates::StoredFloat(std::int32_t index) { return storedFloats[StoredIndex(index)]; }

void RecyclableRandomStates::InitSeed(RandomGenerator genID, std::int32_t seed) {
    MotherState* state = slot(genID, "InitSeed");
    if (state != nullptr) state->initSeed(seed);
}

// Adding the slot number keeps the seeds apart even if the clock stands still during the loop: at
// 2.0 seconds the product floors to 315746, so slot 0 gets 315746 and slot 3 gets 315749.
void RecyclableRandomStates::InitSeedToRandom() {
    for (int i = 0; i < kRandomGeneratorSlotCount; ++i) {
        const float scaled = realtimeClock() * 157873.34f;
        // The floor is taken in 64 bits and wrapped to 32, so a long-running program never hits an
        // out-of-range conversion; the seed only needs to differ from run to run.
        const auto floored = static_cast<std::int64_t>(
            std::isfinite(scaled) && std::fabs(scaled) < 9.0e18f ? std::floor(scaled) : 0.0f);
        // Added as unsigned because that wraps by definition, while signed overflow is undefined:
        // 4294967295 plus slot 2 gives 1. A reading that is not finite or is too large counts as
        // 0, which leaves slot i with seed i, as after construction.
        const auto seed =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(floored) + static_cast<std::uint32_t>(i));
        generators[i].initSeed(seed);
    }
}

// Affects later InitSeedToRandom calls of all sets and reseeds nothing itself. Null restores the
// engine clock.
void RecyclableRandomStates::SetRealtimeClock(RealtimeClock clock) {
    realtimeClock = clock != nullptr ? clock : &SecondsSinceStartup;
}

}  // namespace QORMaths::QORRandomStates
