/*
 * Builds the shared sight presets and keeps a sight's mode and its base rotation in step. Each
 * preset starts from the Reset defaults and then gets its own mode, angles and range. Presets are
 * function-local statics handed out as const references, so a sight that must differ takes the
 * values through CopyFrom and changes its own copy.
 */
#include "objects/behaviours/ai_sight.h"

namespace Helixor {
namespace {

// x is the near distance and y the far one, as Near and Far read them.
const engine::Vector2 kShortRange{5.0f, 50.0f};
const engine::Vector2 kLongRange{25.0f, 90.0f};

AISight MakePreset(AISight::SightDirection mode, float horizontal, float vertical, engine::Vector2 nearFar) {
    AISight s;
    s.Reset();
    s.SetSightMode(mode);
    s._viewAngleHorizontal = horizontal;
    s._viewAngleVertical = vertical;
    s._viewNearFar = nearFar;
    return s;
}

}  // namespace

// Change the mode through here: writing _sightMode alone would leave the old rotation in place.
void AISight::SetSightMode(SightDirection mode) {
    _sightMode = mode;
    switch (mode) {
        case SightDirection::FrustumUp:
            sightBaseOrientation = engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
            break;
        case SightDirection::FrustumBack:
            sightBaseOrientation = engine::Quaternion::Euler(-180.0f, 0.0f, 0.0f);
            break;
        default:
            sightBaseOrientation = engine::Quaternion::identity();
            break;
    }
}

// The recognize fields keep whatever they held.
void AISight::Reset() {
    frustum.initialized = false;
    _sightMode = SightDirection::FrustumForward;
    sightBaseOrientation = engine::Quaternion::identity();
    _viewAngleHorizontal = 80.0f;
    _viewAngleVertical = 80.0f;
    _viewNearFar = kShortRange;
}

void AISight::CopyFrom(const AISight& from) {
    // Reset overwrites the fields read below, so the source must be a different object from the
    // receiver.
    Reset();
    SetSightMode(from._sightMode);
    _viewAngleHorizontal = from._viewAngleHorizontal;
    _viewAngleVertical = from._viewAngleVertical;
    _viewNearFar = from._viewNearFar;
}

const AISight& AISight::blind() {
    // With both angles 0, Aspect would divide 0 by 0, so test the mode before asking for it.
    static const AISight s = MakePreset(SightDirection::Blind, 0.0f, 0.0f, {0.0f, 0.0f});
    return s;
}
const AISight& AISight::laserBeam() {
    static const AISight s = MakePreset(SightDirection::FrustumForward, 55.0f, 55.0f, kShortRange);
    return s;
}
const AISight& AISight::laserTurretRotating() {
    static const AISight s = MakePreset(SightDirection::FrustumForward, 25.0f, 25.0f, kShortRange);
    return s;
}
const AISight& AISight::LaserShortRange_Up() {
    static const AISight s = MakePreset(SightDirection::FrustumUp, 185.0f, 185.0f, kShortRange);
    return s;
}
const AISight& AISight::LaserShortRange_Back() {
    static const AISight s = MakePreset(SightDirection::FrustumBack, 185.0f, 185.0f, kShortRange);
    return s;
}
const AISight& AISight::missileBattery() {
    static const AISight s = MakePreset(SightDirection::FrustumUp, 185.0f, 185.0f, kLongRange);
    return s;
}

}  // namespace Helixor
