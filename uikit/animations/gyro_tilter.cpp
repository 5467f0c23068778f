/*
 * Eases two shared readings into smoothed values held per object, then publishes the scaled
 * results in static fields and turns the object by the rotation part. Awake has to run before the
 * first tick, because it captures the rotation that the tilt is multiplied onto. The published
 * fields are shared, so with several instances the last one to run in a frame sets them.
 */
#include "uikit/animations/gyro_tilter.h"

#include <cmath>

#include "app/persistent/config_persistent.h"
#include "core/tick.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace QORAnimation {

using engine::Vector3;

namespace {

float Rate(const Vector3& input) {
    // Either axis beyond the dead area is enough for the fast rate; z is not looked at.
    const bool moving =
        std::abs(input.x) > GyroTilter::gyroDeadArea || std::abs(input.y) > GyroTilter::gyroDeadArea;
    return moving ? GyroTilter::gyroSpeedAction : GyroTilter::gyroSpeedRestore;
}
}  // namespace

void GyroTilter::Awake() { originalRotation = transform().localRotation(); }

void GyroTilter::Start() { rootGyro = &transform(); }

void GyroTilter::OnLastUpdate() {
    if (!forceGyroAlways && QORPersistent::ConfigPersistent::saved().gyroEffects() == 0) {
        if (rootGyro != nullptr) rootGyro->SetLocalRotation(engine::Quaternion::identity());
        return;
    }
    const float dt = QORCore::Tick::deltaTimeUnscaled();
    const float f = gyroFlip ? -1.0f : 1.0f;

    const Vector3 r = rotationSpeedReading;
    gyroRot = Vector3::Lerp(gyroRot, r, Rate(r) * dt);
    // The limits apply after scaling: at strength 2 a smoothed x of 25 becomes 50 and is cut to
    // 40.
    currentGyroRotation = engine::Quaternion::Euler(
        engine::Mathf::Clamp(f * gyroRot.x * gyroRotationStrength, -xLimit, xLimit),
        engine::Mathf::Clamp(f * gyroRotationStrength * gyroRot.y, -yLimit, yLimit), 0.0f);

    const Vector3 a = accelerationReading;
    gyroPos = Vector3::Lerp(gyroPos, a, Rate(a) * dt);
    currentGyroPosition =
        Vector3(f * gyroPos.x * gyroMoveStrength, -(f * gyroMoveStrength * gyroPos.y), 0.0f);

    if (rootGyro != nullptr) rootGyro->SetLocalRotation(originalRotation * currentGyroRotation);
}

void GyroTilter::ResetForTests() {
    currentGyroRotation = engine::Quaternion::identity();
    currentGyroPosition = Vector3();
    rotationSpeedReading = Vector3();
    accelerationReading = Vector3();
}

}  // namespace QORAnimation
