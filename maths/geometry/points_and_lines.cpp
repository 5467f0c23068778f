/*
 * Line crossings are solved once, in FindInfiniteLineIntersectionPoint, and the segment, forward
 * and corner functions then accept, reject or replace that point. Side tests rest on the sign of a
 * 2D cross product, and distance tests on a projection clamped to the segment's ends. The corner
 * functions build on the same pieces: they shift the two edges sideways and intersect them again.
 * Everything is stateless, and results travel through return values and output references, some of
 * which are written even when the answer is negative.
 */
#include "maths/geometry/points_and_lines.h"

#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "maths/boxes/oobb_2d_edges.h"
#include "maths/vectors/qor_vectors.h"

namespace QORMaths {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Right(Vector2 v) { return {v.y, -v.x}; }
Vector2 Left(Vector2 v) { return {-v.y, v.x}; }
float DistanceSqr(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }

// A squared length, so the real tolerance is 0.001 units; it must be compared with unrooted
// distances only.
constexpr float kOverlapDistanceSqr = 1e-6f;
constexpr float kRad2Deg = 57.29578f;
// Below this |sin| of the turn, a corner counts as straight: its offset lines would meet far away
// by rounding alone.
constexpr float kStraightCornerSine = 1e-6f;

}  // namespace

bool PointsAndLines::FindInfiniteLineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2,
                                                       Vector2& point) {
    // The negated cross product of the two directions: zero for parallel lines and also when
    // either line has coincident points. The test is exact, so nearly parallel lines still give a
    // point, possibly very far away.
    const float denom = (pe1.y - ps1.y) * (pe2.x - ps2.x) - (pe1.x - ps1.x) * (pe2.y - ps2.y);
    if (denom == 0.0f) {
        point = Vector2(0.0f, 0.0f);
        return false;
    }
    // Position along the first line, 0 at ps1 and 1 at pe1. For (0,0)-(2,0) and (1,-1)-(1,1),
    // denom is -4 and t is -2 / -4 = 0.5, giving (1, 0).
    const float t = ((ps1.x - ps2.x) * (pe2.y - ps2.y) + (ps2.y - ps1.y) * (pe2.x - ps2.x)) / denom;
    point = ps1 + (pe1 - ps1) * t;
    return true;
}

PointsAndLines::LineSegmentResult PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(
    Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2, Vector2& point) {
    // A true result means the bounds are apart, so this cheap test settles distant pairs before
    // any division.
    if (OOBB_2D_Edges::OOBBTest(ps1, pe1, ps2, pe2)) {
        point = Vector2(0.0f, 0.0f);
        return LineSegmentResult::DoesNotCross;
    }
    // All four ends are tested because a short segment lying inside a long one has only its own
    // ends close to the other. The point stays (0, 0) for PerfectOverlap, so callers must not use
    // it as a crossing.
    if (!FindInfiniteLineIntersectionPoint(ps1, pe1, ps2, pe2, point)) {
        // Parallel: overlapping when any end comes close enough to the other segment, in this order.
        if (PointDistance2Line_2D_HACK_SQR(ps2, ps1, pe1) <= kOverlapDistanceSqr ||
            PointDistance2Line_2D_HACK_SQR(pe2, ps1, pe1) <= kOverlapDistanceSqr ||
            PointDistance2Line_2D_HACK_SQR(ps1, ps2, pe2) <= kOverlapDistanceSqr ||
            PointDistance2Line_2D_HACK_SQR(pe1, ps2, pe2) <= kOverlapDistanceSqr) {
            return LineSegmentResult::PerfectOverlap;
        }
        return LineSegmentResult::DoesNotCross;
    }
    // On rejection the point still holds the crossing of the infinite lines; only the returned
    // result tells whether it counts.
    if (IsPointInsideLineSegment_HACK(point, ps1, pe1) && IsPointInsideLineSegment_HACK(point, ps2, pe2)) {
        return LineSegmentResult::SingleResult;
    }
    return LineSegmentResult::DoesNotCross;
}

bool PointsAndLines::FindPoint4LineSegmentsIntersection(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2,
                                                        Vector2& point) {
    // Parallel segments are refused here even when they overlap, unlike in the _HACK version, and
    // a crossing at a segment's start is accepted.
    if (!FindInfiniteLineIntersectionPoint(ps1, pe1, ps2, pe2, point)) return false;
    return isPointInsideLineSegment_SLOW(point, ps1, pe1) && isPointInsideLineSegment_SLOW(point, ps2, pe2);
}

PointsAndLines::LineSegmentResult PointsAndLines::FindPoint4LineIntersectionForward_HACK(
    Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2, Vector2& point) {
    if (!FindInfiniteLineIntersectionPoint(ps1, pe1, ps2, pe2, point)) return LineSegmentResult::DoesNotCross;
    // Only the first line is limited, and only backwards: pe1 gives a direction, not an end, and
    // the second line counts over its full infinite length.
    return IsPointInTheLineDirection_HACK(point, ps1, pe1) ? LineSegmentResult::SingleResult
                                                           : LineSegmentResult::DoesNotCross;
}

bool PointsAndLines::IsPointInsideLineSegment_HACK(Vector2 pos, Vector2 l0, Vector2 l1) {
    // Compares distances to both ends with the length. On a segment from 0 to 4, position 0 fails
    // because 16 < 16 is false, while position 4 passes with 0 < 16. The strict second test thus
    // makes a vertex shared by consecutive segments count for one of them only.
    const float lengthSqr = DistanceSqr(l1, l0);
    if (DistanceSqr(pos, l0) > lengthSqr) return false;
    return DistanceSqr(pos, l1) < lengthSqr;
}

bool PointsAndLines::isPointInsideLineSegment_SLOW(Vector2 pos, Vector2 l1, Vector2 l2) {
    // Inside the segment, l1 lies backwards and l2 forwards as seen from pos. At an end the
    // difference normalises to zero, its dot product is 0, and the inclusive comparisons accept
    // it.
    const Vector2 d = (l2 - l1).normalized();
    return Vector2::Dot(d, (l1 - pos).normalized()) <= 0.0f &&
           Vector2::Dot(d, (l2 - pos).normalized()) >= 0.0f;
}

bool PointsAndLines::IsPointRightSideOfLine_HACK(Vector2 p, Vector2 e0, Vector2 e1) {
    const Vector2 d = e1 - e0;
    // A reference point known to lie on the right; b comes out as minus the squared length of d,
    // so a * b >= 0 holds for a <= 0. With e0 (0,0), e1 (1,0) and p (0,-1), both a and b are -1
    // and p is right.
    const Vector2 q = e0 + Right(d);
    const float a = (p.y - e0.y) * d.x - (p.x - e0.x) * d.y;
    const float b = d.x * (q.y - e0.y) - d.y * (q.x - e0.x);
    return a * b >= 0.0f;
}

bool PointsAndLines::IsPointRightSideOfLine_Untested(Vector2 p, Vector2 e0, Vector2 e1) {
    const Vector2 d = e1 - e0;
    return (p.y - e0.y) * d.x - (p.x - e0.x) * d.y > 0.0f;
}

bool PointsAndLines::IsCornerConvex(Vector2 corner, Vector2 leftPoint, Vector2 rightPoint) {
    // On an anticlockwise outline a corner that bulges outwards lies right of the chord between
    // its neighbours. A straight corner lies on the chord and counts as convex too.
    return IsPointRightSideOfLine_HACK(corner, leftPoint, rightPoint);
}

bool PointsAndLines::IsPointInTheLineDirection_HACK(Vector2 p, Vector2 e0, Vector2 e1) {
    // Turning the line a quarter to the left about e0 puts the original direction on its right, so
    // the side test answers whether p is ahead, with p level with e0 included.
    return IsPointRightSideOfLine_HACK(p, e0, e0 + Left(e1 - e0));
}

float PointsAndLines::PointDistance2Line_2D_HACK_SQR(Vector2 pos, Vector2 l1, Vector2 l2) {
    const Vector2 d = (l2 - l1).normalized();
    // The end cases must return first, because t below is not clamped. For the segment
    // (0,0)-(10,0), pos (-3,4) returns 25 here, while pos (3,4) goes on to t = 0.3 and returns 16.
    if (Vector2::Dot(d, (l1 - pos).normalized()) > 0.0f) return DistanceSqr(pos, l1);
    if (Vector2::Dot(d, (l2 - pos).normalized()) < 0.0f) return DistanceSqr(pos, l2);
    const Vector2 span = l2 - l1;
    const float t = Vector2::Dot(pos - l1, span) / Vector2::Dot(span, span);
    return DistanceSqr(pos, l1 + span * t);
}

float PointsAndLines::PointDistance2Line_2D(Vector2 pos, Vector2 l1, Vector2 l2) {
    return std::sqrt(PointDistance2Line_2D_HACK_SQR(pos, l1, l2));
}

float PointsAndLines::CalcClosestDistance2Line4Point(Vector3 pos, Vector3 l1, Vector3 l2) {
    const Vector3 d = (l2 - l1).normalized();
    // The same steps as the 2D version, but the result is a plain distance, not a squared one.
    if (Vector3::Dot(d, (l1 - pos).normalized()) > 0.0f) return Vector3::Distance(pos, l1);
    if (Vector3::Dot(d, (l2 - pos).normalized()) < 0.0f) return Vector3::Distance(pos, l2);
    const Vector3 span = l2 - l1;
    const float t = Vector3::Dot(pos - l1, span) / Vector3::Dot(span, span);
    return Vector3::Distance(pos, l1 + span * t);
}

float PointsAndLines::AngleBetween3Points(Vector2 corner, Vector2 prev, Vector2 next) {
    return QORVectors::AngleBetweenNormalsInRad((prev - corner).normalized(), (next - corner).normalized()) *
           kRad2Deg;
}

float PointsAndLines::AngleTurningThru3Points(Vector2 corner, Vector2 prev, Vector2 next) {
    const Vector2 a = (corner - prev).normalized();
    const Vector2 b = (next - corner).normalized();
    // Cross gives the sine and Dot the cosine of the turn, so the sign survives and the range is
    // -180 to 180. Walking (0,0), (1,0), (1,1) gives atan2(1, 0), a left turn of 90.
    return Mathf::Atan2(Cross(a, b), Vector2::Dot(a, b)) * kRad2Deg;
}

bool PointsAndLines::CornerExtrude(Vector2 prev, Vector2 corner, Vector2 next, float value,
                                   Vector2& outCorner) {
    const Vector2 d1 = (corner - prev).normalized();
    const Vector2 d2 = (next - corner).normalized();
    const float dot = Vector2::Dot(d1, d2);
    // Within about 0.8 degrees of a full reversal the shifted edges are almost parallel and would
    // meet extremely far off.
    if (dot < -0.9999f) {
        outCorner = next;
        return false;
    }
    // Left is the inside of an anticlockwise outline, so a positive value shrinks it and a
    // negative one grows it. For (0,0), (4,0), (4,4) and value 1 the shifted edges y = 1 and x = 3
    // meet at (3, 1).
    const Vector2 offset1 = Left(d1) * value;
    const Vector2 offset2 = Left(d2) * value;
    // The dot test keeps zero-length edges out of this branch: their cross product is 0 as well,
    // but so is their dot product.
    if (dot > 0.0f && std::fabs(Cross(d1, d2)) < kStraightCornerSine) {
        outCorner = corner + offset1;
        return true;
    }
    // The failed intersection has already written (0, 0) to outCorner, so it has to be replaced.
    if (!FindInfiniteLineIntersectionPoint(prev + offset1, corner + offset1, corner + offset2, next + offset2,
                                           outCorner)) {
        outCorner = corner + offset1;  // a degenerate edge (coincident points) offers no direction either
    }
    return true;
}

Vector2 PointsAndLines::CornerExtrude(Vector2 prev, Vector2 corner, Vector2 next, float value,
                                      float maxDist) {
    Vector2 outCorner;
    CornerExtrude(prev, corner, next, value, outCorner);
    // Sharp corners push the offset point far out, so the distance is capped along the same
    // direction. A 90 degree turn with value 1 lands 1.414 away; maxDist 1.2 pulls it back to 1.2.
    // After a reversal the point being capped is next.
    if (Vector2::Distance(outCorner, corner) > maxDist) {
        outCorner = corner + (outCorner - corner).normalized() * maxDist;
    }
    return outCorner;
}

Vector2 PointsAndLines::CornerNormal(Vector2 prev, Vector2 corner, Vector2 next) {
    Vector2 outCorner;
    // The unit offset is used only for its direction, which points to the left of the walk,
    // opposite to CornerMiter.
    CornerExtrude(prev, corner, next, 1.0f, outCorner);
    return (outCorner - corner).normalized();
}

Vector2 PointsAndLines::CornerMiter(Vector2 prev, Vector2 corner, Vector2 next) {
    const Vector2 d1 = (corner - prev).normalized();
    const Vector2 d2 = (next - corner).normalized();
    const Vector2 m = Right(d1 + d2).normalized();
    // The divisor is the cosine of half the turn. A 90 degree turn divides by 0.707 and gives
    // length 1.414, so scaling the vector by a width keeps both edges exactly that width away.
    return m / Vector2::Dot(m, Right(d2).normalized());
}

void PointsAndLines::CalcRadialPointsBetween2Vectors(Vector2 corner, Vector2 prev, Vector2 next, int count,
                                                     std::vector<Vector2>& result) {
    result.clear();
    Vector2 toPrev = prev - corner;
    Vector2 toNext = next - corner;
    // The radii have to be read before the vectors are normalised below.
    const float r1 = toPrev.magnitude();
    const float r2 = toNext.magnitude();
    toPrev.Normalize();
    toNext.Normalize();
    const float a1 = QORVectors::Angle_Up360CW(toPrev);
    float a2 = QORVectors::Angle_Up360CW(toNext);
    // Keeps the sweep going one way across zero: from 350 to 10 becomes 350 to 370, and with count
    // 1 the middle point sits at 360 rather than at 180.
    if (a2 < a1) a2 += 360.0f;
    const float step = (a2 - a1) / static_cast<float>(count + 1);
    result.push_back(prev);
    for (int i = 1; i <= count; ++i) {
        // The radius slides evenly from r1 to r2, so the arc meets both ends even when they are at
        // different distances: 2 and 4 with count 1 give 3.
        const float r = r1 + (r2 - r1) * static_cast<float>(i) / static_cast<float>(count + 1);
        result.push_back(corner + QORVectors::Angle360ToVectorXY(a1 + step * static_cast<float>(i)) * r);
    }
    result.push_back(next);
}

bool PointsAndLines::CalcLineSegmentHitPoints2Sphere(Vector3 lineStart, Vector3 lineEnd, Vector3 sphereCenter,
                                                     float sphereRadius, Vector3& outClosestHit,
                                                     Vector3& outFurthestHit) {
    // Set before any test so that each early return leaves both outputs at the centre.
    outClosestHit = sphereCenter;
    outFurthestHit = sphereCenter;
    const Vector3 dir = (lineEnd - lineStart).normalized();
    const Vector3 L = sphereCenter - lineStart;
    // Distance along the ray to the point nearest the centre. From the origin along x, a sphere at
    // (5,0,0) with radius 2 gives tca 5, thc 2 and hits at 3 and 7. lineEnd sets the direction
    // only, so hits may lie beyond it.
    const float tca = Vector3::Dot(L, dir);
    if (tca < 0.0f) return false;
    const float d2 = Vector3::Dot(L, L) - tca * tca;
    const float radiusSqr = sphereRadius * sphereRadius;
    if (d2 > radiusSqr) return false;
    const float thc = std::sqrt(radiusSqr - d2);
    float t0 = tca - thc;
    float t1 = tca + thc;
    if (t0 > t1) std::swap(t0, t1);
    // The start is inside the sphere, so the entry lies behind it and both outputs become the exit
    // point.
    if (t0 < 0.0f) {
        t0 = t1;
        if (t0 < 0.0f) return false;
    }
    outClosestHit = lineStart + dir * t0;
    outFurthestHit = lineStart + dir * t1;
    return true;
}

bool PointsAndLines::getClosestAlignedPoint_HACK(Vector2 pos, Vector2 l1, Vector2 l2, Vector2& point) {
    if (pos.x == l1.x && pos.y == l1.y)
        point = l1;
    else if (pos.x == l2.x && pos.y == l2.y)
        point = l2;
    else
        point = Vector2(0.0f, 0.0f);
    return true;
}

}  // namespace QORMaths
