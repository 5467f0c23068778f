#pragma once
// The first point of a growing axis-aligned box: callers start it at their first point and grow it
// with Encapsulate by the others.
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace QORHelpers::ExtensionsBounds {

// A box centred on `points` with zero size; `me` is not read.
inline engine::Bounds SetStart(const engine::Bounds& /*me*/, const engine::Vector3& points) {
    return engine::Bounds(points, engine::Vector3::zero());
}

}  // namespace QORHelpers::ExtensionsBounds
