#pragma once
// The two-spline track frame of one tunnel section: a centre spline along the tunnel's axis and a
// right spline one metre to the right of it. Evaluating both at one parameter gives a full frame,
// including the roll about the axis. Only the centre spline's lengths are read. Pooled: taken by
// NewDualSpline, returned by Recycle (which returns both splines to the spline pool).
#include <span>

#include "core/memory/object_pool.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "maths/spline/game_spline_point.h"
#include "maths/spline/spline.h"

namespace QORMaths::QORSpline {

class GameSpline {
public:
    Spline* splineCenter = nullptr;
    Spline* splineRight = nullptr;

    // A pooled track frame through the key positions, each right key one metre along rot[i] * X.
    // A missing rotation is taken as the identity (logged).
    static GameSpline* NewDualSpline(std::span<const engine::Vector3> pos,
                                     std::span<const engine::Quaternion> rot);
    static void Warmup(int elementsCount);
    void Recycle();
    static void recycle(GameSpline* gs);
    static int PooledCount() { return pooled().CountSpare(); }

    // The centre spline's total length (0 without splines).
    float TotalLength() const;
    // forward = centre tangent; up = forward x side, not normalised; right = rot * X.
    void Evaluate(float lerp, GameSplinePoint& pout) const;
    float LerpDelta4Speed(float speed, float lerpNow) const;
    // Moves and turns the whole track so that its frame at 0 becomes (pos, rot); lengths are kept.
    void AlignPath(engine::Vector3 pos, engine::Quaternion rot);
    void Translate(engine::Vector3 offsetAll);
    void RotatePathAsIs(engine::Quaternion rot);

private:
    static QORCore::ObjectPool_SAFE<GameSpline>& pooled();
    void init(std::span<const engine::Vector3> pos, std::span<const engine::Quaternion> rot);
};

}  // namespace QORMaths::QORSpline
