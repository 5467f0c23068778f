#pragma once
// Tilts its object with the device, while the settings record's gyro effects are on (or always with
// forceGyroAlways): every frame the device's rotation speed and acceleration are eased towards (fast,
// gyroSpeedAction, outside the dead area; slowly, gyroSpeedRestore, inside it) on the unscaled frame
// time, and published as currentGyroRotation (clamped to ±xLimit, ±yLimit degrees) and
// currentGyroPosition; the object's local rotation becomes its rotation at creation × the tilt. With
// the setting off its local rotation is held at identity.
//
// The platform has no sensor reader: both readings stay zero, so the object keeps its rotation from
// creation while the setting is on. Tests write readings of their own into the two values. Last phase.

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace QORAnimation {

class GyroTilter : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    engine::Vector3 gyroRot;
    engine::Vector3 gyroPos;
    float xLimit = 40.0f;
    float yLimit = 40.0f;
    bool forceGyroAlways = false;

    static inline float gyroSpeedAction = 4.0f;
    static inline float gyroSpeedRestore = 1.0f;
    static inline float gyroRotationStrength = 2.0f;
    static inline float gyroMoveStrength = 2.0f;
    static inline float gyroDeadArea = 0.3f;
    static inline bool gyroFlip = false;

    // The published tilt, for any component that follows it.
    static inline engine::Quaternion currentGyroRotation = engine::Quaternion::identity();
    static inline engine::Vector3 currentGyroPosition;

    // The device's last rotation speed and acceleration readings (zero: no sensor is read).
    static inline engine::Vector3 rotationSpeedReading;
    static inline engine::Vector3 accelerationReading;

    engine::Transform* rootGyro = nullptr;
    engine::Quaternion originalRotation = engine::Quaternion::identity();

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Awake() override;
    void Start() override;
    void OnLastUpdate() override;

    // Published values back at rest, sources emptied (tests).
    static void ResetForTests();
};

}  // namespace QORAnimation
