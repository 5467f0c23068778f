/*
 * Drives flares, lasers and a line renderer from plain scene components. The flare tester sends
 * its group request every frame while enabled, and the updater then advances groups, flares and
 * lasers in LateUpdate, after those requests are in. The beam takes its colour from the tester on
 * the same object, while the spiral is computed once at start and handed to its line.
 */
#include "devtools/effect_testers.h"

#include <cmath>

#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "maths/geometry/qor_space.h"

namespace Helixor::Debugging {

void debugFlareTester::init() {
    // A new object drops values left from an earlier enable. The colour is taken only here, so a
    // change to it reaches the request when the component is next enabled; scale and brightness
    // are read each frame in update.
    Flares::FlareUpdateSettings fresh;
    fresh.groupTypeName = std::string(Flares::FlareGroups::GroupName_NearClipLaser);
    fresh.overrideColor_maybe_not_used = color;
    fresh.overrideTime_ZERO_Autoanim_NOT_IMPLEMENTED = 0.0f;
    fresh.groupAngleOffset = 0.0f;
    updateClip = fresh;
}

void debugFlareTester::clean() { Flares::FlareGroups::ReleaseID(FlareGroupClip_ID, false); }

void debugFlareTester::update(engine::Vector3 wpos) {
    updateClip.wpos = wpos;
    updateClip.groupGlobalScale = testGroupScale;
    updateClip.groupBrightness = testGroupBrightness;
    updateClip.camDirectionDotForFading_ONE_No_Fading =
        Flares::FlareUpdateSettings::CalcDot(wpos, transform().forward(), Flares::FlareManager::ViewCam());
    Flares::FlareGroups::GetIDOrUpdate(FlareGroupClip_ID, updateClip);
}

// With fov 90 and distance 5 the half angle is 45 degrees, its tangent is 1, and the result is
// (10, 10).
engine::Vector2 debugFlareTester::sizeAtDistance(float fov, float distance) {
    const float s = 2.0f * std::tan(fov * 0.017453292f * 0.5f) * distance;
    return {s, s};
}

engine::Bounds debugFlareTester::CalcFrustumBounds(const engine::Camera& cam) {
    return QORMaths::QORSpace::CalcFrustumBounds(cam);
}

void debugFlareUpdator::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    Flares::FlareGroups::DoUpdateTickAllGroups(dt, dt);
    Flares::FlareManager::TickAllFlares(dt, dt);
    VolumeLaser::LateRecalculateAllBoneTransforms();
}

void debugLassrBeam::Start() {
    const debugFlareTester* tester = gameObject().GetComponent<debugFlareTester>();
    if (tester == nullptr) {
        engine::Log::Error(engine::LogChannel::Game, "debugLassrBeam '" + gameObject().name() +
                                                         "': no debugFlareTester beside it for its colour");
        // The laser stays null after this return, so Update and OnDestroy have nothing to do.
        return;
    }
    VolumeLaserManager::GetRecycledVolumeLaser(laser, tester->color);
    if (laser != nullptr) laser->clipMode = VolumeLaser::ClippingMode::ClipAll;
}

void debugLassrBeam::Update() {
    if (laser == nullptr) return;
    const engine::Vector3 from = transform().position();
    laser->SetNewCoords(from, from + transform().forward() * length, 1.0f, 0.5f);
}

void debugLassrBeam::OnDestroy() {
    if (laser != nullptr) VolumeLaserManager::FreeLaserVolume(laser);
    // Cleared so that the pooled laser, which may be handed out again, is no longer reached from
    // here.
    laser = nullptr;
}

// Each rotation builds on the one before, so a point depends on all earlier samples. The step of
// angle shrinks along the way: 7 after the first sample, 0.1 after the 70th. The angle is not
// reset here, so a second call goes on from the last value and gives another curve.
void debugSpiral::createSpiral() {
    points_.clear();
    points_.reserve(1000);
    engine::Quaternion q = engine::Quaternion::identity();
    for (int i = 0; i < samples; ++i) {
        const float fi = static_cast<float>(i);
        // The radius starts at 1 and is negative from sample 35 to 103, which puts those points on
        // the opposite side of the centre.
        const float r = std::cos(fi / 22.0f);
        q = q * engine::Quaternion::Euler(std::cos(fi / 33.0f) * 5.0f, std::sin(angle) * 0.9f, 1.1f);
        points_.push_back((q * engine::Vector3::forward()) * r);
        // 0.099999994 is the single-precision value just below 0.1.
        angle += 0.099999994f / ((fi + 1.0f) / 70.0f);
    }
    if (LineRenderer2D_GPU* line = line2D.Get()) line->UpdateMeshWithWorldPoints(camToLookAt.Get(), points_);
}

}  // namespace Helixor::Debugging
