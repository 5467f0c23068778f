/*
 * Measures how legible a label is. RasterizeGlyphs turns glyph triangles into an ink box and a
 * sorted pixel list, GlyphContrast compares the two frames at those pixels and WeakestTenth
 * reduces the ratios to one low-end value. The box functions answer separate questions of fit and
 * overlap. Nothing is kept between calls: results travel through arguments and return values.
 */
#include "devtools/label_reading.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "devtools/triangle_pixels.h"

namespace QORxDebugging::LabelReading {

void PixelBox::Add(const PixelBox& other) {
    if (other.empty()) return;
    // An empty box may still hold coordinates, by default 0, and taking the minimum with them
    // would stretch the result to the origin. Both empty cases are therefore settled before the
    // min and max.
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

PixelBox BoxOfCorners(engine::Vector2 a, engine::Vector2 b) {
    // A pixel belongs when its centre (x + 0.5) lies inside.
    const auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    PixelBox box;
    // Corners at 1.2 and 3.7 give ceil(0.7) = 1 and ceil(3.2) = 4, so pixels 1, 2 and 3, whose
    // centres are 1.5, 2.5 and 3.5.
    box.x0 = first(std::min(a.x, b.x));
    box.x1 = first(std::max(a.x, b.x));
    box.y0 = first(std::min(a.y, b.y));
    box.y1 = first(std::max(a.y, b.y));
    return box;
}

bool Inside(const PixelBox& inner, const PixelBox& outer, int tolerance) {
    if (inner.empty()) return true;
    return inner.x0 >= outer.x0 - tolerance && inner.x1 <= outer.x1 + tolerance &&
           inner.y0 >= outer.y0 - tolerance && inner.y1 <= outer.y1 + tolerance;
}

bool Overlaps(const PixelBox& a, const PixelBox& b, int margin) {
    if (a.empty() || b.empty()) return false;
    const int w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const int h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    // Boxes that merely touch have a shared width or height of 0, and separate ones a negative
    // one, so neither overlaps at margin 0.
    return w > margin && h > margin;
}

double Luminance(const std::uint8_t* rgb) {
    double linear[3];
    for (int i = 0; i < 3; ++i) {
        const double c = rgb[i] / 255.0;
        linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    // The weights add up to 1, which keeps the result between 0 for black and 1 for white.
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double ContrastRatio(const std::uint8_t* a, const std::uint8_t* b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double WeakestTenth(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    // With 25 values the rank is 2, the third smallest; with fewer than ten it is 0, the minimum.
    // nth_element puts that value in place without a full sort.
    const std::size_t rank = values.size() / 10;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

void RasterizeGlyphs(const std::vector<GlyphTriangle>& triangles, const CoverageAt& coverage, int width,
                     int height, GlyphPixels& out) {
    out.ink = PixelBox();
    out.fullPixels.clear();
    out.nearlyFull = false;
    // Every touched pixel with its best coverage, for the small glyphs that cover none fully.
    std::vector<std::pair<int, float>> touched;
    float best = 0.0f;
    for (const GlyphTriangle& t : triangles) {
        TrianglePixels::ForEachPixelIn(
            t.screen, 0, 0, width, height, [&](int x, int y, float w0, float w1, float w2) {
                const float u = w0 * t.uv[0].x + w1 * t.uv[1].x + w2 * t.uv[2].x;
                const float v = w0 * t.uv[0].y + w1 * t.uv[1].y + w2 * t.uv[2].y;
                // Outside its atlas rectangle a clipped glyph would pick up coverage from whatever
                // lies beside it in the atlas.
                if (t.clipped &&
                    (u < t.clipRect.x || v < t.clipRect.y || u > t.clipRect.z || v > t.clipRect.w))
                    return;
                const float covered = coverage(u, v);
                if (covered <= kInkCoverage) return;
                out.ink.Add(PixelBox{x, y, x + 1, y + 1});
                if (covered >= kFullCoverage) out.fullPixels.push_back(y * width + x);
                touched.emplace_back(y * width + x, covered);
                best = std::max(best, covered);
            });
    }
    // With a best coverage of 0.5 the threshold is 0.45, so a pixel at 0.46 is taken and one at
    // 0.4 is not.
    if (out.fullPixels.empty() && !touched.empty()) {
        out.nearlyFull = true;
        for (const auto& [pixel, covered] : touched)
            if (covered >= best * kNearlyFull) out.fullPixels.push_back(pixel);
    }
    // Overlapping triangles can report a pixel twice, which would give it double weight in the
    // weakest tenth. unique removes neighbouring duplicates alone, hence the sort first.
    std::sort(out.fullPixels.begin(), out.fullPixels.end());
    out.fullPixels.erase(std::unique(out.fullPixels.begin(), out.fullPixels.end()), out.fullPixels.end());
}

double GlyphContrast(const std::vector<int>& fullPixels, const std::vector<std::uint8_t>& with,
                     const std::vector<std::uint8_t>& without) {
    std::vector<double> ratios;
    ratios.reserve(fullPixels.size());
    for (const int pixel : fullPixels) {
        const std::size_t i = static_cast<std::size_t>(pixel) * 4;
        // A pixel beyond the end of either frame is left out; if none remain, the result is 0.
        if (i + 3 >= with.size() || i + 3 >= without.size()) continue;
        ratios.push_back(ContrastRatio(&with[i], &without[i]));
    }
    return WeakestTenth(ratios);
}

}  // namespace QORxDebugging::LabelReading
