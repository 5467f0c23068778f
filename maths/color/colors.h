#pragma once
// Colour spaces and transforms. Two transfer curves are in use and must never be mixed up:
// - a pure 2.2 power (RGB2Linear, RGB2Gamma) for linear colour everywhere;
// - the sRGB curve (IEC 61966-2-1) only inside RGB2XYZ and XYZ2RGB.
// Luminosity uses the program's own weights 0.284, 0.502, 0.214. Returned colours have alpha 1
// unless a comment says otherwise. Pixel data of the dither textures is produced here as plain
// arrays; the renderer wraps it in textures.
#include <array>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths::QORColor {

class Colors {
public:
    static constexpr float RedLume = 0.284f;
    static constexpr float GreenLume = 0.502f;
    static constexpr float BlueLume = 0.214f;
    static constexpr float iRedLume = 0.716f;
    static constexpr float iGreenLume = 0.498f;
    static constexpr float iBlueLume = 0.786f;
    static constexpr engine::Vector3 D65{0.950449f, 1.0f, 1.088916f};
    // The 8 x 8 Bayer ordered-dither index matrix, row by row.
    static constexpr int pattern[64] = {0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26,
                                        12, 44, 4,  36, 14, 46, 6,  38, 60, 28, 52, 20, 62, 30, 54, 22,
                                        3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27, 49, 17, 57, 25,
                                        15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};

    // Conversions.
    static engine::Vector3 RGB2XYZ(engine::Color c);
    static engine::Color XYZ2RGB(engine::Vector3 xyz);  // not clamped
    static engine::Vector3 xyz2lab(engine::Vector3 xyz);
    static engine::Vector3 lab2xyz(engine::Vector3 lab);
    static engine::Vector3 Rgb2Lab(engine::Color c, float gamma);
    static engine::Color Lab2Rgb(engine::Vector3 lab);
    static engine::Vector3 RGB2YIQ(engine::Color c);
    static engine::Color YIQ2RGB(engine::Vector3 yiq);
    // Hue in turns (0..1).
    static engine::Color color4HSLraw(float h, float s, float l);
    static float getColorComponent(float t1, float t2, float hue);
    static float moveIntoRange(float value);
    // color4HSLraw scaled (alpha too) so that its Luminosity is l.
    static engine::Color color4HSL(float h, float s, float l);
    // (hue in turns, saturation, value); zero for black, hue 0 for greys.
    static engine::Vector3 HSBFromColor(engine::Color c);
    static engine::Color RGB2Linear(engine::Color c);
    static engine::Color RGB2Gamma(engine::Color c);
    static float gamma2Lin(float value, float gamma, float max);
    static float lin2Gamma(float value, float gamma, float max);
    static float gamma2(float i);
    static float Luminosity(engine::Color c) { return c.r * RedLume + c.g * GreenLume + c.b * BlueLume; }
    static engine::Color GrayColor(engine::Color c);
    static engine::Color SaturationLin(engine::Color linear, float S);
    static engine::Color align2Zero(engine::Color c);

    // Transforms and blends.
    // The hue-wheel colour of the lookup-texture generator; alpha is lum / L of the shifted colour.
    static engine::Color ColorForHUE3(float angle01, float lum, engine::Color shiftRGB, float shiftPower);
    // Moves the excess of channels above 1 into the others, in a fixed accumulation order.
    static engine::Color transportPower(engine::Color rgb);
    // Hue rotation and saturation/value change through the YIQ-derived matrix.
    static engine::Color TransformHSV(engine::Color rgb, float Hdeg, float S, float V);
    static engine::Color TransformHSV2(engine::Color c, float H, float S, float V);
    static engine::Color TransformHSV3(engine::Color c, float H, float S, float V);
    static void YIQsaturation(engine::Vector3& yiq, float sat);
    static void YIQvalue(engine::Vector3& yiq, float v);
    static void YIQbrightness(engine::Vector3& yiq, float b);
    // The colour curve store's Saturation4Brightness1 curve at b (set by the renderer's curve store;
    // 0 without one, logged once).
    static float brightness2Saturation2(float b);
    static void SetSaturationForBrightnessCurve(const engine::AnimationCurve* curve);
    static float brightness2Saturation(float b);
    static void rotateHueYIQ(engine::Vector3& yiq, float Hdeg);
    static engine::Color ColorTint2IQ(engine::Color c, float, float) { return c; }
    static engine::Color Overlay(engine::Color base, engine::Color other);
    static float Overlay(float base, float other);
    static void ScreenAdd(engine::Color& c, float s);
    static float ScreenAdd(float c, float s);

    // Dithering pixel data.
    // 8 x 8, pixel (x, y) at [y * 8 + x]: pattern / 63 in all four channels. Built once.
    static const std::array<engine::Color, 64>& Get8x8DitheringPixels(int& arraySize);
    // 2 x 2 single-channel alpha: (0, 0) = 0, (1, 0) = 1, (0, 1) = 1, (1, 1) = 0; [y * 2 + x].
    static const std::array<float, 4>& GetChecker2x2DitheringPixels();
    static engine::Vector2 DitheringScaleForCurrentRenderingViewport(int screenWidth, int screenHeight);
    static engine::Vector2 DitheringScaleForCurrentRenderingSize(int screenWidth, int screenHeight);
    static engine::Vector2 DitheringScaleForSize(float width, float height, float texturePixels);
};

}  // namespace QORMaths::QORColor
