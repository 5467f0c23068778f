/*
 * Converts colours between float and byte channels, between gamma and linear encoding, and between
 * RGB and HSV. Results headed for bytes are bounded before the cast and lose their fraction. The
 * transfer curves work on one channel at a time, and the colour-level conversions pass alpha
 * through.
 */
#include "engine/math/color.h"

namespace engine {
namespace {
float GammaToLinear(float c) {
    if (c <= 0.04045f) return c / 12.92f;
    return Mathf::Pow((c + 0.055f) / 1.055f, 2.4f);
}
float LinearToGamma(float c) {
    // Negative input stops here, since a negative base with a fractional exponent would make Pow
    // return not-a-number.
    if (c <= 0.0f) return 0.0f;
    if (c <= 0.0031308f) return 12.92f * c;
    return 1.055f * Mathf::Pow(c, 1.0f / 2.4f) - 0.055f;
}
// Not-a-number gives 0: converting it (or anything outside 0..255) to a byte is undefined.
std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    // The cast truncates, so 0.5 becomes 127.
    return static_cast<std::uint8_t>(Mathf::Clamp01(channel) * 255.0f);
}
}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    auto mix = [t](std::uint8_t from, std::uint8_t to) {
        // An unclamped t can leave 0..255, where the conversion to a byte is undefined.
        const float mixed = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
        // A not-a-number mix fails the comparison and becomes 0.
        return static_cast<std::uint8_t>(mixed > 0.0f ? Mathf::Min(mixed, 255.0f) : 0.0f);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

Color Color::linear() const { return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a}; }
Color Color::gamma() const { return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a}; }

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // Starting from white sets alpha to 1 on every return path.
    Color out = white();
    if (s == 0.0f) {
        out.r = out.g = out.b = v;
        return out;
    }
    if (v == 0.0f) {
        out.r = out.g = out.b = 0.0f;
        return out;
    }
    float sector = h * 6.0f;
    int index = Mathf::FloorToInt(sector);
    float f = sector - static_cast<float>(index);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // The remainder of a negative index is negative in C++, so 6 is added before the second
    // modulo. Hue -0.25 gives index -2 and sector 4; hue 1 gives index 6 and wraps to red's sector
    // 0.
    switch (((index % 6) + 6) % 6) {
        case 0:
            out.r = v, out.g = t, out.b = p;
            break;
        case 1:
            out.r = q, out.g = v, out.b = p;
            break;
        case 2:
            out.r = p, out.g = v, out.b = t;
            break;
        case 3:
            out.r = p, out.g = q, out.b = v;
            break;
        case 4:
            out.r = t, out.g = p, out.b = v;
            break;
        default:
            out.r = v, out.g = p, out.b = q;
            break;
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = rgb.maxColorComponent();
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    // Greys and black have no hue, and leaving here avoids dividing by zero below.
    if (max <= 0.0f || delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float hue;
    // Exact comparison works because max is a copy of one channel. Ties go to red, then green.
    if (rgb.r == max) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (rgb.g == max) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Red-dominant colours with more blue than green come out negative: magenta gives -1/6, which
    // wraps to 5/6.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

}  // namespace engine
