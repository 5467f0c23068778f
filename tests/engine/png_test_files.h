#pragma once
// PNG files made byte by byte for the reader's tests and the fuzzing corpus: any size, colour type
// and bit depth the header may declare, the image data stored uncompressed (deflate's stored
// blocks), so a header can claim what the data does not hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace png_test {

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

inline void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutChunk(std::vector<std::uint8_t>& out, const char* type,
                     const std::vector<std::uint8_t>& body) {
    PutBig32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of `raw` in stored blocks.
inline std::vector<std::uint8_t> Stored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t size = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + size == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(size & 0xFF));
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(~size & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~size >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

struct Header {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint8_t depth = 8;
    std::uint8_t colour = 6;  // 0 gray, 2 RGB, 3 palette, 4 gray and alpha, 6 RGBA
};

inline std::vector<std::uint8_t> Signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }

inline std::vector<std::uint8_t> HeaderChunkBody(const Header& h) {
    std::vector<std::uint8_t> body;
    PutBig32(body, h.width);
    PutBig32(body, h.height);
    body.insert(body.end(), {h.depth, h.colour, 0, 0, 0});
    return body;
}

// A whole file: the rows' bytes (a filter byte of 0 before each row is added here).
inline std::vector<std::uint8_t> Png(const Header& h, const std::vector<std::vector<std::uint8_t>>& rows,
                                     const std::vector<std::uint8_t>& palette = {}) {
    std::vector<std::uint8_t> out = Signature();
    PutChunk(out, "IHDR", HeaderChunkBody(h));
    if (!palette.empty()) PutChunk(out, "PLTE", palette);
    std::vector<std::uint8_t> raw;
    for (const auto& row : rows) {
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    PutChunk(out, "IDAT", Stored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

// A header that claims a size, followed by image data of one byte (deflated): 66 bytes in all.
inline std::vector<std::uint8_t> ForgedHeader(const Header& h) {
    std::vector<std::uint8_t> out = Signature();
    PutChunk(out, "IHDR", HeaderChunkBody(h));
    PutChunk(out, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace png_test
