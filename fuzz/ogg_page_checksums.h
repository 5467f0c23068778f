#pragma once
// Ogg's page checksum (CRC-32, polynomial 0x04C11DB7, not reflected, starting at 0, over the page
// with its checksum field zeroed). The audio fuzzer's mutator rewrites it after a mutation: the
// reference decoder drops a page whose checksum is wrong, so without this nearly every mutation
// would stop at the Ogg framing and never reach the Vorbis headers and packets behind it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace helixor::fuzzing {

inline std::uint32_t OggChecksum(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

// Rewrites the checksum of each whole page in the run of pages the bytes start with.
inline void RepairOggPageChecksums(std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 27;
    std::size_t at = 0;
    while (at + kHeader <= size && std::memcmp(data + at, "OggS", 4) == 0) {
        const std::size_t segments = data[at + 26];
        if (at + kHeader + segments > size) return;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += data[at + kHeader + i];
        const std::size_t end = at + kHeader + segments + body;
        if (end > size) return;
        std::memset(data + at + 22, 0, 4);
        const std::uint32_t crc = OggChecksum(data + at, end - at);
        for (int i = 0; i < 4; ++i)
            data[at + 22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        at = end;
    }
}

}  // namespace helixor::fuzzing
