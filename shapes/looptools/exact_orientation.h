#pragma once
// The side of a point against a directed line, decided exactly. The clipper's topology (which
// segments cross, which touch, how passes through a shared corner are ordered) must not flip
// with rounding, or two tests of the same configuration could disagree. Float coordinates are
// exact in double and so are their differences (within a 2^29 range of magnitudes); the cross
// product is first evaluated in double and, only when its rounding could change its sign,
// again from exact products.
#include "engine/math/vector2.h"

namespace QORMaths::QORLoopTools::ExactOrientation {

// Sign of a * b - c * d computed exactly: +1, -1 or 0.
int SignOfDifference(double a, double b, double c, double d);

// +1 when c lies left of the line a -> b (a counter-clockwise turn, y up), -1 when right, 0
// when the three points are collinear.
inline int Sign(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    double abx = static_cast<double>(b.x) - a.x;
    double aby = static_cast<double>(b.y) - a.y;
    double acx = static_cast<double>(c.x) - a.x;
    double acy = static_cast<double>(c.y) - a.y;
    return SignOfDifference(abx, acy, aby, acx);
}

// The same for two directions from a common origin: +1 when `to` is counter-clockwise of `from`.
inline int Turn(double fromX, double fromY, double toX, double toY) {
    return SignOfDifference(fromX, toY, fromY, toX);
}

}  // namespace QORMaths::QORLoopTools::ExactOrientation
