#pragma once
// A value filter: shapes its input through a list of curves, then follows it towards the target
// with separate catch (moving away from zero) and release behaviour: at once, at a limited speed,
// or by a rush step proportional to the distance. Steps use the game clock's unscaled frame time.
#include <cstdint>
#include <vector>

#include "engine/math/animation_curve.h"
#include "maths/paths/curve_math_helpers_store.h"

namespace QORHelpers {

class NumberFilter {
public:
    class ValueFilter {
    public:
        enum class ValueMoveMode : std::int32_t { Immediate = 0, LimitedSpeed = 1, RushDistance = 2 };

        ValueFilter() { curve.reserve(4); }

        float value = 0.0f;
        float catchSpeed = 0.8f;
        float releaseSpeed = 6.0f;
        ValueMoveMode catchMode = ValueMoveMode::Immediate;
        ValueMoveMode releaseMode = ValueMoveMode::Immediate;
        // Shared curves, applied in list order (the filter does not own them).
        std::vector<const engine::AnimationCurve*> curve;

        // Appends the shared curve of that kind from the curve store; a kind the store lacks adds
        // nothing (the store logs the miss once).
        void AddCurve(QORMaths::QORPaths::CurveMathHelpersStore::CurveType ct);
        // Appends a curve the caller shares; a missing one adds nothing and is logged.
        void AddCurve(const engine::AnimationCurve* shared);
        // One filter step; returns the new value.
        float FloatValue(float updateValue);
        // The same step with an explicit frame time (tests, callers with their own clock).
        float FloatValue(float updateValue, float deltaTime);
    };

    // A new filter with the defaults, each time it is asked for.
    static ValueFilter GetFilter() { return ValueFilter(); }
};

}  // namespace QORHelpers
