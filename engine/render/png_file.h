#pragma once
// PNG files through libpng: RGBA, 8 bits a channel, rows from the top as PNG stores them. Writing
// uses zlib's fastest level (screenshots and read-backs are written often and read back rarely).
// Failures (a folder that cannot be written, a damaged or truncated file) give false and one log
// line naming the file.
//
// Reading trusts no header: before libpng allocates anything, the size the file declares is
// refused when a side is over kMaxSide, when it has more pixels than the caller allows, or when
// the file is too short to hold that many pixels even at deflate's best ratio (a damaged or
// forged header), so bad input never costs more than the file could decode to.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // The longest side Read takes.
    static constexpr int kMaxSide = 8192;

    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgbaTopDown);
    // width x height pixels, at most maxPixels of them (and kMaxSide a side); on failure the outputs
    // are zero and empty.
    static bool Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgbaTopDown,
                     std::uint64_t maxPixels = std::uint64_t{kMaxSide} * kMaxSide);
};

}  // namespace engine
