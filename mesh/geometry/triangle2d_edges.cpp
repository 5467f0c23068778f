// Triangle2D operations on its edge lines: crossings with loop segments, the fast outside
// test, edge-crossing between triangles and the edge offset (bevel).
#include "maths/geometry/points_and_lines.h"
#include "mesh/geometry/intersection_info.h"
#include "mesh/geometry/triangle2d.h"

namespace QORMesh::QORGeometry {

using engine::Vector2;
using QORMaths::PointsAndLines;
using Result = QORMaths::PointsAndLines::LineSegmentResult;

// Tests the three edges in order, with the modulo closing the last edge back to corner 0. Each
// single crossing is appended with its edge number and the segment's two indices, so one call can
// add several entries. A perfect overlap has no single crossing point, so the whole list is
// recycled, including entries the caller had before this call, and false tells the caller to stop
// using it.
bool Triangle2D::GetLineIntersections(const Vector2& segP0, const Vector2& segP1, uint16_t segI0,
                                      uint16_t segI1, std::vector<IntersectionInfo*>& intersections) {
    for (int e = 0; e < 3; ++e) {
        Vector2 hit;
        const Result r = PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(verts[e], verts[(e + 1) % 3],
                                                                                 segP0, segP1, hit);
        if (r == Result::SingleResult) {
            intersections.push_back(IntersectionInfo::New(static_cast<uint16_t>(e), hit, segI0, segI1));
        } else if (r == Result::PerfectOverlap) {
            IntersectionInfo::Recycle(intersections);
            return false;
        }
    }
    return true;
}

// True needs both points off the right side of the same edge; a segment between them then stays
// off that side too. False does not prove a crossing, since the points may lie outside two
// different edges.
bool Triangle2D::IsPointsFullyOutsideOfAnyEdge_FAST(const Vector2& test0, const Vector2& test1) {
    for (int e = 0; e < 3; ++e) {
        const Vector2& a = verts[e];
        const Vector2& b = verts[(e + 1) % 3];
        if (!PointsAndLines::IsPointRightSideOfLine_HACK(test0, a, b) &&
            !PointsAndLines::IsPointRightSideOfLine_HACK(test1, a, b))
            return true;
    }
    return false;
}

// Compares up to nine edge pairs and stops at the first single crossing. Overlapping edges do not
// count, nor does a triangle lying wholly inside the other, because no edges cross there.
bool Triangle2D::IsAnyEdgeIntersecting_HACK(const Triangle2D& test) const {
    for (int e = 0; e < 3; ++e) {
        for (int k = 0; k < 3; ++k) {
            Vector2 hit;
            if (PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(
                    verts[e], verts[(e + 1) % 3], test.verts[k], test.verts[(k + 1) % 3], hit) ==
                Result::SingleResult)
                return true;
        }
    }
    return false;
}

void Triangle2D::BevelExtrude(float absoluteAmount) {
    Vector2 start[3], end[3];
    for (int e = 0; e < 3; ++e) {
        const Vector2& a = verts[e];
        const Vector2& b = verts[(e + 1) % 3];
        const Vector2 d = (b - a).normalized();
        // This is the edge direction turned to its right: an edge from (0,0) to (0,2) with amount
        // 0.5 has d (0,1) and moves by (0.5,0). A positive amount therefore shrinks a clockwise
        // triangle.
        const Vector2 offset = Vector2(d.y, -d.x) * absoluteAmount;
        start[e] = a + offset;
        end[e] = b + offset;
    }
    Vector2 n0, n1, n2;
    const bool ok1 =
        PointsAndLines::FindInfiniteLineIntersectionPoint(start[0], end[0], start[1], end[1], n1);
    const bool ok2 =
        PointsAndLines::FindInfiniteLineIntersectionPoint(start[1], end[1], start[2], end[2], n2);
    const bool ok0 =
        PointsAndLines::FindInfiniteLineIntersectionPoint(start[2], end[2], start[0], end[0], n0);
    // Each new corner is where two neighbouring moved edges meet, n1 coming from edges 0 and 1.
    // The corners are written only after all three are found, so a failure leaves the triangle
    // unchanged.
    if (!(ok0 && ok1 && ok2)) return;
    verts.uv0 = n0;
    verts.uv1 = n1;
    verts.uv2 = n2;
    SetDirty();
}

}  // namespace QORMesh::QORGeometry
