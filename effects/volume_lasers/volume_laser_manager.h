#pragma once
// VolumeLaserManager: the volume lasers' scene singleton: the laser root every laser object hangs on,
// the projection camera all lasers are projected with (the player's view camera, set when the player is
// created), and the laser warm-up. It hands lasers out and takes them back (VolumeLaser). The root is
// made on first use on the layer "Ignore" at the origin and kept across scene loads; the lasers' own
// objects draw on the default layer. Main thread only.
#include "core/singleton.h"
#include "engine/scene/handle.h"
#include "helpers/engine/color_set.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

class VolumeLaser;

class VolumeLaserManager final : public QORCore::Singleton<VolumeLaserManager> {
public:
    static constexpr int LaserRootHierarchyCapacity = 200;
    static constexpr int warmupCount = 40;

    // A laser from the pool, started in that colour with ClipAll; returns its object.
    static engine::GameObject* GetRecycledVolumeLaser(VolumeLaser*& laser, QORHelpers::ColorSet color);
    static void FreeLaserVolume(VolumeLaser* laser);
    // Projects 40 Aqua lasers far below the first camera once, hides and frees them, and ends with no
    // projection camera. An error inside is logged, the lasers taken go back and the camera stays as set.
    static void WarmupLasers();

    // The laser root, made on first use (and again when something destroyed it).
    static engine::Transform& rootLasers();
    static engine::Camera* ProjectionCamera();
    static void SetProjectionCamera(engine::Camera* camera);
    // Forgets the root and the camera (tests).
    static void ResetForTests();

    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static inline engine::Handle<engine::GameObject> _rootLasers;
    static inline engine::Handle<engine::Camera> _projectionCamera;
};

}  // namespace Helixor
