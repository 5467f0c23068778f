/*
 * Samples, mirrors and sums animation curves while one shared lock serialises the reads.
 * EvaluateSafe is the centre: the NULLSafe forms and CalcArea go through it, and Inverse takes the
 * same lock just to copy the keys. A null curve either yields the caller's fallback value or ends
 * in the exception thrown by Require.
 */
#include "helpers/engine/extensions_animation_curve.h"

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace QORHelpers::ExtensionsAnimationCurve {
namespace {
std::recursive_mutex& Locker() {
    static std::recursive_mutex locker;
    return locker;
}

const engine::AnimationCurve& Require(const engine::AnimationCurve* me) {
    if (me == nullptr) throw std::invalid_argument("curve is missing");
    return *me;
}
}  // namespace

// NaN is tested before the pointer, so a missing curve with a NaN parameter gives 0 rather than an
// exception.
float EvaluateSafe(const engine::AnimationCurve* me, float lerp) {
    if (std::isnan(lerp)) return 0.0f;
    std::lock_guard<std::recursive_mutex> lock(Locker());
    return Require(me).Evaluate(lerp);
}

float EvaluateNULLSafe(const engine::AnimationCurve* me, float lerp, float nullResult) {
    return me == nullptr ? nullResult : EvaluateSafe(me, lerp);
}

float EvaluateNULLSafeMult(const engine::AnimationCurve* me, float lerp, float nullResultOrMultiplier) {
    return me == nullptr ? nullResultOrMultiplier : EvaluateSafe(me, lerp) * nullResultOrMultiplier;
}

float EvaluateNULLSafeAdd(const engine::AnimationCurve* me, float lerp, float nullResultOrAddition) {
    return me == nullptr ? nullResultOrAddition : EvaluateSafe(me, lerp) + nullResultOrAddition;
}

std::unique_ptr<engine::AnimationCurve> Inverse(const engine::AnimationCurve* me) {
    auto mirrored = std::make_unique<engine::AnimationCurve>();
    std::vector<engine::Keyframe> keys;
    {
        std::lock_guard<std::recursive_mutex> lock(Locker());
        const auto source = Require(me).keys();
        keys.assign(source.begin(), source.end());
    }
    for (auto& key : keys) {
        // Saved because the next line overwrites it: a key at 0.25 with tangents in 2, out 3
        // becomes one at 0.75 with in -3, out -2.
        const float in = key.inTangent;
        key.inTangent = -key.outTangent;
        key.outTangent = -in;
        key.time = 1.0f - key.time;
    }
    mirrored->SetKeys(keys);
    return mirrored;
}

float CalcArea(const engine::AnimationCurve* me) {
    const float step = 1.0f / static_cast<float>(CurveAreaIterationCount - 1);
    float sum = 0.0f;
    // The lock is released between samples. For the curve y = x the samples add up to 10, so the
    // result is 10/19, about 0.526.
    for (int i = 0; i < CurveAreaIterationCount; ++i) sum += EvaluateSafe(me, step * static_cast<float>(i));
    return step * sum;
}

}  // namespace QORHelpers::ExtensionsAnimationCurve
