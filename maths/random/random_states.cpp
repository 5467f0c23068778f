/*
 * Keeps one generator per slot and offers draws from a single program-wide set of them. Each
 * StaticRandoms draw checks its slot first: a bad slot is logged and gets a fixed answer without
 * moving any generator, while a real slot advances by one step whose output goes to the draw
 * arithmetic. A slot's results therefore depend on its seed and on the number of draws made from
 * it since.
 */
#include "maths/random/random_states.h"

#include <string>

#include "engine/scene/log.h"
#include "maths/random/draw_arithmetic.h"

namespace QORMaths::QORRandomStates {

RandomStates::RandomStates() {
    // A MotherState left at its zero defaults would answer 0 for ever, so each slot is seeded,
    // with its own index, to make the sequences differ before InitSeed is called.
    for (int i = 0; i < kRandomGeneratorSlotCount; ++i) generators[i].initSeed(i);
}

MotherState& RandomStates::operator[](RandomGenerator genID) {
    if (IsValidSlot(genID)) return generators[static_cast<std::size_t>(genID)];
    engine::Log::Error(engine::LogChannel::Maths,
                       "RandomStates[]: no random slot " + std::to_string(static_cast<int>(genID)));
    // Cleared on each bad lookup, so nothing a caller did through an earlier scratch reference
    // carries over, and the real slots stay untouched.
    scratch = MotherState{};
    return scratch;
}

RandomStates& StaticRandoms::allStates() {
    // Built on the first call, so static objects elsewhere can draw during their own construction
    // whatever the initialisation order.
    static RandomStates states;
    return states;
}

MotherState& StaticRandoms::Gen(RandomGenerator genID) { return allStates()[genID]; }

// Restarts this slot alone; the same seed replays the same sequence.
void StaticRandoms::InitSeed(RandomGenerator genID, std::int32_t seed) {
    if (IsValidSlot(genID))
        Gen(genID).initSeed(seed);
    else
        engine::Log::Error(engine::LogChannel::Maths, "StaticRandoms::InitSeed: no random slot " +
                                                          std::to_string(static_cast<int>(genID)));
}

std::uint32_t StaticRandoms::nextUInt32(RandomGenerator genID) {
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths, "StaticRandoms::nextUInt32: no random slot " +
                                                          std::to_string(static_cast<int>(genID)));
        return 0u;
    }
    return Gen(genID).NextUInt32();
}

std::int32_t StaticRandoms::Range(RandomGenerator genID, std::int32_t min_inclusive,
                                  std::int32_t max_inclusive) {
    // Without this check the zeroed scratch state would feed the arithmetic and answer min. The
    // fixed answer is 0 even for a range such as 5..9.
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths, "StaticRandoms::Range(int): no random slot " +
                                                          std::to_string(static_cast<int>(genID)));
        return 0;
    }
    // An empty range is logged by the arithmetic and answers min; its step is taken all the same.
    return DrawArithmetic::RangeInt(Gen(genID).NextUInt32(), min_inclusive, max_inclusive);
}

float StaticRandoms::Range(RandomGenerator genID, float min_inclusive, float max_inclusive) {
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths, "StaticRandoms::Range(float): no random slot " +
                                                          std::to_string(static_cast<int>(genID)));
        return 0.0f;
    }
    // The step is taken even when min equals max, so later draws from the slot do not shift.
    return DrawArithmetic::RangeFloat(Gen(genID).NextUInt32(), min_inclusive, max_inclusive);
}

bool StaticRandoms::Bool(RandomGenerator genID, std::int32_t TrueProb) {
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "StaticRandoms::Bool: no random slot " + std::to_string(static_cast<int>(genID)));
        return false;
    }
    // The int literals select the integer Range, which takes the one step. A TrueProb of 30
    // accepts 0..30, the same outcome as DrawArithmetic::Bool for the same output.
    return Range(genID, 0, 99) <= TrueProb;
}

float StaticRandoms::Sign(RandomGenerator genID, std::int32_t PositiveProb) {
    // Checked here as well because Bool answers false for a bad slot, which would read as -1; the
    // 0 returned instead is neither sign.
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "StaticRandoms::Sign: no random slot " + std::to_string(static_cast<int>(genID)));
        return 0.0f;
    }
    return Bool(genID, PositiveProb) ? 1.0f : -1.0f;
}

float StaticRandoms::Float01(RandomGenerator genID) {
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths, "StaticRandoms::Float01: no random slot " +
                                                          std::to_string(static_cast<int>(genID)));
        return 0.0f;
    }
    return DrawArithmetic::Float01(Gen(genID).NextUInt32());
}

float StaticRandoms::Float01_Quantized(RandomGenerator genID, std::int32_t stepCount) {
    if (!IsValidSlot(genID)) {
        engine::Log::Error(engine::LogChannel::Maths, "StaticRandoms::Float01_Quantized: no random slot " +
                                                          std::to_string(static_cast<int>(genID)));
        return 0.0f;
    }
    // stepCount does not affect how far the slot advances, so changing it leaves later draws as
    // they were. A stepCount of 5 gives 0, 0.25, 0.5, 0.75 or 1.
    return DrawArithmetic::Float01_Quantized(Gen(genID).NextUInt32(), stepCount);
}

}  // namespace QORMaths::QORRandomStates
