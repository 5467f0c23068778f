/*
 * Thin static calls pass lasers to and from the pool, while two static handles keep the root
 * object and the projection camera. The warm-up drives a whole laser cycle by hand: it sets a
 * camera, takes, projects and hides each laser, then frees them together and clears the camera.
 * The singleton part only completes initialisation.
 */
#include "effects/volume_lasers/volume_laser_manager.h"

#include <exception>
#include <vector>

#include "effects/volume_lasers/volume_laser.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

namespace Helixor {

engine::GameObject* VolumeLaserManager::GetRecycledVolumeLaser(VolumeLaser*& laser,
                                                               QORHelpers::ColorSet color) {
    laser = VolumeLaser::GetLaser(color);
    return laser->myGO();
}

void VolumeLaserManager::FreeLaserVolume(VolumeLaser* laser) {
    if (laser != nullptr) laser->Recycle();
}

engine::Transform& VolumeLaserManager::rootLasers() {
    if (!_rootLasers) {
        _rootLasers = engine::GameObject::Create("VolumeLasers");
        engine::GameObject& root = *_rootLasers;
        const int ignore = engine::Layers::NameToLayer("Ignore");
        // A negative index means the layer name is unknown; the root then keeps the layer it was
        // created with.
        if (ignore >= 0) root.layer = ignore;
        root.transform().SetLocalPosition(engine::Vector3::zero());
        root.transform().SetHierarchyCapacity(LaserRootHierarchyCapacity);
        root.MarkPersistent();
    }
    return _rootLasers->transform();
}

engine::Camera* VolumeLaserManager::ProjectionCamera() { return _projectionCamera.Get(); }

void VolumeLaserManager::SetProjectionCamera(engine::Camera* camera) {
    _projectionCamera = camera != nullptr ? engine::HandleOf(*camera) : engine::Handle<engine::Camera>();
}

void VolumeLaserManager::WarmupLasers() {
    std::vector<VolumeLaser*> lasers;
    // With the room reserved, push_back does not have to allocate after a laser is taken, so the
    // catch block has every laser it must give back.
    lasers.reserve(warmupCount);
    try {
        const std::vector<engine::Camera*>& cameras = engine::Camera::allCameras();
        // updateProjection does nothing without a projection camera, so one has to be set before
        // the loop.
        SetProjectionCamera(cameras.empty() ? nullptr : cameras.front());
        for (int i = 0; i < warmupCount; ++i) {
            VolumeLaser* laser = VolumeLaser::GetLaser(QORHelpers::ColorSet::Aqua);
            lasers.push_back(laser);
            laser->lateNew0 = engine::Vector3(0.0f, -4000.0f, 200.0f);
            laser->lateNew1 = engine::Vector3(200.0f, -4000.0f, 200.0f);
            laser->lateBrightness0 = 0.001f;
            laser->lateBrightness1 = 0.001f;
            laser->updateProjection();
            if (BoneLaserRenderer* renderer = laser->LaserRenderer()) renderer->FastHide();
        }
        // Freeing waits until all 40 are taken; giving each back inside the loop would let the
        // pool hand the same laser out again.
        for (VolumeLaser* laser : lasers) FreeLaserVolume(laser);
        SetProjectionCamera(nullptr);
    } catch (const std::exception& error) {
        engine::Log::Error(engine::LogChannel::Render,
                           std::string("VolumeLaserManager: the laser warm-up failed: ") + error.what());
        // The lasers taken so far go back: none stays active with no one to free it.
        for (VolumeLaser* laser : lasers) FreeLaserVolume(laser);
    }
    lasers.clear();
}

void VolumeLaserManager::ResetForTests() {
    _rootLasers.Reset();
    _projectionCamera.Reset();
    ResetSingleton();
}

void VolumeLaserManager::initSingleton() {
    // Start may find the singleton already initialised, so the completing call is guarded.
    if (!IsInitialized()) initDone_CallThisLast(this);
}

void VolumeLaserManager::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

}  // namespace Helixor
