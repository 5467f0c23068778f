/*
 * Holds one table that describes each effect type, and builds blur chains as lists of effects. The
 * name, limits and mask lookups all go through one range-checked index into that table. The blur
 * helper appends its vertical steps before its horizontal ones, so the list can be run from front
 * to back.
 */
#include "render/compositor_effects.h"

#include <cmath>

namespace QORRendering::Compositing {

namespace {

struct TypeInfo {
    const char* name;
    engine::Vector4 limits;
    int mask;
};

// The index is the number of the EffectType, so the rows must stand in the enum's order. The table
// is built once, on the first call.
const std::array<TypeInfo, 33>& typeTable() {
    const engine::Vector4 unit{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Vector4 l30{30.0f, 30.0f, 30.0f, 1.0f};
    const engine::Vector4 l100{100.0f, 100.0f, 100.0f, 1.0f};
    static const std::array<TypeInfo, 33> table = {{
        {"Copy", unit, 15},
        {"Grayscale", unit, 15},
        {"BrightnessContrast", unit, 15},
        {"Invert", unit, 0},
        {"Dilate", l30, 9},
        {"Erode", l30, 9},
        {"Gamma", unit, 15},
        {"GrayRed", unit, 8},
        {"GrayGreen", unit, 8},
        {"GrayBlue", unit, 8},
        {"LeaveRed", unit, 8},
        {"LeaveGreen", unit, 8},
        {"LeaveBlue", unit, 8},
        {"BlurHorizontal", l100, 9},
        {"BlurVertical", l100, 9},
        {"EdgeDetect", l30, 9},
        {"EdgeDetectVertical", l30, 9},
        {"EdgeDetectHorizontal", l30, 9},
        {"DisperseRadial", l100, 9},
        {"DisperseVertical", l100, 9},
        {"DisperseHorizontal", l100, 9},
        {"Bleed", l100, 9},
        {"Scale", l30, 3},
        {"ThresholdUp", unit, 11},
        {"ThresholdDown", unit, 11},
        {"Clip", unit, 1},
        {"MixAdd", unit, 8},
        {"MixSub", unit, 8},
        {"MixScreen", unit, 8},
        {"MixMult", unit, 8},
        {"MixDiv", unit, 8},
        {"MixGradient", {2.0f, 1.0f, 1.0f, 1.0f}, 9},
        {"Last", unit, 15},
    }};
    return table;
}

// A number outside 0..32 gets the row of Last instead of reading past the table: 40 and -1 both
// give "Last".
const TypeInfo& info(EffectType type) {
    const int i = static_cast<int>(type);
    return typeTable()[static_cast<std::size_t>(i < 0 || i > 32 ? 32 : i)];
}

}  // namespace

const char* EffectTypeName(EffectType type) { return info(type).name; }
engine::Vector4 Limits(EffectType type) { return info(type).limits; }
int Mask(EffectType type) { return info(type).mask; }

// A radius of 40 goes to 20, 10 and 5: three Scale effects of 0.5, a blur of 5 and one Scale of 8.
// A radius of exactly 8 is halved once; one below 8 gets the blur alone.
void CompositeHelpers::effBlurDirection(std::vector<Effect>& list, bool vertical, float pixels) {
    int halvings = 0;
    float r = pixels;
    while (r >= 8.0f) {
        r /= 2.0f;
        ++halvings;
    }
    auto along = [vertical](float v) {
        return vertical ? engine::Vector2(1.0f, v) : engine::Vector2(v, 1.0f);
    };
    for (int i = 0; i < halvings; ++i) {
        Effect scale(EffectType::Scale);
        scale.valueScale(along(0.5f));
        list.push_back(scale);
    }
    Effect blur(vertical ? EffectType::BlurVertical : EffectType::BlurHorizontal);
    blur.valueBlur(r);
    list.push_back(blur);
    if (halvings >= 1) {
        Effect back(EffectType::Scale);
        back.valueScale(along(std::ldexp(1.0f, halvings)));
        list.push_back(back);
    }
}

std::vector<Effect> CompositeHelpers::Blur2D(float pixelsW, float pixelsH) {
    std::vector<Effect> list;
    // Room for three halvings on each axis, 2 * (3 + 2) effects, which covers radii below 64.
    list.reserve(10);
    effBlurDirection(list, true, pixelsH);
    effBlurDirection(list, false, pixelsW);
    return list;
}

}  // namespace QORRendering::Compositing
