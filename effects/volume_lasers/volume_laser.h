#pragma once
// VolumeLaser: one glowing beam between two world points, drawn with the shared two-bone laser mesh.
// A requester takes a laser (VolumeLaserManager::GetRecycledVolumeLaser), gives it new end points every
// frame (SetNewCoords) and frees it. After all objects have moved, every active laser is projected with
// the projection camera (LateRecalculateAllBoneTransforms): it is hidden when it lies behind the camera,
// its near end is clipped to a safe plane 0.8 in front of the near plane (raising a "nearcliplaser" flare
// group there), its far end's depth is pulled towards the near end's when the beam points at the camera,
// and its two bones are placed, turned and scaled so that the beam keeps a flat, camera-facing band
// whose half-disc ends stretch as it turns into the screen.
//
// Lasers are pooled with their object, renderer and bones, and kept for the run; no mesh is built per
// laser or per frame. Main thread only.
#include <memory>

#include "core/memory/dictionary_list.h"
#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "effects/volume_lasers/bone_laser_renderer.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "helpers/engine/color_set.h"
#include "objects/behaviours/flare_update_settings.h"

namespace engine {
class Camera;
}

namespace Helixor {

class VolumeLaser final : public QORCore::Recyclable {
public:
    enum class ClippingMode : std::int32_t { NoClipping = 0, ClipAll = 1 };
    static constexpr float nearClipSafe = 0.8f;
    static constexpr int ActiveCapacity = 50;

    VolumeLaser();
    ~VolumeLaser() override;

    float width = 1.0f;               // half-width of the band and base length of its ends
    float fadeMaxBrightDist = 0.04f;  // screen distance at or below which the far end takes the near depth
    float fadeStartDist = 0.3f;       // screen distance at or above which the far end keeps its depth
    float zCameraSqueeze = 20.0f;     // divisor of the depth difference in the end-stretch angle
    ClippingMode clipMode = ClippingMode::ClipAll;
    bool WasClippingCameraNearPlane = false;  // this frame's projection clipped the near end
    int FlareGroupClip_ID = 0;
    Flares::FlareUpdateSettings updateClip;
    engine::Vector3 lateNew0{0.0f, 0.0f, 0.0f};
    engine::Vector3 lateNew1{0.0f, 0.0f, 0.0f};
    float lateBrightness0 = 1.0f;
    float lateBrightness1 = 1.0f;

    float camFacingLerp() const { return _camFacingLerp; }
    // How far the bones turn further towards the camera, clamped to 0..1.
    void camFacingLerp(float value);

    // A pooled laser started in that colour with ClipAll, added to the active lasers.
    static VolumeLaser* GetLaser(QORHelpers::ColorSet color);
    void Init(QORHelpers::ColorSet color, ClippingMode mode);
    // End points and end brightnesses for the next projection (world space).
    void SetNewCoords(engine::Vector3 new0, engine::Vector3 new1, float br0, float br1);
    // Back to the pool: removed from the active lasers, hidden, its flare group released at once.
    void Recycle() override;
    // Takes count Red lasers and gives them all back, so that the pool holds them with their objects.
    static void Warmup(int count);
    // Projects every active laser (the game manager, after all movement, while a world exists).
    static void LateRecalculateAllBoneTransforms();
    // Moves the stored end points of every active laser by the floating origin's offset.
    static void Realign2World(engine::Vector3 offset);
    // The projection camera's near plane + 0.8; 0.8 without a camera.
    static float SafeNearPlane();

    // The projection of one laser now: nothing without a projection camera, else shown or hidden.
    void updateProjection();
    // Shows or hides only (nothing calls these in the game).
    void show();
    void hideAndReleaseFlare();

    engine::GameObject* myGO() const { return _myGO.Get(); }
    BoneLaserRenderer* LaserRenderer() const { return laserRenderer.get(); }

    static int ActiveCount() { return static_cast<int>(activeLasers().Count()); }
    static VolumeLaser* Active(int index) { return activeLasers()[index]; }
    static int PooledCount();
    // Laser objects made so far (a laser whose object was destroyed makes a new one when taken).
    static int CreatedCount() { return createdCount; }

private:
    static QORCore::ObjectPool<VolumeLaser>& pooled();
    static QORCore::DictionaryList<VolumeLaser*>& activeLasers();
    static void recycle(VolumeLaser* laser);
    bool processWorldCornerPoints(const engine::Camera& camera, engine::Vector3 w0, engine::Vector3 w1,
                                  float b0, float b1);
    bool intersectNearPlane(const engine::Camera& camera, engine::Vector3& w0, engine::Vector3& w1) const;
    void processScreenPoints(const engine::Camera& camera, engine::Vector3 w0, engine::Vector3 w1,
                             engine::Vector3 p0, engine::Vector3 p1);
    void stretchBones(engine::Vector3 p0, engine::Vector3 p1, float b0, float b1);

    engine::Handle<engine::GameObject> _myGO;
    std::unique_ptr<BoneLaserRenderer> laserRenderer;
    float _camFacingLerp = 0.0f;
    static inline int createdCount = 0;
};

}  // namespace Helixor
