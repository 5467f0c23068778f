/*
 * Converts colours and combines 32-bit ones channel by channel. Multiply and mix work on floats
 * scaled to 0..1 and return to bytes through ToByte, while add stays in integers. The alpha of the
 * second colour has no effect on a result.
 */
#include "helpers/engine/extensions_colors.h"

#include <cstdint>

#include "core/qor_mathf.h"

namespace QORHelpers::ExtensionsColors {

using QORCore::QORMathf;

namespace {
// The cast keeps just the low eight bits, so callers must pass a value already within 0..255.
std::uint8_t ToByte(float channel255) {
    return static_cast<std::uint8_t>(QORMathf::FloorToInt_0_16383(channel255));
}
}  // namespace

std::vector<engine::Color32> ToColor32(std::span<const engine::Color> me) {
    std::vector<engine::Color32> out;
    out.reserve(me.size());
    for (const auto& c : me) out.emplace_back(c);
    return out;
}

engine::Color SetAlpha(engine::Color me, float a) { return {me.r, me.g, me.b, a}; }

engine::Vector3 ToVector3(engine::Color32 me) {
    return {me.r * onePer255, me.g * onePer255, me.b * onePer255};
}

// Two channels of 128 give about 0.252, or 64.25 on the byte scale, which is stored as 64.
engine::Color32 MultRGB(engine::Color32 me, engine::Color32 with) {
    engine::Vector3 product{(me.r * onePer255) * (with.r * onePer255),
                            (me.g * onePer255) * (with.g * onePer255),
                            (me.b * onePer255) * (with.b * onePer255)};
    QORMathf::Clamp01(product);
    return {ToByte(product.x * 255.0f), ToByte(product.y * 255.0f), ToByte(product.z * 255.0f), me.a};
}

// The sum is formed as int, so 200 + 100 reaches the clamp as 300 and becomes 255 instead of
// wrapping to 44.
engine::Color32 AddRGB(engine::Color32 me, engine::Color32 with) {
    return {static_cast<std::uint8_t>(QORMathf::Clamp(me.r + with.r, 0, 255)),
            static_cast<std::uint8_t>(QORMathf::Clamp(me.g + with.g, 0, 255)),
            static_cast<std::uint8_t>(QORMathf::Clamp(me.b + with.b, 0, 255)), me.a};
}

// A mean cannot exceed its larger input, so no clamp is needed; 10 and 21 give 15.5, stored as 15.
engine::Color32 MixRGB(engine::Color32 me, engine::Color32 with) {
    const auto mix = [](std::uint8_t a, std::uint8_t b) {
        return ToByte((a * onePer255 + b * onePer255) * 0.5f * 255.0f);
    };
    return {mix(me.r, with.r), mix(me.g, with.g), mix(me.b, with.b), me.a};
}

}  // namespace QORHelpers::ExtensionsColors
