/*
 * Checks colour conversions, blends, dithering, small colour helpers, the HTML colour parser and
 * the retro palette against values worked out by hand. Conversions are mostly tested as round
 * trips or at fixed points such as black, white and pure hues, where the answer is known without
 * the code. Two parts keep static state between calls: the saturation curve, which its test clears
 * again, and the mix palette, which has to be built before it is searched. Tolerances differ with
 * the path taken, and 0 asks for equal values.
 */
#include "maths/color/colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "maths/color/color_helpers.h"
#include "maths/color/color_space_retro.h"
#include "maths/color/html_color.h"

using engine::Color;
using engine::Color32;
using engine::Vector3;
using QORMaths::QORColor::ColorEffects;
using QORMaths::QORColor::ColorGUI;
using QORMaths::QORColor::ColorHelpers;
using QORMaths::QORColor::Colors;
using QORMaths::QORColor::ColorSpaceRetro;

namespace {
void ExpectNear(Color a, Color b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
void ExpectEqual(Color32 a, Color32 b) {
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.g, b.g);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.a, b.a);
}
}  // namespace

TEST(Colors, XYZUsesTheSrgbCurveAndLabRoundTrips) {
    // White must land on the D65 white point, which fixes the scale of the matrix.
    ExpectNear(Colors::RGB2XYZ({1, 1, 1, 1}), {0.9505f, 1.0f, 1.089f}, 1e-3f);
    // For a grey, Y is the decoded channel itself, since the weights of the Y row add up to 1. The
    // value for 0.5 is about 0.214.
    EXPECT_NEAR(Colors::RGB2XYZ({0.5f, 0.5f, 0.5f, 1}).y, std::pow((0.5f + 0.055f) / 1.055f, 2.4f), 1e-4f);
    // Below the knee the curve is linear.
    EXPECT_NEAR(Colors::RGB2XYZ({0.04f, 0, 0, 1}).x, 0.4124f * 0.04f / 12.92f, 1e-7f);
    const Color c(0.2f, 0.6f, 0.9f, 1);
    // The wide tolerance leaves room for matrices with rounded coefficients, which do not invert
    // each other exactly.
    ExpectNear(Colors::XYZ2RGB(Colors::RGB2XYZ(c)), c, 2e-3f);
    ExpectNear(Colors::Lab2Rgb(Colors::Rgb2Lab(c, 1.0f)), c, 2e-3f);
    EXPECT_NEAR(Colors::xyz2lab(Colors::D65).x, 100.0f, 1e-3f);
    // Black to white is the longest distance, so ColorDistanceMax can serve to scale the others.
    EXPECT_NEAR(ColorEffects::ColorDistance({0, 0, 0, 1}, {1, 1, 1, 1}), ColorEffects::ColorDistanceMax,
                1e-3f);
    ExpectNear(Colors::YIQ2RGB(Colors::RGB2YIQ(c)), c, 2e-3f);
}

TEST(Colors, GammaCurvesArePurePowers) {
    // This pair uses the plain exponent 2.2 and not the sRGB curve behind RGB2XYZ, so the two must
    // not be mixed in one round trip. Alpha passes through unchanged.
    const Color lin = Colors::RGB2Linear({0.5f, 0.25f, 1.0f, 0.3f});
    EXPECT_FLOAT_EQ(lin.r, std::pow(0.5f, 2.2f));
    EXPECT_FLOAT_EQ(lin.a, 0.3f);
    ExpectNear(Colors::RGB2Gamma(lin), {0.5f, 0.25f, 1.0f, 0.3f}, 1e-5f);
    // The sign is kept apart from the power, as std::pow of a negative base with a fractional
    // exponent gives NaN. The result is about -0.533.
    EXPECT_NEAR(Colors::gamma2(-0.25f), -std::pow(0.25f, 1.0f / 2.2f), 1e-6f);
    EXPECT_FLOAT_EQ(Colors::Luminosity({1, 1, 1, 1}), 1.0f);
    // 0.4 is taken from each colour channel, here both their mean and the middle between lowest
    // and highest. Alpha stays as it is.
    ExpectNear(Colors::align2Zero({0.2f, 0.6f, 0.4f, 0.5f}), {-0.2f, 0.2f, 0.0f, 0.5f}, 1e-6f);
    // With saturation 0 each channel becomes the luminosity of pure red, 0.284, and alpha is set
    // to 1.
    ExpectNear(Colors::SaturationLin({1, 0, 0, 0.5f}, 0), {0.284f, 0.284f, 0.284f, 1});
}

TEST(Colors, HslAndHsb) {
    // Hue is counted in turns from 0 to 1, so a third of a turn is green.
    ExpectNear(Colors::color4HSLraw(0, 1, 0.5f), {1, 0, 0, 1});
    ExpectNear(Colors::color4HSLraw(1.0f / 3.0f, 1, 0.5f), {0, 1, 0, 1});
    ExpectNear(Colors::color4HSLraw(0.5f, 0, 0.3f), {0.3f, 0.3f, 0.3f, 1});
    ExpectNear(Colors::color4HSLraw(0.5f, 1, 0), {0, 0, 0, 1});
    // Unlike the raw form, color4HSL is held to the requested luminosity: the weighted sum of its
    // channels must be 0.4.
    EXPECT_NEAR(Colors::Luminosity(Colors::color4HSL(0.6f, 0.8f, 0.4f)), 0.4f, 1e-5f);
    // Black and grey have no hue and would lead to a division by zero, so hue and saturation are
    // given as 0.
    ExpectNear(Colors::HSBFromColor({0, 0, 0, 1}), {0, 0, 0});
    ExpectNear(Colors::HSBFromColor({0.4f, 0.4f, 0.4f, 1}), {0, 0, 0.4f});
    ExpectNear(Colors::HSBFromColor({0, 0, 1, 1}), {2.0f / 3.0f, 1, 1});
}

TEST(Colors, HueWheelColour) {
    const Color shift(0.3f, 0.1f, 0.8f, 1);
    for (float lum : {0.2f, 0.5f}) {
        // Quarter turns are exact in binary, so wrapping 1.25 to 0.25 loses nothing and the
        // channels can be compared for equality.
        const Color a = Colors::ColorForHUE3(1.25f, lum, shift, 0.4f);
        const Color b = Colors::ColorForHUE3(0.25f, lum, shift, 0.4f);
        EXPECT_EQ(a.r, b.r);
        EXPECT_EQ(a.g, b.g);
        EXPECT_EQ(a.b, b.b);
        EXPECT_EQ(a.a, b.a);
        // A negative hue wraps upwards: -0.25 is the same as 0.75, not its mirror image 0.25.
        const Color c = Colors::ColorForHUE3(-0.25f, lum, shift, 0.4f);
        const Color d = Colors::ColorForHUE3(0.75f, lum, shift, 0.4f);
        EXPECT_EQ(c.r, d.r);
        EXPECT_EQ(c.b, d.b);
    }
    // A grey shift is no shift.
    const Color noShift = Colors::ColorForHUE3(0.1f, 0.4f, {0.5f, 0.5f, 0.5f, 1}, 3.0f);
    const Color zeroPower = Colors::ColorForHUE3(0.1f, 0.4f, {0.9f, 0.1f, 0.3f, 1}, 0.0f);
    ExpectNear(noShift, zeroPower, 1e-6f);
    ExpectNear(Colors::ColorForHUE3(0.3f, 0.0f, shift, 0.4f), {0, 0, 0, 1}, 0.0f);
    // The luminosity in linear terms reaches lum where no channel overflows.
    const Color wheel = Colors::ColorForHUE3(0.6f, 0.1f, {0.5f, 0.5f, 0.5f, 1}, 0.0f);
    EXPECT_NEAR(Colors::Luminosity(Colors::RGB2Linear(wheel)), 0.1f, 1e-4f);
}

TEST(Colors, TransportPowerMovesOnlyTheExcess) {
    const Color within(0.9f, 0.2f, 0.5f, 0.7f);
    // No channel is above 1, so the colour comes back exactly, alpha included.
    ExpectNear(Colors::transportPower(within), within, 0.0f);
    ExpectNear(Colors::transportPower({0, 0, 0, 1}), {0, 0, 0, 1}, 0.0f);
    // Red 2: er = 0.284; eg = 0.284 * 0.5 * 0.498; eb = 0.284 * 0.5 * 0.786; then er grows by both.
    float er = 0.284f, eg = 0.0f, eb = 0.0f;
    // The order of these six lines matters, because each one uses the sums already changed by
    // those before it. Green's share is about 0.0707 here and reaches 0.1054 after blue has passed
    // its part back.
    eg += er * 0.5f * 0.498f;
    eb += er * 0.5f * 0.786f;
    er += eg * 0.5f * 0.716f;
    eb += eg * 0.5f * 0.786f;
    er += eb * 0.5f * 0.716f;
    eg += eb * 0.5f * 0.498f;
    // The sum of about 0.604 gives a = 0.201, so the result is roughly (2.144, 0.100, 0.158). Red
    // is not cut back to 1 but grows.
    const float a = (er + eg + eb) * 0.333f;
    const Color moved = Colors::transportPower({2, 0, 0, 1});
    EXPECT_FLOAT_EQ(moved.r, 2 + a * 0.716f);
    EXPECT_FLOAT_EQ(moved.g, a * 0.498f);
    EXPECT_FLOAT_EQ(moved.b, a * 0.786f);
}

TEST(Colors, TransformHSVMatrix) {
    const Color in(0.6f, 0.3f, 0.8f, 0.2f);
    // Even with neutral settings this is not an exact identity. Blue loses 0.001 of linear red and
    // green, which the expected value below includes, and the input alpha of 0.2 is replaced by 1.
    const Color out = Colors::TransformHSV(in, 0, 1, 1);
    const Color lin = Colors::RGB2Linear(in);
    EXPECT_NEAR(out.r, in.r, 1e-4f);
    EXPECT_NEAR(out.g, in.g, 1e-4f);
    EXPECT_NEAR(out.b, std::pow(lin.b - 0.001f * (lin.r + lin.g), 1.0f / 2.2f), 1e-4f);
    EXPECT_EQ(out.a, 1.0f);
    ExpectNear(Colors::TransformHSV(in, 360, 1, 1), out, 1e-5f);
    // Saturation 0 gives a grey of the linear luminosity.
    const Color grey = Colors::TransformHSV(in, 0, 0, 1);
    EXPECT_NEAR(grey.r, grey.g, 2e-3f);
    // Value 0 is black.
    ExpectNear(Colors::TransformHSV(in, 45, 1, 0), {0, 0, 0, 1}, 0.0f);
}

TEST(Colors, BlendsAndYIQHelpers) {
    // A layer of 0.5 is neutral for Overlay, so the first colour returns unchanged apart from
    // alpha, which becomes 1.
    ExpectNear(Colors::Overlay({0.25f, 0.75f, 0.5f, 0.1f}, {0.5f, 0.5f, 0.5f, 0.1f}),
               {0.25f, 0.75f, 0.5f, 1});
    Color c(0.5f, 0, 1, 0.3f);
    // Each channel becomes 1 - (1 - c) * (1 - 0.5), so 0 rises to 0.5 and 1 stays at 1. Alpha is
    // left alone.
    Colors::ScreenAdd(c, 0.5f);
    ExpectNear(c, {0.75f, 0.5f, 1, 0.3f});
    Vector3 yiq(0.5f, 0.2f, 0.1f);
    // Only the second and third components turn: (0.2, 0.1) becomes (-0.1, 0.2), while the
    // brightness in x keeps its 0.5. YIQsaturation below then halves the same two.
    Colors::rotateHueYIQ(yiq, 90);
    ExpectNear(yiq, {0.5f, -0.1f, 0.2f}, 1e-5f);
    Colors::YIQsaturation(yiq, 0.5f);
    ExpectNear(yiq, {0.5f, -0.05f, 0.1f}, 1e-5f);
    // The formula gives 2 * 0.0625 * 2.5 = 0.3125 for a quarter of full brightness.
    EXPECT_FLOAT_EQ(Colors::brightness2Saturation(0.25f), 2.0f * (0.0625f * (3 - 0.5f)));
    EXPECT_FLOAT_EQ(Colors::brightness2Saturation(1.0f), 0.0f);
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    // The curve is a static setting that outlasts this call, so it is set back to null before the
    // local curve goes out of scope. Without a curve the answer is 0, as it is for NaN.
    Colors::SetSaturationForBrightnessCurve(&curve);
    EXPECT_FLOAT_EQ(Colors::brightness2Saturation2(0.25f), 0.5f);
    EXPECT_EQ(Colors::brightness2Saturation2(std::nanf("")), 0.0f);
    Colors::SetSaturationForBrightnessCurve(nullptr);
    EXPECT_EQ(Colors::brightness2Saturation2(0.25f), 0.0f);
}

TEST(Colors, DitherPixels) {
    int size = 0;
    const auto& pixels = Colors::Get8x8DitheringPixels(size);
    EXPECT_EQ(size, 8);
    // Pattern indexes run from 0 to 63 and are divided by 63, so the highest one reaches exactly
    // 1.
    EXPECT_FLOAT_EQ(pixels[1].r, 32.0f / 63.0f);
    EXPECT_FLOAT_EQ(pixels[8 * 7 + 0].a, 1.0f);
    // A second call returns the same array instead of building another.
    EXPECT_EQ(&Colors::Get8x8DitheringPixels(size), &pixels);
    EXPECT_EQ(Colors::GetChecker2x2DitheringPixels()[1], 1.0f);
    EXPECT_EQ(Colors::GetChecker2x2DitheringPixels()[3], 0.0f);
    // 1919 / 8 is 239.875 and the expected scale is 240, so the tile count is rounded up.
    EXPECT_FLOAT_EQ(Colors::DitheringScaleForCurrentRenderingViewport(1919, 1079).x, 240.0f);
    EXPECT_FLOAT_EQ(Colors::DitheringScaleForSize(64, 32, 8).y, 4.0f);
    // Every index appears once.
    std::vector<int> seen(64, 0);
    for (int v : Colors::pattern) ++seen[static_cast<std::size_t>(v)];
    for (int count : seen) EXPECT_EQ(count, 1);
}

TEST(ColorHelpers, PastelsAndSmallHelpers) {
    // Index 9 gives the colour of entry 0, but -1 does not: it gives (147, 255, 181) where entry 0
    // is (147, 211, 255).
    ExpectNear(ColorHelpers::PastelColor(-1, 0.5f), {147 / 255.0f, 1.0f, 181 / 255.0f, 0.5f});
    ExpectNear(ColorHelpers::PastelColor(9, 1.0f), ColorHelpers::PastelColor(0, 1.0f), 0.0f);
    ExpectNear(ColorHelpers::PastelDim(0, 0.5f), {147 / 510.0f, 211 / 510.0f, 0.5f, 1});
    ExpectNear(ColorHelpers::GrayColor(1.5f), {1, 1, 1, 1});
    // The alpha of 9 is ignored, as only the colour channels count towards the maximum.
    EXPECT_FLOAT_EQ(ColorHelpers::MaxValue({0.1f, 0.7f, 0.3f, 9}), 0.7f);
    ExpectNear(ColorHelpers::Clamped({-1, 2, 0.5f, 3}), {0, 1, 0.5f, 1});
    // The result is one divided by the argument, with 0 answered as 1 and a floor at MIN_ALPHA for
    // large values.
    EXPECT_FLOAT_EQ(ColorEffects::AlphaTo1Film(0), 1.0f);
    EXPECT_FLOAT_EQ(ColorEffects::AlphaTo1Film(4), 0.25f);
    EXPECT_FLOAT_EQ(ColorEffects::AlphaTo1Film(1000), ColorEffects::MIN_ALPHA);
    EXPECT_FLOAT_EQ(ColorEffects::FadingTimeForAlpha(2, -0.25f, 0.75f), 1.0f);
    ExpectNear(ColorGUI::FadedWhite(2), {1, 1, 1, 1});
    ExpectNear(ColorGUI::FadedBlack(-1), {0, 0, 0, 0});
}

TEST(HtmlColor, ParsesHexForms) {
    Color c;
    ASSERT_TRUE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("#FF8000", c));
    ExpectNear(c, {1, 128 / 255.0f, 0, 1});
    // In the short form each digit is doubled, so 8 becomes 0x88 = 136. Lower case is accepted.
    ASSERT_TRUE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("#0f08", c));
    ExpectNear(c, {0, 1, 0, 136 / 255.0f});
    // Four digits are read as one digit per channel with alpha last, not as two bytes.
    ASSERT_TRUE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("#FF00", c));
    ExpectNear(c, {1, 1, 0, 0});
    // A failed parse must leave the output alone. The four texts below cover a wrong digit, a
    // missing hash, a wrong length and no digits at all.
    const Color kept = c;
    EXPECT_FALSE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("#GG0000", c));
    EXPECT_FALSE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("FF0000", c));
    EXPECT_FALSE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("#FFFFF", c));
    EXPECT_FALSE(QORMaths::QORColor::HtmlColor::TryParseHtmlString("#", c));
    ExpectNear(c, kept, 0.0f);
}

TEST(ColorSpaceRetro, MixPaletteAndVolumes) {
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    const Color32 two[] = {red, blue};
    ColorSpaceRetro::BuildMixPalette(two);
    const auto& entries = ColorSpaceRetro::fullUsablePalette();
    // Two colours give three entries in the order red, mix, blue. The mix halves 255 to 127 in
    // whole numbers and remembers both of its source colours.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].cleanColor);
    ExpectEqual(entries[1].perceptedColor, Color32(127, 0, 127, 0));
    EXPECT_FALSE(entries[1].cleanColor);
    ExpectEqual(entries[1].colors[1], blue);
    ExpectEqual(entries[2].perceptedColor, blue);

    ColorSpaceRetro::RetroVolume v1, v2;
    ASSERT_TRUE(ColorSpaceRetro::CreateRetro3DVolumes(two, 8, v1, v2));
    EXPECT_EQ(v1.name, "RetroVolume1");
    EXPECT_EQ(v1.width, 64);
    EXPECT_EQ(v1.height, 8);
    // Size 8 means 8 * 8 * 8 = 512 texels, laid out as a sheet 64 wide and 8 high with one 8 by 8
    // tile for each blue step.
    ASSERT_EQ(v1.pixels.size(), 512u);
    // Pure red probe (rx = 7 -> 224): the clean red entry. Texel x = bz * 8 + rx, y = gy.
    ExpectEqual(v1.pixels[7], red);
    ExpectEqual(v2.pixels[7], red);
    // A purple probe is the mix: first colour red, second blue.
    const std::size_t purple = static_cast<std::size_t>(0 * 64 + 4 * 8 + 4);
    ExpectEqual(v1.pixels[purple], red);
    ExpectEqual(v2.pixels[purple], blue);
    // Weighted distances: a clean entry wins a near tie.
    const ColorSpaceRetro::ColorPalette found = ColorSpaceRetro::FindClosestColor(Color32(200, 0, 60, 0));
    EXPECT_TRUE(found.cleanColor);

    // A refused call also empties the volumes, so the 512 texels of the earlier success cannot be
    // taken for its result.
    EXPECT_FALSE(ColorSpaceRetro::CreateRetro3DVolumes(two, 12, v1, v2));
    EXPECT_TRUE(v1.pixels.empty());
    EXPECT_FALSE(ColorSpaceRetro::CreateRetro3DVolumes({}, 8, v1, v2));
}
