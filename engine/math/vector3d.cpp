#include "engine/math/vector3d.h"

#include <cmath>

namespace engine {

Vector3 Vector3d::ToVector3() const {
    return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

double Vector3d::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3d Vector3d::normalized() const {
    const double length = magnitude();
    // The same cut-off as the float vectors, so a direction means the same in both precisions.
    if (length > 1e-5) return *this / length;
    return zero();
}

double Vector3d::Distance(const Vector3d& a, const Vector3d& b) { return (a - b).magnitude(); }

Vector3d Vector3d::Lerp(const Vector3d& a, const Vector3d& b, double t) {
    return LerpUnclamped(a, b, t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t));
}

}  // namespace engine
