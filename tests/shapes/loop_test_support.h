#pragma once
// Helpers of the shape tests: loops and groups from point lists, point lists back from loops,
// and a check that every pooled loop record went back to its pool.
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "shapes/looptools/edge_strip_info.h"
#include "shapes/looptools/loop_intersection.h"
#include "shapes/looptools/strip_group_transform.h"

namespace shapes_test {

using engine::Vector2;
using QORMaths::QORLoopTools::EdgePoints;
using QORMaths::QORLoopTools::EdgeStripInfo;
using QORMaths::QORLoopTools::LoopIntersection;
using QORMaths::QORLoopTools::StripGroupTransform;

inline std::vector<Vector2> Rect(float x0, float y0, float x1, float y1) {
    // Clockwise with y up: up the left side first.
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// A group placed with identity matrices and made current.
inline std::unique_ptr<StripGroupTransform> GroupOf(const std::vector<std::vector<Vector2>>& loops) {
    auto group = std::make_unique<StripGroupTransform>();
    group->InitFromPoints(loops.front());
    for (std::size_t i = 1; i < loops.size(); ++i) {
        StripGroupTransform extra;
        extra.InitFromPoints(loops[i]);
        for (EdgeStripInfo* loop : extra.myStrips) group->myStrips.push_back(loop);
        extra.myStrips.clear();
    }
    group->UpdateNewMatrices(nullptr, nullptr);
    group->PrecalcNewEdgeTransforms();
    return group;
}

// An unmarked pooled loop (as a running result is) from points.
inline EdgeStripInfo* LoopOf(const std::vector<Vector2>& points) {
    StripGroupTransform group;
    group.InitFromPoints(points);
    EdgeStripInfo* loop = group.myStrips.front();
    group.myStrips.clear();
    loop->imOriginal = false;
    return loop;
}

inline std::vector<Vector2> PointsOf(const EdgeStripInfo& loop) {
    std::vector<Vector2> points;
    for (const EdgePoints* edge : loop.edgeStrip_recycled) points.push_back(edge->targetAligned_P0);
    return points;
}

inline double ShoelaceArea(const std::vector<Vector2>& points) {
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2.0;
}

inline void RecycleAll(std::vector<EdgeStripInfo*>& loops) {
    for (EdgeStripInfo* loop : loops) loop->Recycle();
    loops.clear();
}

struct PoolCounts {
    int edges = EdgePoints::OutstandingCount();
    int loops = EdgeStripInfo::OutstandingCount();
    int crossings = LoopIntersection::OutstandingCount();
    bool operator==(const PoolCounts&) const = default;
};

}  // namespace shapes_test
