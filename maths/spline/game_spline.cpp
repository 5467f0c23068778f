/*
 * Builds a track section from two pooled splines fed by one list of keys, then reads position and
 * heading from the centre spline and roll from the direction towards the right one. A section
 * lives from NewDualSpline to Recycle, and its splines go back with it. Whatever moves the section
 * must move both splines alike, or the roll changes.
 */
#include "maths/spline/game_spline.h"

#include <string>
#include <vector>

#include "engine/scene/log.h"

namespace QORMaths::QORSpline {

using engine::Quaternion;
using engine::Vector3;

// Built on first use, with recycle handed over as the hook that empties a returned frame.
QORCore::ObjectPool_SAFE<GameSpline>& GameSpline::pooled() {
    // Never destroyed: frames may come back while the program exits.
    static auto* pool = new QORCore::ObjectPool_SAFE<GameSpline>(nullptr, &GameSpline::recycle);
    return *pool;
}

GameSpline* GameSpline::NewDualSpline(std::span<const Vector3> pos, std::span<const Quaternion> rot) {
    GameSpline* gs = pooled().Get();
    gs->init(pos, rot);
    return gs;
}

// Overwrites both spline pointers without returning the old ones, so the frame must arrive empty,
// as recycle leaves it.
void GameSpline::init(std::span<const Vector3> pos, std::span<const Quaternion> rot) {
    const int n = static_cast<int>(pos.size());
    if (rot.size() < pos.size()) {
        engine::Log::Error(engine::LogChannel::Maths, "GameSpline: " + std::to_string(rot.size()) +
                                                          " rotations for " + std::to_string(n) +
                                                          " positions; the rest are taken as the identity");
    }
    splineCenter = Spline::GetSpline(n);
    splineRight = Spline::GetSpline(n);
    // With the identity, a key at (0, 0, 5) gets its right key at (1, 0, 5).
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const Quaternion r = k < rot.size() ? rot[k] : Quaternion::identity();
        splineCenter->SetKey(i, pos[k]);
        splineRight->SetKey(i, pos[k] + r * Vector3(1.0f, 0.0f, 0.0f));
    }
    // Must follow the key loop, since the lengths depend on the keys.
    splineCenter->CalcSegmentLengths_NOW();
}

void GameSpline::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }

void GameSpline::Recycle() { pooled().Release(this); }

// Clearing the pointers matters: the spline pool may hand these splines to another section, and a
// second call must not return them twice.
void GameSpline::recycle(GameSpline* gs) {
    if (gs == nullptr) return;
    if (gs->splineCenter != nullptr) gs->splineCenter->Recycle();
    if (gs->splineRight != nullptr) gs->splineRight->Recycle();
    gs->splineCenter = nullptr;
    gs->splineRight = nullptr;
}

float GameSpline::TotalLength() const {
    return splineCenter != nullptr ? splineCenter->pointData.TotalLength() : 0.0f;
}

void GameSpline::Evaluate(float lerp, GameSplinePoint& pout) const {
    if (splineCenter == nullptr || splineRight == nullptr) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "GameSpline::Evaluate: the track frame holds no splines");
        // Overwrites the caller's point, so a stale frame is not mistaken for a result.
        pout = GameSplinePoint{};
        return;
    }
    Vector3 forward;
    Vector3 position;
    splineCenter->EvaluateWithTangent(lerp, position, forward);
    // Normalised because between keys the two curves need not stay one metre apart.
    const Vector3 side = (splineRight->Evaluate(lerp) - position).normalized();
    // The order matters: Z x X gives +Y, while the swapped product would point down.
    const Vector3 up = Vector3::Cross(forward, side);
    const Quaternion rotation = Quaternion::LookRotation(forward, up);
    pout.pos = position;
    // Right comes from the rotation, not from side, which need not be exactly perpendicular to
    // forward.
    pout.set(rotation, forward, rotation * Vector3(1.0f, 0.0f, 0.0f), up);
}

float GameSpline::LerpDelta4Speed(float speed, float lerpNow) const {
    if (splineCenter == nullptr) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "GameSpline::LerpDelta4Speed: the track frame holds no splines");
        return 0.0f;
    }
    return splineCenter->LerpDelta4Speed(speed, lerpNow);
}

// The start frame is read before anything moves, and both splines use that same reading. The first
// pass brings the start to the origin unturned, the second places it: with a start at (0, 0, 10),
// no turns and a target of (5, 0, 0), a key at (0, 0, 12) goes to (0, 0, 2), then (5, 0, 2).
void GameSpline::AlignPath(Vector3 pos, Quaternion rot) {
    if (splineCenter == nullptr && splineRight == nullptr) return;
    GameSplinePoint start{};
    Evaluate(0.0f, start);
    const Quaternion inv = Quaternion::Inverse(start.rot());
    if (splineCenter != nullptr) splineCenter->OrientKeys_PosRot(-start.pos, inv);
    if (splineRight != nullptr) splineRight->OrientKeys_PosRot(-start.pos, inv);
    if (splineCenter != nullptr) splineCenter->OrientKeys_RotPos(pos, rot);
    if (splineRight != nullptr) splineRight->OrientKeys_RotPos(pos, rot);
}

void GameSpline::Translate(Vector3 offsetAll) {
    if (splineCenter != nullptr) splineCenter->OrientKeys_Pos(offsetAll);
    if (splineRight != nullptr) splineRight->OrientKeys_Pos(offsetAll);
}

// Turns about the coordinate origin, so a section that starts elsewhere also changes its place.
void GameSpline::RotatePathAsIs(Quaternion rot) {
    if (splineCenter != nullptr) splineCenter->OrientKeys_PosRot(Vector3::zero(), rot);
    if (splineRight != nullptr) splineRight->OrientKeys_PosRot(Vector3::zero(), rot);
}

}  // namespace QORMaths::QORSpline
