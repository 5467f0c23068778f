#pragma once
// PNG files through libpng: RGBA, 8 bits a channel, rows from the top as PNG stores them. Writing
// uses zlib's fastest level (screenshots and read-backs are written often and read back rarely).
// Failures (a folder that cannot be written, a damaged or truncated file) give false and one log
// line naming the file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgbaTopDown);
    static bool Read(const std::string& path, int& width, int& height,
                     std::vector<std::uint8_t>& rgbaTopDown);
};

}  // namespace engine
