#pragma once
// A 2D point taken into another frame: (p - offset) lifted to 3D with z = 0, turned by rot,
// times scale, back to x and y.
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths::detail {

inline engine::Vector2 RealignPoint(engine::Vector2 p, engine::Vector2 offset, engine::Quaternion rot,
                                    float scale) {
    const engine::Vector2 d = p - offset;
    const engine::Vector3 turned = rot * engine::Vector3(d.x, d.y, 0.0f) * scale;
    return {turned.x, turned.y};
}

}  // namespace QORMaths::detail
