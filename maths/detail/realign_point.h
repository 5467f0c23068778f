#pragma once
// A 2D point taken into another frame: (p - offset) lifted to 3D with z = 0, turned by rot,
// times scale, back to x and y. The helpers' ExtensionsVectors::RealignPoint does the work; this
// name stays for the code that already includes it.
#include "maths/vectors/extensions_vectors.h"

namespace QORMaths::detail {

inline engine::Vector2 RealignPoint(engine::Vector2 p, engine::Vector2 offset, engine::Quaternion rot,
                                    float scale) {
    return QORHelpers::ExtensionsVectors::RealignPoint(p, offset, rot, scale);
}

}  // namespace QORMaths::detail
