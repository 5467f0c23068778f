#pragma once
// The segment and side tests the clipper is built on. Their exact inclusion rules matter: a
// segment includes its end point and excludes its start point, so a crossing at a shared
// vertex of a loop is seen on exactly one of the two edges that meet there.
#include "engine/math/vector2.h"

namespace QORMaths::QORLoopTools::LoopGeometry {

enum class LineSegmentResult { SingleResult = 0, DoesNotCross = 1, PerfectOverlap = 2 };

// Crossing of the segments ps1-pe1 and ps2-pe2 (see the rules above); parallel segments that
// come within 0.001 of each other count as overlapping.
LineSegmentResult FindPoint4LineSegmentsIntersection(engine::Vector2 ps1, engine::Vector2 pe1,
                                                     engine::Vector2 ps2, engine::Vector2 pe2,
                                                     engine::Vector2& point);

// True when p lies on the directed line e0 -> e1 or to its right (y up).
bool IsPointRightSideOfLine(engine::Vector2 p, engine::Vector2 e0, engine::Vector2 e1);

// Twice the signed area test of a loop's start points: the shoelace sum of
// (x[k+1] - x[k]) * (y[k+1] + y[k]); clockwise (y up) when it is not negative.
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
