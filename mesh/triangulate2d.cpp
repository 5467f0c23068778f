/*
 * Cuts a polygon into triangles by clipping ears from a list of pooled corner records. Triangulate
 * consumes that list, erasing one corner per ear until three remain, and writes copies to a
 * separate result list that GetIndex reads. A new polygon therefore needs Recycle first, which
 * empties both lists and lifts a refusal.
 */
#include "mesh/triangulate2d.h"

#include <algorithm>

#include "core/memory/object_pool.h"
#include "engine/scene/log.h"
#include "mesh/geometry/triangle2d.h"

namespace QORMesh {

using engine::Vector2;

std::vector<Triangulate2D::Point2D*> Triangulate2D::newTriangles_Recycle;
std::vector<Triangulate2D::Point2D*> Triangulate2D::nGON_Recycle;
bool Triangulate2D::inputRefused = false;

namespace {

QORGeometry::Triangle2D& TempTriangle() {
    static QORGeometry::Triangle2D tempTriangle;
    return tempTriangle;
}

// Plain pool: a record taken from it is overwritten by New.
QORCore::ObjectPool<Triangulate2D::Point2D>& PointPool() {
    static QORCore::ObjectPool<Triangulate2D::Point2D> pool;
    return pool;
}

}  // namespace

Triangulate2D::Point2D* Triangulate2D::Point2D::New(const Vector2& point, uint16_t index) {
    Point2D* p = PointPool().Get();
    p->reset();
    p->imCornerIndex = index;
    p->coord = point;
    return p;
}

Triangulate2D::Point2D* Triangulate2D::Point2D::New(const Point2D& copy) {
    return New(copy.coord, copy.imCornerIndex);
}

void Triangulate2D::Point2D::Recycle() { PointPool().Release(this); }

void Triangulate2D::Point2D::Warmup(int elementsCount) {
    PointPool().Warmup(elementsCount);
    // The lists a polygon run fills keep their capacity from here on.
    nGON_Recycle.reserve(std::max<size_t>(500, nGON_Recycle.capacity()));
    // A polygon of n corners yields 3 * (n - 2) entries, so 100 corners fill 294 of the 300
    // reserved. The inner max stops a negative count from becoming a huge size_t.
    newTriangles_Recycle.reserve(
        std::max(static_cast<size_t>(std::max(elementsCount, 0)) * 3, newTriangles_Recycle.capacity()));
}

void Triangulate2D::Add(const Vector2& point, int cornerIndex) {
    if (cornerIndex < 0 || cornerIndex > MAX_CORNER_INDEX) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "Triangulate2D.Add: corner index out of the 16-bit range, polygon refused");
        // Refuses the whole polygon, since leaving out one corner would triangulate a different
        // shape.
        inputRefused = true;
        return;
    }
    if (nGON_Recycle.capacity() < 500) nGON_Recycle.reserve(500);
    nGON_Recycle.push_back(Point2D::New(point, static_cast<uint16_t>(cornerIndex)));
}

void Triangulate2D::Reverse() { std::reverse(nGON_Recycle.begin(), nGON_Recycle.end()); }

// The sum is twice the signed area: (0,0), (0,1), (1,0) gives -1, clockwise. Collinear points give
// 0 and count as clockwise too.
bool Triangulate2D::IsCW_2D(const Vector2& p0, const Vector2& p1, const Vector2& p2) {
    return p1.x * p2.y + p0.x * (p1.y - p2.y) + p0.y * (p2.x - p1.x) - p1.y * p2.x <= 0.0f;
}

bool Triangulate2D::IsCCW() {
    const size_t n = nGON_Recycle.size();
    auto& tri = TempTriangle();
    for (size_t i = 0; i < n; i += 3) {
        tri.SetupCW(nGON_Recycle[i]->coord, nGON_Recycle[(i + 1) % n]->coord,
                    nGON_Recycle[(i + 2) % n]->coord);
        if (!tri.isCW()) return true;
    }
    return false;
}

void Triangulate2D::recycleResult() {
    for (Point2D* p : newTriangles_Recycle) p->Recycle();
    newTriangles_Recycle.clear();
}

bool Triangulate2D::isEar(const Point2D& a, const Point2D& b, const Point2D& e) {
    auto& tri = TempTriangle();
    tri.SetupCW(a.coord, b.coord, e.coord);
    // Opposite winding means the corner at b is reflex, so its triangle lies outside the polygon
    // there.
    if (tri.isCW() != ClockWiseDirection) return false;
    for (const Point2D* p : nGON_Recycle) {
        const uint16_t idx = p->imCornerIndex;
        // Points that share a corner index with the candidate are the candidate's own corners
        // (or duplicates of them, as where a hole is bridged in): they never block it.
        if (idx == a.imCornerIndex || idx == b.imCornerIndex || idx == e.imCornerIndex) continue;
        if (tri.IsPointOnTriangle(p->coord)) return false;
    }
    return true;
}

bool Triangulate2D::Triangulate() {
    // Runs before the early returns, so a refused call leaves no triangles of the previous
    // polygon.
    recycleResult();
    if (inputRefused) return false;
    if (nGON_Recycle.size() < 3) return false;
    for (;;) {
        bool clipped = false;
        const int n = static_cast<int>(nGON_Recycle.size());
        // Walking down means erasing b at c + 1 shifts only entries already passed. For a square,
        // c = 2 tests corners 2, 3, 0; if that is an ear, 3 goes and 0, 1, 2 become the second
        // triangle.
        for (int c = n - 2; c >= 0; --c) {
            const int count = static_cast<int>(nGON_Recycle.size());
            if (count < 4) break;
            const int ia = c % count, ib = (c + 1) % count, ie = (c + 2) % count;
            Point2D* a = nGON_Recycle[ia];
            Point2D* b = nGON_Recycle[ib];
            Point2D* e = nGON_Recycle[ie];
            if (!isEar(*a, *b, *e)) continue;
            // Copies, because a and e stay in the polygon and each list releases its own records;
            // a shared one would be released twice.
            newTriangles_Recycle.push_back(Point2D::New(*a));
            newTriangles_Recycle.push_back(Point2D::New(*b));
            newTriangles_Recycle.push_back(Point2D::New(*e));
            b->Recycle();
            nGON_Recycle.erase(nGON_Recycle.begin() + ib);
            clipped = true;
        }
        if (nGON_Recycle.size() == 3) {
            for (Point2D* p : nGON_Recycle) newTriangles_Recycle.push_back(Point2D::New(*p));
            return true;
        }
        // Another pass needs a clip in this one, so the list keeps shrinking and the loop ends.
        if (!clipped) return false;
    }
}

int Triangulate2D::GetIndex(int i) {
    if (i < 0 || i >= IndiceCount()) {
        engine::Log::Error(engine::LogChannel::Mesh, "Triangulate2D.GetIndex: result position out of range");
        // Cannot be mistaken for a real corner, since Add accepts nothing above 65534.
        return INVALID_INDEX;
    }
    return newTriangles_Recycle[static_cast<size_t>(i)]->imCornerIndex;
}

void Triangulate2D::Recycle() {
    recycleResult();
    for (Point2D* p : nGON_Recycle) p->Recycle();
    nGON_Recycle.clear();
    inputRefused = false;
}

}  // namespace QORMesh
