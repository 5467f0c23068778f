#include "maths/random/mother_state.h"

namespace QORMaths::QORRandomStates {

namespace {
constexpr int kDiscardedStepsAfterSeeding = 19;
}

void MotherState::initSeed(std::int32_t seed) {
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    std::uint32_t* const words[5] = {&x, &y, &z, &w, &v};
    for (std::uint32_t* word : words) {
        s = s * 29943829u - 1u;  // unsigned: wraps modulo 2^32 as intended
        *word = s;
    }
    for (int i = 0; i < kDiscardedStepsAfterSeeding; ++i) NextUInt32();
}

std::uint32_t MotherState::NextUInt32() {
    // Each product of two 32-bit values fits in 64 bits and so does their sum with the carry.
    const std::uint64_t sum = 2111111111ull * w + 1492ull * z + 1776ull * y + 5115ull * x + v;
    w = z;
    z = y;
    y = x;
    x = static_cast<std::uint32_t>(sum);
    v = static_cast<std::uint32_t>(sum >> 32);
    return x;
}

}  // namespace QORMaths::QORRandomStates
