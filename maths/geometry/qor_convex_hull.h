#pragma once
// The 2D convex hull by the monotone chain (counter-clockwise from the first point of the x order,
// points on an edge left out) and the convex edges of a polygon. The hull sorts the caller's list
// in place. An empty list has no hull: the result is empty.
#include <vector>

#include "core/int_vectors.h"
#include "engine/math/vector2.h"

namespace QORMaths {

class QORConvexHull {
public:
    static std::vector<engine::Vector2> ComputeAndSortHull(std::vector<engine::Vector2>& points);
    static std::vector<engine::Vector2>& computePolygon(std::vector<engine::Vector2>& hull,
                                                        std::vector<engine::Vector2>& points, int offset,
                                                        int count);
    // Iterative quicksort of the first count entries by x (equal x in no fixed order of y).
    static void sort(std::vector<engine::Vector2>& values, int count);
    static int quicksortPartition(std::vector<engine::Vector2>& values, int lower, int upper);
    // Positive when the hull's last two points and p3 turn counter-clockwise.
    static float ccw(const std::vector<engine::Vector2>& hull, engine::Vector2 p3);
    // Edges (i, i + 1 mod n) with no other point strictly to their right.
    static std::vector<QORCore::Int2> GetConvexEdgeList(const std::vector<engine::Vector2>& dataSet);
};

}  // namespace QORMaths
