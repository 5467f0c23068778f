#pragma once
// AISetup: the pooled behaviour a level object may own. Each time the object is placed for a tick
// (UpdateTick4Mover) it runs lists of actions (plain functions, each stored with its own settings
// record) chosen by a state, and leaves two outputs for the pose composition: a local rotation
// (objectRotation) and an offset on the tunnel cross-section (aiUV_ResetOnEachFrame).
//
// Ownership: the pool owns idle behaviours; an object owns its behaviour from AttachAI until its
// recycle hands it back with Recycle(). The lists, the sight's frustum and the flare record belong to
// the behaviour for its whole life and survive pooling. Actions are shared function pointers.
// Per tick nothing allocates: lists are pre-sized, parameters pass by value.
// Main thread only; action lists are never run re-entrantly.
#include <cstdint>
#include <vector>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/tunnel_size.h"
#include "helpers/values/once_value.h"
#include "objects/behaviours/ai_creation_settings.h"
#include "objects/behaviours/ai_neighbours.h"
#include "objects/behaviours/ai_sight.h"
#include "objects/behaviours/ai_timer_group.h"
#include "objects/enemy_setup.h"

namespace Helixor {

class IAIObject;
class Lerper;

class AISetup : public QORCore::Recyclable {
public:
    using AICreationSettings = Helixor::AICreationSettings;
    using TimerGroup = AITimerGroup;
    using AISight = Helixor::AISight;

    // The list an action goes into is chosen by the state it is added for. Move and Always share
    // a value: they are list selectors, as is Killed; the current state is only ever Idle,
    // CanSeePlayer or WeaponPowerUp.
    enum class LogicState : std::int32_t {
        Idle = 0,
        Move = 1,
        Always = 1,
        CanSeePlayer = 2,
        WeaponPowerUp = 3,
        Killed = 4,
        Last = 5
    };
    // Only SummedToPrevious differs: the offset built in one update starts the next.
    enum class PositionMode : std::int32_t { None = 0, ResetOnEachUpdate = 1, SummedToPrevious = 2 };

    // What every action receives (by value: actions talk only through the behaviour, the object and
    // the two removal flags).
    struct StateParameters {
        AISetup* myAI = nullptr;
        IAIObject* myObject = nullptr;
        float tick = 0.0f;
        AICreationSettings customValues;

        // Logic_Base::TriggerEventID on the object's owner logic with customValues.EventID;
        // eventMode 0 None/Created, 1 EventFinished.
        void TriggerEvent(int eventMode) const;
        TunnelSize GetTunnelSize() const;
        engine::Vector2 GetTunnelRadius() const { return GetTunnelSize().RawRadius(); }
        bool IsLocationValid() const;
        float WorldDistance2Player_Inf() const;
        float WorldDistance2Player_Zero() const;
        float MeterDistance2Player_Inf() const;
        float MeterDistance2Player_Zero() const;
        void Fill(AISetup* ai, IAIObject* obj, float tick_) {
            myAI = ai;
            myObject = obj;
            tick = tick_;
        }
        void Clear() {
            myAI = nullptr;
            myObject = nullptr;
        }
    };

    using AIAction = void (*)(StateParameters values);
    struct AIActionDelegate {
        AIAction func = nullptr;
        AICreationSettings customValues;
    };
    using ActionList = std::vector<AIActionDelegate>;
    // onBuildAIStack: assigned by nothing in the game; CallInit invokes it.
    using BuildAIStack = void (*)(AISetup* ai, IAIObject* levelObject, Lerper* lerp,
                                  const AICreationSettings& settings);

    // Event states of Logic_Base (None and Created share 0).
    static constexpr int EventState_None = 0;
    static constexpr int EventState_Created = 0;
    static constexpr int EventState_EventFinished = 1;

    static constexpr engine::Vector2 SHORTRANGE_DISTANCES{5.0f, 50.0f};
    static constexpr engine::Vector2 LONGRANGE_DISTANCES{25.0f, 90.0f};
    // The difficulty that counts as full in every difficulty ramp.
    static constexpr int MEAN_MAX_LEVEL = 20;
    // At most this many state passes run in one update.
    static constexpr int MAX_STATE_PASSES = 15;
    static constexpr int STATE_LIST_CAPACITY = 15;
    static constexpr int KILLED_LIST_CAPACITY = 13;

    // Set by an action during a walk, consumed by InvokeActions: drop the running action; explode the
    // object once the walk ends.
    static inline bool HACKRemoveThisActionWhileIterating = false;
    static inline bool HACKRemoveAllActionsFlyAwayAfterIterating = false;

    // Fields, in the record's order.
    PositionMode positionEvaluationMode = PositionMode::ResetOnEachUpdate;
    QORHelpers::OnceValue stateValue1;
    QORHelpers::OnceValue stateValue2;
    QORHelpers::OnceValue stateValue3;
    QORHelpers::OnceValue stateValue4;
    engine::Vector2 hackSummedLocation;
    TimerGroup timerGroup;
    LogicState _curState = LogicState::Idle;
    AISight _aiSight;
    // Set to EnemyStats::Empty() on every reset; nothing else reads or writes it.
    EnemyStats curStats = EnemyStats::Empty();
    BuildAIStack onBuildAIStack = nullptr;
    StateParameters currentEventValues;
    ActionList Actions_Idle;
    ActionList Actions_Active;
    ActionList Actions_PowerUp;
    ActionList Actions_Always;
    ActionList Actions_Killed;
    int FlareGroupClip_ID = 0;
    Flares::FlareUpdateSettings updateClip;

    // Construction happens only inside the pool (when it is empty).
    AISetup();
    ~AISetup() override = default;
    AISetup(const AISetup&) = delete;
    AISetup& operator=(const AISetup&) = delete;

    // Creation and pooling.
    static AISetup* createAI(PositionMode posMode);
    static void Warmup(int elementsCount);
    static int PooledCount();
    void init();
    void reset();
    // Back to the pool (reset there). A behaviour already in the pool is not queued again.
    void Recycle() override;

    // Building the lists.
    void AddStateAction(LogicState state, AIAction func);
    void AddStateAction(LogicState state, AIAction func, const AICreationSettings& settings);
    // States above Killed add nothing.
    void addStateAction(LogicState state, AIAction func, const AICreationSettings& settings);
    // Adds with empty settings, then runs the action once at once with all-zero settings.
    void AddRuntimeStateAction(LogicState state, IAIObject* obj, float gameTick, AIAction func);
    // State Idle, all five lists emptied.
    void RemoveAllCommands();
    // Kept as the first-shot delay the turret builders ask for; the weapon timers do not read it.
    void FirstActionDelay(float initialWeaponCooldownDelay);
    float firstActionDelay() const { return m_firstActionDelay; }
    // With an event id: the structure-watch event into Always, the self-died event into Killed.
    void init_BossKillEvent(const AICreationSettings& settings);
    void CallInit(IAIObject* levelObject, Lerper* lerp, const AICreationSettings& settings);
    // A detached piece falls: _MoveGravity into the Move list.
    void AddGravityMove();

    // Running.
    void UpdateTick4Mover(IAIObject* myObject, float gameTick);
    // Runs the Killed list once (then empties it): kill actions run at most once per attachment.
    void CallKillEvents(IAIObject* myObject);

    // The outputs the pose composition reads after UpdateTick4Mover: the local rotation (identity at
    // the start of every update, then multiplied by rotating actions), the rotation of the track
    // frame (identity: no action turns it) and the cross-section offset built in this update.
    engine::Quaternion objectRotation() const { return m_objectRotation; }
    engine::Quaternion lerperRotation() const { return m_lerperRotation; }
    engine::Vector2 aiUV_ResetOnEachFrame() const { return m_aiUV; }
    void SetObjectRotation(engine::Quaternion q) { m_objectRotation = q; }
    void SetAiUV_ResetOnEachFrame(engine::Vector2 uv) { m_aiUV = uv; }

    LogicState curState() const { return _curState; }
    void SetCurState(LogicState state) { _curState = state; }
    AISight Sight() const { return _aiSight; }
    void SetSight(const AISight& value) { _aiSight.CopyFrom(value); }
    // False while the frustum has not been placed since its last reset.
    bool canSeePlayer(const StateParameters& values) const;
    // Fills the flare record ("powerup", brightness and time = lerp) and registers or updates it.
    void updateFlare(engine::Vector3 wpos, float lerp);

    // The actions (defined in ai_actions_motion.cpp and ai_actions_logic.cpp).
    static void _Rotate_Z(StateParameters values);
    static void _Rotate_VorH(StateParameters values);
    static void _Rotate_AlignUp(StateParameters values);
    static void _Rotate_Freely(StateParameters values);
    static void _Rotate_FlipVH_Once(StateParameters values);
    static void _Rotate_FlipVH_Looping(StateParameters values);
    static void _Rotate_FlipVH_Looping_WithBounce(StateParameters values);
    static void _BounceAtTime(StateParameters values);
    static void _Move_VH_PingPong(StateParameters values);
    static void _Move_Spiral(StateParameters values);
    static void _MoveClampOOBB2Tunnel(StateParameters values);
    static void _MoveGuillotine(StateParameters values);
    static void _OpenDoorWhenChildrenDestroyed(StateParameters values);
    static void _MoveGravity(StateParameters values);
    static void _WaitPlayerBecomeShootingDistance(StateParameters values);
    static void _IdleWhenPlayerNotSeen(StateParameters values);
    static void _RecognizerWait(StateParameters values);
    static void _Killed_ChildrenOrCousinKilled_SetEvent(StateParameters values);
    static void _Killed_SelfDied_SetEvent(StateParameters values);
    static void _LaserBeamBetweenPorts(StateParameters values);

    // Shared calculations of the actions.
    static float calcDualFlipPhase(const StateParameters& values);
    static float calcPingPongPos(const StateParameters& values, engine::Vector2 moveRange);
    static float calcGuillotineWallY(float openY, float closeY, float freq, float offset01,
                                     engine::Vector2 moveAtTimes, double dist2Player);
    static void doOpenDoor(const StateParameters& values);

private:
    engine::Vector2 m_aiUV;
    float m_firstActionDelay = 0.0f;
    engine::Quaternion m_objectRotation = engine::Quaternion::identity();
    engine::Quaternion m_lerperRotation = engine::Quaternion::identity();

    static QORCore::ObjectPool<AISetup>& pooled();
    static void recycle(AISetup* rs);
    ActionList* listFor(LogicState state);
    void updateSight(const StateParameters& values);

    bool inPool_ = false;
};

}  // namespace Helixor
