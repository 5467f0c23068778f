#include "mesh/geometry/simple_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "maths/geometry/points_and_lines.h"
#include "mesh/geometry/trigonometry.h"

namespace QORMesh {

using engine::Vector2;
using triangle2D = SimpleMesh::triangle2D;
using triangleGroup2D = SimpleMesh::triangleGroup2D;

triangle2D::triangle2D(const Vector2& a, const Vector2& b, const Vector2& c) : p0(a), p1(b), p2(c) {
    preCalc();
}

void triangle2D::preCalc() {
    const float side = p1.x * p2.y + p0.x * (p1.y - p2.y) + (p2.x - p1.x) * p0.y - p1.y * p2.x;
    isCW = side <= 0.0f;
    area = side * 0.5f;
    area1 = 1.0f / side;
    s1 = p0.y * p2.x - p0.x * p2.y;
    s2 = p2.y - p0.y;
    s3 = p0.x - p2.x;
    t1 = p0.x * p1.y - p0.y * p1.x;
    t2 = p0.y - p1.y;
    t3 = p1.x - p0.x;
}

void triangle2D::removeNeighbour(const triangle2D* t) {
    for (auto*& n : a_neighbours) {
        if (n == t) n = nullptr;
    }
}

bool triangle2D::isPointOnTriangle(const Vector2& p) const {
    const float s = area1 * (s1 + s2 * p.x + s3 * p.y);
    if (!(s >= 0.0f && s <= 1.0f)) return false;
    const float t = area1 * (t1 + t2 * p.x + t3 * p.y);
    return t >= 0.0f && t <= 1.0f && s + t <= 1.0f;
}

std::vector<int> triangle2D::getCommonPoints(const triangle2D& with) const {
    std::vector<int> out;
    for (int i : index) {
        if (with.isMine(i)) out.push_back(i);
    }
    return out;
}

int triangle2D::getPointOtherThan(const std::vector<int>& a_not) const {
    for (int i : index) {
        if (std::find(a_not.begin(), a_not.end(), i) == a_not.end()) return i;
    }
    return -1;
}

void triangle2D::getShrinked(float amount, Vector2& outp0, Vector2& outp1, Vector2& outp2) const {
    outp0 = p0 + ((p1 + p2) * 0.5f - p0) * amount;
    outp1 = p1 + ((p2 + p0) * 0.5f - p1) * amount;
    outp2 = p2 + ((p0 + p1) * 0.5f - p2) * amount;
}

bool triangle2D::IsThin() const {
    const float a = (p1 - p0).magnitude(), b = (p2 - p1).magnitude(), c = (p0 - p2).magnitude();
    auto within = [](float sum, float side) { return std::fabs(sum - side) <= 0.03f * sum; };
    return within(b + c, a) || within(a + c, b) || within(a + b, c);
}

triangleGroup2D::triangleGroup2D(std::vector<Vector2> polygon) : a_vertices(std::move(polygon)) {
    processNGon();
    processNeighbours();
}

std::vector<triangle2D*> triangleGroup2D::rawTriangles() const {
    std::vector<triangle2D*> out;
    out.reserve(l_triangles.size());
    for (const auto& t : l_triangles) out.push_back(t.get());
    return out;
}

void triangleGroup2D::processNGon() {
    std::vector<int> indices(a_vertices.size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    removeEar(a_vertices, indices);
}

void triangleGroup2D::removeEar(const std::vector<Vector2>& a_points, std::vector<int>& l_i) {
    bool added = true;
    while (added) {
        added = false;
        for (size_t i = 0; i < l_i.size() && l_i.size() > 2; ++i) {
            const size_t n = l_i.size();
            const int a = l_i[i % n], b = l_i[(i + 1) % n], c = l_i[(i + 2) % n];
            auto tri = std::make_unique<triangle2D>(a_points[static_cast<size_t>(a)],
                                                    a_points[static_cast<size_t>(b)],
                                                    a_points[static_cast<size_t>(c)]);
            if (!tri->isCW) continue;
            bool blocked = false;
            // Every point of the polygon counts, also those already clipped off.
            for (size_t k = 0; k < a_points.size() && !blocked; ++k) {
                const int idx = static_cast<int>(k);
                if (idx == a || idx == b || idx == c) continue;
                blocked = tri->isPointOnTriangle(a_points[k]);
            }
            if (blocked) continue;
            tri->storeIndices(a, b, c);
            tri->debugIndex = nextDebugIndex++;
            l_triangles.push_back(std::move(tri));
            l_i.erase(l_i.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
            added = true;
        }
    }
}

void triangleGroup2D::edgeFillNeighbour(int e, triangle2D& tri, triangle2D& to) {
    const int a = tri.index[static_cast<size_t>(e)], b = tri.index[static_cast<size_t>((e + 1) % 3)];
    for (int k = 0; k < 3; ++k) {
        if (sharedEdge(a, b, to.index[static_cast<size_t>(k)], to.index[static_cast<size_t>((k + 1) % 3)])) {
            tri.a_neighbours[static_cast<size_t>(e)] = &to;
            to.a_neighbours[static_cast<size_t>(k)] = &tri;
            return;
        }
    }
}

void triangleGroup2D::processNeighboursInList(const std::vector<triangle2D*>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[i]->getCommonPoints(*list[j]).empty()) continue;
            for (int e = 0; e < 3; ++e) edgeFillNeighbour(e, *list[i], *list[j]);
        }
    }
}

bool triangleGroup2D::isCWNGon(const std::vector<int>& indices) const {
    std::vector<Vector2> pts;
    pts.reserve(indices.size());
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= a_vertices.size()) return false;
        pts.push_back(a_vertices[static_cast<size_t>(i)]);
    }
    return QORGeometry::Trigonometry::isCW(pts);
}

bool triangleGroup2D::isConvexQuad(const std::array<int, 4>& q) const {
    const Vector2 &a = a_vertices[static_cast<size_t>(q[0])], &b = a_vertices[static_cast<size_t>(q[1])],
                  &c = a_vertices[static_cast<size_t>(q[2])], &d = a_vertices[static_cast<size_t>(q[3])];
    Vector2 hit;
    if (!QORMaths::PointsAndLines::FindInfiniteLineIntersectionPoint(a, c, b, d, hit)) return false;
    auto inRange = [](float v, float e0, float e1) { return std::min(e0, e1) <= v && v <= std::max(e0, e1); };
    return inRange(hit.x, a.x, c.x) && inRange(hit.y, a.y, c.y) && inRange(hit.x, b.x, d.x) &&
           inRange(hit.y, b.y, d.y);
}

std::optional<std::array<int, 4>> triangleGroup2D::quadFromTriangles(const triangle2D& tri,
                                                                     const triangle2D& nei) const {
    const std::vector<int> shared = tri.getCommonPoints(nei);
    if (shared.size() != 2) return std::nullopt;
    std::array<int, 4> quad{shared[0], tri.getPointOtherThan(shared), shared[1],
                            nei.getPointOtherThan(shared)};
    if (!isCWNGon({quad[0], quad[1], quad[2], quad[3]})) std::swap(quad[1], quad[3]);
    return quad;
}

void triangleGroup2D::reIndexTriangle(triangle2D& tri, int a, int b, int c) const {
    tri.storeIndices(a, b, c);
    tri.p0 = a_vertices[static_cast<size_t>(a)];
    tri.p1 = a_vertices[static_cast<size_t>(b)];
    tri.p2 = a_vertices[static_cast<size_t>(c)];
    tri.preCalc();
}

void triangleGroup2D::spinEdges(triangle2D& tri, triangle2D& nei, const std::array<int, 4>& q,
                                bool forceSpin) {
    for (int i : q) {
        if (i < 0 || static_cast<size_t>(i) >= a_vertices.size()) {
            engine::Log::Error(engine::LogChannel::Mesh,
                               "SimpleMesh.spinEdges: quad corner outside the polygon");
            return;
        }
    }
    auto at = [this](int i) { return a_vertices[static_cast<size_t>(i)]; };
    if (!forceSpin && (at(q[1]) - at(q[3])).magnitude() >= (at(q[0]) - at(q[2])).magnitude()) return;
    std::vector<triangle2D*> gathered{&tri, &nei};
    for (triangle2D* t : {&tri, &nei}) {
        for (triangle2D* n : t->a_neighbours) {
            if (n == nullptr || n == &tri || n == &nei) continue;
            n->removeNeighbour(&tri);
            n->removeNeighbour(&nei);
            if (std::find(gathered.begin(), gathered.end(), n) == gathered.end()) gathered.push_back(n);
        }
    }
    tri.a_neighbours = {nullptr, nullptr, nullptr};
    nei.a_neighbours = {nullptr, nullptr, nullptr};
    reIndexTriangle(tri, q[1], q[2], q[3]);
    reIndexTriangle(nei, q[3], q[0], q[1]);
    processNeighboursInList(gathered);
}

}  // namespace QORMesh
