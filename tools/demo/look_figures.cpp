/*
 * Sums each frame's white share and mean luma and leaves the division by the frame count to the
 * getters, so frames weigh the same whatever their size. AddScreen reads the screen into a member
 * buffer and hands it to Add, and Line prints the averages.
 */
#include "tools/demo/look_figures.h"

#include <cstdio>

#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"

namespace helixor_demo {

void LookFigures::Add(const std::vector<std::uint8_t>& rgba) {
    const std::size_t pixels = rgba.size() / 4;
    // An empty buffer must not raise the frame count: it would divide by zero below and pull the
    // averages down.
    if (pixels == 0) return;
    std::size_t white = 0;
    double luma = 0.0;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t r = rgba[i * 4];
        const std::uint8_t g = rgba[i * 4 + 1];
        const std::uint8_t b = rgba[i * 4 + 2];
        if (r >= kWhiteLevel && g >= kWhiteLevel && b >= kWhiteLevel) ++white;
        luma += 0.299 * r + 0.587 * g + 0.114 * b;
    }
    ++_frames;
    _whiteShareSum += static_cast<double>(white) / static_cast<double>(pixels);
    _meanLumaSum += luma / static_cast<double>(pixels);
}

bool LookFigures::AddScreen() {
    if (!engine::RenderTarget::ReadRGBA(nullptr, 0, 0, engine::GraphicsDevice::screenWidth(),
                                        engine::GraphicsDevice::screenHeight(), _rows))
        return false;
    Add(_rows);
    return true;
}

std::string LookFigures::Line() const {
    char line[128];
    std::snprintf(line, sizeof line, "look: white_share=%.3f mean_luma=%.1f frames=%d", whiteShare(),
                  meanLuma(), _frames);
    return line;
}

}  // namespace helixor_demo
