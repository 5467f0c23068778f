/*
 * Converts a polyline of screen points into corner offsets per segment, which a caller expands
 * into triangles. SetNewPoints works in two passes: the first fills each segment's direction and
 * perpendicular, the second compares neighbours and chooses shared or square ends. The corner
 * getters only add and subtract the stored offsets, so they need SetNewPoints to have run.
 */
#include "effects/lines/line_generator_3d.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 XY(const Vector3& v) { return {v.x, v.y}; }
Vector3 WithZ(const Vector2& v, float z) { return {v.x, v.y, z}; }
}  // namespace

// The offset has no z, so both corners keep the depth of the segment's own point when they are
// projected back.
void LineGenerator3D::SegmentInfo::GetCornerStartPoints(Vector3& p0, Vector3& p1) const {
    p0 = start + WithZ(miterIn, 0.0f);
    p1 = start - WithZ(miterIn, 0.0f);
}

void LineGenerator3D::SegmentInfo::GetCornerEndPoints(Vector3& p2, Vector3& p3) const {
    p2 = end + WithZ(miterOut, 0.0f);
    p3 = end - WithZ(miterOut, 0.0f);
}

void LineGenerator3D::SegmentInfo::GetCornerPoints(Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
    GetCornerStartPoints(p0, p1);
    GetCornerEndPoints(p2, p3);
}

void LineGenerator3D::Line3D::AllocateSpace4Points(int pointCount) {
    const std::size_t count = pointCount > 1 ? static_cast<std::size_t>(pointCount - 1) : 0u;
    // With an unchanged count the old segments stay in place, which is why SetNewPoints must reset
    // both connection flags itself.
    if (segments.size() != count) segments.assign(count, SegmentInfo{});
}

void LineGenerator3D::Line3D::SetNewPoints(const std::vector<Vector3>& points, float width) {
    const int n = static_cast<int>(points.size());
    AllocateSpace4Points(n);
    if (n < 2) return;
    for (int i = 0; i + 1 < n; ++i) {
        SegmentInfo& s = segments[static_cast<std::size_t>(i)];
        s.start = points[static_cast<std::size_t>(i)];
        s.end = points[static_cast<std::size_t>(i + 1)];
        const Vector2 d = XY(s.end - s.start);
        s.dir = d.normalized();
        s.right = Vector2(s.dir.y, -s.dir.x);
        s.segmentSqrLength = d.x * d.x + d.y * d.y;
        s.inConnected = false;
        s.outConnected = false;
    }
    // The loop below finishes only the first segment of each pair, so the last one gets square
    // ends here. A mitre found at its start then overwrites miterIn.
    SegmentInfo& last = segments.back();
    last.miterIn = last.right * (width / last.start.z);
    last.miterOut = last.right * (width / last.end.z);
    for (int g = 0; g + 2 < n; ++g) {
        SegmentInfo& a = segments[static_cast<std::size_t>(g)];
        SegmentInfo& b = segments[static_cast<std::size_t>(g + 1)];
        const Vector2 sum = a.dir + b.dir;
        // The left side is at most 4, so a first segment longer than 2 pixels passes and a
        // zero-length one never does.
        if (sum.x * sum.x + sum.y * sum.y < a.segmentSqrLength) {
            const Vector2 m = Vector2(sum.y, -sum.x).normalized();
            const float c = Vector2::Dot(m, a.right);
            // c is the cosine of half the turn: 120 degrees or more keep butt ends.
            if (c > 0.5f) {
                // Dividing by c lengthens the offset so the strip keeps its width through the
                // turn: at a right angle c is about 0.707 and the offset about 1.41 times the
                // square one. The limit on c keeps that factor below 2.
                const Vector2 mitre = m / c * (width / a.end.z);
                a.miterOut = mitre;
                b.miterIn = mitre;
                a.outConnected = true;
                b.inConnected = true;
            }
        }
        // inConnected was settled by the previous pass of the loop, so the pairs must be visited
        // front to back.
        if (!a.inConnected) a.miterIn = a.right * (width / a.start.z);
        if (!a.outConnected) a.miterOut = a.right * (width / a.end.z);
    }
}

LineGenerator3D::Line3D LineGenerator3D::NewLine(int pointCount) {
    Line3D line;
    line.AllocateSpace4Points(pointCount);
    return line;
}

LineGenerator3D::Line3D LineGenerator3D::NewBuildLine(const std::vector<Vector3>& points, float width) {
    Line3D line = NewLine(static_cast<int>(points.size()));
    line.SetNewPoints(points, width);
    return line;
}

}  // namespace Helixor
