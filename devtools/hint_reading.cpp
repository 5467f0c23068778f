/*
 * Compares four captures of one moment pixel by pixel. The first pass walks the hint's own pixels
 * for whiteness and for the light behind them; the second scans the whole frame for the crosshair
 * and counts what the hint swallows. Both locate the crosshair by comparing noHint with neither,
 * so the captures must differ in nothing but hint and crosshair.
 */
#include "devtools/hint_reading.h"

#include <algorithm>

#include "devtools/label_reading.h"

namespace QORxDebugging::HintReading {

namespace {

bool Differs(const std::uint8_t* a, const std::uint8_t* b) {
    return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
}

}  // namespace

HintFigures ReadHint(const std::vector<int>& hintPixels, const Frames& frames) {
    HintFigures figures;
    if (frames.shown == nullptr || frames.noHint == nullptr || frames.noCrosshair == nullptr ||
        frames.neither == nullptr)
        return figures;
    const std::size_t size = std::min(
        {frames.shown->size(), frames.noHint->size(), frames.noCrosshair->size(), frames.neither->size()});
    const auto at = [](const std::vector<std::uint8_t>& frame, std::size_t pixel) {
        return &frame[pixel * 4];
    };

    int white = 0;
    double light = 0.0;
    for (const int pixel : hintPixels) {
        const auto p = static_cast<std::size_t>(pixel);
        // The size is in bytes and comes from the shortest frame, so a pixel counts when all four
        // of its bytes exist in every frame.
        if (p * 4 + 3 >= size) continue;
        // The crosshair is white on purpose: where it draws, the hint is not what is seen.
        if (Differs(at(*frames.noHint, p), at(*frames.neither, p))) continue;
        ++figures.hintPixels;
        const std::uint8_t* drawn = at(*frames.noCrosshair, p);
        if (drawn[0] > kNearWhite && drawn[1] > kNearWhite && drawn[2] > kNearWhite) ++white;
        light += LabelReading::Luminance(at(*frames.neither, p));
    }
    if (figures.hintPixels > 0) {
        figures.nearWhite = static_cast<double>(white) / figures.hintPixels;
        figures.behindLight = light / figures.hintPixels;
    }

    int hidden = 0;
    for (std::size_t p = 0; p * 4 + 3 < size; ++p) {
        // Equal pixels have a ratio of 1 and would fail the next test anyway; this spares them the
        // luminance powers.
        if (!Differs(at(*frames.noHint, p), at(*frames.neither, p))) continue;
        if (LabelReading::ContrastRatio(at(*frames.noHint, p), at(*frames.neither, p)) < kCrosshairContrast)
            continue;
        ++figures.crosshairPixels;
        // A white crosshair over a hint of luminance 0.4 gives 1.05 / 0.45, about 2.3, and counts
        // as hidden; over 0.1 it gives 7 and does not.
        if (LabelReading::ContrastRatio(at(*frames.shown, p), at(*frames.noCrosshair, p)) <
            kCrosshairContrast)
            ++hidden;
    }
    if (figures.crosshairPixels > 0)
        figures.crosshairHidden = static_cast<double>(hidden) / figures.crosshairPixels;
    return figures;
}

}  // namespace QORxDebugging::HintReading
