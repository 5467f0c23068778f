/*
 * Intersects a line with a circle by solving a quadratic in t, where point1 is t = 0 and point2 is
 * t = 1. The solver treats the line as endless and reports up to two points. One caller picks the
 * point nearer the start, the other keeps only hits that pass the segment test.
 */
#include "maths/geometry/lines_and_circles.h"

#include <cmath>
#include <limits>

#include "maths/geometry/points_and_lines.h"

namespace QORMaths {

using engine::Vector2;

int LinesAndCircles::findLineCircleIntersections(Vector2 center, float radius, Vector2 point1, Vector2 point2,
                                                 Vector2& intersection1, Vector2& intersection2) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 d = point2 - point1;
    const float A = Vector2::Dot(d, d);
    // A is the squared length and a divisor below, so nearly coincident points are turned away
    // first.
    if (A <= 1e-7f) {
        intersection1 = Vector2(nan, nan);
        intersection2 = Vector2(nan, nan);
        return 0;
    }
    const Vector2 fromCenter = point1 - center;
    const float B = 2.0f * Vector2::Dot(fromCenter, d);
    const float C = fromCenter.sqrMagnitude() - radius * radius;
    const float det = B * B + C * (-4.0f * A);
    if (det < 0.0f) {
        intersection1 = Vector2(nan, nan);
        intersection2 = Vector2(nan, nan);
        return 0;
    }
    if (det == 0.0f) {
        const float t = B / (-2.0f * A);
        intersection1 = point1 + d * t;
        intersection2 = Vector2(nan, nan);
        return 1;
    }
    // A is positive, so intersection1 has the larger t. For a unit circle at the origin and (-2,
    // 0) to (2, 0), A = 16, B = -16, C = 3 and det = 64, giving t = 0.75 and 0.25, the points (1,
    // 0) and (-1, 0).
    const float root = std::sqrt(det);
    intersection1 = point1 + d * ((root - B) / (2.0f * A));
    intersection2 = point1 + d * ((-B - root) / (2.0f * A));
    return 2;
}

Vector2 LinesAndCircles::PointCircleClosestIntersection(Vector2 center, float radius, Vector2 lineStart,
                                                        Vector2 lineEnd) {
    Vector2 i1, i2;
    const int count = findLineCircleIntersections(center, radius, lineStart, lineEnd, i1, i2);
    if (count == 2) {
        return (i1 - lineStart).sqrMagnitude() < (i2 - lineStart).sqrMagnitude() ? i1 : i2;
    }
    if (count == 1) return i1;
    // No intersection also yields the origin, so the result alone cannot tell a miss from a hit
    // there.
    return Vector2(0.0f, 0.0f);
}

bool LinesAndCircles::LineCircleHit(Vector2 center, float radius, Vector2 point1, Vector2 point2) {
    Vector2 i1, i2;
    const int count = findLineCircleIntersections(center, radius, point1, point2, i1, i2);
    if (count == 0) return false;
    if (PointsAndLines::IsPointInsideLineSegment_HACK(i1, point1, point2)) return true;
    // The count is tested first because intersection2 is NaN for a tangent line.
    return count == 2 && PointsAndLines::IsPointInsideLineSegment_HACK(i2, point1, point2);
}

}  // namespace QORMaths
