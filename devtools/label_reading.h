#pragma once
// What the screens check reads of a label on a drawn frame, on plain data: where its glyphs lie on the
// screen (every pixel any glyph touches, and the pixels a glyph covers fully, where its atlas coverage
// is opaque all round, so antialiased edges never count), how its glyphs stand out from what lies
// behind them (the contrast ratio of the usual accessibility rule, per fully covered pixel, read at the
// weakest tenth: a glyph that fades into its plate over part of its height fails even when its mean
// passes), and whether boxes fit in or cross one another. Screen pixels count from the bottom left, as
// the frame is read back; boxes are half-open [x0, x1) x [y0, y1).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace QORxDebugging::LabelReading {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    // The smallest box holding both (an empty box adds nothing).
    void Add(const PixelBox& other);
};

// The box of the pixels whose centres lie in the rectangle of these two corners (any order).
PixelBox BoxOfCorners(engine::Vector2 a, engine::Vector2 b);
// Whether inner lies within outer, allowing `tolerance` pixels on every side.
bool Inside(const PixelBox& inner, const PixelBox& outer, int tolerance);
// Whether the boxes share more than `margin` pixels in both directions.
bool Overlaps(const PixelBox& a, const PixelBox& b, int margin);

// The relative luminance of an sRGB pixel (its first three bytes), and the contrast ratio of two
// pixels: (lighter + 0.05) / (darker + 0.05), 1 to 21.
double Luminance(const std::uint8_t* rgb);
double ContrastRatio(const std::uint8_t* a, const std::uint8_t* b);
// The value a tenth of them lie below (nearest rank); 0 for none. Reorders the values.
double WeakestTenth(std::vector<double>& values);

// One triangle of a label's glyph mesh as drawn: corners in screen pixels, their atlas coordinates,
// and, for meshes that clip each glyph to its atlas rectangle (the extruded labels), that rectangle
// (u0, v0, u1, v1).
struct GlyphTriangle {
    engine::Vector2 screen[3];
    engine::Vector2 uv[3];
    bool clipped = false;
    engine::Vector4 clipRect;
};

// A glyph coverage (0..1) at atlas coordinates.
using CoverageAt = std::function<float(float u, float v)>;

struct GlyphPixels {
    PixelBox ink;                 // every on-screen pixel a glyph covers at all
    std::vector<int> fullPixels;  // y x width + x of the fully covered ones, each once
    // Glyphs drawn so small that no pixel is fully covered give their best covered pixels instead
    // (within kNearlyFull of the best coverage): the frame there still mixes in what lies behind, so
    // such a label reads no better than it is.
    bool nearlyFull = false;
};

// Coverage at or above this is a fully covered pixel, above kInkCoverage one a glyph touches.
inline constexpr float kFullCoverage = 0.98f;
inline constexpr float kInkCoverage = 0.2f;
inline constexpr float kNearlyFull = 0.9f;

// The pixels of a width x height screen the triangles cover, read at each pixel's centre.
void RasterizeGlyphs(const std::vector<GlyphTriangle>& triangles, const CoverageAt& coverage, int width,
                     int height, GlyphPixels& out);

// The weakest tenth of the contrast between the frame with the label and without it, over the fully
// covered pixels (RGBA rows); 0 without any.
double GlyphContrast(const std::vector<int>& fullPixels, const std::vector<std::uint8_t>& with,
                     const std::vector<std::uint8_t>& without);

}  // namespace QORxDebugging::LabelReading
