#pragma once
// AISight (AISetup::AISight): a behaviour's view volume. A frustum placed at the object's eye each
// update (unless blind) decides whether the behaviour sees the player. The frustum is part of the
// sight's value; copying a sight in (CopyFrom) keeps the receiver's frustum and marks it stale, so
// nothing is seen until the next update refreshes it. The recognize fields are stored, never read.
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "maths/culling/culling_frustum.h"

namespace Helixor {

struct AISight {
    enum class RezognizeMode : std::int32_t { SphereDistance = 0, CylinderYAxis = 1, Frustum = 2 };
    enum class SightDirection : std::int32_t {
        FrustumForward = 0,
        FrustumUp = 1,
        FrustumBack = 2,
        Blind = 3
    };

    RezognizeMode recognizeMode_NOTUSED = RezognizeMode::SphereDistance;
    float _recognizePitch = 0.0f;
    float _recognizeDistance = 0.0f;
    SightDirection _sightMode = SightDirection::FrustumForward;
    engine::Quaternion sightBaseOrientation = engine::Quaternion::identity();
    QORMaths::CullingFrustum frustum;
    float _viewAngleHorizontal = 0.0f;
    float _viewAngleVertical = 0.0f;
    engine::Vector2 _viewNearFar;

    SightDirection SightMode() const { return _sightMode; }
    // Up looks along -90 about X, Back along -180; Forward and Blind along the object's own axes.
    void SetSightMode(SightDirection mode);
    // Frustum stale; forward, identity, 80 x 80 degrees, short range.
    void Reset();
    // Reset, then the other's mode, angles and near/far (not its recognize fields or frustum).
    void CopyFrom(const AISight& from);

    // The level argument is accepted and ignored.
    float Vertical(int /*level*/) const { return _viewAngleVertical; }
    float Horizontal(int /*level*/) const { return _viewAngleHorizontal; }
    float Near(int /*level*/) const { return _viewNearFar.x; }
    float Far(int /*level*/) const { return _viewNearFar.y; }
    float Aspect(int /*level*/) const { return _viewAngleVertical / _viewAngleHorizontal; }

    // Presets, built once.
    static const AISight& blind();
    static const AISight& laserBeam();
    static const AISight& laserTurretRotating();
    static const AISight& LaserShortRange_Up();
    static const AISight& LaserShortRange_Back();
    static const AISight& missileBattery();
};

}  // namespace Helixor
