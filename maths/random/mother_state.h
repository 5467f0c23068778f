#pragma once
// The state of one Mother-of-All multiply-with-carry generator of order four. Every seeded
// course draws from these, so the step and the seeding are fixed to the bit: never change them.
#include <cstdint>

namespace QORMaths::QORRandomStates {

class MotherState {
public:
    // The last four outputs (x the newest) and the carry. Zero until initSeed runs.
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;
    std::uint32_t v = 0;

    // Fills the five words from the seed's bit pattern and discards the first nineteen outputs.
    void initSeed(std::int32_t seed);
    // One generator step; returns the new x.
    std::uint32_t NextUInt32();
};

}  // namespace QORMaths::QORRandomStates
