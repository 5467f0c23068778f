/*
 * Defines a float colour for arithmetic and a byte colour for compact storage, convertible into
 * each other implicitly. Float operations leave channels unbounded, so values above 1 survive
 * until a conversion to bytes clamps them. Interpolation comes in pairs: the clamped form limits t
 * and hands over to the unclamped one.
 */
#pragma once
// Colours. Color holds linear floats (default all zero, like every value type here); Color32
// holds bytes. Color -> Color32 clamps each channel to [0, 1], multiplies by 255 and truncates.
#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

// Declared ahead because the Color constructor below takes a reference to it before its
// definition.
struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Omitting alpha gives an opaque colour, whereas the default constructor leaves alpha at 0.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(const Color32& c);  // each byte / 255
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not the pure (1, 1, 0): green is a little under 1 and blue a little above 0.
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // There is no range check: any index other than 0, 1 or 2 selects alpha.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // The weights add up to 1, so a grey keeps its own level. Alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out; RGBToHSV uses this result as the value component.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB transfer curve, alpha untouched.
    Color linear() const;
    Color gamma() const;

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Alpha is interpolated too, and nothing is clamped: going from 0 to 1 with t = 1.5 gives 1.5.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value all in 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    // The channel-wise operators include alpha, so adding two opaque colours gives alpha 2.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator*(float f, Color x) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator/(Color x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    Color& operator+=(Color y) { return *this = *this + y; }
    Color& operator*=(float f) { return *this = *this * f; }
    // Equality is whatever Vector4 defines, so a change to its comparison also changes colour
    // comparison.
    friend bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend bool operator!=(Color x, Color y) { return !(x == y); }
};

// Four byte channels, zero by default and therefore fully transparent black.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);  // clamp to [0, 1], x 255, truncate

    std::uint8_t& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    std::uint8_t operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // With t held to 0..1, each result stays between the two input bytes.
    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

    // Compares bytes exactly, alpha included.
    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
};

}  // namespace engine
