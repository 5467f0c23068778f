/*
 * Runs a level object's behaviour: each update walks the Always list and then the list of the
 * current state, handing the actions their values from one record, currentEventValues. A behaviour
 * leaves the pool through createAI, is given actions, ticks through UpdateTick4Mover, fires its
 * Killed list through CallKillEvents and goes back with Recycle, which resets it. Actions steer
 * the update by writing to the behaviour: a changed _curState selects the next list, and the
 * rotation and offset they leave are its result.
 */
#include "objects/behaviours/ai_setup.h"

#include <string>

#include "engine/scene/log.h"
#include "objects/behaviours/ai_object.h"
#include "objects/behaviours/extensions_ai_setup.h"

namespace Helixor {

// ---- StateParameters ----------------------------------------------------------------------------

void AISetup::StateParameters::TriggerEvent(int eventMode) const {
    // The helpers of this record use myObject unchecked, so Fill must have run first; a default or
    // cleared record holds null there.
    myObject->TriggerOwnerLogicEvent(customValues.EventID.str(), eventMode);
}

TunnelSize AISetup::StateParameters::GetTunnelSize() const { return myObject->AIFirstLocatorTunnelSize(); }

bool AISetup::StateParameters::IsLocationValid() const { return myObject->IsPositionInitialized(); }

float AISetup::StateParameters::WorldDistance2Player_Inf() const {
    return myObject->AIWorldDistance2Player(true);
}
float AISetup::StateParameters::WorldDistance2Player_Zero() const {
    return myObject->AIWorldDistance2Player(false);
}
float AISetup::StateParameters::MeterDistance2Player_Inf() const {
    return myObject->AIMeterDistance2Player(true);
}
float AISetup::StateParameters::MeterDistance2Player_Zero() const {
    return myObject->AIMeterDistance2Player(false);
}

// ---- Creation and pooling -----------------------------------------------------------------------

QORCore::ObjectPool<AISetup>& AISetup::pooled() {
    // Built on first use. The first callback marks a behaviour as taken and recycle marks it as
    // returned; Recycle() relies on that flag to refuse a double hand-back.
    static QORCore::ObjectPool<AISetup> pool([](AISetup* taken) { taken->inPool_ = false; },
                                             &AISetup::recycle);
    return pool;
}

void AISetup::recycle(AISetup* rs) {
    rs->inPool_ = true;
    rs->reset();
}

AISetup::AISetup() {
    positionEvaluationMode = PositionMode::ResetOnEachUpdate;
    _aiSight.CopyFrom(AISight::LaserShortRange_Up());
    _aiSight.Reset();
    // clear() keeps a vector's capacity, so this reservation serves later owners too; only a list
    // that outgrows its constant allocates again.
    Actions_Idle.reserve(STATE_LIST_CAPACITY);
    Actions_Active.reserve(STATE_LIST_CAPACITY);
    Actions_PowerUp.reserve(STATE_LIST_CAPACITY);
    Actions_Always.reserve(STATE_LIST_CAPACITY);
    Actions_Killed.reserve(KILLED_LIST_CAPACITY);
    reset();
}

// reset() does not touch positionEvaluationMode, so a reused behaviour would keep its previous
// owner's mode if it were not set here.
AISetup* AISetup::createAI(PositionMode posMode) {
    AISetup* b = pooled().Get();
    b->positionEvaluationMode = posMode;
    b->init();
    b->positionEvaluationMode = posMode;
    b->timerGroup = TimerGroup::Default();
    return b;
}

void AISetup::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }

int AISetup::PooledCount() { return pooled().CountSpare(); }

void AISetup::init() {
    // Must come first: reset() invalidates timerGroup, and the default timers then replace that
    // state.
    reset();
    timerGroup = TimerGroup::Default();
}

void AISetup::reset() {
    // Id 0 means no flare is held. Zeroing the id after the release keeps a second reset, such as
    // init() on a behaviour the pool has already reset, from releasing it again.
    if (FlareGroupClip_ID != 0) {
        AINeighbours::Get().FlareReleaseID(FlareGroupClip_ID, false);
        FlareGroupClip_ID = 0;
    }
    onBuildAIStack = nullptr;
    currentEventValues.myAI = nullptr;
    currentEventValues.myObject = nullptr;
    _aiSight.Reset();
    curStats = EnemyStats::Empty();
    stateValue1.Reset();
    stateValue2.Reset();
    stateValue3.Reset();
    stateValue4.Reset();
    timerGroup.Invalidate();
    _curState = LogicState::Idle;
    RemoveAllCommands();
    m_objectRotation = engine::Quaternion::identity();
    m_lerperRotation = engine::Quaternion::identity();
    hackSummedLocation = engine::Vector2::zero();
    m_firstActionDelay = 0.0f;
}

void AISetup::Recycle() {
    if (inPool_) {
        // A second hand-back would queue it twice and give it to two owners later.
        engine::Log::Warning(engine::LogChannel::Objects,
                             "AISetup.Recycle: behaviour is already in the pool; ignored");
        return;
    }
    pooled().Release(this);
}

// ---- Building the lists -------------------------------------------------------------------------

AISetup::ActionList* AISetup::listFor(LogicState state) {
    // Move needs no case of its own: it has the value of Always, and a second label with that
    // value would not compile. Last and values outside the enum give null, which addStateAction
    // turns into a warning.
    switch (state) {
        case LogicState::Idle:
            return &Actions_Idle;
        case LogicState::Always:
            return &Actions_Always;
        case LogicState::CanSeePlayer:
            return &Actions_Active;
        case LogicState::WeaponPowerUp:
            return &Actions_PowerUp;
        case LogicState::Killed:
            return &Actions_Killed;
        default:
            return nullptr;
    }
}

void AISetup::AddStateAction(LogicState state, AIAction func) {
    addStateAction(state, func, AICreationSettings::empty());
}

void AISetup::AddStateAction(LogicState state, AIAction func, const AICreationSettings& settings) {
    addStateAction(state, func, settings);
}

void AISetup::addStateAction(LogicState state, AIAction func, const AICreationSettings& settings) {
    ActionList* list = listFor(state);
    if (list == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Objects, "AISetup.addStateAction: state " +
                                                                  std::to_string(static_cast<int>(state)) +
                                                                  " selects no list; action not added");
        return;
    }
    if (func == nullptr) {
        engine::Log::Warning(engine::LogChannel::Objects,
                             "AISetup.addStateAction: no action given; nothing added");
        return;
    }
    // The settings are copied in with the action, so the caller's record may be a temporary.
    // Duplicates are not filtered: an action added twice is stored twice.
    list->push_back({func, settings});
}

void AISetup::AddRuntimeStateAction(LogicState state, IAIObject* obj, float gameTick, AIAction func) {
    addStateAction(state, func, AICreationSettings::empty());
    if (func == nullptr) return;
    // A separate record, so that a call made during an update leaves currentEventValues as it is.
    StateParameters once;
    once.Fill(this, obj, gameTick);
    func(once);
}

void AISetup::RemoveAllCommands() {
    _curState = LogicState::Idle;
    Actions_Idle.clear();
    Actions_Active.clear();
    Actions_PowerUp.clear();
    Actions_Always.clear();
    Actions_Killed.clear();
}

void AISetup::FirstActionDelay(float initialWeaponCooldownDelay) {
    m_firstActionDelay = initialWeaponCooldownDelay;
}

void AISetup::init_BossKillEvent(const AICreationSettings& settings) {
    if (!settings.HasEventID()) return;
    // The same settings go to two triggers: the Always entry runs on each update, the Killed entry
    // only through CallKillEvents.
    addStateAction(LogicState::Always, &AISetup::_Killed_ChildrenOrCousinKilled_SetEvent, settings);
    addStateAction(LogicState::Killed, &AISetup::_Killed_SelfDied_SetEvent, settings);
}

void AISetup::CallInit(IAIObject* levelObject, Lerper* lerp, const AICreationSettings& settings) {
    if (onBuildAIStack != nullptr) onBuildAIStack(this, levelObject, lerp, settings);
}

// Move selects Actions_Always, so gravity runs on every update whatever the current state is.
void AISetup::AddGravityMove() { AddStateAction(LogicState::Move, &AISetup::_MoveGravity); }

// ---- Running ------------------------------------------------------------------------------------

void AISetup::UpdateTick4Mover(IAIObject* myObject, float gameTick) {
    timerGroup.lifeTimer.AddTick(gameTick);
    m_objectRotation = engine::Quaternion::identity();
    currentEventValues.myAI = this;
    currentEventValues.myObject = myObject;
    currentEventValues.tick = gameTick;
    // Placed before any action runs, so canSeePlayer tests this update's eye position. Until the
    // object has a position the frustum stays as it was, which after a reset means nothing is
    // seen.
    if (myObject->IsPositionInitialized()) updateSight(currentEventValues);
    // The start value is zero unless the mode is SummedToPrevious, where the end of this method
    // stores the result. If actions add 0.1 per update, that mode yields 0.1, 0.2, 0.3, while the
    // others yield 0.1 each time.
    m_aiUV = hackSummedLocation;

    // Runs before _curState is read below, so a state set by an Always action already selects the
    // list of this same update.
    ExtensionsAISetup::InvokeActions(Actions_Always, currentEventValues);

    // A state entered during the update runs its list in the same update; a pair of actions that
    // keeps switching is cut off after MAX_STATE_PASSES passes and resumes from there next update.
    LogicState s = _curState;
    for (int pass = 1;; ++pass) {
        switch (s) {
            case LogicState::Idle:
                timerGroup.actionTimer.AddTickAndStop(gameTick);
                currentEventValues.tick = gameTick;
                ExtensionsAISetup::InvokeActions(Actions_Idle, currentEventValues);
                break;
            case LogicState::CanSeePlayer:
                timerGroup.actionTimer.AddTick(gameTick);
                currentEventValues.tick = gameTick;
                ExtensionsAISetup::InvokeActions(Actions_Active, currentEventValues);
                break;
            // actionTimer is not advanced in this state.
            case LogicState::WeaponPowerUp:
                ExtensionsAISetup::InvokeActions(Actions_PowerUp, currentEventValues);
                break;
            default:
                break;
        }
        // Compares only the state after the whole list has run. If an Idle action sets
        // CanSeePlayer, pass 1 runs Idle, pass 2 runs Active and the loop ends there; a state
        // changed and restored within one list causes no further pass.
        if (_curState == s || pass >= MAX_STATE_PASSES) break;
        s = _curState;
    }

    if (positionEvaluationMode == PositionMode::SummedToPrevious) hackSummedLocation = m_aiUV;
}

void AISetup::CallKillEvents(IAIObject* myObject) {
    if (Actions_Killed.empty()) return;
    // Filled afresh, since an object can be killed before its first update has set these values.
    // The tick is 0 because no time passes here.
    currentEventValues.Fill(this, myObject, 0.0f);
    ExtensionsAISetup::InvokeActions(Actions_Killed, currentEventValues);
    Actions_Killed.clear();
}

void AISetup::updateSight(const StateParameters& values) {
    // A blind sight never places its frustum, so after a reset canSeePlayer stays false.
    if (_aiSight._sightMode == AISight::SightDirection::Blind) return;
    engine::Quaternion rot;
    const engine::Vector3 pos = values.myObject->AIEyeSightPosition(rot);
    _aiSight.frustum.Update(pos, rot * _aiSight.sightBaseOrientation, _aiSight._viewAngleVertical,
                            _aiSight._viewNearFar.x, _aiSight._viewNearFar.y,
                            _aiSight._viewAngleVertical / _aiSight._viewAngleHorizontal);
}

// Tests the player's position as a single point against the frustum last placed by updateSight; it
// does not read the eye position again. Without an installed player the answer is false.
bool AISetup::canSeePlayer(const StateParameters& /*values*/) const {
    if (!_aiSight.frustum.initialized) return false;
    engine::Vector3 player;
    if (!AINeighbours::Get().TryPlayerPosition(player)) return false;
    return _aiSight.frustum.ContainsPoint(player);
}

void AISetup::updateFlare(engine::Vector3 wpos, float lerp) {
    updateClip.groupTypeName = "powerup";
    updateClip.overrideColor_maybe_not_used = QORHelpers::ColorSet::Brown;
    updateClip.overrideTime_ZERO_Autoanim_NOT_IMPLEMENTED = lerp;
    updateClip.groupBrightness = lerp;
    updateClip.groupGlobalScale = 1.0f;
    updateClip.groupAngleOffset = 0.0f;
    updateClip.wpos = wpos;
    updateClip.camDirectionDotForFading_ONE_No_Fading = 1.0f;
    // The id is kept in the behaviour between calls, and reset() releases it if it is not 0.
    AINeighbours::Get().FlareGetIDOrUpdate(FlareGroupClip_ID, updateClip);
}

}  // namespace Helixor
