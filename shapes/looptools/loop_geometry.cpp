/*
 * Finds where two segments meet and which side of a line a point lies on, in plain float
 * arithmetic. The segment test goes from cheap to costly: bounding boxes, then the crossing of the
 * infinite lines, then whether that point falls within both segments. Parallel lines have no
 * single crossing and get an endpoint distance test instead.
 */
#include "shapes/looptools/loop_geometry.h"

namespace QORMaths::QORLoopTools::LoopGeometry {

namespace {

using engine::Vector2;

// The comparisons are strict, so boxes that merely share an edge or corner still go on to the full
// test.
bool boxesApart(Vector2 p0, Vector2 p1, Vector2 a0, Vector2 a1) {
    float minX1 = p0.x < p1.x ? p0.x : p1.x, maxX1 = p0.x < p1.x ? p1.x : p0.x;
    float minY1 = p0.y < p1.y ? p0.y : p1.y, maxY1 = p0.y < p1.y ? p1.y : p0.y;
    float minX2 = a0.x < a1.x ? a0.x : a1.x, maxX2 = a0.x < a1.x ? a1.x : a0.x;
    float minY2 = a0.y < a1.y ? a0.y : a1.y, maxY2 = a0.y < a1.y ? a1.y : a0.y;
    return maxX1 < minX2 || minY2 > maxY1 || maxX2 < minX1 || maxY2 < minY1;
}

bool infiniteLineIntersection(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2, Vector2& point) {
    float denom = (pe1.y - ps1.y) * (pe2.x - ps2.x) - (pe1.x - ps1.x) * (pe2.y - ps2.y);
    if (denom == 0.0f) {
        point = Vector2();
        return false;
    }
    // t is not clamped to the segment: (0,0)-(2,0) against (1,-1)-(1,1) gives denom -4, t = -2 /
    // -4 = 0.5 and the point (1,0).
    float t = ((ps1.x - ps2.x) * (pe2.y - ps2.y) + (ps2.y - ps1.y) * (pe2.x - ps2.x)) / denom;
    point = ps1 + (pe1 - ps1) * t;
    return true;
}

// Squared distance from pos to the segment l1-l2.
float pointSegmentDistanceSqr(Vector2 pos, Vector2 l1, Vector2 l2) {
    Vector2 d = (l2 - l1).normalized();
    if (Vector2::Dot(d, (l1 - pos).normalized()) > 0.0f) return (pos - l1).sqrMagnitude();
    if (Vector2::Dot(d, (l2 - pos).normalized()) < 0.0f) return (pos - l2).sqrMagnitude();
    Vector2 seg = l2 - l1;
    // A zero-length segment would make the division below 0 / 0.
    if (seg.x == 0.0f && seg.y == 0.0f) return (pos - l1).sqrMagnitude();
    float t = Vector2::Dot(pos - l1, seg) / Vector2::Dot(seg, seg);
    return (pos - (l1 + seg * t)).sqrMagnitude();
}

// Accepts the points of the segment's line with 0 < t <= 1: the end point is inside, the
// start point is not. The distance from the line is not tested.
bool isInsideSegment(Vector2 pos, Vector2 l0, Vector2 l1) {
    float length = (l1 - l0).sqrMagnitude();
    if ((pos - l0).sqrMagnitude() > length) return false;
    return (pos - l1).sqrMagnitude() < length;
}

}  // namespace

LineSegmentResult FindPoint4LineSegmentsIntersection(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2,
                                                     Vector2& point) {
    if (boxesApart(ps1, pe1, ps2, pe2)) {
        point = Vector2();
        return LineSegmentResult::DoesNotCross;
    }
    if (!infiniteLineIntersection(ps1, pe1, ps2, pe2, point)) {
        // A squared limit, so 0.001 in distance; collinear segments that only meet end to end also
        // count as overlap, and point stays zero.
        constexpr float kOverlapSqr = 1e-6f;
        if (pointSegmentDistanceSqr(ps2, ps1, pe1) <= kOverlapSqr ||
            pointSegmentDistanceSqr(pe2, ps1, pe1) <= kOverlapSqr ||
            pointSegmentDistanceSqr(ps1, ps2, pe2) <= kOverlapSqr ||
            pointSegmentDistanceSqr(pe1, ps2, pe2) <= kOverlapSqr) {
            return LineSegmentResult::PerfectOverlap;
        }
        return LineSegmentResult::DoesNotCross;
    }
    if (isInsideSegment(point, ps1, pe1) && isInsideSegment(point, ps2, pe2))
        return LineSegmentResult::SingleResult;
    // point still holds the crossing of the infinite lines here, so check the result before using
    // it.
    return LineSegmentResult::DoesNotCross;
}

bool IsPointRightSideOfLine(Vector2 p, Vector2 e0, Vector2 e1) {
    Vector2 d = e1 - e0;
    // q is a reference point on the right, which makes b minus the squared length of d. Points on
    // the line, or a zero-length line, give 0 and return true.
    Vector2 q = e0 + Vector2(d.y, -d.x);
    float a = (p.y - e0.y) * d.x - (p.x - e0.x) * d.y;
    float b = d.x * (q.y - e0.y) - d.y * (q.x - e0.x);
    return a * b >= 0.0f;
}

}  // namespace QORMaths::QORLoopTools::LoopGeometry
