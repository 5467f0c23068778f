#pragma once
// A 2D triangle of the mesh library: three corners, 16-bit mesh indices, corner UVs and colours,
// neighbour links across its edges, and caches (winding, box, inside-test coefficients, radius)
// computed on demand. Writing p0..p2 directly does not mark the caches dirty: call SetDirty.
// Edge i runs from corner i to corner i + 1. Main thread only.
#include <cstdint>
#include <vector>

#include "core/arithmetic_hacks.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "mesh/geometry/triangle_box.h"

namespace QORMesh::QORGeometry {

class Triangle2D;
class IntersectionInfo;

// The three-element records share the field names uv0, uv1, uv2 whatever they hold. Index 0
// gives the first element, 1 the second, and any other index the third.
template <typename T>
struct TriangleTriple {
    T uv0{};
    T uv1{};
    T uv2{};
    T& operator[](int i) { return i == 1 ? uv1 : (i == 0 ? uv0 : uv2); }
    const T& operator[](int i) const { return i == 1 ? uv1 : (i == 0 ? uv0 : uv2); }
};
using TriangleVector2 = TriangleTriple<engine::Vector2>;
using TriangleIndices = TriangleTriple<uint16_t>;
using TriangleColors = TriangleTriple<engine::Color32>;
struct TriangleNeighbors : TriangleTriple<Triangle2D*> {
    void Clear() { uv0 = uv1 = uv2 = nullptr; }
};

struct TriangleCache {
    bool isInsideCacheInitialized = false;
    float s1 = 0, s2 = 0, s3 = 0, t1 = 0, t2 = 0, t3 = 0, area = 0, area1 = 0;
    static const TriangleCache zero;
};

class Triangle2D {
public:
    TriangleVector2 verts;
    TriangleIndices index;
    TriangleNeighbors neighbors;
    TriangleVector2 uv;
    TriangleColors colors;

    Triangle2D() = default;
    virtual ~Triangle2D() = default;

    void Setup(uint16_t i0, uint16_t i1, uint16_t i2, const engine::Vector2& p0, const engine::Vector2& p1,
               const engine::Vector2& p2);
    void SetupCW(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2);
    void SetIndices(uint16_t i0, uint16_t i1, uint16_t i2);
    void SetUV(const engine::Vector2& uv0, const engine::Vector2& uv1, const engine::Vector2& uv2);
    void SetColor(const engine::Color32& c0, const engine::Color32& c1, const engine::Color32& c2);
    void SetDirty();

    // Corner accessors take the corner modulo 3 (callers pass 0 to 3).
    const engine::Vector2& VertexAtCorner(int i) const { return verts[Corner(i)]; }
    uint16_t IndexAtCorner(int i) const { return index[Corner(i)]; }
    const engine::Vector2& UVAtCorner(int i) const { return uv[Corner(i)]; }
    const engine::Color32& ColorAtCorner(int i) const { return colors[Corner(i)]; }
    Triangle2D* NeighbourAtEdge(int i) const { return neighbors[Corner(i)]; }

    engine::Vector2& p0() { return verts.uv0; }
    engine::Vector2& p1() { return verts.uv1; }
    engine::Vector2& p2() { return verts.uv2; }
    const engine::Vector2& p0() const { return verts.uv0; }
    const engine::Vector2& p1() const { return verts.uv1; }
    const engine::Vector2& p2() const { return verts.uv2; }
    uint16_t i0() const { return index.uv0; }
    uint16_t i1() const { return index.uv1; }
    uint16_t i2() const { return index.uv2; }

    const TriangleBox& OOBB();
    bool isCW();
    bool IsClockWise() { return isCW(); }
    // Twice the signed area (positive for counter-clockwise); computes the winding if needed.
    float Side() {
        calcCCWCache();
        return _side;
    }
    engine::Vector2 Center() const;
    float RadiusSqr();

    bool IsMyIndex(uint16_t i) const { return index.uv0 == i || index.uv1 == i || index.uv2 == i; }
    engine::Vector2 UV4Coord(const engine::Vector2& coord) const;
    engine::Color32 Color4Coord(const engine::Vector2& coord) const;

    // Inclusive on all three edges, no tolerance, either winding; a degenerate triangle
    // rejects every point.
    bool IsPointOnTriangle(const engine::Vector2& point);
    bool IsOOBBOutside(const TriangleBox& box);
    bool IsOOBBInside(const TriangleBox& box);

    // Crossings of one loop segment (p0 -> p1, carrying the loop indices i0, i1) with the three
    // edges, appended to intersections. False after a parallel overlap, with the list recycled
    // and emptied.
    bool GetLineIntersections(const engine::Vector2& segP0, const engine::Vector2& segP1, uint16_t segI0,
                              uint16_t segI1, std::vector<IntersectionInfo*>& intersections);
    // Both points strictly left of one edge line: for a clockwise triangle the segment misses.
    bool IsPointsFullyOutsideOfAnyEdge_FAST(const engine::Vector2& test0, const engine::Vector2& test1);
    bool IsAnyEdgeIntersecting_HACK(const Triangle2D& test) const;
    // Moves every edge along its right-hand normal (inwards for a clockwise triangle and a
    // positive amount); unchanged when two neighbouring edges are parallel.
    void BevelExtrude(float absoluteAmount);

    bool tryConnectSharedEdge_CW(int edgeIndex, int targetEdgeIndex, const Triangle2D& with) const;
    void EdgeConnectSingleEdgeWithNeighbour(int edgeIndex, Triangle2D& with);
    void TryEdgeNeighbourConnection_FAST(Triangle2D& with);

protected:
    static int Corner(int i) { return QORHelpers::QORHacks::ArithmeticHacks::Mod3In5(i); }
    void calcCCWCache();
    void calcInsideCache();
    void calcOOBB();

    bool isOBBBInitialized = false;
    TriangleBox _oobb{};
    TriangleCache insideCache{};
    bool isCCWCacheInitialized = false;
    bool _isCW = true;
    float _side = 0.0f;
    bool isCenterCacheInitialized = false;
    engine::Vector2 _center{};
    float _radiusSqr = -1.0f;
};

}  // namespace QORMesh::QORGeometry
