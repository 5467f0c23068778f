/*
 * Computes areas, winding, angles and closest points from its arguments alone, with no shared
 * state. The winding tests work from signed area sums, while the degree functions build on one
 * another: Angle360Vector wraps the result of Angle180Vector, which measures with AngleOfVectors.
 * The 3D functions rest on the local dot product and distance helpers.
 */
#include "mesh/geometry/trigonometry.h"

#include <cmath>

namespace QORMesh::QORGeometry {

using engine::Vector2;
using engine::Vector3;

namespace {

float Dot3(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Distance3(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Sides 3, 4 and 5 give s = 6 and the root of 6 * 3 * 2 * 1, which is 6.
float Trigonometry::Area3DTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2) {
    const float a = Distance3(p0, p1);
    const float b = Distance3(p1, p2);
    const float c = Distance3(p2, p0);
    const float s = (a + b + c) * 0.5f;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

float Trigonometry::Area3DPolygon(int n, std::span<const Vector3> V, const Vector3& N) {
    // The loop reads up to V[n + 1], so a span without the two repeated points gives 0 instead of
    // reading past its end.
    if (n < 3 || V.size() < static_cast<size_t>(n) + 2) return 0.0f;
    const float ax = std::fabs(N.x), ay = std::fabs(N.y), az = std::fabs(N.z);
    // Drop the coordinate of the normal's largest component and work in the remaining plane.
    int coord = 3;
    if (ax > ay) {
        if (ax > az) coord = 1;
    } else if (ay > az) {
        coord = 2;
    }
    float area = 0.0f;
    // i is the current vertex, j the next and k the previous; the sum is twice the signed area of
    // the projection. A unit square in the xy plane sums to 2, and the scaling below turns that
    // into 1.
    for (int i = 1, j = 2, k = 0; i <= n; ++i, ++j, ++k) {
        switch (coord) {
            case 1:
                area += V[i].y * (V[j].z - V[k].z);
                break;
            case 2:
                area += V[i].x * (V[j].z - V[k].z);
                break;
            default:
                area += V[i].x * (V[j].y - V[k].y);
                break;
        }
    }
    // Dividing by the normal's largest component undoes the shrinking caused by the projection,
    // and the factor 2 halves the doubled sum. N need not have unit length, because its length an
    // cancels out.
    const float an = std::sqrt(ax * ax + ay * ay + az * az);
    switch (coord) {
        case 1:
            area *= an / (2.0f * ax);
            break;
        case 2:
            area *= an / (2.0f * ay);
            break;
        default:
            area *= an / (2.0f * az);
            break;
    }
    return area;
}

// The left side is twice the signed area: (0,0), (1,0), (0,1) gives 1 and false, and swapping the
// last two points gives -1 and true.
bool Trigonometry::IsCW(const Vector2& p0, const Vector2& p1, const Vector2& p2) {
    // Kept term for term: the cutter's results depend on where exact zeros fall.
    return p1.x * p2.y + p0.x * (p1.y - p2.y) + p0.y * (p2.x - p1.x) - p1.y * p2.x <= 0.0f;
}

bool Trigonometry::isCW(std::span<const Vector2> points) {
    const size_t n = points.size();
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        sum += (b.x - a.x) * (b.y + a.y);
    }
    return sum >= 0.0f;
}

float Trigonometry::VectorToRadAngle(const Vector2& v) { return std::atan2(v.y, v.x); }

float Trigonometry::CircleLength4Radius(float r) { return r * 3.1415927f * 0.5f; }

// Takes the share |angle| / 360 of the CircleLength4Radius value, so the sign of the angle is
// dropped. Radius 2 and angle 90 give 3.14159 / 4, about 0.785.
float Trigonometry::ArcLength4RadiusAngle(float r, float angle) {
    return (r * 3.1415927f * 0.5f) / (360.0f / std::fabs(angle));
}

// The cross and dot products both scale with the two lengths, so the vectors need no normalizing.
// From (1,0) to (0,1) is +90, counterclockwise being positive.
float Trigonometry::AngleOfVectors(const Vector2& a, const Vector2& b) {
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29578f;
}

float Trigonometry::Angle180Vector(const Vector2& v) { return AngleOfVectors(v, Vector2(0.0f, 1.0f)); }

// Measures clockwise from straight up: (1,0) gives 90, and (-1,0) gives -90, which wraps to 270.
float Trigonometry::Angle360Vector(const Vector2& v) {
    const float angle = Angle180Vector(v);
    return angle < 0.0f ? angle + 360.0f : angle;
}

bool Trigonometry::triangleBackFaceCull4Ray(const Vector3& ray, const Vector3&, const Vector3&,
                                            const Vector3&, const Vector3& n) {
    // The negated comparison is what lets a NaN product return true; writing it as a plain
    // less-than would change that.
    return !(Dot3(ray, n) >= 0.0f);
}

// Finds which corner, edge or face region p projects into, testing corners and edges before the
// face. The dot products d1 to d6 place p along ab and ac as seen from each corner.
Vector3 Trigonometry::ClosestPtPointTriangle(const Vector3& p, const Vector3& a, const Vector3& b,
                                             const Vector3& c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = Dot3(ab, ap);
    const float d2 = Dot3(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;

    const Vector3 bp = p - b;
    const float d3 = Dot3(ab, bp);
    const float d4 = Dot3(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;

    const float vc = d1 * d4 - d3 * d2;
    // vc is the unscaled weight of corner c, so zero or less puts p on the outer side of ab. With
    // a (0,0,0), b (4,0,0), c (0,4,0) and p (2,-1,0), v is 8 / 16 and the result is (2,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        const float v = d1 / (d1 - d3);
        return a + ab * v;
    }

    const Vector3 cp = p - c;
    const float d5 = Dot3(ab, cp);
    const float d6 = Dot3(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        const float w = d2 / (d2 - d6);
        return a + ac * w;
    }

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return b + (c - b) * w;
    }

    // Every outer region has been ruled out, so the three weights are scaled to sum to 1 and give
    // the projection onto the face.
    const float denom = 1.0f / (va + vb + vc);
    const float v = vb * denom;
    const float w = vc * denom;
    return a + ab * v + ac * w;
}

bool Trigonometry::IsPointFrontOfPlane(const Vector3& planePoint, const Vector3& planeNormal,
                                       const Vector3& testPoint) {
    // Only the sign matters, so planeNormal may have any length. A point on the plane gives 0 and
    // is not in front.
    return Dot3(planeNormal, (testPoint - planePoint).normalized()) > 0.0f;
}

}  // namespace QORMesh::QORGeometry
