/*
 * Finds where a segment enters an axis-aligned box. The public entry clears the outputs and calls
 * intersection, which sorts out segments wholly inside and of zero length, then asks the slab test
 * for an entry distance and checks it against the segment's length. Nothing is stored between
 * calls.
 */
#include "maths/geometry/lines_and_boxes.h"

#include <limits>

namespace QORMaths {

using engine::Vector3;

namespace {

// Faces count as inside. Each min component must not exceed its max, or no point passes.
bool IsInsideMinMaxBox(Vector3 p, Vector3 min, Vector3 max) {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z && p.z <= max.z;
}

}  // namespace

bool LinesAndBoxes::IsRayHitBoundingBox(Vector3 lineStart, Vector3 lineEnd, Vector3 minB, Vector3 maxB,
                                        Vector3& outHit, float& outDistance) {
    outHit = Vector3(0.0f, 0.0f, 0.0f);
    outDistance = 0.0f;
    return intersection(lineStart, lineEnd, minB, maxB, outHit, outDistance);
}

bool LinesAndBoxes::intersection(Vector3 lineStart, Vector3 lineEnd, Vector3 minB, Vector3 maxB,
                                 Vector3& outHit, float& outDistance) {
    if (IsInsideMinMaxBox(lineStart, minB, maxB) && IsInsideMinMaxBox(lineEnd, minB, maxB)) {
        const Vector3 along(0.0f, 0.0f, 1.0f);
        if (distance(lineStart, along, minB, maxB, outDistance)) {
            outHit = lineStart + along * outDistance;
        } else {
            outHit = (minB + maxB) * 0.5f;
            outDistance = 0.0f;
        }
        return true;
    }
    outHit = Vector3(0.0f, 0.0f, 0.0f);
    const Vector3 v = lineEnd - lineStart;
    // A zero-length segment has no direction to normalise, so it must leave before the division
    // below.
    if (v.sqrMagnitude() == 0.0f) {
        outDistance = 0.0f;
        return false;
    }
    const float len = v.magnitude();
    // Unit length makes the slab result a real distance, comparable with len: from x = 0 to 10
    // against a box spanning x 2..5, it is 2.
    const Vector3 dir = v / len;
    if (!distance(lineStart, dir, minB, maxB, outDistance)) return false;
    // A negative entry distance means that the start is already past the entry face or the whole
    // box lies behind.
    if (outDistance > len || outDistance < 0.0f) return false;
    outHit = lineStart + dir * outDistance;
    return true;
}

// Narrows the range tmin..tmax axis by axis to the part of the line inside every slab. Success
// covers the whole line, not just the part ahead, so callers must check the sign of the distance.
bool LinesAndBoxes::distance(Vector3 origin, Vector3 dir, Vector3 minB, Vector3 maxB, float& distance) {
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // IEEE division: a zero direction component gives infinite slab bounds.
        const float t1 = (minB[axis] - origin[axis]) / dir[axis];
        const float t2 = (maxB[axis] - origin[axis]) / dir[axis];
        const float tFar = t1 > t2 ? t1 : t2;
        const float tNear = t1 > t2 ? t2 : t1;
        if (tFar < tmin || tNear > tmax) {
            distance = std::numeric_limits<float>::infinity();
            return false;
        }
        if (tFar < tmax) tmax = tFar;
        if (tNear > tmin) tmin = tNear;
    }
    if (tmin > tmax) {
        distance = std::numeric_limits<float>::infinity();
        return false;
    }
    distance = tmin;
    return true;
}

}  // namespace QORMaths
