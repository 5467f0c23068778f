#pragma once
// One directed edge of a closed loop. Edge k of a loop ends where edge k + 1 starts. Working
// points are what every clipper test reads; source points are kept so that a group can place
// its loops again when its matrices change. Pooled: take with New, return with Recycle.
#include <cstdint>
#include <vector>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "shapes/looptools/loop_boxes.h"

namespace QORMaths::QORLoopTools {

class LoopIntersection;

class EdgePoints : public QORCore::Recyclable {
public:
    engine::Vector2 targetAligned_P0;
    engine::Vector2 targetAligned_P1;
    std::uint16_t i0 = 0;
    std::uint16_t i1 = 0;
    std::uint16_t myIndex = 0;
    OOBB_2D_Thin _oobb;
    engine::Vector2 origP0;
    engine::Vector2 origP1;
    // Crossings on this edge, ascending by distance from the start.
    std::vector<LoopIntersection*> intersectionsWhenTraversingLoop;
    float cacheWidth = 0.0f;
    float cacheInverseHeight = 1.0f;

    EdgePoints();

    static EdgePoints* New();
    // A pooled copy of `from`: points, indices and box; not its crossings or ray cache.
    static EdgePoints* New(const EdgePoints& from);
    static void Warmup(int elementsCount);
    void Recycle() override;
    // Records handed out and not yet returned.
    static int OutstandingCount();

    engine::Vector2 GetCoord() const { return targetAligned_P0; }
    const OOBB_2D_Thin& oobb() const { return _oobb; }

    void CalcOOBB() { _oobb.Init(targetAligned_P0, targetAligned_P1); }
    bool IsOutside(const OOBB_2D_Thin& tested) const { return _oobb.IsOutside(tested); }
    bool IsOutside(const EdgePoints& tested) const { return _oobb.IsOutside(tested._oobb); }

    // Working points = the source points through `mat` as an affine 3x4 transform; box updated.
    void PreTransformAndOOBB(const engine::Matrix4x4& mat);
    engine::Vector3 PreTransform1(const engine::Matrix4x4& mat) const;

    float GetX4Y(float y) const {
        return targetAligned_P0.x + (targetAligned_P0.y - y) * cacheInverseHeight * cacheWidth;
    }
    bool IsXInside(float x) const { return _oobb.Min.x <= x && x <= _oobb.Max.x; }
    bool IsYInside(float v) const { return _oobb.Min.y <= v && v <= _oobb.Max.y; }
    void calcRaycache();
    // Turns the edge around; the box is symmetric and stays.
    void debugReverse();

    // x and y of `mat` applied to (p.x, p.y, 0) without a perspective divide.
    static engine::Vector2 TransformXY(const engine::Matrix4x4& mat, engine::Vector2 p);

private:
    static QORCore::ObjectPool<EdgePoints>& pool();
};

// A loop's edges in walking order.
using EdgeList = std::vector<EdgePoints*>;

}  // namespace QORMaths::QORLoopTools
