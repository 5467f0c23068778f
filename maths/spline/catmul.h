#pragma once
// The uniform (tension 1/2) Catmull-Rom segment over four keys: it runs from p1 (t = 0) to p2 (t = 1).
#include "engine/math/vector3.h"

namespace QORMaths {

class Catmul {
public:
    // 0.5 * (2 p1 + a t + b t^2 + c t^3) with a = p2 - p0, b = 2 p0 - 5 p1 + 4 p2 - p3,
    // c = -p0 + 3 p1 - 3 p2 + p3.
    static engine::Vector3 Cmr(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                               engine::Vector3 p3) {
        const engine::Vector3 a = p2 - p0;
        const engine::Vector3 b = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
        const engine::Vector3 c = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
        return 0.5f * (2.0f * p1 + a * t + b * (t * t) + c * (t * t * t));
    }
    // The first derivative with respect to t: 0.5 * (a + 2 b t + 3 c t^2).
    static engine::Vector3 Der(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                               engine::Vector3 p3) {
        const engine::Vector3 a = p2 - p0;
        const engine::Vector3 b = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
        const engine::Vector3 c = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
        return 0.5f * (a + 2.0f * b * t + 3.0f * c * (t * t));
    }
};

}  // namespace QORMaths
