/*
 * Speed is not stored here: reads and changes both go to the camera rig's ramp. An origin shift
 * moves the rig and corrects the summed metres.
 */
#include "game/world/tunnel_player.h"

#include "core/game_hooks.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"

namespace Helixor {

TunnelPlayer& TunnelPlayer::Get() {
    static TunnelPlayer standIn;
    if (installed_ != nullptr) return *installed_;
    QORCore::DefaultReached<"TunnelPlayer (the player craft)">();
    return standIn;
}

float TunnelPlayer::CurRawSpeed() const { return CameraController::CurSpeed(); }
float TunnelPlayer::GetRawTargetSpeed() const { return CameraController::TargetSpeed(); }

void TunnelPlayer::setRawSpeedByChangeSpeed(float spd, float changeSpeedBySecond) {
    CameraController::setSpeedByChangeSpeed(spd, changeSpeedBySecond);
}

void TunnelPlayer::resetRawSpeed2Minimum(float spd) {
    // With the rig at 30, a request for 20 is ignored and one for 40 starts the ramp.
    if (spd >= CameraController::CurSpeed()) CameraController::setSpeedByDuration(spd, 0.6f);
}

void TunnelPlayer::SetupCamFov(float nearPlane, float farPlane) {
    cameraNearPlane = nearPlane;
    cameraFarPlane = farPlane;
}

void TunnelPlayer::ReAlign2WorldOrigo(engine::Vector3 offset, double meters) {
    // The rig may be absent; the virtual position and the metres still shift.
    if (CameraController* rig = CameraController::instance()) {
        engine::Transform& t = rig->transform();
        t.SetLocalPosition(t.localPosition() + offset);
    }
    CameraController::MoveVirtualPosition(offset);
    // Dropping 200 m passes -200: the cursor falls from 250 to 50, the sum rises from 0 to 200,
    // and the real metres stay 250.
    levelTotalPreviousBitsSummedMeters -= meters;
}

double TunnelPlayer::PlayerNormMeters() const {
    World* world = WorldCreator::world;
    if (world == nullptr || world->PlayerLerper() == nullptr) return 0.0;
    return world->PlayerLerper()->gameMeter_Norm;
}

}  // namespace Helixor
