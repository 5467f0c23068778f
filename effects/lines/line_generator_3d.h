#pragma once
// LineGenerator3D: the screen-space strip builder of the CPU line renderer. A Line3D holds one SegmentInfo
// per pair of successive screen points (x, y in pixels, z the depth): each segment's direction, right-hand
// perpendicular and the offsets of its two start and two end corners. Corner offsets shrink with depth
// (width / z); where two segments meet at a turn of less than 120 degrees and the first is longer on
// screen than the sum of the two unit directions, they share mitred corners, otherwise both keep butt
// ends square to their own direction.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Helixor {

class LineGenerator3D {
public:
    struct SegmentInfo {
        engine::Vector3 start;
        engine::Vector3 end;
        engine::Vector2 dir;
        float segmentSqrLength = 0.0f;
        engine::Vector2 right;
        engine::Vector2 miterIn;
        engine::Vector2 miterOut;
        bool inConnected = false;
        bool outConnected = false;

        void GetCornerStartPoints(engine::Vector3& p0, engine::Vector3& p1) const;
        void GetCornerEndPoints(engine::Vector3& p2, engine::Vector3& p3) const;
        void GetCornerPoints(engine::Vector3& p0, engine::Vector3& p1, engine::Vector3& p2,
                             engine::Vector3& p3) const;
    };

    class Line3D {
    public:
        std::vector<SegmentInfo> segments;

        // pointCount - 1 segments (none for fewer than two points); a new zeroed array when the count
        // changes.
        void AllocateSpace4Points(int pointCount);
        // Fills the segments from the screen points with line width w; fewer than two points give none.
        void SetNewPoints(const std::vector<engine::Vector3>& points, float width);
    };

    static Line3D NewLine(int pointCount);
    static Line3D NewBuildLine(const std::vector<engine::Vector3>& points, float width);
};

}  // namespace Helixor
