/*
 * Moves a stored value one frame towards a target that has first been shaped by a list of shared
 * curves. FloatValue shapes the input, decides from sign and direction whether the step is a catch
 * or a release, and then assigns the target or calls RushStep or LimitedStep. The result stays in
 * the value field and is the starting point of the next call. Both AddCurve overloads keep null
 * pointers out of the list, which the loop hands on unchecked.
 */
#include "helpers/values/number_filter.h"

#include "core/qor_mathf.h"
#include "core/tick.h"
#include "engine/scene/log.h"
#include "helpers/engine/extensions_animation_curve.h"

namespace QORHelpers {
namespace {
using Filter = NumberFilter::ValueFilter;
using Mode = Filter::ValueMoveMode;

float RushStep(float value, float target, float catchSpeed, float dt) {
    // The catch speed in both directions: the release speed plays no part in the rush.
    return value + (target - value) * catchSpeed * dt;
}

// The pace is the larger of speed and the target's size in the direction of travel: rising to 2
// with speed 0.8 and dt 0.1 moves by 0.2, not 0.08. Both branches stop at the target, so a long
// frame cannot overshoot.
float LimitedStep(float value, float target, float speed, float dt) {
    if (value < target) {
        value += (target > speed ? target : speed) * dt;
        if (value > target) value = target;
    } else if (value > target) {
        value -= (-target > speed ? -target : speed) * dt;
        if (value < target) value = target;
    }
    return value;
}
}  // namespace

void Filter::AddCurve(QORMaths::QORPaths::CurveMathHelpersStore::CurveType ct) {
    if (const engine::AnimationCurve* shared = QORMaths::QORPaths::CurveMathHelpersStore::GetCurve(ct)) {
        curve.push_back(shared);
    }
}

void Filter::AddCurve(const engine::AnimationCurve* shared) {
    if (shared == nullptr) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "NumberFilter: the curve store has no such curve; nothing added");
        return;
    }
    // Keeps the pointer, so the curve has to outlive the filter.
    curve.push_back(shared);
}

float Filter::FloatValue(float updateValue) {
    return FloatValue(updateValue, QORCore::Tick::deltaTimeUnscaled());
}

float Filter::FloatValue(float u, float dt) {
    for (const engine::AnimationCurve* shape : curve) {
        // Curves see the magnitude and the sign is put back afterwards, so both directions are
        // shaped alike: if a curve maps 0.5 to 0.25, -0.5 becomes -0.25.
        const float sign = u >= 0.0f ? 1.0f : -1.0f;
        const float magnitude = u >= 0.0f ? u : -u;
        u = sign * QORCore::QORMathf::Clamp11(ExtensionsAnimationCurve::EvaluateSafe(shape, magnitude));
    }
    // A catch leads away from zero on the value's own side; from exactly 0 either direction
    // counts. Going from 0.5 to 0.2 is a release, and so is 0.5 to -1 until the value has reached
    // zero.
    const bool isCatch = (u > value && value >= 0.0f) || (u < value && value <= 0.0f);
    if (isCatch) {
        switch (catchMode) {
            case Mode::RushDistance:
                value = RushStep(value, u, catchSpeed, dt);
                return value;
            case Mode::LimitedSpeed:
                value = LimitedStep(value, u, catchSpeed, dt);
                return value;
            case Mode::Immediate:
                if (u != value) {
                    value = u;
                    return value;
                }
                break;  // equal: falls through to the release handling
        }
    }
    switch (releaseMode) {
        case Mode::RushDistance:
            value = RushStep(value, u, catchSpeed, dt);
            break;
        case Mode::LimitedSpeed:
            value = LimitedStep(value, u, releaseSpeed, dt);
            break;
        default:
            value = u;
            break;
    }
    return value;
}

}  // namespace QORHelpers
