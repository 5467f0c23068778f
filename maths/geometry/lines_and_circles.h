#pragma once
// A 2D infinite line against a circle.
#include "engine/math/vector2.h"

namespace QORMaths {

class LinesAndCircles {
public:
    // The number of intersections (0, 1 or 2); outputs not found are NaN. A line through two
    // (nearly) equal points has none.
    static int findLineCircleIntersections(engine::Vector2 center, float radius, engine::Vector2 point1,
                                           engine::Vector2 point2, engine::Vector2& intersection1,
                                           engine::Vector2& intersection2);
    // The intersection nearer lineStart (the second on a tie); (0, 0) when there is none.
    static engine::Vector2 PointCircleClosestIntersection(engine::Vector2 center, float radius,
                                                          engine::Vector2 lineStart, engine::Vector2 lineEnd);
    static bool LineCircleHit(engine::Vector2 center, float radius, engine::Vector2 point1,
                              engine::Vector2 point2);
};

// A raster line without a pixel target: kept as an empty operation.
class Lines {
public:
    static void BresenhamLine(int x, int y, int x2, int y2, int color) {
        (void)x, (void)y, (void)x2, (void)y2, (void)color;
    }
};

}  // namespace QORMaths
