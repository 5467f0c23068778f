/*
 * Builds a hull by sorting the points by x, then walking them forwards for the lower chain and
 * backwards for the upper one, dropping points that do not turn left. ComputeAndSortHull is the
 * entry for a whole list and computePolygon fills a vector the caller can reuse; both leave the
 * input reordered. GetConvexEdgeList is separate: it needs no sorting and reports index pairs into
 * the list as given.
 */
#include "maths/geometry/qor_convex_hull.h"

#include <cmath>
#include <utility>

#include "engine/scene/log.h"

namespace QORMaths {

using engine::Vector2;

std::vector<Vector2> QORConvexHull::ComputeAndSortHull(std::vector<Vector2>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<Vector2> hull;
    hull.reserve(
        static_cast<std::size_t>(2 * static_cast<int>(std::floor(std::sqrt(static_cast<double>(n))))));
    computePolygon(hull, points, 0, n);
    return hull;
}

std::vector<Vector2>& QORConvexHull::computePolygon(std::vector<Vector2>& hull, std::vector<Vector2>& points,
                                                    int offset, int count) {
    hull.clear();
    if (count <= 0) return hull;
    // Checked before sorting, so a refused range leaves the caller's points in their order and the
    // hull empty.
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > points.size()) {
        engine::Log::Error(engine::LogChannel::Maths, "QORConvexHull: the range lies outside the point list");
        return hull;
    }
    sort(points, count);
    // Rounds the capacity up to a multiple of 20, so 45 points reserve 60 and a reused hull seldom
    // grows.
    if (hull.capacity() < points.size()) hull.reserve((points.size() / 20 + 1) * 20);
    // For (0,0), (1,1), (2,3), (4,0) the last point gives -7 and then -4, popping two points and
    // leaving (0,0), (4,0). A zero also pops, which removes points in the middle of a straight
    // edge.
    for (int i = offset; i < offset + count; ++i) {
        while (hull.size() > 1 && ccw(hull, points[static_cast<std::size_t>(i)]) <= 0.0f) hull.pop_back();
        hull.push_back(points[static_cast<std::size_t>(i)]);
    }
    // Marks the end of the lower chain; the k + 1 limit below stops the return walk from popping
    // its last point.
    const std::size_t k = hull.size();
    for (int i = offset + count - 2; i >= offset; --i) {
        while (hull.size() >= k + 1 && ccw(hull, points[static_cast<std::size_t>(i)]) <= 0.0f)
            hull.pop_back();
        hull.push_back(points[static_cast<std::size_t>(i)]);
    }
    // The return walk ends on the starting point, which already opens the hull, so the repeat is
    // removed.
    hull.pop_back();
    return hull;
}

void QORConvexHull::sort(std::vector<Vector2>& values, int count) {
    if (count > static_cast<int>(values.size())) count = static_cast<int>(values.size());
    if (count < 2) return;
    std::vector<std::pair<int, int>> stack;
    stack.reserve(64);
    stack.emplace_back(0, count - 1);
    while (!stack.empty()) {
        const auto [lower, upper] = stack.back();
        stack.pop_back();
        // Ranges include both ends, so a pivot that lands at an edge leaves an empty range, which
        // is dropped here.
        if (lower >= upper) continue;
        const int a = quicksortPartition(values, lower, upper);
        // The smaller half is pushed last, so it is popped next and the stack stays shallow.
        if (upper - a >= a - lower) {
            stack.emplace_back(a + 1, upper);
            stack.emplace_back(lower, a - 1);
        } else {
            stack.emplace_back(lower, a - 1);
            stack.emplace_back(a + 1, upper);
        }
    }
}

int QORConvexHull::quicksortPartition(std::vector<Vector2>& values, int lower, int upper) {
    const Vector2 pivot = values[static_cast<std::size_t>(lower)];
    int i = lower;
    int j = upper;
    while (i < j) {
        while (i < j && values[static_cast<std::size_t>(i)].x <= pivot.x) ++i;
        // Needs no bounds test: the pivot's own value stays at lower until the loop is over, and
        // it fails both conditions.
        while (values[static_cast<std::size_t>(j)].x > pivot.x ||
               (values[static_cast<std::size_t>(j)].x == pivot.x &&
                values[static_cast<std::size_t>(j)].y < pivot.y))
            --j;
        if (i >= j) break;
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
    }
    // Everything left of j now has x no greater than the pivot's and everything right of it no
    // smaller, so j is final and sort leaves it out of both halves.
    values[static_cast<std::size_t>(lower)] = values[static_cast<std::size_t>(j)];
    values[static_cast<std::size_t>(j)] = pivot;
    return j;
}

float QORConvexHull::ccw(const std::vector<Vector2>& hull, Vector2 p3) {
    const Vector2 a = hull[hull.size() - 2];
    const Vector2 b = hull[hull.size() - 1];
    return (p3.y - a.y) * (b.x - a.x) - (p3.x - a.x) * (b.y - a.y);
}

std::vector<QORCore::Int2> QORConvexHull::GetConvexEdgeList(const std::vector<Vector2>& p) {
    std::vector<QORCore::Int2> edges;
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        const Vector2 d = (p[static_cast<std::size_t>(next)] - p[static_cast<std::size_t>(i)]).normalized();
        const Vector2 right(d.y, -d.x);
        bool convex = true;
        for (int k = 0; k < n && convex; ++k) {
            if (k == i || k == next) continue;
            const Vector2 toK =
                (p[static_cast<std::size_t>(k)] - p[static_cast<std::size_t>(i)]).normalized();
            // One point on the right is enough to reject an edge; points in line with it do not.
            // For the anticlockwise outline (0,0), (4,0), (4,4), (2,1), (0,4), both edges at the
            // notch (2,1) are rejected and (0,1), (1,2), (4,0) remain.
            if (Vector2::Dot(right, toK) > 0.0f) convex = false;
        }
        if (convex) edges.emplace_back(i, next);
    }
    return edges;
}

}  // namespace QORMaths
