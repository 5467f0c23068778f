#pragma once
// LookFigures: how bright the drawn frames are, for the demo's `look:` line. Each frame added counts its
// white pixels (every channel at least 245: a screen washed out to white) and its mean luma (Rec. 601
// weights, 0..255); the figures are the averages over the frames added. The demo adds the frames of its
// screenshots taken in flight with the HUD shown, so the figures say how the tunnel looks behind play.
#include <cstdint>
#include <string>
#include <vector>

namespace helixor_demo {

class LookFigures {
public:
    static constexpr int kWhiteLevel = 245;

    // One frame's RGBA bytes (any row order).
    void Add(const std::vector<std::uint8_t>& rgba);
    // Reads the screen back and adds it; false when nothing could be read.
    bool AddScreen();

    int frames() const { return _frames; }
    // Share of pixels 0..1 that are white, and mean luma 0..255, averaged over the frames added.
    double whiteShare() const { return _frames > 0 ? _whiteShareSum / _frames : 0.0; }
    double meanLuma() const { return _frames > 0 ? _meanLumaSum / _frames : 0.0; }
    // "look: white_share=0.031 mean_luma=74.2 frames=6".
    std::string Line() const;

private:
    int _frames = 0;
    double _whiteShareSum = 0.0;
    double _meanLumaSum = 0.0;
    std::vector<std::uint8_t> _rows;
};

}  // namespace helixor_demo
