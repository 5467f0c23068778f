#pragma once
// PNG's chunk checksum (the CRC-32 of zlib and PNG: reflected polynomial 0xEDB88320, over the
// chunk's type and data). The PNG fuzzer's mutator rewrites it after a mutation: libpng refuses a
// critical chunk whose checksum is wrong, so without this nearly every mutation would stop there
// and never reach the header checks and the image data behind them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace helixor::fuzzing {

inline std::uint32_t PngChecksum(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i;
            for (int bit = 0; bit < 8; ++bit) r = (r & 1u) != 0 ? (r >> 1) ^ 0xEDB88320u : r >> 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Rewrites the checksum of each whole chunk after the signature.
inline void RepairPngChunkChecksums(std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return;
    std::size_t at = 8;
    while (at + 12 <= size) {
        const std::uint64_t length = (std::uint64_t{data[at]} << 24) | (std::uint64_t{data[at + 1]} << 16) |
                                     (std::uint64_t{data[at + 2]} << 8) | std::uint64_t{data[at + 3]};
        if (length > size - at - 12) return;
        const std::size_t end = at + 8 + static_cast<std::size_t>(length);
        const std::uint32_t crc = PngChecksum(data + at + 4, end - (at + 4));
        for (int i = 0; i < 4; ++i)
            data[end + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at = end + 4;
    }
}

}  // namespace helixor::fuzzing
