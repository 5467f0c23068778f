#pragma once
// One input of the PNG-reader fuzzer, shared by the libFuzzer target and the test that replays its
// corpus. The bytes are written as a PNG file into a scratch folder the caller names, then read by
// engine::PngFile under two pixel limits: the reader's own and one of 64 x 64. An image that is
// read must be of a size its limit allows, with four bytes for every pixel; a refusal must leave
// nothing behind. A broken promise is a fault the caller reports.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/png_file.h"

namespace helixor::fuzzing {

struct PngReaderOutcome {
    bool consistent = true;  // every answer kept its promise
    bool read = false;       // the reader's own limit gave an image
};

inline PngReaderOutcome RunPngReaderInput(const std::uint8_t* data, std::size_t size,
                                          const std::filesystem::path& scratchFolder) {
    const std::filesystem::path file = scratchFolder / "input.png";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PngReaderOutcome outcome;
    struct Limit {
        std::uint64_t pixels;
        bool isDefault;
    };
    for (const Limit limit :
         {Limit{std::uint64_t{engine::PngFile::kMaxSide} * engine::PngFile::kMaxSide, true},
          Limit{64 * 64, false}}) {
        int width = -1;
        int height = -1;
        std::vector<std::uint8_t> rgba(3, 7);  // a caller's buffer with something in it
        const bool read = limit.isDefault
                              ? engine::PngFile::Read(file.string(), width, height, rgba)
                              : engine::PngFile::Read(file.string(), width, height, rgba, limit.pixels);
        if (read) {
            outcome.consistent =
                outcome.consistent && width >= 1 && height >= 1 && width <= engine::PngFile::kMaxSide &&
                height <= engine::PngFile::kMaxSide &&
                static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= limit.pixels &&
                rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        } else {
            outcome.consistent = outcome.consistent && width == 0 && height == 0 && rgba.empty();
        }
        if (limit.isDefault) outcome.read = read;
    }
    return outcome;
}

}  // namespace helixor::fuzzing
