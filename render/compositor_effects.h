#pragma once
// The image-effect compositor's effects: the 32 effect types with the limits and used-parameter mask of
// each, one Effect (a type, four parameters, pixel offsets of its first and second input) with named
// accessors over its parameters, and the blur chain helper. What each type computes is stated in
// assets/shaders/compositor.glsl. Plain values; any thread.
#include <array>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace QORRendering::Compositing {

enum class EffectType : int {
    Copy = 0,
    Grayscale = 1,
    BrightnessContrast = 2,
    Invert = 3,
    Dilate = 4,
    Erode = 5,
    Gamma = 6,
    GrayRed = 7,
    GrayGreen = 8,
    GrayBlue = 9,
    LeaveRed = 10,
    LeaveGreen = 11,
    LeaveBlue = 12,
    BlurHorizontal = 13,
    BlurVertical = 14,
    EdgeDetect = 15,
    EdgeDetectVertical = 16,
    EdgeDetectHorizontal = 17,
    DisperseRadial = 18,
    DisperseVertical = 19,
    DisperseHorizontal = 20,
    Bleed = 21,
    Scale = 22,
    ThresholdUp = 23,
    ThresholdDown = 24,
    Clip = 25,
    MixAdd = 26,
    MixSub = 27,
    MixScreen = 28,
    MixMult = 29,
    MixDiv = 30,
    MixGradient = 31,
    Last = 32,
};

// The type's name as the material paths use it ("Copy" .. "MixGradient", "Last").
const char* EffectTypeName(EffectType type);
// The largest value each parameter takes (x, y, z, w).
engine::Vector4 Limits(EffectType type);
// Which parameters the type reads: bit 0 x, 1 y, 2 z, 3 w.
int Mask(EffectType type);

class Effect {
public:
    static constexpr int xPos = 0, yPos = 1, zPos = 2, wPos = 3;

    EffectType effectType = EffectType::Copy;
    engine::Vector4 effectParameters{1.0f, 1.0f, 1.0f, 1.0f};
    // x, y shift the first input, z, w the second, in pixels.
    engine::Vector4 inputPixelOffsets{0.0f, 0.0f, 0.0f, 0.0f};

    Effect() = default;
    explicit Effect(EffectType type) : effectType(type) {}
    Effect(EffectType type, engine::Vector4 parameters) : effectType(type), effectParameters(parameters) {}

    float valueBlur() const { return effectParameters.x; }
    void valueBlur(float v) { effectParameters.x = v; }
    engine::Vector2 valueScale() const { return {effectParameters.x, effectParameters.y}; }
    void valueScale(engine::Vector2 v) {
        effectParameters.x = v.x;
        effectParameters.y = v.y;
    }
    float valueScaleHorizontal() const { return effectParameters.x; }
    void valueScaleHorizontal(float v) { effectParameters.x = v; }
    float valueScaleVertical() const { return effectParameters.y; }
    void valueScaleVertical(float v) { effectParameters.y = v; }
    // Dilate, erode and disperse read x and write x and y.
    float valueDilate() const { return effectParameters.x; }
    void valueDilate(float v) { effectParameters.x = effectParameters.y = v; }
    float valueErode() const { return effectParameters.x; }
    void valueErode(float v) { effectParameters.x = effectParameters.y = v; }
    float valueDisperse() const { return effectParameters.x; }
    void valueDisperse(float v) { effectParameters.x = effectParameters.y = v; }
    float valueMixer() const { return effectParameters.w; }
    void valueMixer(float v) { effectParameters.w = v; }
    float valueGradientScale() const { return effectParameters.x; }
    void valueGradientScale(float v) { effectParameters.x = v; }
    engine::Vector2 input0Offset() const { return {inputPixelOffsets.x, inputPixelOffsets.y}; }
    void input0Offset(engine::Vector2 v) {
        inputPixelOffsets.x = v.x;
        inputPixelOffsets.y = v.y;
    }
    engine::Vector2 input1Offset() const { return {inputPixelOffsets.z, inputPixelOffsets.w}; }
    void input1Offset(engine::Vector2 v) {
        inputPixelOffsets.z = v.x;
        inputPixelOffsets.w = v.y;
    }
};

class CompositeHelpers {
public:
    // A blur of pixelsH vertically, then pixelsW horizontally. A radius of 8 or more is halved until it
    // is below 8, each halving a Scale of 0.5 along its axis before the blur, and the image scaled back
    // by 2^n after it: Blur2D(25, 9) is Scale (1, 0.5), BlurVertical 4.5, Scale (1, 2), Scale (0.5, 1)
    // twice, BlurHorizontal 6.25, Scale (4, 1).
    static std::vector<Effect> Blur2D(float pixelsW, float pixelsH);
    // One axis of it, appended to the list.
    static void effBlurDirection(std::vector<Effect>& list, bool vertical, float pixels);
};

}  // namespace QORRendering::Compositing
