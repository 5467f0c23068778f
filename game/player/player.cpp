/*
 * Rides the camera rig along the tunnel wall and keeps the poses the collision probe is made from.
 * DoUpdateTick turns the steering power left by UpdateMovement11 into a roll angle, derives the
 * cross-section position from it and writes the rig's transform; the crosshair and sky box follow
 * from that. StoreLastPosition copies the transform into the _previous_ fields, so
 * PositionsCollision spans one frame's travel only if the copy is taken before the rig moves
 * again. Without a rig, world or cursor, the pose methods fall back to neutral values.
 */
#include "game/player/player.h"

#include <cmath>

#include "app/persistent/player_helixor.h"
#include "core/game_hooks.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/game_object_search.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/player/player_neighbours.h"
#include "game/tunnel_manager.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"

namespace Helixor {

namespace {
// The engine camera's clip planes until the tunnel sets its own.
constexpr float kDefaultNearClip = 0.3f;
constexpr float kDefaultFarClip = 1000.0f;
}  // namespace

Player::Player() {
    cameraNearPlane = kDefaultNearClip;
    cameraFarPlane = kDefaultFarClip;
}

// Repeats OnDestroy for a craft destroyed without it. The test against this leaves another craft's
// registration in place.
Player::~Player() {
    if (_instance == this) _instance = nullptr;
    TunnelPlayer::Uninstall(this);
}

void Player::Awake() {
    PlainBehavior::Awake();
    _instance = this;
    // A remembered miss is not read while _instance is set, but once this craft is gone it would
    // keep instance() from searching for the next one.
    _noCraft.Forget();
    TunnelPlayer::Install(this);
    if (!camCtrl) {
        // The rig is usually on the craft's own object; a scene may also hold it elsewhere.
        CameraController* rig = gameObject().GetComponent<CameraController>();
        camCtrl = engine::HandleOf(rig != nullptr ? rig : CameraController::instance());
    }
    PlayerNeighbours::Get().SetLaserProjectionCamera(viewCamTransform());
}

void Player::Start() {
    // A starter that instantiates the rig hands it the view camera after the craft woke: the lasers
    // take it again now.
    PlayerNeighbours::Get().SetLaserProjectionCamera(viewCamTransform());
    _fieldOfView = Camera_FOV;
    PlayerNeighbours::Get().ApplyViewCamera(cameraNearPlane, cameraFarPlane, _fieldOfView);
    CameraController::ResetVirtualPosition();
    // One HUD object per craft, even if Start runs again.
    if (!_hudObjectCreated) {
        _hudObjectCreated = true;
        PlayerNeighbours::Get().CreatePlayerHudObject();
    }
}

void Player::OnDestroy() {
    if (_instance == this) _instance = nullptr;
    TunnelPlayer::Uninstall(this);
}

Player* Player::instance() {
    if (_instance != nullptr) return _instance;
    // A craft registers itself when it wakes, so a search is for one that has not yet. The menus have
    // none and read this every frame: a search that finds none is remembered until the next scene load.
    if (_noCraft.Holds()) return nullptr;
    // The craft found here may not have woken yet, so its camCtrl can still be unset.
    _instance = engine::World::Instance().FindObjectOfType<Player>();
    if (_instance == nullptr) _noCraft.Remember();
    return _instance;
}

// Null is an ordinary answer here and from viewCamTransform; callers test for it.
engine::Transform* Player::rigTransform() const {
    CameraController* rig = camCtrl.Get();
    return rig != nullptr ? &rig->Tform() : nullptr;
}

engine::Transform* Player::viewCamTransform() const {
    CameraController* rig = camCtrl.Get();
    return rig != nullptr ? rig->viewCamTransform : nullptr;
}

engine::Vector3 Player::cameraPivot() const {
    CameraController* rig = camCtrl.Get();
    return rig != nullptr ? rig->CameraPivot() : engine::Vector3::zero();
}

// --- steering and camera ---

void Player::UpdateMovement11(float moveXPower11) {
    QORPersistent::PlayerDataPersistent::Player_Helixor* record = PlayerNeighbours::Get().GameRecord();
    // No loaded player counts as not flipped. The setting is read at each call, so a change takes
    // effect with the next steering input.
    bool flipped = record != nullptr && record->FlipControlsX() != 0;
    movementLerpPower11 = flipped ? -moveXPower11 : moveXPower11;
}

void Player::SetupCamFov(float nearPlane, float farPlane) {
    TunnelPlayer::SetupCamFov(nearPlane, farPlane);
    _fieldOfView = Camera_FOV;
    PlayerNeighbours::Get().ApplyViewCamera(nearPlane, farPlane, _fieldOfView);
    if (engine::Transform* cam = viewCamTransform()) {
        // Set back by the near distance, so that before the tilt the near plane passes through the
        // parent's origin.
        cam->SetLocalPosition({0.0f, 0.0f, -nearPlane});
        cam->SetLocalRotation(engine::Quaternion::Euler(lookUpAngle, 0.0f, 0.0f));
    }
    // The viewport's right-top corner at the near plane, in the camera's own space: with a vertical
    // field of view it lies at (half width, half height, near). Going out to world space and back into
    // the camera's space would give the same point, less exactly.
    float halfHeight = nearPlane * std::tan(_fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    // With the default 80 degrees and a near plane of 0.3, the half height is about 0.252; an
    // aspect of 16:9 makes the half width about 0.448.
    float halfWidth = halfHeight * PlayerNeighbours::Get().ViewAspect();
    _collisionLocalNearPlaneRegion = engine::Vector3(halfWidth, halfHeight, nearPlane) + cameraPivot();
    // The box reaches from -e to e around the local origin. Its x and y include the camera pivot,
    // its depth does not.
    engine::Vector3 e(_collisionLocalNearPlaneRegion.x, _collisionLocalNearPlaneRegion.y, nearPlane);
    playerAABB.Init(-e);
    playerAABB.Max = e;
    playerAABB.Finish();
}

// Resets state only; the rig itself moves at the next DoUpdateTick.
void Player::InitNewGameControls() {
    current_UV_Pos = {0.0f, 0.0f};
    CurrentPlayerRollDeg = 0.0f;
    UpdateMovement11(0.0f);
    // A running rush goes through its end step here, which restores the tunnel's speeds, and the
    // shield recharge drops to zero.
    ResetAllPlayerActions();
}

void Player::DoUpdateTick(float gameTick, float /*guiTick*/) {
    // Comes first because the crosshair below reads the current_UV_Pos it computes.
    updateCalcAndBlendAllOrientations(gameTick);
    PlayerNeighbours& n = PlayerNeighbours::Get();
    // The small offset keeps the crosshair just beyond the near plane, where it is not clipped.
    n.UpdateCrosshair(current_UV_Pos, cameraNearPlane + tinyOffset);
    tickRushing(gameTick);
    tickShielding(gameTick);
    if (WorldCreator::world != nullptr) {
        n.SkyboxAlignToCamera();
        n.SkyboxUpdateInfiniteScroller();
        Lerper* cursor = GetLerper();
        n.SkyboxFakeOffset(cursor != nullptr ? cursor->LastPosOffset() : engine::Vector3::zero());
    }
}

// At full power and a clamped speed of 40 the roll rate is 40 * 2 = 80 degrees a second, so a tick
// of 0.02 s adds 1.6 degrees.
void Player::updateCalcAndBlendAllOrientations(float gameTick) {
    engine::Transform* rig = rigTransform();
    Lerper* cursor = GetLerper();
    if (WorldCreator::world == nullptr || cursor == nullptr) {
        // The roll angle and current_UV_Pos are left alone, so rolling resumes from the same angle
        // once a cursor exists.
        current_Local_Orientation = engine::Quaternion::identity();
        if (rig != nullptr)
            rig->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        return;
    }
    // Not wrapped: the roll angle keeps counting whole turns.
    CurrentPlayerRollDeg += movementLerpPower11 * CurrentRawControlSpeed() * gameTick;
    current_Local_Orientation =
        engine::Quaternion::AngleAxis(CurrentPlayerRollDeg, engine::Vector3::forward());
    // The tunnel's height serves as the radius. With a height of 5 and a thickness of 1, r is 4: a
    // roll of 0 gives (0, -4), a roll of 90 gives (4, 0).
    float r = TunnelDimensions().Height() - playerThickness;
    engine::Vector3 onWall = current_Local_Orientation * engine::Vector3(0.0f, -r, 0.0f);
    current_UV_Pos = {onWall.x, onWall.y};
    engine::Vector3 p = cursor->Pos();
    engine::Quaternion q = cursor->Rot();
    // The offset and the roll are both applied inside the cursor's frame. With the factors
    // swapped, the craft would roll about the root's z axis instead of the tunnel's direction.
    if (rig != nullptr)
        rig->SetLocalPositionAndRotation(p + q * engine::Vector3(current_UV_Pos.x, current_UV_Pos.y, 0.0f),
                                         q * current_Local_Orientation);
}

void Player::ActivateControls(bool active) {
    if (isAlive == active) return;
    isAlive = active;
    // Makes last frame's pose the current one, so the first probe after the switch does not start
    // from an old place.
    StoreLastPosition(0.0f);
    PlayerNeighbours::Get().SetGameMode(active);
}

// --- pose and probe ---

engine::Vector3 Player::Position() const {
    engine::Transform* rig = rigTransform();
    return rig != nullptr ? rig->localPosition() : engine::Vector3::zero();
}

engine::Quaternion Player::Orientation() const {
    engine::Transform* rig = rigTransform();
    return rig != nullptr ? rig->localRotation() : engine::Quaternion::identity();
}

void Player::PositionsCollision(engine::Vector3& prev, engine::Vector3& now) const {
    // Both ends use the same forward, so the segment is exactly the rig's travel and turning adds
    // nothing. Moving from z = 0 to z = 2 with a near plane of 0.3 and no rotation gives 0.3 to
    // 2.3.
    engine::Vector3 ahead = (_previous_localOrientation * engine::Vector3::forward()) * cameraNearPlane;
    prev = _previous_localPosition + ahead;
    now = Position() + ahead;
}

engine::Vector3 Player::PlayerCollisionCenter() const {
    // Built on last frame's pose, like the start of the PositionsCollision segment; the two
    // coincide when the pivot's z is 0.
    return _previous_localPosition +
           (_previous_localOrientation * engine::Vector3::forward()) * (cameraNearPlane + cameraPivot().z);
}

engine::Vector3 Player::Object2PlayerLocalSpace(engine::Vector3 objectWorldPosition) const {
    engine::Transform* rig = rigTransform();
    return rig != nullptr ? rig->InverseTransformPoint(objectWorldPosition) : objectWorldPosition;
}

engine::Vector3d Player::VirtualPosition() const { return CameraController::GetVirtualPosition(); }

Lerper* Player::GetLerper() {
    World* world = WorldCreator::world;
    return world != nullptr ? world->PlayerLerper() : nullptr;
}

TunnelSize Player::TunnelDimensions() const {
    Lerper* cursor = GetLerper();
    // Lets the size be asked for before a world or cursor exists.
    return cursor != nullptr ? cursor->GetTunnelSize() : WorldCreator::TunnelDim();
}

double Player::PlayerBitMeters() const {
    Lerper* cursor = GetLerper();
    if (cursor == nullptr || cursor->currentBit == nullptr) return 0.0;
    // A bitLerp of 0.25 in a section of 40 m gives 10.
    return static_cast<double>(cursor->bitLerp * cursor->currentBit->LengthGameMeters());
}

void Player::ReAlign2WorldOrigo(engine::Vector3 offset, double meters) {
    if (engine::Transform* rig = rigTransform()) rig->SetLocalPosition(rig->localPosition() + offset);
    CameraController::MoveVirtualPosition(offset);
    // Moves with the rig; otherwise the next probe would take the origin shift for travel.
    _previous_localPosition += offset;
    // With meters at -120, the sum grows by 120.
    levelTotalPreviousBitsSummedMeters -= meters;
}

// Call it after the tests that need last frame's pose: from here until the rig moves, the previous
// and current positions are equal.
void Player::StoreLastPosition(float lastFrameTick) {
    _previous_Tick =
        lastFrameTick != 0.0f ? lastFrameTick : QORCore::GameNeighbours::Get().fFrameTimeForFPS();
    _previous_localPosition = Position();
    _previous_localOrientation = Orientation();
    _previous_Matrix =
        engine::Matrix4x4::TRS(_previous_localPosition, _previous_localOrientation, engine::Vector3::one());
}

// --- speed ---

float Player::RawSpeed2ClampedRange() const {
    // With the default limits a speed of 20 steers as 40 and one of 250 as 200, which keeps the
    // full-power roll rate within 80 to 400 degrees a second.
    return engine::Mathf::Clamp(CurRawSpeed(), MinimumControlSpeed, MaximumControlSpeed);
}

float Player::BaseSpeed2ClampedRange() const {
    return engine::Mathf::Clamp(TunnelManager::GetCurrentBaseSpeed(), MinimumControlSpeed,
                                MaximumControlSpeed);
}

void Player::debugSetRawSpeedByDuration(float spd, float duration) {
    CameraController::setSpeedByDuration(spd, duration);
}

}  // namespace Helixor
