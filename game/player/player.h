#pragma once
// Player: the player's craft, in effect the camera rig riding on the tunnel wall. The player steers only
// by rolling: a power of -1..1 turns the roll angle at a rate proportional to the (clamped) speed, and
// the rig is placed on the player cursor's frame at the wall, at that roll angle, without smoothing.
// The craft also owns the two timed actions of a run: the rush (a speed boost that earns score) and the
// shield (absorbs one hit), with their timers and recharge; and it keeps last frame's pose, from which
// the collision probe of the next frame is made.
//
// It is the tunnel's player: created, it installs itself in place of the tunnel's stand-in, so the
// tunnel's speed changes, floating-origin shifts and metres go through it. One instance per scene,
// found in the scene; the game manager runs DoUpdateTick from its Last phase. Poses are in the local
// space of the world root, which the floating origin moves. Main thread; nothing allocates per frame.
#include "core/plain_behavior.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3d.h"
#include "engine/scene/handle.h"
#include "engine/scene/searched_none.h"
#include "game/tunnel_size.h"
#include "game/world/tunnel_player.h"
#include "maths/boxes/oobb_3d_thin.h"

namespace Helixor {

class CameraController;
class Lerper;

class Player : public QORCore::PlainBehavior, public TunnelPlayer {
public:
    static constexpr float BASE_RUSH_SPEED_BOOST = 17.0f;
    static constexpr float DEFAULT_RUSH_SECONDS = 5.0f;
    static constexpr float RUSH_SCORE_PER_SECOND_AT_MAX_SPEED = 40.0f;
    static constexpr float DEFAULT_SHIELD_ACTIVE_SECONDS = 10.0f;
    static constexpr float DEFAULT_SHIELD_RECHARGE_SECONDS = DEFAULT_SHIELD_ACTIVE_SECONDS + 2.0f;
    static constexpr float PlayerCollisionRadius = 0.7f;
    static constexpr float PlayerCollisionRadiusSqr = PlayerCollisionRadius * PlayerCollisionRadius;
    // 0.9 squared in single precision (0.80999994): collectibles are picked up within it.
    static constexpr float PlayerCollectibleRadiusSqr = 0.9f * 0.9f;
    // Sound ids of the two actions.
    static constexpr int SOUND_RUSH = 6;
    static constexpr int SOUND_SHIELD = 5;

    Player();
    ~Player() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The scene's craft: looked up until one is found, then remembered.
    static Player* instance();
    static bool initialized() { return _instance != nullptr; }

    // --- editor-set ---
    float Camera_FOV = 80.0f;
    float ControlDegArcSpeedPerMeter = 2.0f;
    float MinimumControlSpeed = 40.0f;
    float MaximumControlSpeed = 200.0f;
    float playerThickness = 1.0f;
    float lookUpAngle = -10.0f;
    // The camera rig: its transform is the craft's pose; its view camera sits inside it.
    engine::Handle<CameraController> camCtrl;

    // --- steering and camera ---
    // The steering power, negated while the default player has flipped controls.
    void UpdateMovement11(float moveXPower11);
    // Clip planes and field of view of the view camera, its place in the rig and the collision region.
    void SetupCamFov(float nearPlane, float farPlane) override;
    // A new run: roll, position, steering and both actions reset.
    void InitNewGameControls();
    // The frame's update: pose, crosshair, rush and shield timers, sky box.
    void DoUpdateTick(float gameTick, float guiTick);
    void ActivateControls(bool active);
    bool IsPlayerAliveAndActive() const { return isAlive; }

    // --- rush ---
    // False during a rush; otherwise starts a 5 s rush of +17 m/s over the stored base speed.
    bool TryRushing();
    bool IsRushingActive() const { return timerRushActive > 0.0f; }
    float RushLerp() const { return timerRushActive / DEFAULT_RUSH_SECONDS; }
    // Ends a running rush at once through its normal end step; the score earned so far is kept.
    void RushEnd() override;
    // RushEnd, and the unclaimed rush score is dropped.
    void rushKill();
    bool HasNewRushScore() const { return summedScoreFromRush > 1.0f; }
    // The whole points of rush score earned since the last call; the fraction is dropped.
    int GetAccumulatedRushScoreAndReset();

    // --- shield ---
    // False unless no shield is active, the recharge is over and a shield is stored; otherwise one
    // stored shield is spent for 10 s of shield and a 12 s recharge.
    bool TryShielding();
    bool IsShieldActive() const { return timerShieldActive > 0.0f; }
    bool CanActivateNewShield();
    float ShieldLerp() const { return timerShieldActive / DEFAULT_SHIELD_ACTIVE_SECONDS; }
    // Ends an active shield (an absorbed hit). Its end step also takes 10 s off a running recharge.
    void ShieldEnd();
    void shieldKill();
    void ResetAllPlayerActions();
    // Called by the HUD at game start; there is nothing to recharge.
    void RechargeOnGameStartUsingAllCurrentBonuses() {}

    // --- pose and probe ---
    engine::Vector3 Position() const;
    engine::Quaternion Orientation() const;
    engine::Vector3 Forward() const { return Orientation() * engine::Vector3::forward(); }
    engine::Vector3 Up() const { return Orientation() * engine::Vector3::up(); }
    engine::Vector3 Right() const { return Orientation() * engine::Vector3::right(); }
    engine::Vector3 Position_Previous() const { return _previous_localPosition; }
    engine::Quaternion Orientation_Previous() const { return _previous_localOrientation; }
    const engine::Matrix4x4& PreviousMatrix() const { return _previous_Matrix; }
    float PreviousTick() const { return _previous_Tick; }
    // The segment the level objects test against their boxes: both ends along last frame's forward.
    void PositionsCollision(engine::Vector3& prev, engine::Vector3& now) const;
    engine::Vector3 PlayerCollisionCenter() const;
    engine::Vector3 PlayerCollisionForward() const { return Forward(); }
    float PlayerLocal2NearPlane() const { return _collisionLocalNearPlaneRegion.z; }
    engine::Vector2 PlayerLocalCollisionRegion() const {
        return {_collisionLocalNearPlaneRegion.x, _collisionLocalNearPlaneRegion.y};
    }
    const QORMaths::OOBB_3D_Thin& PlayerAABB() const { return playerAABB; }
    // A point in world space (a level object's last evaluated position) in the rig's local space.
    engine::Vector3 Object2PlayerLocalSpace(engine::Vector3 objectWorldPosition) const;
    engine::Vector3 PositionTarget4Enemy() const { return Position() + Forward(); }
    engine::Vector2 PlayerUV() const { return current_UV_Pos; }
    engine::Vector3d VirtualPosition() const;
    // The world's player cursor; null without a world.
    static Lerper* GetLerper();
    TunnelSize TunnelDimensions() const;
    // The player cursor's metres inside its section.
    double PlayerBitMeters() const;
    // The floating origin: rig, virtual position and last frame's position move by offset; the
    // dropped sections' metres (meters is their negated length) join the level's summed metres.
    void ReAlign2WorldOrigo(engine::Vector3 offset, double meters) override;
    // Keeps this frame's pose as last frame's; a tick of 0 stands for the device's frame time.
    void StoreLastPosition(float lastFrameTick);

    // --- speed ---
    float RawSpeed2ClampedRange() const;
    float BaseSpeed2ClampedRange() const;
    // The roll rate in degrees per second.
    float CurrentRawControlSpeed() const { return RawSpeed2ClampedRange() * ControlDegArcSpeedPerMeter; }
    float CurrentMaxControlSpeed() const { return ControlDegArcSpeedPerMeter; }
    void debugSetRawSpeedByDuration(float spd, float duration);

    // --- state read by the HUD and tests ---
    float CurrentPlayerRollDeg = 0.0f;
    float movementLerpPower11 = 0.0f;
    float tinyOffset = 0.01f;
    engine::Vector2 current_UV_Pos{0.0f, 0.0f};
    engine::Quaternion current_Local_Orientation = engine::Quaternion::identity();
    float fieldOfView() const { return _fieldOfView; }

    float timerRushActive = 0.0f;
    float summedScoreFromRush = 0.0f;
    float prevRushScoreTimer = 0.0f;
    float timerShieldActive = 0.0f;
    float timerShieldRechager = 0.0f;

private:
    void updateCalcAndBlendAllOrientations(float gameTick);
    void tickRushing(float gameTick);
    void tickShielding(float gameTick);
    engine::Transform* rigTransform() const;
    engine::Transform* viewCamTransform() const;
    engine::Vector3 cameraPivot() const;

    bool isAlive = false;
    bool _hudObjectCreated = false;
    float _fieldOfView = 80.0f;
    engine::Vector3 _previous_localPosition{0.0f, 0.0f, 0.0f};
    engine::Quaternion _previous_localOrientation = engine::Quaternion::identity();
    engine::Matrix4x4 _previous_Matrix = engine::Matrix4x4::identity();
    float _previous_Tick = 0.0f;
    engine::Vector3 _collisionLocalNearPlaneRegion{2.0f, 1.0f, 0.1f};
    QORMaths::OOBB_3D_Thin playerAABB{};

    static inline Player* _instance = nullptr;
    static inline engine::SearchedNone _noCraft;
};

}  // namespace Helixor
