// The behaviour engine: state passes, list walks with removal flags, kill events, offset modes,
// sight, timers, pooling and the allocation-free tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/behaviours/extensions_ai_setup.h"
#include "tests/objects/behaviour_fake_object.h"
#include "tests/support/allocation_counter.h"

namespace Helixor {
namespace {

using testing::FakeAIObject;
using LogicState = AISetup::LogicState;
using P = AISetup::StateParameters;

// Calls recorded by the probe actions below, in order, as small integer tags.
std::vector<int>& Calls() {
    // Actions are plain functions with no object of their own to write to, so they share this one
    // vector. It lives for the whole process, and SetUp empties it before each test.
    static std::vector<int> calls;
    return calls;
}

void TagA(P) { Calls().push_back(1); }
void TagB(P) { Calls().push_back(2); }
void TagC(P) { Calls().push_back(3); }
// Raises the removal flag from inside its own call. The walk looks at the flag after the action
// returns, drops this entry and clears the flag.
void RemoveMe(P) {
    Calls().push_back(9);
    AISetup::HACKRemoveThisActionWhileIterating = true;
}
// Unlike the removal flag, this one is acted on only when the list has been walked to its end.
void FlyAway(P) {
    Calls().push_back(8);
    AISetup::HACKRemoveAllActionsFlyAwayAfterIterating = true;
}
// Changes state in the middle of a pass. Together with ToIdle it makes a pair that never settles,
// and their tags 1 and 2 show which list ran.
void ToActive(P p) {
    Calls().push_back(1);
    p.myAI->SetCurState(LogicState::CanSeePlayer);
}
void ToIdle(P p) {
    Calls().push_back(2);
    p.myAI->SetCurState(LogicState::Idle);
}
// Adds an entry to the list being walked, and does so on each run, so the list grows by one per
// update.
void AppendTagC(P p) {
    Calls().push_back(7);
    p.myAI->AddStateAction(LogicState::Always, &TagC);
}
void AddConstantOffset(P p) {
    // Adds to the current offset and doesn't overwrite it, so the result shows which value each
    // update started from.
    p.myAI->SetAiUV_ResetOnEachFrame(p.myAI->aiUV_ResetOnEachFrame() + engine::Vector2(1.0f, 2.0f));
}

// 20 m straight ahead of an eye at the origin, well inside the 5 to 50 m range of the forward
// presets.
engine::Vector3 PlayerAt() { return {0.0f, 0.0f, 20.0f}; }

// The flare hooks are plain function pointers, so their counts have to be globals. The test that
// uses them sets both counters to zero first.
int flareUpdates = 0;
int flareReleases = 0;
float flareBrightness = 0.0f;
// Stands in for the flare registry: id 0 means not registered yet, so the first call hands out 42
// and returns true. Later calls find the id set, leave it alone and return false, but still take
// the new brightness.
bool FlareUpdate(int& id, const Flares::FlareUpdateSettings& s) {
    ++flareUpdates;
    flareBrightness = s.groupBrightness;
    if (id != 0) return false;
    id = 42;
    return true;
}
// Sets the caller's id back to 0, which is how the behaviour knows that it has no entry left.
void FlareRelease(int& id, bool) {
    ++flareReleases;
    id = 0;
}

// Records 5 when the settings arrive zeroed and 6 otherwise, so a wrong value shows up in the call
// list.
void CheckZeroSettings(P p) {
    Calls().push_back(p.customValues.fValues.x == 0.0f && p.customValues.StructureID == 0 ? 5 : 6);
}
void BuildStack(AISetup* ai, IAIObject*, Lerper*, const AICreationSettings& s) {
    ai->AddStateAction(LogicState::Always, &TagA, s);
}

class BehaviourEngine : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        Calls().reserve(64);
        ai = AISetup::createAI(AISetup::PositionMode::ResetOnEachUpdate);
        obj.AttachAI(ai);
    }
    void TearDown() override {
        AISetup::HACKRemoveThisActionWhileIterating = false;
        AISetup::HACKRemoveAllActionsFlyAwayAfterIterating = false;
    }

    testing::ScopedAIServices services;  // declared first: outlives the objects below
    FakeAIObject obj;
    AISetup* ai = nullptr;
};

// Move has no list of its own and shares the one for Always. The six known states add one entry
// each, so the total of 6 at the end proves that the three calls with unknown states added
// nothing.
TEST_F(BehaviourEngine, StatesSelectTheirListsAndStatesAboveKilledAddNothing) {
    struct Case {
        LogicState state;
        // A pointer to member lets a row name the list it expects, which is then read from the
        // behaviour as ai->*c.list.
        AISetup::ActionList AISetup::*list;
    };
    const Case cases[] = {{LogicState::Idle, &AISetup::Actions_Idle},
                          {LogicState::Move, &AISetup::Actions_Always},
                          {LogicState::Always, &AISetup::Actions_Always},
                          {LogicState::CanSeePlayer, &AISetup::Actions_Active},
                          {LogicState::WeaponPowerUp, &AISetup::Actions_PowerUp},
                          {LogicState::Killed, &AISetup::Actions_Killed}};
    for (const Case& c : cases) {
        const std::size_t before = (ai->*c.list).size();
        ai->AddStateAction(c.state, &TagA);
        EXPECT_EQ((ai->*c.list).size(), before + 1) << static_cast<int>(c.state);
    }
    std::vector<std::string> lines;
    // Clears the memory of lines already logged once, or a warning from an earlier test could keep
    // this one silent.
    engine::Log::ResetOnce();
    engine::Log::Sink previous = engine::Log::SetSink(
        [&lines](engine::LogLevel, engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    ai->AddStateAction(LogicState::Last, &TagA);
    ai->AddStateAction(static_cast<LogicState>(9), &TagA);
    ai->AddStateAction(static_cast<LogicState>(9), &TagA);
    // The sink holds a reference to the local vector, so the previous sink must be back before the
    // test returns.
    engine::Log::SetSink(previous);
    EXPECT_EQ(lines.size(), 2u);  // once per unknown state
    EXPECT_EQ(ai->Actions_Idle.size() + ai->Actions_Always.size() + ai->Actions_Active.size() +
                  ai->Actions_PowerUp.size() + ai->Actions_Killed.size(),
              6u);
}

// The Idle action is added first and still runs second: the order comes from the lists and not
// from the order of the calls that filled them.
TEST_F(BehaviourEngine, AlwaysListRunsBeforeTheStateList) {
    ai->AddStateAction(LogicState::Idle, &TagB);
    ai->AddStateAction(LogicState::Always, &TagA);
    ai->AddStateAction(LogicState::CanSeePlayer, &TagC);  // not the current state
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<int>{1, 2}));
}

// The Idle pass switches the state, which causes another pass in the same update with the new
// state's list. That gives 1, then 3, with no wait for the next frame.
TEST_F(BehaviourEngine, StateEnteredDuringAnUpdateRunsInThatUpdate) {
    ai->AddStateAction(LogicState::Idle, &ToActive);
    ai->AddStateAction(LogicState::CanSeePlayer, &TagC);
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<int>{1, 3}));
    EXPECT_EQ(ai->curState(), LogicState::CanSeePlayer);
}

// The limit ends an update whose states would switch forever. Passes 1, 3, up to 15 are Idle
// passes with tag 1 and those between have tag 2. The last one switches to CanSeePlayer, so the
// next update starts with tag 2.
TEST_F(BehaviourEngine, SwitchingBackAndForthStopsAfterFifteenPassesAndResumesThere) {
    ai->AddStateAction(LogicState::Idle, &ToActive);
    ai->AddStateAction(LogicState::CanSeePlayer, &ToIdle);
    ai->UpdateTick4Mover(&obj, 0.1f);
    ASSERT_EQ(Calls().size(), 15u);
    for (std::size_t i = 0; i < Calls().size(); ++i) EXPECT_EQ(Calls()[i], i % 2 == 0 ? 1 : 2) << i;
    // The fifteenth pass (an Idle pass) left the state at CanSeePlayer.
    EXPECT_EQ(ai->curState(), LogicState::CanSeePlayer);
    Calls().clear();
    ai->UpdateTick4Mover(&obj, 0.1f);
    ASSERT_EQ(Calls().size(), 15u);
    EXPECT_EQ(Calls().front(), 2);
}

// The first update gives 1, 9, 2 and the second 1, 2. Removing the entry at index 1 moves TagB
// down to that index, so the walk must not step forward after a removal or TagB would be skipped
// for a frame.
TEST_F(BehaviourEngine, RemovedActionRunsOnceAndTheNextEntryStillRunsInTheSameWalk) {
    ai->AddStateAction(LogicState::Always, &TagA);
    ai->AddStateAction(LogicState::Always, &RemoveMe);
    ai->AddStateAction(LogicState::Always, &TagB);
    ai->UpdateTick4Mover(&obj, 0.1f);
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<int>{1, 9, 2, 1, 2}));
    EXPECT_EQ(ai->Actions_Always.size(), 2u);
    EXPECT_FALSE(AISetup::HACKRemoveThisActionWhileIterating);
}

// The flag is raised by the first entry, yet the second still runs and so does the Idle list
// afterwards. The flag has to be cleared once it has been handled, or a later walk would explode
// the object again.
TEST_F(BehaviourEngine, FlyAwayExplodesOnceAfterTheWholeListAndClearsTheFlag) {
    ai->AddStateAction(LogicState::Always, &FlyAway);
    ai->AddStateAction(LogicState::Always, &TagA);
    ai->AddStateAction(LogicState::Idle, &TagB);
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<int>{8, 1, 2}));
    EXPECT_EQ(obj.explodeCalls, 1);
    EXPECT_FALSE(AISetup::HACKRemoveAllActionsFlyAwayAfterIterating);
}

// The walk has to read the list's size anew at each step; with a length taken at the start only 7
// would be recorded.
TEST_F(BehaviourEngine, EntriesAppendedDuringAWalkRunInThatWalk) {
    ai->AddStateAction(LogicState::Always, &AppendTagC);
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<int>{7, 3}));
}

// The first call runs both actions and empties the list, so the second finds nothing to do. That
// keeps a kill from being counted twice if it is reported twice.
TEST_F(BehaviourEngine, KillEventsRunOnceWithTickZero) {
    ai->AddStateAction(LogicState::Killed, &TagA);
    ai->AddStateAction(LogicState::Killed, &TagB);
    ai->CallKillEvents(&obj);
    ai->CallKillEvents(&obj);
    EXPECT_EQ(Calls(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ai->Actions_Killed.empty());
    EXPECT_EQ(ai->currentEventValues.tick, 0.0f);
    // Kill actions never run in the per-tick update.
    ai->AddStateAction(LogicState::Killed, &TagC);
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls().size(), 2u);
}

// Each update adds (1, 2). Summed mode carries the offset over, so three updates give (3, 6); the
// other two modes start from zero each time and end at (1, 2).
TEST_F(BehaviourEngine, SummedModeAccumulatesTheOffsetOtherModesRestartFromZero) {
    struct Case {
        AISetup::PositionMode mode;
        engine::Vector2 afterThree;
    };
    const Case cases[] = {{AISetup::PositionMode::None, {1.0f, 2.0f}},
                          {AISetup::PositionMode::ResetOnEachUpdate, {1.0f, 2.0f}},
                          {AISetup::PositionMode::SummedToPrevious, {3.0f, 6.0f}}};
    for (const Case& c : cases) {
        FakeAIObject o;
        AISetup* b = AISetup::createAI(c.mode);
        o.AttachAI(b);
        b->AddStateAction(LogicState::Always, &AddConstantOffset);
        for (int i = 0; i < 3; ++i) b->UpdateTick4Mover(&o, 0.1f);
        EXPECT_EQ(b->aiUV_ResetOnEachFrame(), c.afterThree) << static_cast<int>(c.mode);
    }
}

// No action runs here, so the rotation set beforehand disappears only because the update itself
// starts from identity. Rotation actions can therefore multiply onto the current value without
// building up over frames.
TEST_F(BehaviourEngine, ObjectRotationRestartsFromIdentityEachUpdate) {
    ai->SetObjectRotation(engine::Quaternion::Euler(10.0f, 20.0f, 30.0f));
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(testing::SameRotation(ai->objectRotation(), engine::Quaternion::identity()));
    EXPECT_TRUE(testing::SameRotation(ai->lerperRotation(), engine::Quaternion::identity()));
}

// Ten ticks of 0.25 bring the life timer to 2.5. The action timer stops at its event time of 1.
// Shield and healing are set up but not stepped by the update, so they stay at 0.
TEST_F(BehaviourEngine, OnlyLifeAndActionTimersTick) {
    ai->timerGroup.Setup_Shield(0);
    ai->timerGroup.Setup_Healing(0);
    for (int i = 0; i < 10; ++i) ai->UpdateTick4Mover(&obj, 0.25f);
    EXPECT_FLOAT_EQ(ai->timerGroup.lifeTimer.Time(), 2.5f);
    // Idle passes fill the action timer up to its event and hold it there.
    EXPECT_FLOAT_EQ(ai->timerGroup.actionTimer.Time(), 1.0f);
    EXPECT_EQ(ai->timerGroup.shieldTimer.Time(), 0.0f);
    EXPECT_EQ(ai->timerGroup.healingTimer.Time(), 0.0f);
    EXPECT_FLOAT_EQ(ai->timerGroup.shieldTimer.eventAtTime, 5.0f);
}

// While the player is seen the action timer runs past its event time of 1, up to 2.5. In
// WeaponPowerUp it isn't stepped, so the extra 0.25 leaves it at 2.5.
TEST_F(BehaviourEngine, ActiveStateStepsTheActionTimerWithoutBound) {
    ai->SetCurState(LogicState::CanSeePlayer);
    for (int i = 0; i < 10; ++i) ai->UpdateTick4Mover(&obj, 0.25f);
    EXPECT_FLOAT_EQ(ai->timerGroup.actionTimer.Time(), 2.5f);
    ai->SetCurState(LogicState::WeaponPowerUp);
    ai->UpdateTick4Mover(&obj, 0.25f);
    EXPECT_FLOAT_EQ(ai->timerGroup.actionTimer.Time(), 2.5f);
}

// Choosing a preset only stores the shape of the view. The update places the frustum at the
// object's eye, and until then canSeePlayer answers false even with the player in range.
TEST_F(BehaviourEngine, SightSeesThePlayerOnlyAfterTheFrustumIsPlaced) {
    services.playerPosition = &PlayerAt;
    obj.eyePosition = {0.0f, 0.0f, 0.0f};
    ai->SetSight(AISight::laserBeam());  // forward, 5..50 m
    EXPECT_FALSE(ai->canSeePlayer(ai->currentEventValues));
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(ai->canSeePlayer(ai->currentEventValues));
    // Setting a preset again keeps the frustum but makes it stale until the next update.
    ai->SetSight(AISight::laserBeam());
    EXPECT_FALSE(ai->canSeePlayer(ai->currentEventValues));
    // Looking back: the player ahead is not seen.
    ai->SetSight(AISight::LaserShortRange_Back());
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_FALSE(ai->canSeePlayer(ai->currentEventValues));
}

TEST_F(BehaviourEngine, BlindSightOrUnplacedObjectLeavesTheFrustumUnplaced) {
    services.playerPosition = &PlayerAt;
    ai->SetSight(AISight::blind());
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_FALSE(ai->canSeePlayer(ai->currentEventValues));
    ai->SetSight(AISight::laserBeam());
    // The preset could see the player now, but an object without a position gives the frustum
    // nowhere to stand, so it stays unplaced.
    obj.positionInitialized = false;
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_FALSE(ai->canSeePlayer(ai->currentEventValues));
}

TEST_F(BehaviourEngine, SightPresetsAndCopy) {
    struct Case {
        const AISight& preset;
        AISight::SightDirection mode;
        float angle;
        engine::Vector2 nearFar;
        engine::Quaternion base;
    };
    // Base orientations turn the forward direction to where the preset looks: -90 degrees about X
    // points it up, -180 points it back.
    const engine::Quaternion id = engine::Quaternion::identity();
    const Case cases[] = {
        {AISight::blind(), AISight::SightDirection::Blind, 0.0f, {0.0f, 0.0f}, id},
        {AISight::laserBeam(), AISight::SightDirection::FrustumForward, 55.0f, {5.0f, 50.0f}, id},
        {AISight::laserTurretRotating(), AISight::SightDirection::FrustumForward, 25.0f, {5.0f, 50.0f}, id},
        {AISight::LaserShortRange_Up(),
         AISight::SightDirection::FrustumUp,
         185.0f,
         {5.0f, 50.0f},
         engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f)},
        {AISight::LaserShortRange_Back(),
         AISight::SightDirection::FrustumBack,
         185.0f,
         {5.0f, 50.0f},
         engine::Quaternion::Euler(-180.0f, 0.0f, 0.0f)},
        {AISight::missileBattery(),
         AISight::SightDirection::FrustumUp,
         185.0f,
         {25.0f, 90.0f},
         engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        // One behaviour takes all the presets in turn, so each call must replace every checked
        // field of the one before and leave the frustum marked as not placed.
        ai->SetSight(c.preset);
        const AISight s = ai->Sight();
        EXPECT_EQ(s.SightMode(), c.mode);
        EXPECT_EQ(s.Horizontal(3), c.angle);
        EXPECT_EQ(s.Vertical(3), c.angle);
        EXPECT_EQ(s._viewNearFar, c.nearFar);
        EXPECT_TRUE(testing::SameRotation(s.sightBaseOrientation, c.base));
        EXPECT_FALSE(s.frustum.initialized);
    }
}

// Three states pass in a single update, which works because a state change starts another pass at
// once. Firing takes the event time off the timer and doesn't zero it: 2.5 - 1 = 1.5, so the
// surplus isn't lost.
TEST_F(BehaviourEngine, TurretSeesCountsAndPowersUpWithinOneUpdate) {
    services.playerPosition = &PlayerAt;
    FakeAIObject turret;
    AISetup* b = AISetups::init_Turret(&turret, nullptr, AISetups::init_Turret_S(0));
    b->SetSight(AISight::laserBeam());
    // Action timer 1 s at difficulty 0. One 1.5 s update: the idle pass fills it to 1.0 (held at
    // its event) and sees the player, the active pass steps it to 2.5, fires and keeps 1.5.
    b->UpdateTick4Mover(&turret, 1.5f);
    EXPECT_EQ(b->curState(), LogicState::WeaponPowerUp);
    EXPECT_FLOAT_EQ(b->timerGroup.actionTimer.Time(), 1.5f);
    b->UpdateTick4Mover(&turret, 0.1f);
    EXPECT_EQ(b->curState(), LogicState::WeaponPowerUp);
    // Losing sight of the player returns it to Idle in that update.
    services.playerPosition = nullptr;
    b->UpdateTick4Mover(&turret, 0.1f);
    EXPECT_EQ(b->curState(), LogicState::Idle);
}

// Each field is first given a value that differs from its default, so the checks after Recycle can
// tell a reset field from one that was never touched.
TEST_F(BehaviourEngine, PooledBehaviourComesBackResetAndIsNeverQueuedTwice) {
    AISetup* b = AISetup::createAI(AISetup::PositionMode::SummedToPrevious);
    b->AddStateAction(LogicState::Always, &AddConstantOffset);
    b->SetCurState(LogicState::WeaponPowerUp);
    b->stateValue1.set_fValue(3.0f);
    b->curStats = EnemyStats{3, 0.25f, 2.0f};
    b->FirstActionDelay(1.5f);
    b->UpdateTick4Mover(&obj, 0.5f);
    const int spare = AISetup::PooledCount();
    b->Recycle();
    EXPECT_EQ(AISetup::PooledCount(), spare + 1);
    // A second entry in the pool would hand the same behaviour to two objects later on, so the
    // count must not move.
    b->Recycle();  // ignored
    EXPECT_EQ(AISetup::PooledCount(), spare + 1);
    EXPECT_TRUE(b->Actions_Always.empty());
    EXPECT_EQ(b->curState(), LogicState::Idle);
    EXPECT_FALSE(b->stateValue1.IsInitialized());
    EXPECT_EQ(b->hackSummedLocation, engine::Vector2::zero());
    EXPECT_EQ(b->curStats, (EnemyStats{0, 1.0f, 0.0f}));
    EXPECT_EQ(b->firstActionDelay(), 0.0f);
    // The lists are emptied but keep their storage, so a reused behaviour can be filled again
    // without allocating.
    EXPECT_GE(b->Actions_Always.capacity(), static_cast<std::size_t>(AISetup::STATE_LIST_CAPACITY));

    // Taken again (the pool is first-in first-out, so drain down to it): default timers, asked mode.
    std::vector<AISetup*> taken;
    AISetup* again = nullptr;
    // The recycled behaviour is last in a queue of spare + 1, so at most that many takes are
    // needed to reach it.
    for (int i = 0; i <= spare && again != b; ++i) {
        again = AISetup::createAI(AISetup::PositionMode::None);
        taken.push_back(again);
    }
    ASSERT_EQ(again, b);
    EXPECT_EQ(b->positionEvaluationMode, AISetup::PositionMode::None);
    EXPECT_EQ(b->timerGroup.lifeTimer.eventAtTime, 100.0f);
    EXPECT_EQ(b->timerGroup.lifeTimer.Time(), 0.0f);
    EXPECT_EQ(b->timerGroup.actionTimer.eventAtTime, 1.0f);
    EXPECT_EQ(b->timerGroup.shieldTimer.eventAtTime, 999999.0f);
    // Gives back all that the loop took, b included, so the pool isn't left short for later tests.
    for (AISetup* t : taken) t->Recycle();
}

// Both updates call the hook, and the second passes the id 42 from the first, so just one entry
// exists while its brightness moves from 0.25 to 0.5. Reset releases only when the id isn't 0, so
// the second reset makes no call.
TEST_F(BehaviourEngine, FlareEntryIsRegisteredOnceAndReleasedWhenTheBehaviourIsReset) {
    services.flareGetIDOrUpdate = &FlareUpdate;
    services.flareReleaseID = &FlareRelease;
    flareUpdates = flareReleases = 0;
    ai->updateFlare({1.0f, 2.0f, 3.0f}, 0.25f);
    ai->updateFlare({1.0f, 2.0f, 3.0f}, 0.5f);
    EXPECT_EQ(ai->FlareGroupClip_ID, 42);
    EXPECT_EQ(flareUpdates, 2);
    EXPECT_EQ(flareBrightness, 0.5f);
    EXPECT_EQ(ai->updateClip.groupTypeName, "powerup");
    ai->reset();
    EXPECT_EQ(flareReleases, 1);
    EXPECT_EQ(ai->FlareGroupClip_ID, 0);
    ai->reset();  // nothing left to release
    EXPECT_EQ(flareReleases, 1);
}

// The action runs inside the call that adds it, before any update, and tag 5 shows that it got
// zeroed settings. It isn't a one-off: the next update runs it again.
TEST_F(BehaviourEngine, RuntimeActionRunsAtOnceWithZeroSettingsAndStaysInItsList) {
    ai->AddRuntimeStateAction(LogicState::Always, &obj, 0.5f, &CheckZeroSettings);
    EXPECT_EQ(Calls(), (std::vector<int>{5}));
    ASSERT_EQ(ai->Actions_Always.size(), 1u);
    ai->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<int>{5, 5}));
}

// Without a hook CallInit adds nothing. Reset has to drop the hook too, or a behaviour reused from
// the pool could build the stack of its former owner.
TEST_F(BehaviourEngine, BuildStackHookRunsOnCallInitAndIsDroppedByReset) {
    ai->CallInit(&obj, nullptr, AICreationSettings::empty());  // no hook: nothing
    EXPECT_TRUE(ai->Actions_Always.empty());
    ai->onBuildAIStack = &BuildStack;
    ai->CallInit(&obj, nullptr, AICreationSettings::empty());
    EXPECT_EQ(ai->Actions_Always.size(), 1u);
    ai->reset();
    EXPECT_EQ(ai->onBuildAIStack, nullptr);
}

// All the calls work on one group, so each check sees what the earlier calls left behind. Shield
// time shrinks as the argument grows: 5 at 0 in the timer test above, 3 at 10 here.
TEST_F(BehaviourEngine, TimerBuilders) {
    AISetup::TimerGroup g = AISetup::TimerGroup::Default();
    g.Init(2.0f, 0.0f, 3.0f, 9.0f);
    EXPECT_EQ(g.lifeTimer.eventAtTime, 100.0f);
    EXPECT_EQ(g.actionTimer.eventAtTime, 2.0f);
    EXPECT_EQ(g.actionTimer.speed, 1.0f);
    EXPECT_EQ(g.shieldTimer.eventAtTime, 999999.0f);
    EXPECT_EQ(g.healingTimer.eventAtTime, 3.0f);
    g.Setup_Shield(10);
    EXPECT_FLOAT_EQ(g.shieldTimer.eventAtTime, 3.0f);
    g.Setup_Healing(40);
    EXPECT_FLOAT_EQ(g.healingTimer.eventAtTime, 1.0f);
    g.Init_Wall(10);
    EXPECT_FLOAT_EQ(g.actionTimer.eventAtTime, 0.55f);
    // Stops the timer by setting its speed to 0; the event time stays as it was.
    g.Invalidate();
    EXPECT_EQ(g.actionTimer.speed, 0.0f);
    EXPECT_FLOAT_EQ(g.actionTimer.eventAtTime, 0.55f);
}

TEST_F(BehaviourEngine, ThousandFramesOfSixtyLiveBehavioursAllocateNothing) {
    // Fills the pool with more behaviours than the 60 objects need, before any counting begins.
    AISetup::Warmup(70);
    // Created at full size and never grown, so the addresses handed to the init calls stay valid.
    std::vector<FakeAIObject> objects(60);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        FakeAIObject& o = objects[i];
        // x runs from -3 to 3 while y stays 2, so the direction never has zero length and its
        // angle is always defined.
        o.locatorUV = {static_cast<float>(i % 7) - 3.0f, 2.0f};
        if (i % 2 == 0) {
            AISetups::init_RotateWallZ(&o, nullptr,
                                       AISetups::init_RotateWallZ_S(i % 4 == 0 ? 30.0f : -30.0f));
        } else {
            AISetups::init_Rotator_VorH(&o, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
            AISetups::init_AngleAlign_Free(&o, nullptr, AISetups::init_AngleAlign_S(0.0f));
        }
    }
    // Counting starts only after all objects and lists are built, so just the 60,000 updates fall
    // inside the scope.
    helixor::testing::AllocationScope scope;
    for (int frame = 0; frame < 1000; ++frame) {
        for (FakeAIObject& o : objects) o.ai->UpdateTick4Mover(&o, 1.0f / 60.0f);
    }
    EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
}  // namespace Helixor
