#pragma once
// Values of the decoy keys ("RandomSeed..."): a fresh QORRandoms::RandomRange draw in
// [6355, 64657898], both bounds included, at every read. Tests may install their own source.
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
