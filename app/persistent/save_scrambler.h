#pragma once
// The byte scrambling of save payloads: byte i is XORed with (kMultiplier * i + kAddend) mod 256,
// i counted from the first payload byte. The same call undoes it. The two constants are fixed
// for good: changing either makes every existing save unreadable.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace QORCore::QORIO {

struct SaveScrambler {
    static constexpr std::uint8_t kMultiplier = 167;
    static constexpr std::uint8_t kAddend = 59;
    // Closes every scrambled payload, itself unscrambled.
    static constexpr std::string_view identifierV1 = "OMBRAK1N";

    static constexpr std::uint8_t KeyByte(std::size_t index) {
        return static_cast<std::uint8_t>((kMultiplier * (index & 0xFF) + kAddend) & 0xFF);
    }
    static void Scramble(std::uint8_t* bytes, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) bytes[i] ^= KeyByte(i);
    }
    static bool EndsWithTrailer(const std::uint8_t* bytes, std::size_t length) {
        if (length < identifierV1.size()) return false;
        return std::string_view(reinterpret_cast<const char*>(bytes) + length - identifierV1.size(),
                                identifierV1.size()) == identifierV1;
    }
};

}  // namespace QORCore::QORIO
