#pragma once
// Small colour helpers: gizmo pastels, greys, clamps, film alpha, XYZ colour distances and faded GUI
// colours.
#include <array>

#include "engine/math/color.h"

namespace QORMaths::QORColor {

class ColorHelpers {
public:
    static constexpr engine::Color BlackAlpha1{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color BlackAlpha0{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr engine::Color WhiteAlpha0{1.0f, 1.0f, 1.0f, 0.0f};
    static const std::array<engine::Color, 9>& gizmoPastels();

    // The pastel at index wrapped into the table (-1 is the last) with the given alpha.
    static engine::Color PastelColor(int index, float alpha);
    static engine::Color PastelDim(int index, float brightness);
    static engine::Color GrayColor(float gray);
    static float Color2Gray(engine::Color c) { return 0.2989f * c.r + 0.587f * c.g + 0.114f * c.b; }
    static float MaxValue(engine::Color c);
    static float MinValue(engine::Color c);
    static engine::Color Clamped(engine::Color c);
    static engine::Color SetAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};

class ColorEffects {
public:
    static constexpr float MIN_ALPHA = 0.0038f;
    static constexpr float CLIP_ALPHA = 0.0039f;
    // The XYZ distance between black and white.
    static constexpr float ColorDistanceMax = 1.757661f;

    // 1 / alpha clamped to MIN_ALPHA..1 (1 for an alpha of 0).
    static float AlphaTo1Film(float alpha);
    static float ColorDistance(engine::Color a, engine::Color b);
    static float FadingTimeForDistance(float timeFromWhite, float distance) {
        return distance / ColorDistanceMax * timeFromWhite;
    }
    static float FadingTimeForAlpha(float timeFromWhite, float a, float b);
};

class ColorGUI {
public:
    static constexpr float GUIBlackAlpha = 0.0f;
    static constexpr float GUIWhiteAlpha = 1.0f;

    static engine::Color FadedColor(engine::Color c, float alpha);
    static engine::Color FadedWhite(float alpha) { return FadedColor({1, 1, 1, 1}, alpha); }
    static engine::Color FadedBlack(float alpha) { return FadedColor({0, 0, 0, 1}, alpha); }
};

}  // namespace QORMaths::QORColor
