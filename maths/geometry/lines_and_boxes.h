#pragma once
// A segment or a ray against an axis-aligned box given by its min and max corners.
#include "engine/math/vector3.h"

namespace QORMaths {

class LinesAndBoxes {
public:
    // outHit = (0, 0, 0) and outDistance = 0, then intersection().
    static bool IsRayHitBoundingBox(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 minB,
                                    engine::Vector3 maxB, engine::Vector3& outHit, float& outDistance);
    // True when both ends lie inside (outHit then on the min-z face along +z from the start, the
    // distance negative or zero), or when the segment enters the box from outside within its
    // length. A segment that starts inside and leaves is not a hit.
    static bool intersection(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 minB,
                             engine::Vector3 maxB, engine::Vector3& outHit, float& outDistance);
    // Slab test of a ray; distance = tmin on success, +infinity on failure.
    static bool distance(engine::Vector3 origin, engine::Vector3 dir, engine::Vector3 minB,
                         engine::Vector3 maxB, float& distance);
};

}  // namespace QORMaths
