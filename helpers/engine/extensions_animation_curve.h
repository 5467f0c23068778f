#pragma once
// Curve evaluation that worker jobs may call while the main thread evaluates other curves: every
// evaluation through these helpers takes one process-wide recursive lock, held for that single
// evaluation (or key copy) only. NaN parameters give 0 without evaluating or locking. Code that
// evaluates curves directly is not covered by the lock. A missing curve (nullptr) is an error for
// EvaluateSafe, Inverse and CalcArea (std::invalid_argument); the NULLSafe forms accept it.
#include <memory>

#include "engine/math/animation_curve.h"

namespace QORHelpers::ExtensionsAnimationCurve {

inline constexpr int CurveAreaIterationCount = 20;

float EvaluateSafe(const engine::AnimationCurve* me, float lerp);
inline float EvaluateSafe(const engine::AnimationCurve& me, float lerp) { return EvaluateSafe(&me, lerp); }
float EvaluateNULLSafe(const engine::AnimationCurve* me, float lerp, float nullResult);
float EvaluateNULLSafeMult(const engine::AnimationCurve* me, float lerp, float nullResultOrMultiplier);
float EvaluateNULLSafeAdd(const engine::AnimationCurve* me, float lerp, float nullResultOrAddition);
// The curve mirrored in time over [0, 1] (tangents negated and exchanged); not the inverse function.
std::unique_ptr<engine::AnimationCurve> Inverse(const engine::AnimationCurve* me);
// Twenty samples from 0 to 1, both ends included, each weighted by 1/19: a constant c gives 20c/19.
float CalcArea(const engine::AnimationCurve* me);

}  // namespace QORHelpers::ExtensionsAnimationCurve
