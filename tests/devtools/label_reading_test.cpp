// What the screens check reads of a label: the fully covered pixels of its glyphs (antialiased edges
// left out), their contrast at the weakest tenth (a glyph that fades into its plate fails although its
// mean passes), and the fit and overlap of boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "devtools/label_reading.h"
#include "devtools/screens_survey.h"

namespace {

using namespace QORxDebugging::LabelReading;

constexpr int kW = 40;
constexpr int kH = 30;

// Two triangles covering the screen rectangle [x0, x1) x [y0, y1), atlas 0..1 across it.
std::vector<GlyphTriangle> Quad(float x0, float y0, float x1, float y1) {
    GlyphTriangle a;
    a.screen[0] = {x0, y0};
    a.screen[1] = {x1, y0};
    a.screen[2] = {x1, y1};
    a.uv[0] = {0.0f, 0.0f};
    a.uv[1] = {1.0f, 0.0f};
    a.uv[2] = {1.0f, 1.0f};
    GlyphTriangle b;
    b.screen[0] = {x0, y0};
    b.screen[1] = {x1, y1};
    b.screen[2] = {x0, y1};
    b.uv[0] = {0.0f, 0.0f};
    b.uv[1] = {1.0f, 1.0f};
    b.uv[2] = {0.0f, 1.0f};
    return {a, b};
}

std::vector<std::uint8_t> Frame(std::uint8_t grey) { return std::vector<std::uint8_t>(kW * kH * 4, grey); }

void Paint(std::vector<std::uint8_t>& frame, int x, int y, std::uint8_t grey) {
    const std::size_t i = (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
    frame[i] = frame[i + 1] = frame[i + 2] = grey;
}

TEST(LabelReading, OnlyPixelsTheGlyphCoversFullyCountAndTheInkHoldsEveryTouchedOne) {
    // A glyph opaque in its middle half (u 0.25..0.75), soft at its edges.
    const CoverageAt coverage = [](float u, float) {
        if (u >= 0.25f && u <= 0.75f) return 1.0f;
        return u > 0.1f && u < 0.9f ? 0.5f : 0.0f;
    };
    GlyphPixels pixels;
    RasterizeGlyphs(Quad(10.0f, 5.0f, 30.0f, 15.0f), coverage, kW, kH, pixels);
    // Centres at x + 0.5: u = (x + 0.5 - 10) / 20; opaque for x 15..24, touched for x 12..27.
    EXPECT_EQ(pixels.ink.x0, 12);
    EXPECT_EQ(pixels.ink.x1, 28);
    EXPECT_EQ(pixels.ink.y0, 5);
    EXPECT_EQ(pixels.ink.y1, 15);
    EXPECT_FALSE(pixels.nearlyFull);
    ASSERT_EQ(pixels.fullPixels.size(), 10u * 10u) << "each pixel once, though two triangles share an edge";
    for (const int p : pixels.fullPixels) {
        EXPECT_GE(p % kW, 15);
        EXPECT_LE(p % kW, 24);
    }
}

TEST(LabelReading, AGlyphClippedToItsAtlasRectangleCoversNothingBeyondIt) {
    std::vector<GlyphTriangle> quad = Quad(0.0f, 0.0f, 20.0f, 10.0f);
    for (GlyphTriangle& t : quad) {
        t.clipped = true;
        t.clipRect = {0.0f, 0.0f, 0.5f, 1.0f};
    }
    GlyphPixels pixels;
    RasterizeGlyphs(
        quad, [](float, float) { return 1.0f; }, kW, kH, pixels);
    EXPECT_EQ(pixels.ink.x1, 10);
    EXPECT_EQ(pixels.fullPixels.size(), 10u * 10u);
}

TEST(LabelReading, GlyphsTooSmallToCoverAPixelFullyGiveTheirBestCoveredPixels) {
    const CoverageAt coverage = [](float u, float) { return u < 0.5f ? 0.8f : 0.4f; };
    GlyphPixels pixels;
    RasterizeGlyphs(Quad(0.0f, 0.0f, 10.0f, 2.0f), coverage, kW, kH, pixels);
    EXPECT_TRUE(pixels.nearlyFull);
    EXPECT_EQ(pixels.fullPixels.size(), 5u * 2u);
}

TEST(LabelReading, ContrastRatiosFollowTheRelativeLuminanceRule) {
    const struct {
        std::uint8_t a[3];
        std::uint8_t b[3];
        double ratio;
    } cases[] = {
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{128, 128, 128}, {128, 128, 128}, 1.0},
        {{118, 118, 118}, {255, 255, 255}, 4.54},  // the usual 4.5:1 grey on white
        {{255, 0, 0}, {0, 0, 0}, 5.25},
    };
    for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

TEST(LabelReading, AGlyphThatFadesIntoItsPlateFailsAtItsWeakestTenthThoughItsMeanPasses) {
    // A glyph of 100 pixels over a dark plate (30): its top 70 rows white, its lower 30 fading to the
    // plate's own grey.
    std::vector<std::uint8_t> without = Frame(30);
    std::vector<std::uint8_t> with = without;
    std::vector<int> full;
    double sum = 0.0;
    for (int i = 0; i < 100; ++i) {
        const int x = i % 10;
        const int y = i / 10;
        const auto grey = static_cast<std::uint8_t>(i < 30 ? 30 + i * 4 : 255);
        Paint(with, x, y, grey);
        full.push_back(y * kW + x);
        const std::uint8_t g[3] = {grey, grey, grey};
        const std::uint8_t p[3] = {30, 30, 30};
        sum += ContrastRatio(g, p);
    }
    EXPECT_GT(sum / 100.0, 3.0) << "the mean reads";
    EXPECT_LT(GlyphContrast(full, with, without), 3.0) << "the weakest tenth does not";
    // The same glyph white all through reads.
    for (int i = 0; i < 100; ++i) Paint(with, i % 10, i / 10, 255);
    EXPECT_GT(GlyphContrast(full, with, without), 10.0);
    EXPECT_EQ(GlyphContrast({}, with, without), 0.0) << "no pixels, no contrast";
}

TEST(LabelReading, TheWeakestTenthIsTheValueATenthLieBelow) {
    std::vector<double> values;
    for (int i = 20; i >= 1; --i) values.push_back(i);
    EXPECT_EQ(WeakestTenth(values), 3.0);
    std::vector<double> one{7.0};
    EXPECT_EQ(WeakestTenth(one), 7.0);
}

TEST(LabelReading, BoxesFitWithinTheirSlackAndOverlapOnlyByMoreThanTheMargin) {
    const PixelBox room{10, 10, 50, 30};
    const struct {
        PixelBox box;
        bool inside;
        bool overlaps;
    } cases[] = {
        {{10, 10, 50, 30}, true, true},   {{9, 12, 51, 28}, true, true},  // a pixel over each side: rounding
        {{8, 12, 40, 28}, false, true},                                   // two over the left side
        {{20, 25, 30, 32}, false, true},                                  // through the top
        {{50, 10, 60, 30}, false, false},                                 // touching on the right
        {{49, 10, 60, 30}, false, false},                               // one pixel shared: within the margin
        {{47, 10, 60, 30}, false, true},  {{0, 0, 0, 0}, true, false},  // no ink at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.x0);
        EXPECT_EQ(Inside(c.box, room, 1), c.inside);
        EXPECT_EQ(Overlaps(c.box, room, 1), c.overlaps);
    }
    const PixelBox corners = BoxOfCorners({30.2f, 20.0f}, {10.4f, 5.6f});
    EXPECT_EQ(corners.x0, 10);
    EXPECT_EQ(corners.x1, 30);
    EXPECT_EQ(corners.y0, 6) << "the centre of row 5 lies below 5.6";
    EXPECT_EQ(corners.y1, 20);
}

TEST(ScreensSurvey, LabelsCrossByTheirPlatesOrOnASharedPlateByTheirInksAndNeverTheButtonHoldingThem) {
    using QORxDebugging::ScreensSurvey::ButtonBox;
    using QORxDebugging::ScreensSurvey::LabelFinding;
    const int platePart = 0;
    const int button = 0;
    const auto label = [](const char* text, PixelBox ink, PixelBox claim, const void* plate) {
        LabelFinding finding;
        finding.screen = "Screen";
        finding.text = text;
        finding.ink = ink;
        finding.claim = claim;
        finding.plate = plate;
        return finding;
    };
    std::vector<LabelFinding> labels = {
        // A title and a caption whose own plates cross, though their inks do not.
        label("TITLE", {10, 80, 90, 95}, {0, 75, 100, 100}, nullptr),
        label("CAPTION", {10, 62, 90, 70}, {0, 60, 100, 78}, nullptr),
        // A title and a value on one plate: their inks apart.
        label("SCORE", {30, 40, 70, 48}, {20, 20, 80, 50}, &platePart),
        label("3", {45, 22, 55, 38}, {20, 20, 80, 50}, &platePart),
        // A button's own label, and one elsewhere on the screen crossing that button.
        label("PLAY", {110, 10, 150, 20}, {110, 10, 150, 20}, nullptr),
        label("STRAY", {140, 25, 190, 35}, {140, 25, 190, 35}, nullptr),
    };
    labels.push_back(labels[5]);
    labels.back().screen = "Other";  // the same place on another screen
    const std::vector<ButtonBox> buttons = {{"Screen", "Button_Play", {100, 0, 160, 30}, &button}};
    const std::vector<std::vector<const void*>> ancestors = {{}, {}, {}, {}, {&button}, {}, {}};
    QORxDebugging::ScreensSurvey::FindOverlaps(labels, buttons, ancestors);
    const bool expected[] = {true, true, false, false, false, true, false};
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i].overlapping, expected[i]) << labels[i].text;
    EXPECT_EQ(labels[0].overlapsWith, "\"CAPTION\"");
    EXPECT_EQ(labels[5].overlapsWith, "Button_Play");
}

}  // namespace
