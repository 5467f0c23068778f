/*
 * Turns level parameters into settings records and hangs the matching actions on level objects.
 * The builders ending in _S only fill a record, scaling some values by difficulty; the attach
 * functions take such a record, fetch the object's behaviour or a new one from the pool, add
 * actions with it and attach the result. Because an existing behaviour is reused, several attach
 * calls on one object stack their actions in one set of lists and share its timers, state and
 * sight. What a slot of fValues means depends on the action that reads it, so a builder and its
 * action must change together.
 */
#include "objects/behaviours/ai_setups.h"

#include "engine/math/mathf.h"
#include "objects/behaviours/ai_object.h"

namespace Helixor {
namespace {

using LogicState = AISetup::LogicState;
using engine::Mathf;

constexpr float kMeanMaxLevel = static_cast<float>(AISetup::MEAN_MAX_LEVEL);

// Reaches atFull at difficulty 20: Ramp20(2, 0.2, 10) gives 1.1. The cast keeps the division from
// being done in integers, which would give 0 for every difficulty from 0 to 19.
float Ramp20(float atZero, float atFull, int difficulty) {
    return Mathf::Lerp(atZero, atFull, static_cast<float>(difficulty) / kMeanMaxLevel);
}
// The slower ramp: difficulty 15 is halfway here, while Ramp20 is already at three quarters.
float Ramp30(float atZero, float atFull, int difficulty) {
    return Mathf::Lerp(atZero, atFull, static_cast<float>(difficulty) / 30.0f);
}

AICreationSettings Start(int difficulty) {
    // Whatever a builder does not set keeps its value from empty(), including the event id that
    // the kill events depend on.
    AICreationSettings s = AICreationSettings::empty();
    s.difficulty = difficulty;
    return s;
}

}  // namespace

// ---- Settings builders -------------------------------------------------------------------------

AICreationSettings AISetups::init_RotateWallZ_S(float rollSpeed) {
    AICreationSettings s = Start(0);
    s.SetImConstantSpeedOrPlayerDistance(true);
    s.fValues = {rollSpeed, 0.0f, 0.0f, 0.0f};
    return s;
}

AICreationSettings AISetups::init_Rotator_VorH_S(int difficulty, bool rotateAroundY, float frequency,
                                                 float offset) {
    AICreationSettings s = Start(difficulty);
    s.SetImVertical(rotateAroundY);
    s.SetImConstantSpeedOrPlayerDistance(true);
    // The offset is stored multiplied by the frequency: frequency 2 with offset 0.25 stores 0.5.
    // init_VH_PingPong_S stores its offset unscaled, so the same argument does not mean the same
    // there.
    s.fValues = {frequency, frequency * offset, 0.0f, 0.0f};
    return s;
}

AICreationSettings AISetups::init_AngleAlign_S(float angleZOffset) {
    AICreationSettings s = Start(0);
    s.SetImConstantSpeedOrPlayerDistance(true);
    s.SetAngleOffset(angleZOffset);
    return s;
}

AICreationSettings AISetups::init_Rotator_Free_S(int difficulty, float frequency) {
    AICreationSettings s = Start(difficulty);
    s.SetImConstantSpeedOrPlayerDistance(true);
    s.fValues = {frequency, 0.0f, 0.0f, 0.0f};
    return s;
}

AICreationSettings AISetups::init_Rotator_VH_FlipOnce_S(int difficulty, bool imVertHorz,
                                                        engine::Vector2 nearFarMeters) {
    AICreationSettings s = Start(difficulty);
    s.SetImVertical(imVertHorz);
    // Higher difficulty shortens the distance: a near value of 40 stays 40 at difficulty 0,
    // becomes 30.6 at 15 and 21.2 at 30. The far value is derived from it, so the window moves but
    // keeps its width of 10.
    const float nearMeters = Ramp30(nearFarMeters.x, 0.53f * nearFarMeters.x, difficulty);
    s.fValues = {0.0f, 0.0f, nearMeters, nearMeters + 10.0f};
    return s;
}

AICreationSettings AISetups::init_Rotate_FlipVH_Looping_S(int difficulty, float freq, float offset) {
    AICreationSettings s = Start(difficulty);
    s.SetImVertical(true);
    s.SetImConstantSpeedOrPlayerDistance(true);
    // Width of a window centred on 0.5 that narrows with difficulty: 0.7 gives 0.15 to 0.85 at
    // difficulty 0, 0.4 gives 0.3 to 0.7 at 15, and 0.1 gives 0.45 to 0.55 at 30.
    const float l = Ramp30(0.7f, 0.1f, difficulty);
    s.fValues = {freq, freq * offset, 0.5f - l / 2.0f, 0.5f + l / 2.0f};
    s.SetFlipTimeRange(0.08f);
    return s;
}

AICreationSettings AISetups::init_RollerBar_VH_Looping_S(int difficulty, bool vertOrHoriz, float frequency,
                                                         float offset) {
    AICreationSettings s = Start(difficulty);
    s.SetImVertical(vertOrHoriz);
    // The window is fixed here; difficulty is only passed along in the record.
    s.fValues = {frequency, frequency * offset, 0.333f, 0.666f};
    s.SetExtraValue(0.122f);
    return s;
}

AICreationSettings AISetups::init_Bounce_S(int difficulty, bool vertOrHoriz, float frequency, float offset) {
    // Bounce shares the roller bar's record, so a change to that builder also changes bouncing
    // objects.
    return init_RollerBar_VH_Looping_S(difficulty, vertOrHoriz, frequency, offset);
}

AICreationSettings AISetups::init_VH_PingPong_S(int difficulty, engine::Vector2 range, bool vertOrHorz,
                                                float freq, float offset) {
    AICreationSettings s = Start(difficulty);
    s.SetImVertical(vertOrHorz);
    s.SetImConstantSpeedOrPlayerDistance(true);
    // The frequency falls to a tenth at difficulty 20: 2 becomes 1.1 at 10 and 0.2 at 20.
    s.fValues = {Ramp20(freq, 0.1f * freq, difficulty), offset, range.x, range.y};
    return s;
}

AICreationSettings AISetups::init_Spiral_S(int difficulty, float smallestRadius, float biggestRadius) {
    AICreationSettings s = Start(difficulty);
    s.SetImConstantSpeedOrPlayerDistance(true);
    s.fValues = {0.8f, 0.0f, smallestRadius, biggestRadius};
    return s;
}

AICreationSettings AISetups::init_Guillotine_S(int difficulty, float freq, bool secondary,
                                               bool openAtPlayer) {
    AICreationSettings s = Start(difficulty);
    s.SetImFlipped(secondary);
    // The frequency ramp is the one from init_VH_PingPong_S. The second slot holds 0 for
    // openAtPlayer and 0.5 otherwise.
    s.fValues = {Ramp20(freq, 0.1f * freq, difficulty), openAtPlayer ? 0.0f : 0.5f, 0.3f, 0.5f};
    s.SetPosClosed(0.0f);
    return s;
}

AICreationSettings AISetups::init_OpenDoorWhenChildsDestroyed_S(int difficulty, float offset, bool flipped) {
    AICreationSettings s = Start(difficulty);
    s.SetImFlipped(flipped);
    s.SetImLerperOrLocalOriented(true);
    s.fValues = {4.0f, offset, 0.0f, 0.0f};
    s.SetPosClosed(0.0f);
    return s;
}

AICreationSettings AISetups::init_LaserPort_S(int difficulty, float freq, bool fireAtPlayer) {
    AICreationSettings s = Start(difficulty);
    // The second slot follows the same 0 or 0.5 choice as the guillotine, but the frequency is not
    // scaled by difficulty.
    s.fValues = {freq, fireAtPlayer ? 0.0f : 0.5f, 0.0f, 0.0f};
    return s;
}

// Difficulty is all this record carries beyond the empty values; init_Turret also uses it to set
// up the timers.
AICreationSettings AISetups::init_Turret_S(int difficulty) { return Start(difficulty); }

AICreationSettings AISetups::init_LaserBeam_S(int difficulty) { return Start(difficulty); }

// ---- Attach functions --------------------------------------------------------------------------

AISetup* AISetups::behaviourOf(IAIObject* levelObject) {
    // levelObject must not be null. A behaviour fresh from the pool belongs to nobody until
    // attach() hands it over, so a caller must not return between the two calls or the behaviour
    // is lost to the pool.
    AISetup* b = levelObject->debugGetAI();
    return b != nullptr ? b : AISetup::createAI(AISetup::PositionMode::ResetOnEachUpdate);
}

AISetup* AISetups::attach(IAIObject* levelObject, AISetup* b) {
    // b may be the behaviour the object already holds, because behaviourOf returns that one when
    // there is one.
    levelObject->AttachAI(b);
    return b;
}

// The pattern of the attach functions below: fetch, add, attach. An action in the Always list runs
// on every update regardless of state, and calling the function twice on one object adds the
// action twice.
AISetup* AISetups::init_RotateWallZ(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Rotate_Z, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Rotator_VorH(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Rotate_VorH, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_AngleAlign_Free(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Rotate_AlignUp, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Rotator_Free(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Rotate_Freely, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Rotator_VH_FlipOnce(IAIObject* levelObject, Lerper*,
                                            const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    // Has to follow behaviourOf, since createAI installs default timers. On a reused behaviour
    // this also affects the actions already there, as they share timerGroup.
    b->timerGroup.Init_Wall(settings.difficulty);
    b->addStateAction(LogicState::Always, &AISetup::_Rotate_FlipVH_Once, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_RollerBar_VH_Looping(IAIObject* levelObject, Lerper*,
                                             const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Rotate_FlipVH_Looping, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Bounce(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_BounceAtTime, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_VH_PingPong(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Move_VH_PingPong, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Spiral(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_Move_Spiral, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_OOBB2Tunnel(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_MoveClampOOBB2Tunnel, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Guillotine(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    // Wall timers, set up from the difficulty as for the flip-once rotator.
    b->timerGroup.Init_Wall(settings.difficulty);
    b->addStateAction(LogicState::Always, &AISetup::_MoveGuillotine, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_LaserPort(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->addStateAction(LogicState::Always, &AISetup::_LaserBeamBetweenPorts, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_Turret(IAIObject* levelObject, Lerper*, const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    b->timerGroup.Init_Turret(settings.difficulty);
    // Runs on each update before the state lists, so the state it leaves decides which of the next
    // two actions runs in the same update. A fresh behaviour starts in Idle, that is, with
    // _WaitPlayerBecomeShootingDistance.
    b->addStateAction(LogicState::Always, &AISetup::_IdleWhenPlayerNotSeen, settings);
    b->addStateAction(LogicState::Idle, &AISetup::_WaitPlayerBecomeShootingDistance, settings);
    b->addStateAction(LogicState::CanSeePlayer, &AISetup::_RecognizerWait, settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_PracticeTarget(IAIObject* levelObject, Lerper* lerper,
                                       const AICreationSettings& settings) {
    // Behaves exactly as a turret; any change to init_Turret applies here too.
    return init_Turret(levelObject, lerper, settings);
}

AISetup* AISetups::init_LaserBeamUp(IAIObject* levelObject, Lerper* lerper,
                                    const AICreationSettings& settings) {
    AISetup* b = init_Turret(levelObject, lerper, settings);
    // Set after init_Turret so that it also replaces the sight of a behaviour the object already
    // had.
    b->SetSight(AISight::LaserShortRange_Up());
    return b;
}

AISetup* AISetups::init_NULL(IAIObject* levelObject, Lerper*, const AICreationSettings&) {
    // Adds no action, yet the object gets a behaviour whose timers and sight are updated each
    // tick. Actions of an existing behaviour stay in place.
    return attach(levelObject, behaviourOf(levelObject));
}

AISetup* AISetups::init_BossKillEvent(IAIObject* levelObject, const AICreationSettings& settings) {
    // Checked before behaviourOf, which could otherwise take a behaviour from the pool for
    // nothing. Callers must expect null here, unlike from the other attach functions.
    if (!settings.HasEventID()) return nullptr;
    AISetup* b = behaviourOf(levelObject);
    b->init_BossKillEvent(settings);
    return attach(levelObject, b);
}

void AISetups::init_BossKillEvent(AISetup* ai, const AICreationSettings& settings) {
    // For a behaviour the caller already holds: nothing is attached, and null is ignored. Settings
    // without an event id add nothing.
    if (ai != nullptr) ai->init_BossKillEvent(settings);
}

AISetup* AISetups::init_OpenDoorWhenChildsDestroyedOrMe(IAIObject* levelObject, Lerper*,
                                                        const AICreationSettings& settings) {
    AISetup* b = behaviourOf(levelObject);
    // Without an event id this adds no action, but the object still gets a behaviour and the
    // result is not null.
    b->init_BossKillEvent(settings);
    return attach(levelObject, b);
}

AISetup* AISetups::init_OpenDoorWhenChildsDestroyed(IAIObject* levelObject, Lerper*,
                                                    bool justMyChildrenOrCousin, bool debugFlipFlop,
                                                    AICreationSettings settings) {
    AISetup* b = behaviourOf(levelObject);
    // Must precede both additions below, because each stores its own copy of the settings. The
    // parameter is passed by value, so the caller's record is unchanged.
    settings.SetMyChildrenOrCousin(justMyChildrenOrCousin);
    if (settings.HasEventID()) b->init_BossKillEvent(settings);
    b->addStateAction(LogicState::Always, &AISetup::_OpenDoorWhenChildrenDestroyed, settings);
    if (debugFlipFlop) {
        // The flip gets its own record, taking only the difficulty from the door's. At difficulty
        // 0 its slots are 10, 0, 0.15 and 0.85. It is added after the door action and leaves that
        // one in place.
        const AICreationSettings flip = init_Rotate_FlipVH_Looping_S(settings.difficulty, 10.0f, 0.0f);
        b->addStateAction(LogicState::Always, &AISetup::_Rotate_FlipVH_Looping, flip);
    }
    return attach(levelObject, b);
}

}  // namespace Helixor
