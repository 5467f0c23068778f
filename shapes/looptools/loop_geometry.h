#pragma once
// The winding test of a loop's start points without copying them: the shoelace sum of
// (x[k+1] - x[k]) * (y[k+1] + y[k]); clockwise (y up) when it is not negative, so an empty or
// collinear loop counts as clockwise.
#include "engine/math/vector2.h"

namespace QORMaths::QORLoopTools::LoopGeometry {

template <typename PointAt>
bool IsClockwise(int count, PointAt pointAt) {
    float sum = 0.0f;
    for (int k = 0; k < count; ++k) {
        engine::Vector2 a = pointAt(k);
        engine::Vector2 b = pointAt(k + 1 == count ? 0 : k + 1);
        sum += (b.x - a.x) * (b.y + a.y);
    }
    return sum >= 0.0f;
}

}  // namespace QORMaths::QORLoopTools::LoopGeometry
