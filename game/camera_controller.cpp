/*
 * Ramps the shared flight speed and keeps the rig's absolute position. The two setters store a
 * target and a signed rate, and each tick then moves the current speed until it reaches the
 * target, where the rate returns to 0. Position is split between the rig's local transform and a
 * double-precision sum, which are added on request.
 */
#include "game/camera_controller.h"

#include "engine/scene/transform.h"

namespace Helixor {

CameraController::CameraController() = default;

CameraController::~CameraController() {
    // A controller that woke later may have taken the slot, and destroying an older one must not
    // clear it.
    if (_instance == this) _instance = nullptr;
}

void CameraController::Awake() {
    PlainBehavior::Awake();
    _instance = this;
}

void CameraController::setSpeedByChangeSpeed(float newSpeed, float changeSpeedPerSecond) {
    double n = newSpeed;
    if (_curSpeed == n && _targetSpeed == _curSpeed) return;
    if (changeSpeedPerSecond >= IMMEDIATE_RATE) {
        _direction = 0.0;
        _targetSpeed = _curSpeed = n;
        return;
    }
    _direction = _curSpeed <= n ? changeSpeedPerSecond : -changeSpeedPerSecond;
    _targetSpeed = n;
}

void CameraController::setSpeedByDuration(float newSpeed, float duration) {
    double n = newSpeed;
    if (_curSpeed == n && _targetSpeed == n) return;
    if (!(duration > 0.0f)) {
        // No meaningful ramp over no time: the speed is set at once instead of dividing by zero.
        _direction = 0.0;
        _targetSpeed = _curSpeed = n;
        return;
    }
    // From 20 to 50 in 2 seconds gives a rate of 15; slowing down gives a negative one.
    _direction = (n - _curSpeed) / static_cast<double>(duration);
    _targetSpeed = n;
}

void CameraController::ResetSpeed() { _curSpeed = _targetSpeed = _direction = 0.0; }

void CameraController::tickSpeedChanges(double tick) {
    if (_direction == 0.0) return;
    _curSpeed += _direction * tick;
    // A tick can overshoot: at 95 with rate 30 and tick 0.5 the speed becomes 110, and a target of
    // 100 pulls it back to exactly 100.
    if ((_direction > 0.0 && _targetSpeed <= _curSpeed) || (_direction <= 0.0 && _targetSpeed >= _curSpeed)) {
        _curSpeed = _targetSpeed;
        _direction = 0.0;
    }
}

engine::Vector3 CameraController::CameraPivot() const {
    return viewCamTransform != nullptr ? viewCamTransform->localPosition() : engine::Vector3::zero();
}

void CameraController::MoveVirtualPosition(engine::Vector3 offset) {
    // The rig moves by the offset and this sum by its opposite: a rig at 1000 shifted by -1000
    // stands at 0 with 1000 here, so the total is unchanged.
    virtualPosition = {virtualPosition.x - offset.x, virtualPosition.y - offset.y,
                       virtualPosition.z - offset.z};
}

engine::Vector3d CameraController::GetVirtualPosition() {
    engine::Vector3d rig{};
    if (_instance != nullptr) rig = engine::Vector3d(_instance->transform().localPosition());
    return {rig.x + virtualPosition.x, rig.y + virtualPosition.y, rig.z + virtualPosition.z};
}

}  // namespace Helixor
