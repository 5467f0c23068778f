#include "mesh/geometry/triangle2d.h"

#include <algorithm>

#include "mesh/geometry/barycentric.h"

namespace QORMesh::QORGeometry {

using engine::Color32;
using engine::Vector2;

const TriangleCache TriangleCache::zero{};

void Triangle2D::Setup(uint16_t i0, uint16_t i1, uint16_t i2, const Vector2& p0, const Vector2& p1,
                       const Vector2& p2) {
    index.uv0 = i0;
    index.uv1 = i1;
    index.uv2 = i2;
    verts.uv0 = p0;
    verts.uv1 = p1;
    verts.uv2 = p2;
    SetDirty();
    calcCCWCache();
    neighbors.Clear();
}

void Triangle2D::SetupCW(const Vector2& p0, const Vector2& p1, const Vector2& p2) {
    verts.uv0 = p0;
    verts.uv1 = p1;
    verts.uv2 = p2;
    SetDirty();
    calcCCWCache();
}

void Triangle2D::SetIndices(uint16_t i0, uint16_t i1, uint16_t i2) {
    index.uv0 = i0;
    index.uv1 = i1;
    index.uv2 = i2;
}

void Triangle2D::SetUV(const Vector2& uv0, const Vector2& uv1, const Vector2& uv2) {
    uv.uv0 = uv0;
    uv.uv1 = uv1;
    uv.uv2 = uv2;
}

void Triangle2D::SetColor(const Color32& c0, const Color32& c1, const Color32& c2) {
    colors.uv0 = c0;
    colors.uv1 = c1;
    colors.uv2 = c2;
}

void Triangle2D::SetDirty() {
    insideCache.isInsideCacheInitialized = false;
    isCCWCacheInitialized = false;
    isOBBBInitialized = false;
    _radiusSqr = -1.0f;
}

void Triangle2D::calcCCWCache() {
    if (isCCWCacheInitialized) return;
    const Vector2& a = verts.uv0;
    const Vector2& b = verts.uv1;
    const Vector2& c = verts.uv2;
    _side = b.x * c.y + a.x * (b.y - c.y) + (c.x - b.x) * a.y - b.y * c.x;
    _isCW = _side <= 0.0f;
    isCCWCacheInitialized = true;
}

bool Triangle2D::isCW() {
    calcCCWCache();
    return _isCW;
}

void Triangle2D::calcInsideCache() {
    if (insideCache.isInsideCacheInitialized) return;
    calcCCWCache();
    const Vector2& a = verts.uv0;
    const Vector2& b = verts.uv1;
    const Vector2& c = verts.uv2;
    insideCache.area = _side * 0.5f;
    insideCache.area1 = 1.0f / (insideCache.area * 2.0f);
    insideCache.s1 = a.y * c.x - a.x * c.y;
    insideCache.s2 = c.y - a.y;
    insideCache.s3 = a.x - c.x;
    insideCache.t1 = a.x * b.y - a.y * b.x;
    insideCache.t2 = a.y - b.y;
    insideCache.t3 = b.x - a.x;
    insideCache.isInsideCacheInitialized = true;
}

bool Triangle2D::IsPointOnTriangle(const Vector2& point) {
    calcInsideCache();
    const TriangleCache& k = insideCache;
    const float s = k.area1 * (k.s1 + k.s2 * point.x + k.s3 * point.y);
    // Written so that a NaN (degenerate triangle) fails.
    if (!(s >= 0.0f && s <= 1.0f)) return false;
    const float t = k.area1 * (k.t1 + k.t2 * point.x + k.t3 * point.y);
    return t >= 0.0f && t <= 1.0f && s + t <= 1.0f;
}

void Triangle2D::calcOOBB() {
    if (isOBBBInitialized) return;
    _oobb.Init(verts.uv0);
    _oobb.Update(verts.uv1);
    _oobb.Update(verts.uv2);
    isOBBBInitialized = true;
}

const TriangleBox& Triangle2D::OOBB() {
    calcOOBB();
    return _oobb;
}

bool Triangle2D::IsOOBBOutside(const TriangleBox& box) { return OOBB().IsOutside(box); }

bool Triangle2D::IsOOBBInside(const TriangleBox& box) {
    const TriangleBox& mine = OOBB();
    return box.Min.x >= mine.Min.x && box.Min.y >= mine.Min.y && box.Max.x <= mine.Max.x &&
           box.Max.y <= mine.Max.y;
}

Vector2 Triangle2D::Center() const { return (verts.uv0 + verts.uv1 + verts.uv2) * 0.3333333f; }

float Triangle2D::RadiusSqr() {
    if (_radiusSqr < 0.0f) {
        const Vector2 c = Center();
        float best = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float dx = verts[i].x - c.x, dy = verts[i].y - c.y;
            best = std::max(best, dx * dx + dy * dy);
        }
        _radiusSqr = best;
    }
    return _radiusSqr;
}

Vector2 Triangle2D::UV4Coord(const Vector2& coord) const {
    const Barycentric b(verts.uv0, verts.uv1, verts.uv2, coord);
    return uv.uv0 * b.u + uv.uv1 * b.v + uv.uv2 * b.w;
}

Color32 Triangle2D::Color4Coord(const Vector2& coord) const {
    const Barycentric b(verts.uv0, verts.uv1, verts.uv2, coord);
    // Byte colours are weighted as float colours and converted back with the engine's clamp,
    // scale and truncation.
    const engine::Color mixed =
        engine::Color(colors.uv0) * b.u + engine::Color(colors.uv1) * b.v + engine::Color(colors.uv2) * b.w;
    return Color32(mixed);
}

bool Triangle2D::tryConnectSharedEdge_CW(int e, int te, const Triangle2D& with) const {
    return IndexAtCorner(e) == with.IndexAtCorner(te + 1) && IndexAtCorner(e + 1) == with.IndexAtCorner(te);
}

void Triangle2D::EdgeConnectSingleEdgeWithNeighbour(int e, Triangle2D& with) {
    for (int te = 0; te < 3; ++te) {
        if (tryConnectSharedEdge_CW(e, te, with)) {
            neighbors[Corner(e)] = &with;
            with.neighbors[te] = this;
            return;
        }
    }
}

void Triangle2D::TryEdgeNeighbourConnection_FAST(Triangle2D& with) {
    for (int b = 0; b < 3; ++b) {
        for (int m = 0; m < 3; ++m) {
            if (index[b] != with.index[m]) continue;
            // The first shared index is an end of any shared edge: the edge either leaves
            // this corner (and enters the other's) or enters it.
            const int otherBefore = (m + 2) % 3;
            if (tryConnectSharedEdge_CW(b, otherBefore, with)) {
                neighbors[b] = &with;
                with.neighbors[otherBefore] = this;
            } else {
                const int mineBefore = (b + 2) % 3;
                if (tryConnectSharedEdge_CW(mineBefore, m, with)) {
                    neighbors[mineBefore] = &with;
                    with.neighbors[m] = this;
                }
            }
            return;
        }
    }
}

}  // namespace QORMesh::QORGeometry
