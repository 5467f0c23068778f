/*
 * Runs the pooled volume lasers from request to return. GetLaser takes one from the pool, sets it
 * up and lists it as active; SetNewCoords only stores its ends and brightnesses.
 * LateRecalculateAllBoneTransforms later projects each active laser through the camera, cuts it at
 * the near plane and places its bones. Recycle hands it back, which hides it and releases its
 * flare. The pool and the active list are shared by all lasers, so a laser must be returned
 * exactly once.
 */
#include "effects/volume_lasers/volume_laser.h"

#include <cmath>
#include <vector>

#include "core/qor_mathf.h"
#include "effects/flares/flare_groups.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "game/world/origin_shift.h"

namespace Helixor {

namespace {
// Before main: the beams keep their end points in world space, so they move with the tunnel's floating
// origin.
[[maybe_unused]] const bool followsTheOrigin =
    (OriginShift::Join(OriginShift::Rank::VolumeLasers, &VolumeLaser::Realign2World), true);
}  // namespace

using engine::Vector3;

namespace {

// Two ends of equal camera depth have no interpolation factor towards the safe plane.
constexpr float kEqualDepth = 1e-5f;

}  // namespace

VolumeLaser::VolumeLaser() = default;
VolumeLaser::~VolumeLaser() = default;

QORCore::ObjectPool<VolumeLaser>& VolumeLaser::pooled() {
    // The recycle callback does the clean-up when a laser is released, so taking it off the active
    // list is tied to the return to the pool.
    static QORCore::ObjectPool<VolumeLaser> pool(nullptr, &VolumeLaser::recycle);
    return pool;
}

QORCore::DictionaryList<VolumeLaser*>& VolumeLaser::activeLasers() {
    static QORCore::DictionaryList<VolumeLaser*> active(ActiveCapacity);
    return active;
}

int VolumeLaser::PooledCount() { return pooled().CountSpare(); }

void VolumeLaser::camFacingLerp(float value) { _camFacingLerp = QORCore::QORMathf::Clamp01(value); }

// The laser still holds the ends of its last use, so the caller must set new coordinates before
// the next recalculation.
VolumeLaser* VolumeLaser::GetLaser(QORHelpers::ColorSet color) {
    VolumeLaser* laser = pooled().Get();
    laser->Init(color, ClippingMode::ClipAll);
    activeLasers().Add(laser);
    return laser;
}

void VolumeLaser::Init(QORHelpers::ColorSet color, ClippingMode mode) {
    clipMode = mode;
    // True on first use and also when the object was destroyed from outside, so a pooled laser
    // gets a new object and createdCount rises again.
    if (!_myGO) {
        _myGO = engine::GameObject::Create("VolumeLaser");
        _myGO->transform().SetHierarchyCapacity(4);
        _myGO->transform().SetParent(&VolumeLaserManager::rootLasers(), false);
        ++createdCount;
    }
    // The bones receive world positions as local ones, so this object must add no offset or
    // rotation of its own.
    _myGO->transform().SetLocalPosition(Vector3::zero());
    _myGO->transform().SetLocalRotation(engine::Quaternion::identity());
    if (!laserRenderer) laserRenderer = std::make_unique<BoneLaserRenderer>();
    laserRenderer->Init(*_myGO, color);
    updateClip.groupTypeName = Flares::FlareGroups::GroupName_NearClipLaser;
    updateClip.overrideColor_maybe_not_used = laserRenderer->Color();
    updateClip.overrideTime_ZERO_Autoanim_NOT_IMPLEMENTED = 0.0f;
    updateClip.groupGlobalScale = 1.0f;
    updateClip.groupAngleOffset = 0.0f;
    updateClip.groupBrightness = 1.0f;
}

// Nothing moves here. Several calls before one recalculation cost nothing extra, and the last one
// wins.
void VolumeLaser::SetNewCoords(Vector3 new0, Vector3 new1, float br0, float br1) {
    lateNew0 = new0;
    lateNew1 = new1;
    lateBrightness0 = br0;
    lateBrightness1 = br1;
}

void VolumeLaser::Recycle() {
    // A laser given back twice would later serve two requesters at once.
    if (!activeLasers().Contains(this)) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "VolumeLaser: a laser was freed that is not in use");
        return;
    }
    pooled().Release(this);
}

void VolumeLaser::recycle(VolumeLaser* laser) {
    activeLasers().Remove(laser);
    laser->hideAndReleaseFlare();
}

void VolumeLaser::show() {
    if (laserRenderer) laserRenderer->FastShow();
}

void VolumeLaser::hideAndReleaseFlare() {
    if (laserRenderer) laserRenderer->FastHide();
    // An ID of 0 means that no flare group is held.
    if (FlareGroupClip_ID != 0) Flares::FlareGroups::ReleaseID(FlareGroupClip_ID, true);
}

void VolumeLaser::Warmup(int count) {
    if (count <= 0) return;
    std::vector<VolumeLaser*> taken;
    taken.reserve(static_cast<std::size_t>(count));
    // All lasers are taken before the first goes back. Returning each at once would hand out the
    // same one again and leave the pool with a single laser.
    for (int i = 0; i < count; ++i) taken.push_back(GetLaser(QORHelpers::ColorSet::Red));
    for (VolumeLaser* laser : taken) laser->Recycle();
}

void VolumeLaser::LateRecalculateAllBoneTransforms() {
    QORCore::DictionaryList<VolumeLaser*>& active = activeLasers();
    for (int i = 0; i < active.Count(); ++i) active[i]->updateProjection();
}

// Shifts only the stored ends; the bones follow at the next recalculation.
void VolumeLaser::Realign2World(Vector3 offset) {
    QORCore::DictionaryList<VolumeLaser*>& active = activeLasers();
    for (int i = 0; i < active.Count(); ++i) {
        active[i]->lateNew0 = active[i]->lateNew0 + offset;
        active[i]->lateNew1 = active[i]->lateNew1 + offset;
    }
}

// The margin keeps a cut beam slightly beyond the real near plane. Without a camera the margin
// alone is returned.
float VolumeLaser::SafeNearPlane() {
    const engine::Camera* camera = VolumeLaserManager::ProjectionCamera();
    return (camera != nullptr ? camera->nearClipPlane : 0.0f) + nearClipSafe;
}

void VolumeLaser::updateProjection() {
    const engine::Camera* camera = VolumeLaserManager::ProjectionCamera();
    if (camera == nullptr) return;
    // Its object was destroyed from outside (a World reset): nothing to place until it is taken again.
    if (!_myGO || !laserRenderer || laserRenderer->Mesh() == nullptr) return;
    if (processWorldCornerPoints(*camera, lateNew0, lateNew1, lateBrightness0, lateBrightness1))
        laserRenderer->FastShow();
    else
        laserRenderer->FastHide();
}

// Returns false when the beam is not to be drawn. The ends and brightnesses are copies, so
// swapping and cutting them leaves the stored values as the caller set them.
bool VolumeLaser::processWorldCornerPoints(const engine::Camera& camera, Vector3 w0, Vector3 w1, float b0,
                                           float b1) {
    Vector3 p0 = camera.WorldToViewportPoint(w0);
    Vector3 p1 = camera.WorldToViewportPoint(w1);
    WasClippingCameraNearPlane = false;
    const float n = camera.nearClipPlane;
    // With a near plane at 0.3 and ends at depths 0.1 and 5, NoClipping hides the beam, while the
    // other modes go on because one end is visible.
    if (clipMode == ClippingMode::NoClipping) {
        if (p0.z < n || p1.z < n) return false;
    } else if (p0.z < n && p1.z < n) {
        return false;
    }
    // From here on the first end is the nearer one, which the cut and the depth blend rely on.
    // Brightness moves with its end, and the start bone may thus stand at the caller's second
    // point.
    if (p0.z > p1.z) {
        std::swap(w0, w1);
        std::swap(p0, p1);
        std::swap(b0, b1);
    }
    if (clipMode == ClippingMode::ClipAll) {
        const Vector3 camPos = camera.transform().position();
        // Taken from the uncut ends, before the cut moves them. It is the cosine between the line
        // of sight to the far end and the beam, so it nears 1 when the beam runs straight away
        // from the camera.
        const float f = Vector3::Dot((w1 - camPos).normalized(), (w1 - w0).normalized());
        if (intersectNearPlane(camera, w0, w1)) {
            WasClippingCameraNearPlane = true;
            updateClip.wpos = w0;
            updateClip.groupGlobalScale = 1.0f;
            updateClip.groupAngleOffset = 0.0f;
            updateClip.groupBrightness = 1.0f;
            updateClip.camDirectionDotForFading_ONE_No_Fading = f;
            Flares::FlareGroups::GetIDOrUpdate(FlareGroupClip_ID, updateClip);
            // The cut moved the world points, so their viewport positions and depths are computed
            // again.
            p0 = camera.WorldToViewportPoint(w0);
            p1 = camera.WorldToViewportPoint(w1);
        }
    }
    // The far end's depth is pulled to the near end's as the beam turns to point at the camera.
    const float l = engine::Vector2(p1.x - p0.x, p1.y - p0.y).magnitude();
    const float c = engine::Mathf::InverseLerp(fadeStartDist, fadeMaxBrightDist, l);
    // With depths 2 and 10 and c = 0.5 the far end comes to depth 6; at c = 1 both depths are
    // equal. Only z changes, so the end keeps its place on the screen while its world position
    // moves.
    p1.z = p1.z + (p0.z - p1.z) * c;
    w0 = camera.ViewportToWorldPoint(p0);
    w1 = camera.ViewportToWorldPoint(p1);
    processScreenPoints(camera, w0, w1, p0, p1);
    stretchBones(p0, p1, b0, b1);
    return true;
}

// Moves the near end onto the safe plane and reports whether it did. The caller must pass the
// nearer end first: if that one is far enough away, so is the other.
bool VolumeLaser::intersectNearPlane(const engine::Camera& camera, Vector3& w0, Vector3& w1) const {
    const float s = SafeNearPlane();
    const engine::Transform& pose = camera.transform();
    const float z0 = pose.InverseTransformPoint(w0).z;
    const float z1 = pose.InverseTransformPoint(w1).z;
    if (!(z0 < s)) return false;
    if (std::fabs(z1 - z0) < kEqualDepth) {
        // Both ends at one depth closer than the safe plane: both move straight onto it.
        const Vector3 forward = pose.forward();
        w0 = w0 + forward * (s - z0);
        w1 = w1 + forward * (s - z1);
        return true;
    }
    // With the safe plane at 0.5 and depths 0.1 and 4.1 the factor is 0.4 / 4 = 0.1, which brings
    // the near end to depth 0.5 along the beam.
    w0 = w0 + (w1 - w0) * ((s - z0) / (z1 - z0));
    return true;
}

void VolumeLaser::processScreenPoints(const engine::Camera& camera, Vector3 w0, Vector3 w1, Vector3 p0,
                                      Vector3 p1) {
    const Vector3 d = w1 - w0;
    // Ends that coincide give no direction, so +X stands in and LookRotation still gets a usable
    // axis.
    const Vector3 dirNorm = d.sqrMagnitude() > 0.0f ? d.normalized() : Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 e = (p1 - p0).normalized();
    // The beam's screen direction turned a quarter: a beam running right, (1, 0), gives (0, -1).
    // The laser mesh is flat in its YZ plane with Z along the beam, so aiming Y across the beam on
    // screen shows its broad side to the camera.
    const engine::Vector2 h(e.y, -e.x);
    const Vector3 dirUp =
        (camera.ViewportToWorldPoint(Vector3(p0.x + h.x, p0.y + h.y, p0.z)) - w0).normalized();
    const engine::Quaternion r = engine::Quaternion::LookRotation(dirNorm, dirUp);
    engine::Quaternion r0 = r;
    engine::Quaternion r1 = r;
    // At 0 the turn is skipped. Above 0 each bone is turned about its own Y axis by that share of
    // the angle between its X axis, the normal of the flat mesh, and the camera's forward.
    if (_camFacingLerp > 0.0f) {
        const Vector3 camForward = camera.transform().forward();
        for (engine::Quaternion* q : {&r0, &r1}) {
            const float a = Vector3::Angle(*q * Vector3::right(), camForward);
            const engine::Quaternion target = *q * engine::Quaternion::AngleAxis(-a, Vector3::up());
            *q = engine::Quaternion::Lerp(*q, target, _camFacingLerp);
        }
    }
    laserRenderer->UpdateBones(w0, w1, r0, r1);
}

void VolumeLaser::stretchBones(Vector3 p0, Vector3 p1, float b0, float b1) {
    const float m = engine::Vector2(p1.x - p0.x, p1.y - p0.y).magnitude();
    // The length m is never negative, so alpha stays within a quarter turn and k within 0.5 to the
    // power 1.4, about 0.38. The start cap thus grows to at most about 2.5 widths and the end cap
    // to about 12.4; with equal depths both are one width long.
    const float alpha = std::fabs(std::atan2((p1.z - p0.z) / zCameraSqueeze, m));
    const float k = std::pow(QORCore::QORMathf::Clamp01(alpha / 3.14159265358979f), 1.4f);
    float startLength = (4.0f * k + 1.0f) * width;
    // The start cap bulges back from the safe plane towards the camera, so a length above the
    // margin would reach through the near plane.
    if (WasClippingCameraNearPlane && startLength > nearClipSafe) startLength = nearClipSafe;
    const float endLength = (30.0f * k + 1.0f) * width;
    // Brightness scales the bone on all three axes, so a dimmer end is drawn smaller and 0 shrinks
    // its cap to a point.
    if (engine::Transform* start = laserRenderer->boneStart.Get())
        start->SetLocalScale(Vector3(width, width, startLength) * b0);
    if (engine::Transform* end = laserRenderer->boneEnd.Get())
        end->SetLocalScale(Vector3(width, width, endLength) * b1);
}

}  // namespace Helixor
