#pragma once
// Test clips made with the engine's clip writer: picture k of a clip has every pixel at the colour
// the tint function gives for k (lossless, so the decoder returns exactly that colour).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/media/video_clip_writer.h"

namespace helixor::testing {

// Grey level of picture k in the tinted clips: 10, 15, 20, ... (50 pictures stay below 256).
inline std::uint8_t GreyOf(int k) { return static_cast<std::uint8_t>(10 + 5 * k); }
// The picture whose grey level this is; -1 when none.
inline int PictureOfGrey(std::uint8_t level) {
    if (level < 10 || (level - 10) % 5 != 0) return -1;
    return (level - 10) / 5;
}

inline bool WriteTintedClip(const std::filesystem::path& path, int width, int height, int framesPerSecond,
                            int frames, const std::function<engine::Color32(int)>& tint,
                            engine::VideoClipWriter::Codec codec = engine::VideoClipWriter::Codec::Lossless) {
    engine::VideoClipWriter writer;
    if (!writer.Open(path.string(), width, height, framesPerSecond, codec)) return false;
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * height * 4);
    for (int k = 0; k < frames; ++k) {
        const engine::Color32 c = tint(k);
        for (std::size_t i = 0; i < picture.size(); i += 4) {
            picture[i] = c.r;
            picture[i + 1] = c.g;
            picture[i + 2] = c.b;
            picture[i + 3] = 255;
        }
        if (!writer.WriteFrame(picture.data())) return false;
    }
    return writer.Close();
}

inline engine::Color32 GreyTint(int k) { return {GreyOf(k), GreyOf(k), GreyOf(k), 255}; }

}  // namespace helixor::testing
