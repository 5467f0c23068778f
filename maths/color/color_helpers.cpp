/*
 * Derives colours and fade values from plain channel arithmetic, without keeping any state besides
 * one constant pastel table. Indices are wrapped before they reach the table, and the clamps share
 * one helper.
 */
#include "maths/color/color_helpers.h"

#include <cmath>

#include "core/qor_mathf.h"
#include "maths/color/colors.h"

namespace QORMaths::QORColor {

using engine::Color;

namespace {
// A NaN fails both comparisons and is returned unchanged.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
Color Byte(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

// The table is built on the first call, so it can also be used while other static objects are
// being initialised.
const std::array<Color, 9>& ColorHelpers::gizmoPastels() {
    static const std::array<Color, 9> pastels = {
        Byte(147, 211, 255), Byte(165, 150, 255), Byte(239, 150, 255),
        Byte(255, 150, 206), Byte(255, 162, 156), Byte(255, 219, 173),
        Byte(247, 255, 147), Byte(189, 255, 147), Byte(147, 255, 181)};
    return pastels;
}

Color ColorHelpers::PastelColor(int index, float alpha) {
    return SetAlpha(gizmoPastels()[static_cast<std::size_t>(QORCore::QORMathf::Mod(index, 9))], alpha);
}

// The products are not clamped, so a brightness above 1 can push channels past 1; alpha keeps the
// table's value of 1.
Color ColorHelpers::PastelDim(int index, float brightness) {
    const Color c = gizmoPastels()[static_cast<std::size_t>(QORCore::QORMathf::Mod(index, 9))];
    return {c.r * brightness, c.g * brightness, c.b * brightness, c.a};
}

Color ColorHelpers::GrayColor(float gray) {
    const float g = Clamp(gray, 0.0f, 1.0f);
    return {g, g, g, 1.0f};
}

float ColorHelpers::MaxValue(Color c) { return std::fmax(std::fmax(c.r, c.g), c.b); }

float ColorHelpers::MinValue(Color c) { return std::fmin(std::fmin(c.r, c.g), c.b); }

Color ColorHelpers::Clamped(Color c) {
    return {Clamp(c.r, 0, 1), Clamp(c.g, 0, 1), Clamp(c.b, 0, 1), Clamp(c.a, 0, 1)};
}

// An alpha of 4 gives 0.25, while 0.5 gives 2 and is clamped to 1. A negative alpha ends at
// MIN_ALPHA.
float ColorEffects::AlphaTo1Film(float alpha) {
    if (alpha == 0.0f) return 1.0f;
    return Clamp(1.0f / alpha, MIN_ALPHA, 1.0f);
}

// FadingTimeForDistance divides such a distance by ColorDistanceMax, so a change of the XYZ scale
// must change that constant too.
float ColorEffects::ColorDistance(Color a, Color b) {
    return (Colors::RGB2XYZ(a) - Colors::RGB2XYZ(b)).magnitude();
}

// Signs are dropped first: from 0.25 to 1 with a timeFromWhite of 2 takes 1.5.
float ColorEffects::FadingTimeForAlpha(float timeFromWhite, float a, float b) {
    return std::fabs(std::fabs(b) - std::fabs(a)) * timeFromWhite;
}

Color ColorGUI::FadedColor(Color c, float alpha) {
    return {c.r, c.g, c.b, Clamp(alpha, GUIBlackAlpha, GUIWhiteAlpha)};
}

}  // namespace QORMaths::QORColor
