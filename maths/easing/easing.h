#pragma once
// A normalised easing helper: a step from 0 to 1 in, an eased step out, with sine and power curves.
#include <cstdint>

namespace QORMaths {

class Easing {
public:
    enum class EasingType : std::int32_t { Step = 0, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };
    static constexpr float Pi = 3.1415927f;
    static constexpr float HalfPi = 1.5707964f;

    // linearStep + (eased - linearStep) * |acceleration|: eased in for a positive acceleration, out
    // for a negative one.
    static float Ease(float linearStep, float acceleration, EasingType type);
    static float EaseIn(float step, EasingType type);
    static float EaseOut(float step, EasingType type);
    static float EaseInOut(float step, EasingType type);
    static float EaseInOut(float step, EasingType easeInType, EasingType easeOutType);
    static float Lerp(float from, float to, float step) { return (to - from) * step + from; }

    struct Sine {
        static float EaseIn(float s);
        static float EaseOut(float s);
        static float EaseInOut(float s);
    };
    struct Power {
        static float EaseIn(float s, int power);
        static float EaseOut(float s, int power);
        static float EaseInOut(float s, int power);
    };
};

}  // namespace QORMaths
