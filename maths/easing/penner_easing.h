#pragma once
// Robert Penner's easing equations in their classic form f(t, b, c, d): elapsed time t, start b,
// change c, duration d; b at t = 0 and b + c at t = d unless a comment says otherwise.
#include <cstdint>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"

namespace QORMaths::QOREasing {

enum class Ease : std::int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

struct EaseLinear {
    static float EaseNone(float t, float b, float c, float d);
};
struct EaseSinusoidal {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
struct EaseQuadratic {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
struct EaseCubic {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
struct EaseQuartic {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
struct EaseQuintic {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
// The ends are exact (special-cased), unlike the plain formulas.
struct EaseExp {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
struct EaseCircular {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
class EaseElastic {
public:
    EaseElastic() = default;
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
    // An offset that starts and ends at 0 (b is not read).
    static float Punch(float t, float b, float c, float d);
};
struct EaseBack {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};
struct EaseBounce {
    static float EaseIn(float t, float b, float c, float d);
    static float EaseOut(float t, float b, float c, float d);
    static float EaseInOut(float t, float b, float c, float d);
};

// A pooled holder of one easing name (main thread: the pool is unlocked).
class Easer : public QORCore::Recyclable {
public:
    Ease easeMode = Ease::Linear;
    // A record from the pool; easeMode is not set (init is empty).
    static Easer* NewEaser(Ease ease);
    void Recycle() override;

private:
    void init(Ease /*ease*/) {}
    static QORCore::ObjectPool<Easer>& pooled();
};

}  // namespace QORMaths::QOREasing
