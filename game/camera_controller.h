#pragma once
// CameraController: the component on the rig that carries the view camera. It owns the game's one flight
// speed, which never jumps but ramps towards a target at a chosen rate and ends exactly on it, and the
// rig's position in double precision (the sum of all floating-origin shifts, negated, plus the rig's
// local position), which stays continuous while the floating origin keeps moving the rig back.
// The speed state is static: one speed for the whole program, starting at 0 with no ramp. Main thread.
#include "core/plain_behavior.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3d.h"

namespace Helixor {

class CameraController : public QORCore::PlainBehavior {
public:
    // A rate of this many m/s per second or more changes the speed at once.
    static constexpr float IMMEDIATE_RATE = 500.0f;

    CameraController();
    ~CameraController() override;

    void Awake() override;

    static float CurSpeed() { return static_cast<float>(_curSpeed); }
    static float TargetSpeed() { return static_cast<float>(_targetSpeed); }
    // The signed rate of the running ramp; 0 when none runs.
    static double Direction() { return _direction; }

    // Advances the ramp by the tunnel tick.
    static void OnTickAlways(double tunnelTick) { tickSpeedChanges(tunnelTick); }
    // A ramp to newSpeed at changeSpeedPerSecond; 500 or more sets the speed at once.
    static void setSpeedByChangeSpeed(float newSpeed, float changeSpeedPerSecond);
    // A ramp that reaches newSpeed after duration seconds. A duration of 0 or less sets it at once.
    static void setSpeedByDuration(float newSpeed, float duration);
    // Back to standstill with no ramp (a new game session, and tests).
    static void ResetSpeed();

    static void ResetVirtualPosition() { virtualPosition = engine::Vector3d::zero(); }
    // Called with every floating-origin shift, together with moving the rig by the same offset.
    static void MoveVirtualPosition(engine::Vector3 offset);
    // The rig's local position (none without a controller) plus the virtual position.
    static engine::Vector3d GetVirtualPosition();
    // The sum of all shifts, negated: added to a shifted position it gives the absolute one.
    static engine::Vector3d VirtualOffset() { return virtualPosition; }
    // The view camera's local position within the rig (zero without a camera).
    engine::Vector3 CameraPivot() const;
    engine::Transform& Tform() const { return transform(); }

    // Scene-set: the view camera's transform, a child of the rig.
    engine::Transform* viewCamTransform = nullptr;

    static CameraController* instance() { return _instance; }

private:
    static void tickSpeedChanges(double tick);

    static inline double _curSpeed = 0.0;
    static inline double _targetSpeed = 0.0;
    static inline double _direction = 0.0;
    static inline engine::Vector3d virtualPosition{};
    static inline CameraController* _instance = nullptr;
};

}  // namespace Helixor
