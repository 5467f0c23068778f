#pragma once
// Values of the decoy keys ("RandomSeed..."): a fresh draw in [6355, 64657898], both bounds
// included, from the engine's global random generator at every read (what the maths library's
// RandomRange(int, int) draws; switch to it once it lands). Tests may install their own source.
#include <cstdint>
#include <functional>

namespace QORPersistent {

class DecoyNumbers {
public:
    static constexpr std::int32_t kMin = 6355;
    static constexpr std::int32_t kMax = 64657898;

    static std::int32_t Next();
    // Replaces the draw (an empty function restores the default generator).
    static void SetSource(std::function<std::int32_t()> source);
};

}  // namespace QORPersistent
