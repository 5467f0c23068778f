/*
 * Converts colours between RGB, XYZ, Lab, YIQ, HSL and HSB, and builds grading, blending and
 * dithering helpers on those conversions. The larger transforms decode to linear light, work there
 * and encode again at the end, so the order of their steps matters. The functions depend on their
 * arguments alone, except those that reach brightness2Saturation2, which reads a curve pointer
 * shared by the whole program.
 */
#include "maths/color/colors.h"

#include <cmath>

#include "core/qor_mathf.h"
#include "engine/scene/log.h"

namespace QORMaths::QORColor {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.1415927f;
// Not owned: the curve must stay alive until another pointer, or null, is set.
const engine::AnimationCurve* saturationForBrightness = nullptr;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float SrgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// Negative channels, which XYZ2RGB can produce, take the straight branch; pow with a fractional
// exponent would turn them into NaN.
float LinearToSrgb(float c) {
    return c > 0.0031308f ? 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f : 12.92f * c;
}

// The two branches meet at the threshold: both give about 0.2069 for t = 0.008856.
float LabF(float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; }
float LabFInverse(float t) {
    // Testing the cube lets the inverse switch at the same threshold as LabF. For t = 16/116 the
    // cube is about 0.0026, so the straight branch returns 0.
    const float cube = t * t * t;
    return cube > 0.008856f ? cube : (t - 16.0f / 116.0f) / 7.787f;
}

}  // namespace

// Alpha is dropped. White gives (0.9505, 1, 1.089), which is D65 to rounding, so xyz2lab maps it
// to about (100, 0, 0).
Vector3 Colors::RGB2XYZ(Color c) {
    const float r = SrgbToLinear(c.r), g = SrgbToLinear(c.g), b = SrgbToLinear(c.b);
    return {0.4124f * r + 0.3576f * g + 0.1805f * b, 0.2126f * r + 0.7152f * g + 0.0722f * b,
            0.0193f * r + 0.1192f * g + 0.9505f * b};
}

Color Colors::XYZ2RGB(Vector3 v) {
    const float r = 3.2406f * v.x - 1.5372f * v.y - 0.4986f * v.z;
    const float g = -0.9689f * v.x + 1.8758f * v.y + 0.0415f * v.z;
    const float b = 0.0557f * v.x - 0.2040f * v.y + 1.0570f * v.z;
    return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), 1.0f};
}

Vector3 Colors::xyz2lab(Vector3 xyz) {
    const float fx = LabF(xyz.x / D65.x), fy = LabF(xyz.y / D65.y), fz = LabF(xyz.z / D65.z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

Vector3 Colors::lab2xyz(Vector3 lab) {
    // Undoes xyz2lab starting from lightness, since the other two components are stored as
    // differences from fy. Lightness 100 gives fy = 1.
    const float fy = (lab.x + 16.0f) / 116.0f;
    const float fx = fy + lab.y / 500.0f;
    const float fz = fy - lab.z / 200.0f;
    return {LabFInverse(fx) * D65.x, LabFInverse(fy) * D65.y, LabFInverse(fz) * D65.z};
}

Vector3 Colors::Rgb2Lab(Color c, float gamma) {
    // The power is applied before RGB2XYZ decodes the sRGB curve, and Lab2Rgb does not undo it, so
    // a round trip needs gamma 1. Gamma must not be 0.
    const Color raised(std::pow(c.r, 1.0f / gamma), std::pow(c.g, 1.0f / gamma), std::pow(c.b, 1.0f / gamma),
                       c.a);
    return xyz2lab(RGB2XYZ(raised));
}

Color Colors::Lab2Rgb(Vector3 lab) { return XYZ2RGB(lab2xyz(lab)); }

Vector3 Colors::RGB2YIQ(Color c) {
    return {0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.596f * c.r - 0.274f * c.g - 0.322f * c.b,
            0.211f * c.r - 0.523f * c.g + 0.312f * c.b};
}

Color Colors::YIQ2RGB(Vector3 v) {
    return {v.x + 0.956f * v.y + 0.621f * v.z, v.x - 0.272f * v.y - 0.647f * v.z,
            v.x - 1.107f * v.y + 1.705f * v.z, 1.0f};
}

// Shifts by one turn at most, which is enough for the h + 1/3 and h - 1/3 of color4HSLraw while h
// is in 0..1.
float Colors::moveIntoRange(float value) {
    if (value < 0.0f) return value + 1.0f;
    if (value > 1.0f) return value - 1.0f;
    return value;
}

// Over one turn a channel climbs from t1 to t2 in the first sixth, holds t2 up to a half, falls
// back by two thirds and then stays at t1. With t1 = 0 and t2 = 1, hue 1/12 gives 0.5.
float Colors::getColorComponent(float t1, float t2, float hue) {
    hue = moveIntoRange(hue);
    if (hue < 1.0f / 6.0f) return t1 + (t2 - t1) * 6.0f * hue;
    if (hue < 0.5f) return t2;
    if (hue < 2.0f / 3.0f) return t1 + (t2 - t1) * (2.0f / 3.0f - hue) * 6.0f;
    return t1;
}

Color Colors::color4HSLraw(float h, float s, float l) {
    if (l <= 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    if (s <= 0.0f) return {l, l, l, 1.0f};
    // t2 is the largest channel and t1 the smallest, with l as their mean. For s = 1 and l = 0.5
    // they are 1 and 0, so h = 0 gives pure red.
    const float t2 = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float t1 = 2.0f * l - t2;
    return {getColorComponent(t1, t2, h + 1.0f / 3.0f), getColorComponent(t1, t2, h),
            getColorComponent(t1, t2, h - 1.0f / 3.0f), 1.0f};
}

Color Colors::color4HSL(float h, float s, float l) {
    // Must come before the division below, because black has Luminosity 0.
    if (l <= 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    const Color raw = color4HSLraw(h, s, l);
    // Channels can pass 1: pure red at l = 0.5 has Luminosity 0.284 and is scaled by about 1.76.
    return raw * (l / Luminosity(raw));
}

Vector3 Colors::HSBFromColor(Color c) {
    const float mx = std::fmax(std::fmax(c.r, c.g), c.b);
    // Black returns here because the saturation below divides by mx.
    if (mx <= 0.0f) return {0.0f, 0.0f, 0.0f};
    const float mn = std::fmin(std::fmin(c.r, c.g), c.b);
    const float delta = mx - mn;
    float h = 0.0f;
    if (delta > 0.0f) {
        // The largest channel picks the third of the wheel, red winning ties, then green. For (1,
        // 0, 0.5) h is -0.5, then -0.083 after the division by 6, and wraps to about 0.917.
        if (c.r >= mx)
            h = (c.g - c.b) / delta;
        else if (c.g >= mx)
            h = 2.0f + (c.b - c.r) / delta;
        else
            h = 4.0f + (c.r - c.g) / delta;
        h /= 6.0f;
        if (h < 0.0f) h += 1.0f;
    }
    return {h, delta / mx, mx};
}

// Dividing by max and multiplying back keeps 0 and max fixed. Max must not be 0, and a negative
// ratio with a fractional gamma gives NaN.
float Colors::gamma2Lin(float value, float gamma, float max) { return std::pow(value / max, gamma) * max; }

float Colors::lin2Gamma(float value, float gamma, float max) {
    return std::pow(value / max, 1.0f / gamma) * max;
}

// The power is taken of the magnitude and the sign put back, so negative input stays defined: -1
// gives -1.
float Colors::gamma2(float i) { return (i >= 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(i), 1.0f / 2.2f); }

Color Colors::RGB2Linear(Color c) {
    return {gamma2Lin(c.r, 2.2f, 1.0f), gamma2Lin(c.g, 2.2f, 1.0f), gamma2Lin(c.b, 2.2f, 1.0f), c.a};
}

Color Colors::RGB2Gamma(Color c) {
    return {lin2Gamma(c.r, 2.2f, 1.0f), lin2Gamma(c.g, 2.2f, 1.0f), lin2Gamma(c.b, 2.2f, 1.0f), c.a};
}

Color Colors::GrayColor(Color c) {
    const float l = Luminosity(c);
    return {l, l, l, 1.0f};
}

// The clamp means this can only fade towards grey; S above 1 returns the colour at its full
// saturation.
Color Colors::SaturationLin(Color linear, float S) {
    return Color::Lerp(GrayColor(linear), linear, Clamp01(S));
}

// Centres the channels on the midpoint of their extremes: (1, 0.5, 0) becomes (0.5, 0, -0.5), and
// a grey becomes 0, which is no shift in ColorForHUE3.
Color Colors::align2Zero(Color c) {
    const float mid = (std::fmin(std::fmin(c.r, c.g), c.b) + std::fmax(std::fmax(c.r, c.g), c.b)) / 2.0f;
    return {c.r - mid, c.g - mid, c.b - mid, c.a};
}

Color Colors::ColorForHUE3(float angle01, float lum, Color shiftRGB, float shiftPower) {
    const Color base = color4HSLraw(QORCore::QORMathf::Mod(angle01, 1.0f), 1.0f, 0.5f);
    const Vector3 xyz = RGB2XYZ(base);
    const float m = xyz.magnitude();
    const Color s = align2Zero(shiftRGB);
    const float dr = m * s.r * shiftPower;
    const float dg = m * s.g * shiftPower;
    const float db = m * s.b * shiftPower;
    // Each delta is added to one axis and half of it taken from each of the other two, so the
    // shift leaves the sum x + y + z unchanged. Normalizing and multiplying by m then restores the
    // original length.
    const Vector3 shifted = Vector3(xyz.x + dr - dg / 2.0f - db / 2.0f, xyz.y + dg - dr / 2.0f - db / 2.0f,
                                    xyz.z + db - dr / 2.0f - dg / 2.0f)
                                .normalized() *
                            m;
    Color col = XYZ2RGB(shifted);
    // Negative channels have to go before RGB2Linear, whose power would make them NaN.
    if (col.r < 0.0f) col.r = 0.0f;
    if (col.g < 0.0f) col.g = 0.0f;
    if (col.b < 0.0f) col.b = 0.0f;
    Color lin = RGB2Linear(col);
    const float L = Luminosity(lin);
    if (L <= 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    // Sets the Luminosity to lum while the colour is linear. This can lift channels above 1, which
    // transportPower handles before the gamma encoding.
    lin = lin * (lum / L);
    return RGB2Gamma(transportPower(lin));
}

Color Colors::transportPower(Color rgb) {
    if (Luminosity(rgb) <= 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    // Weighted excess above 1: a red of 2 gives 0.284, and a channel at or below 1 gives 0. With
    // no excess at all, the colour comes back unchanged.
    float er = Clamp((rgb.r - 1.0f) * RedLume, 0.0f, 2.0f);
    float eg = Clamp((rgb.g - 1.0f) * GreenLume, 0.0f, 2.0f);
    float eb = Clamp((rgb.b - 1.0f) * BlueLume, 0.0f, 2.0f);
    // Each step reads the values the previous ones updated.
    eg += er * 0.5f * iGreenLume;
    eb += er * 0.5f * iBlueLume;
    er += eg * 0.5f * iRedLume;
    eb += eg * 0.5f * iBlueLume;
    er += eb * 0.5f * iRedLume;
    eg += eb * 0.5f * iGreenLume;
    // The mean excess is spread by the complements of the luminosity weights, so blue receives the
    // largest share and green the smallest.
    const float a = (er + eg + eb) * 0.333f;
    return {rgb.r + a * iRedLume, rgb.g + a * iGreenLume, rgb.b + a * iBlueLume, rgb.a};
}

Color Colors::TransformHSV(Color rgb, float Hdeg, float S, float V) {
    const float theta = QORCore::QORMathf::Mod(Hdeg, 360.0f) * kPi / 180.0f;
    Color lin = RGB2Linear(rgb);
    // Saturation up to 1 is a fade to grey, after which the matrix runs with S = 1; only values
    // above 1 scale the chroma terms u and w.
    if (S <= 1.0f) {
        lin = SaturationLin(lin, S);
        S = 1.0f;
    }
    const float u = S * V * std::cos(theta);
    const float w = S * V * std::sin(theta);
    const float r = lin.r, g = lin.g, b = lin.b;
    // With Hdeg = 0 and S = 1, w is 0 and u equals V, so the matrix reduces to scaling by V, to
    // within rounding of its constants.
    const float R = (0.299f * V + 0.701f * u + 0.168f * w) * r + (0.587f * V - 0.587f * u + 0.330f * w) * g +
                    (0.114f * V - 0.114f * u - 0.497f * w) * b;
    const float G = (0.299f * V - 0.299f * u - 0.328f * w) * r + (0.587f * V + 0.413f * u + 0.035f * w) * g +
                    (0.114f * V - 0.114f * u + 0.292f * w) * b;
    const float B = (0.299f * V - 0.300f * u + 1.25f * w) * r + (0.587f * V - 0.588f * u - 1.05f * w) * g +
                    (0.114f * V + 0.886f * u - 0.203f * w) * b;
    // The clamp also keeps negative results away from the power in RGB2Gamma.
    return RGB2Gamma(Color(Clamp01(R), Clamp01(G), Clamp01(B), 1.0f));
}

Color Colors::TransformHSV2(Color c, float /*H*/, float /*S*/, float V) {
    Vector3 yiq = RGB2YIQ(c);
    YIQbrightness(yiq, V);
    return YIQ2RGB(yiq);
}

Color Colors::TransformHSV3(Color c, float /*H*/, float /*S*/, float /*V*/) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(c, h, s, v);
    return Color::HSVToRGB(h, s, v, true);
}

void Colors::YIQsaturation(Vector3& yiq, float sat) {
    yiq.y *= sat;
    yiq.z *= sat;
}

void Colors::YIQvalue(Vector3& yiq, float v) { yiq = yiq * v; }

void Colors::YIQbrightness(Vector3& yiq, float b) {
    yiq.x *= b;
    const float s = brightness2Saturation2(b);
    yiq.y *= s;
    yiq.z *= s;
}

void Colors::SetSaturationForBrightnessCurve(const engine::AnimationCurve* curve) {
    saturationForBrightness = curve;
}

float Colors::brightness2Saturation2(float b) {
    if (saturationForBrightness == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Maths,
            "QORMaths: no Saturation4Brightness1 curve has been set; brightness keeps no colour");
        return 0.0f;
    }
    // A NaN brightness ends here, so it never reaches the curve.
    if (std::isnan(b)) return 0.0f;
    return saturationForBrightness->Evaluate(b);
}

float Colors::brightness2Saturation(float b) {
    const float t = Clamp01(b);
    const float s = t * t * (3.0f - 2.0f * t);
    // Saturation follows a smoothstep up to 1 at b = 0.5 and falls back to 0 at b = 1; both
    // branches give 1 at the middle. For b = 0.25, s is about 0.156 and the result about 0.31.
    if (b <= 0.5f) return 2.0f * s;
    if (b >= 1.0f) return 0.0f;
    return std::pow(2.0f - 2.0f * s, 1.0f / 2.2f);
}

void Colors::rotateHueYIQ(Vector3& yiq, float Hdeg) {
    const float theta = Hdeg * kPi / 180.0f;
    // Both values are copied first, because yiq.y is overwritten before yiq.z is computed from it.
    const float i = yiq.y, q = yiq.z;
    yiq.y = i * std::cos(theta) - q * std::sin(theta);
    yiq.z = i * std::sin(theta) + q * std::cos(theta);
}

// The branches meet at base 0.5, where both return other. An other of 0.5 leaves base as it is:
// 0.25 stays 0.25 and 0.75 stays 0.75.
float Colors::Overlay(float base, float other) {
    return base < 0.5f ? 2.0f * base * other : 1.0f - 2.0f * (1.0f - base) * (1.0f - other);
}

Color Colors::Overlay(Color base, Color other) {
    return {Overlay(base.r, other.r), Overlay(base.g, other.g), Overlay(base.b, other.b), 1.0f};
}

// Multiplies the inverses, so inputs in 0..1 stay in 0..1 and never darken: 0.5 with 0.5 gives
// 0.75.
float Colors::ScreenAdd(float c, float s) { return 1.0f - (1.0f - s) * (1.0f - c); }

void Colors::ScreenAdd(Color& c, float s) {
    c.r = ScreenAdd(c.r, s);
    c.g = ScreenAdd(c.g, s);
    c.b = ScreenAdd(c.b, s);
}

const std::array<Color, 64>& Colors::Get8x8DitheringPixels(int& arraySize) {
    static const std::array<Color, 64> pixels = [] {
        std::array<Color, 64> p{};
        for (int i = 0; i < 64; ++i) {
            const float v = static_cast<float>(pattern[i]) / 63.0f;
            p[static_cast<std::size_t>(i)] = Color(v, v, v, v);
        }
        return p;
    }();
    // This is the side length, not the element count of 64.
    arraySize = 8;
    return pixels;
}

const std::array<float, 4>& Colors::GetChecker2x2DitheringPixels() {
    static const std::array<float, 4> pixels = {0.0f, 1.0f, 1.0f, 0.0f};
    return pixels;
}

Vector2 Colors::DitheringScaleForCurrentRenderingViewport(int screenWidth, int screenHeight) {
    const float side = std::sqrt(64.0f);
    // The side is 8, so a width of 1919 gives (1919 + 1) / 8 = 240 tiles. DitheringScaleForSize
    // adds no such 1.
    return {(static_cast<float>(screenWidth) + 1.0f) / side,
            (static_cast<float>(screenHeight) + 1.0f) / side};
}

Vector2 Colors::DitheringScaleForCurrentRenderingSize(int screenWidth, int screenHeight) {
    const int side = static_cast<int>(std::sqrt(64.0f));
    return {(static_cast<float>(screenWidth) + 1.0f) / static_cast<float>(side),
            (static_cast<float>(screenHeight) + 1.0f) / static_cast<float>(side)};
}

Vector2 Colors::DitheringScaleForSize(float width, float height, float texturePixels) {
    return {width / texturePixels, height / texturePixels};
}

}  // namespace QORMaths::QORColor
