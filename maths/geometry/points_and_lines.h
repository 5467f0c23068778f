#pragma once
// The program's own 2D line, segment, side and corner tests (and two 3D ones). Their tolerances and
// boundary cases are a contract that the polygon clipper, the triangle cutter, the shape mesher and
// collision rely on; change none of them:
// - segment bounds are apart only when strictly apart;
// - parallel segments overlap when an end lies within squared distance 1e-6 of the other segment;
// - a crossing exactly at a segment's start is not reported, one exactly at its end is;
// - the right-side test counts points on the line as right.
// 2D frame: x right, y up; Right(v) = (v.y, -v.x), Left(v) = (-v.y, v.x); normalising a vector of
// length 1e-5 or less gives zero.
#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths {

class PointsAndLines {
public:
    enum class LineSegmentResult : std::int32_t { SingleResult = 0, DoesNotCross = 1, PerfectOverlap = 2 };

    // Intersection of the infinite lines; false (point (0, 0)) when the denominator is exactly 0.
    static bool FindInfiniteLineIntersectionPoint(engine::Vector2 ps1, engine::Vector2 pe1,
                                                  engine::Vector2 ps2, engine::Vector2 pe2,
                                                  engine::Vector2& point);
    // The clipper's segment test (see the contract above).
    static LineSegmentResult FindPoint4LineSegmentsIntersection_HACK(engine::Vector2 ps1, engine::Vector2 pe1,
                                                                     engine::Vector2 ps2, engine::Vector2 pe2,
                                                                     engine::Vector2& point);
    // Infinite-line intersection accepted only inside both segments, ends included.
    static bool FindPoint4LineSegmentsIntersection(engine::Vector2 ps1, engine::Vector2 pe1,
                                                   engine::Vector2 ps2, engine::Vector2 pe2,
                                                   engine::Vector2& point);
    // SingleResult when the lines cross on or ahead of ps1 along ps1 -> pe1.
    static LineSegmentResult FindPoint4LineIntersectionForward_HACK(engine::Vector2 ps1, engine::Vector2 pe1,
                                                                    engine::Vector2 ps2, engine::Vector2 pe2,
                                                                    engine::Vector2& point);

    // For a point on the line at parameter t: accepts 0 < t <= 1. Distance from the line is not
    // tested; a zero-length segment contains no point.
    static bool IsPointInsideLineSegment_HACK(engine::Vector2 pos, engine::Vector2 l0, engine::Vector2 l1);
    // The projection lies between the ends, both included; a zero-length segment contains every point.
    static bool isPointInsideLineSegment_SLOW(engine::Vector2 pos, engine::Vector2 l1, engine::Vector2 l2);
    // On the line e0 -> e1 or to its right. For e0 = e1 every point is right.
    static bool IsPointRightSideOfLine_HACK(engine::Vector2 p, engine::Vector2 e0, engine::Vector2 e1);
    // Strictly left of e0 -> e1: the complement of IsPointRightSideOfLine_HACK.
    static bool IsPointRightSideOfLine_Untested(engine::Vector2 p, engine::Vector2 e0, engine::Vector2 e1);
    static bool IsCornerConvex(engine::Vector2 corner, engine::Vector2 leftPoint, engine::Vector2 rightPoint);
    // (p - e0) . (e1 - e0) >= 0.
    static bool IsPointInTheLineDirection_HACK(engine::Vector2 p, engine::Vector2 e0, engine::Vector2 e1);

    // Squared distance from pos to the segment l1-l2.
    static float PointDistance2Line_2D_HACK_SQR(engine::Vector2 pos, engine::Vector2 l1, engine::Vector2 l2);
    static float PointDistance2Line_2D(engine::Vector2 pos, engine::Vector2 l1, engine::Vector2 l2);
    static float CalcClosestDistance2Line4Point(engine::Vector3 pos, engine::Vector3 l1, engine::Vector3 l2);
    // Signed degrees from (prev - corner) to (next - corner), anticlockwise positive.
    static float AngleBetween3Points(engine::Vector2 corner, engine::Vector2 prev, engine::Vector2 next);
    // The turn at corner walking prev -> corner -> next: 0 straight, positive to the left.
    static float AngleTurningThru3Points(engine::Vector2 corner, engine::Vector2 prev, engine::Vector2 next);

    // Offsets both edges to their left by value and intersects them. False (outCorner = next) when
    // the outline turns back on itself. A straight corner (both edges the same way) has no
    // intersection: it gives corner + Left(d1) * value and true, the limit of a slight bend.
    static bool CornerExtrude(engine::Vector2 prev, engine::Vector2 corner, engine::Vector2 next, float value,
                              engine::Vector2& outCorner);
    // The offset corner pulled back to at most maxDist from corner.
    static engine::Vector2 CornerExtrude(engine::Vector2 prev, engine::Vector2 corner, engine::Vector2 next,
                                         float value, float maxDist);
    static engine::Vector2 CornerNormal(engine::Vector2 prev, engine::Vector2 corner, engine::Vector2 next);
    // The mitre vector on the right side, of length 1 / cos of half the turn.
    static engine::Vector2 CornerMiter(engine::Vector2 prev, engine::Vector2 corner, engine::Vector2 next);
    // Fills result with prev, count points on a clockwise arc around corner, then next. The list is
    // cleared first; with enough capacity nothing is allocated.
    static void CalcRadialPointsBetween2Vectors(engine::Vector2 corner, engine::Vector2 prev,
                                                engine::Vector2 next, int count,
                                                std::vector<engine::Vector2>& result);

    // Ray from lineStart towards lineEnd against a sphere; both outputs are the centre on false.
    static bool CalcLineSegmentHitPoints2Sphere(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                                engine::Vector3 sphereCenter, float sphereRadius,
                                                engine::Vector3& outClosestHit,
                                                engine::Vector3& outFurthestHit);
    // Always true: point = l1 when pos is exactly l1, l2 when pos is exactly l2, else (0, 0).
    static bool getClosestAlignedPoint_HACK(engine::Vector2 pos, engine::Vector2 l1, engine::Vector2 l2,
                                            engine::Vector2& point);
};

}  // namespace QORMaths
