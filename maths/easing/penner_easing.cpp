/*
 * Evaluates each easing curve as a pure function of time, start, change and duration, and manages
 * a shared pool of Easer records. Most curves scale t to a fraction of d, shape it, then multiply
 * by c and add b. The in-out forms scale t to 0..2 instead and join two halves at b + c / 2.
 * Neither t nor d is checked, so callers should pass a non-zero d and keep t within 0..d.
 */
#include "maths/easing/penner_easing.h"

#include <cmath>

namespace QORMaths::QOREasing {

namespace {
constexpr float kPi = 3.1415927f;
float Exp2(float x) { return std::pow(2.0f, x); }
}  // namespace

float EaseLinear::EaseNone(float t, float b, float c, float d) { return c * (t / d) + b; }

// Adding c lifts the falling cosine so that the curve starts at b: at t = 0 the terms -c and +c
// cancel.
float EaseSinusoidal::EaseIn(float t, float b, float c, float d) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}
float EaseSinusoidal::EaseOut(float t, float b, float c, float d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}
float EaseSinusoidal::EaseInOut(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

float EaseQuadratic::EaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u + b;
}
// Halfway through, u = 0.5 gives -c * 0.5 * -1.5, so three quarters of the change is already done.
float EaseQuadratic::EaseOut(float t, float b, float c, float d) {
    const float u = t / d;
    return -c * u * (u - 2) + b;
}
float EaseQuadratic::EaseInOut(float t, float b, float c, float d) {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h + b;
    // At h = 1 the product is 0 and the value is c / 2, matching the first half.
    return -c / 2 * ((h - 1) * (h - 3) - 1) + b;
}

float EaseCubic::EaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u + b;
}
float EaseCubic::EaseOut(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * (u * u * u + 1) + b;
}
float EaseCubic::EaseInOut(float t, float b, float c, float d) {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h * h + b;
    // k runs from -1 to 0 over the second half, so the bracket grows from 1 to 2 and the curve
    // from c / 2 to c.
    const float k = h - 2;
    return c / 2 * (k * k * k + 2) + b;
}

float EaseQuartic::EaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u + b;
}
float EaseQuartic::EaseOut(float t, float b, float c, float d) {
    const float u = t / d - 1;
    // An even power of u stays positive, hence the negated form, where the cubic and quintic
    // curves add 1 instead.
    return -c * (u * u * u * u - 1) + b;
}
float EaseQuartic::EaseInOut(float t, float b, float c, float d) {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h * h * h + b;
    const float k = h - 2;
    return -c / 2 * (k * k * k * k - 2) + b;
}

float EaseQuintic::EaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u * u + b;
}
float EaseQuintic::EaseOut(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * (u * u * u * u * u + 1) + b;
}
float EaseQuintic::EaseInOut(float t, float b, float c, float d) {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h * h * h * h + b;
    const float k = h - 2;
    return c / 2 * (k * k * k * k * k + 2) + b;
}

float EaseExp::EaseIn(float t, float b, float c, float d) {
    // Without this case the curve would start at b + c / 1024, because 2 to the power -10 is not
    // zero.
    if (t == 0) return b;
    return c * Exp2(10 * (t / d - 1)) + b;
}
float EaseExp::EaseOut(float t, float b, float c, float d) {
    // The formula alone would stop c / 1024 short of the end. The comparison is exact, so t has to
    // reach d itself.
    if (t == d) return b + c;
    return c * (1 - Exp2(-10 * t / d)) + b;
}
float EaseExp::EaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * Exp2(10 * (h - 1)) + b;
    return c / 2 * (2 - Exp2(-10 * (h - 1))) + b;
}

// The root is real only while u is within -1..1; a t beyond d gives NaN.
float EaseCircular::EaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}
float EaseCircular::EaseOut(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * std::sqrt(1 - u * u) + b;
}
float EaseCircular::EaseInOut(float t, float b, float c, float d) {
    const float h = t / (d / 2);
    if (h < 1) return -c / 2 * (std::sqrt(1 - h * h) - 1) + b;
    const float k = h - 2;
    return c / 2 * (std::sqrt(1 - k * k) + 1) + b;
}

// A sine of period 0.3 * d under an exponential envelope. The quarter-period shift p4 puts the
// sine at -1 when u = 1, so the swing arrives at b + c.
float EaseElastic::EaseIn(float t, float b, float c, float d) {
    if (t == 0) return b;
    const float u = t / d;
    if (u == 1) return b + c;
    const float p = d * 0.3f;
    const float p4 = p / 4;
    return -(c * Exp2(10 * (u - 1)) * std::sin(((u - 1) * d - p4) * (2 * kPi) / p)) + b;
}
float EaseElastic::EaseOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    const float u = t / d;
    if (u == 1) return b + c;
    const float p = d * 0.3f;
    const float p4 = p / 4;
    return c * Exp2(-10 * u) * std::sin((u * d - p4) * (2 * kPi) / p) + c + b;
}
float EaseElastic::EaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    const float h = t / (d / 2);
    if (h == 2) return b + c;
    const float p = d * 0.45f;
    // A quarter of the 0.45 * d period. At h = 1 the sine is therefore -1 and both halves give b +
    // c / 2.
    const float p4 = d * 0.1125f;
    const float k = h - 1;
    const float angle = (k * d - p4) * (2 * kPi) / p;
    if (h < 1) return -c / 2 * Exp2(10 * k) * std::sin(angle) + b;
    return c / 2 * Exp2(-10 * k) * std::sin(angle) + c + b;
}
float EaseElastic::Punch(float t, float /*b*/, float c, float d) {
    if (t == 0) return 0;
    const float u = t / d;
    // The sine is not at zero here, so a small remainder of the decaying swing would be left
    // without this case.
    if (u == 1) return 0;
    return c * Exp2(-10 * u) * std::sin(u * (2 * kPi) / 0.3f);
}

// Dips below b (for positive c) while u is under s / (s + 1), about 0.63: at u = 0.5 the factor is
// about -0.088.
float EaseBack::EaseIn(float t, float b, float c, float d) {
    const float s = 1.70158f;
    const float u = t / d;
    return c * u * u * ((s + 1) * u - s) + b;
}
float EaseBack::EaseOut(float t, float b, float c, float d) {
    const float s = 1.70158f;
    const float u = t / d - 1;
    return c * (u * u * ((s + 1) * u + s) + 1) + b;
}
float EaseBack::EaseInOut(float t, float b, float c, float d) {
    // Larger than the s of the one-sided forms, by a factor of 1.525.
    const float s2 = 2.5949094f;
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * (h * h * ((s2 + 1) * h - s2)) + b;
    const float k = h - 2;
    return c / 2 * (k * k * ((s2 + 1) * k + s2) + 2) + b;
}

// Four parabolas with the same steepness, 7.5625 = 2.75 * 2.75, each shifted to its own low point.
// The added constants make neighbouring arcs meet at 1: the second has its low point at 0.75 and
// rises 0.25 by its edges. For u = 0.5 it gives about 0.766.
float EaseBounce::EaseOut(float t, float b, float c, float d) {
    float u = t / d;
    float v = 0;
    if (u < 1 / 2.75f) {
        v = 7.5625f * u * u;
    } else if (u < 2 / 2.75f) {
        u -= 1.5f / 2.75f;
        v = 7.5625f * u * u + 0.75f;
    } else if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        v = 7.5625f * u * u + 0.9375f;
    } else {
        u -= 2.625f / 2.75f;
        v = 7.5625f * u * u + 0.984375f;
    }
    return c * v + b;
}
// Plays EaseOut backwards and upside down. The inner call starts from 0 so that b is added only
// once.
float EaseBounce::EaseIn(float t, float b, float c, float d) { return c - EaseOut(d - t, 0, c, d) + b; }
float EaseBounce::EaseInOut(float t, float b, float c, float d) {
    if (t < d / 2) return (c - EaseOut(d - 2 * t, 0, c, d)) / 2 + b;
    return EaseOut(2 * t - d, 0, c, d) / 2 + c / 2 + b;
}

// Built on first use and never deleted, so the pool stays usable while other static objects are
// being destroyed.
QORCore::ObjectPool<Easer>& Easer::pooled() {
    static auto* pool = new QORCore::ObjectPool<Easer>(nullptr, nullptr);
    return *pool;
}

Easer* Easer::NewEaser(Ease ease) {
    Easer* e = pooled().Get();
    e->init(ease);
    return e;
}

// Hands the record back for reuse, so the caller must drop its pointer afterwards.
void Easer::Recycle() { pooled().Release(this); }

}  // namespace QORMaths::QOREasing
