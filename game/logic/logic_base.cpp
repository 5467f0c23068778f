/*
 * Runs one logic from activation to release. InitAndActivate gives it an id, subscribes it to the
 * cursors and seeds its streams; OnRequestBit then builds the tunnel one section per call, with
 * the first call doing the start-up work. Cursor events come back through onLerperEvent, which
 * counts the finished cursors down to LogicEnded. Boss goals pass through named events: steppers
 * lay triggers, and the triggers read the event's state to slow, stop or release the player. The
 * level state, the event owner and the current random generator are shared between logics, so each
 * of them must be set and released in step with this sequence.
 */
#include "game/logic/logic_base.h"

#include <algorithm>
#include <cstdio>

#include "core/qor_mathf.h"
#include "engine/math/mathf.h"
#include "game/level/collision_groups.h"
#include "game/level/level_object_creators.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/logic/set_piece_neighbours.h"
#include "game/tunnel_manager.h"
#include "game/world/tunnel_player.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "helpers/text/extensions_number.h"
#include "maths/random/random_current.h"
#include "maths/vectors/qor_vectors.h"

namespace Helixor {

using QORMaths::RandomGenerator;
using SP = TunnelManager::SpeedChangePresets;

Logic_Base::Logic_Base() {
    // Room for ids of up to 16 characters, so onBossArrivalHelper can copy one in without
    // allocating.
    goalEventID_.reserve(16);
    visualSetups.reserve(30);
    visualComposite_Recycle.ownerLogic = this;
    levelCreators_Recycle.reserve(10);
    // One place for each of the near, player and far cursors.
    subscribed_.reserve(3);
    // Until seeded from a level, slot i carries seed i.
    for (int i = 0; i < QORMaths::kRandomGeneratorSlotCount; ++i)
        randomGenerators.InitSeed(static_cast<RandomGenerator>(i), i);
}

Logic_Base::~Logic_Base() { releaseHeld(); }

// Shared by the destructor and Retire, so it must work on a logic that was never activated or was
// already released: the lists are then empty and the pointer checks fail.
void Logic_Base::releaseHeld() {
    // The listeners capture this logic by pointer, so they have to go before the object dies or is
    // reused.
    for (Lerper* l : subscribed_) l->listeners.Remove(this);
    subscribed_.clear();
    LevelCreatorExtensions::RecycleAll_AtLogicEnded(
        levelCreators_Recycle, LevelCreatorExtensions::RecycleType::ForceRecycle_At_LogicEnd);
    setLastTurn(nullptr);
    // The shared pointers are cleared only if they still refer to this logic, because a newer
    // logic may have taken them over while this one was running out.
    if (CurrentEventOwner == this) CurrentEventOwner = nullptr;
    if (QORMaths::RandomCurrent::generator == &randomGenerators) QORMaths::RandomCurrent::generator = nullptr;
}

// Releasing comes first, while the fields still describe what is held; the resets follow. The
// subclass's own fields come last through resetOwnState. The static members other than the two
// cleared in releaseHeld keep their values.
void Logic_Base::Retire() {
    releaseHeld();
    lastBit_AutoRecycled = nullptr;
    visualSetups.clear();
    visualComposite_Recycle.Recycle_AtLogicEnded();
    mainTrack.ResetKeepingStorage();
    pathCreator = nullptr;
    randomGenerators = QORMaths::RecyclableRandomStates();
    ColorsDecoration1 = TunnelGFX::ColorStore::def();
    ColorsDecoration2 = TunnelGFX::ColorStore::def();
    storedInitSettings_HACK.clear();
    LevelSettings = LevelSetup::LevelDifficultyValues{};
    imGameLogic = false;
    listenerCount = 0;
    // Ids are handed out from 10 upwards, so 0 marks a logic without an activation.
    myCreationIndex = 0;
    bitsRequestedCounter = 0;
    logicFirstBitHasBeenCreated = false;
    metersTravelledSinceLastTick = 0.0;
    hasEnded = false;
    events_.Clear();
    goalEventID_.clear();
    resetOwnState();
}

// Goes through the shared-reference helper instead of a plain assignment, so the reference on the
// old turn is given up when the new one is taken. Passing null just drops it.
void Logic_Base::setLastTurn(TurnSetup* turn) { QORCore::SetSharedRecyclable(_lastTurn, turn); }

void Logic_Base::subscribeToCursors() {
    World* world = WorldCreator::world;
    // Without a world there is nothing to listen to: listenerCount stays 0 and no cursor event
    // will end this logic.
    if (world == nullptr) return;
    Lerper* cursors[3] = {world->NearLerper(), world->PlayerLerper(), world->FarLerper()};
    for (Lerper* l : cursors) {
        if (l == nullptr) continue;
        l->listeners.Add(this, [this](Lerper* lerper, Lerper::LerperEvent eve, WorldBit* bit) {
            onLerperEvent(lerper, eve, bit);
        });
        subscribed_.push_back(l);
        // Counts the cursors actually subscribed, since onLerperEvent ends the logic when this
        // many have reported the end of their series.
        ++listenerCount;
    }
}

// The order matters: the id exists before the first cursor event can be compared with it, and the
// settings and seeds are ready before the subclass prepares itself in InitAndPrepare.
void Logic_Base::InitAndActivate(const ActivationSettings& useSettings) {
    myCreationIndex = uniqueIDCounter++;
    bitsRequestedCounter = 0;
    subscribeToCursors();
    InitFromSetup(useSettings);
    // The level state is static, so activating any logic puts it back to StillPlaying for all of
    // them.
    curLevelState = BossMode::StillPlaying;
    InitAndPrepare();
}

void Logic_Base::InitFromSetup(const ActivationSettings& useSettings) {
    imGameLogic = useSettings.imGame;
    storedInitSettings_HACK = useSettings;
    if (useSettings.nextSetupInfo != nullptr)
        LevelSettings = useSettings.nextSetupInfo->CalcLevelSettings4Difficulty(useSettings.nextStageIndex);
    else
        LevelSettings = LevelSetup::LevelDifficultyValues::RandomSeeds();
    const LevelSetup::LevelDifficultyValues& v = LevelSettings;
    // Both streams of a pair start from the same seed but advance separately, so extra draws on
    // one do not shift the other.
    randomGenerators.InitSeed(RandomGenerator::Walls_1st, v.seedWalls);
    randomGenerators.InitSeed(RandomGenerator::Walls_2nd, v.seedWalls);
    randomGenerators.InitSeed(RandomGenerator::Enemy_1st, v.seedEnemy);
    randomGenerators.InitSeed(RandomGenerator::Enemy_2nd, v.seedEnemy);
    randomGenerators.InitSeed(RandomGenerator::Item_1st, v.seedItems);
    randomGenerators.InitSeed(RandomGenerator::Item_2nd, v.seedItems);
    randomGenerators.InitSeed(RandomGenerator::Turns_1st, v.seedTurns);
    randomGenerators.InitSeed(RandomGenerator::Turns_2nd, v.seedTurns);
    randomGenerators.InitSeed(RandomGenerator::Visual_1st, v.seedVisuals);
    randomGenerators.InitSeed(RandomGenerator::Visual_2nd, v.seedVisuals);
    // Random_1 has no seed of its own and mixes two: seeds 40000 and 30000 sum to 70000, which
    // gives 10738. The coin draw in playableTrackStep uses this stream.
    randomGenerators.InitSeed(RandomGenerator::Random_1,
                              QORCore::QORMathf::Mod(v.seedItems + v.seedVisuals, 59262));
}

// Runs once per activation, on the first section request and not at activation, so speed,
// dimensions and meters change only when this logic begins to build.
void Logic_Base::firstSectionSetUp() {
    // Set before any hook runs, because code that draws through RandomCurrent must use this
    // logic's streams from its first section on.
    QORMaths::RandomCurrent::generator = &randomGenerators;
    FlowNeighbours& flow = FlowNeighbours::Get();
    if (imGameLogic) {
        flow.FirstGameLogicBitHasBeenCreated_TheGameStartsNow();
        SetInitialDefaultSpeed(LevelSettings.curStageSpeed);
        WorldCreator::NewTunnelDim(LevelSettings.tunnelDimensions);
        TunnelPlayer::Get().ResetLevelMeters();
        flow.ActivateControls(true);
        // A level length of 0 means an endless stage; the second argument tells the flow so.
        flow.TunnelMetersResetForNewGame(LevelSettings.levelLengthInMeters,
                                         LevelSettings.levelLengthInMeters == 0.0f);
        World* world = WorldCreator::world;
        // The player cursor's meter minus the far cursor's: player at 10 and far at 150 give -140.
        // Skipped when either cursor is absent.
        if (world != nullptr && world->PlayerLerper() != nullptr && world->FarLerper() != nullptr)
            flow.SetMeterDelay(world->PlayerLerper()->gameMeter_Norm - world->FarLerper()->gameMeter_Norm);
    } else {
        flow.TunnelMetersResetForNewGame(0.0f, false);
    }
    onBeforeFirstBit();
    // Raised after the meters were reset, since UpdateCurrentLogicTick does nothing until this
    // flag is set.
    logicFirstBitHasBeenCreated = true;
    metersTravelledSinceLastTick = 0.0;
}

// Each call yields one section. The hooks may draw random values and change the turn, so their
// order is part of what makes a seed give the same level.
BitSetup* Logic_Base::OnRequestBit() {
    // Section numbers start at 1, which is what the hooks receive.
    const int index = ++bitsRequestedCounter;
    if (index == 1) firstSectionSetUp();
    const bool finite = LevelSettings.levelLengthInMeters != 0.0f;
    if (Logic::isGameLogicRunningNow()) {
        // With a length of 100 bits, request 101 is the first to get here, so sections 1 to 100
        // still score. The zeroed values last until the next InitFromSetup; once a boss battle has
        // begun the check no longer applies.
        if (finite && index - 1 >= LevelSettings.levelLengthInBits &&
            curLevelState == BossMode::StillPlaying) {
            LevelSettings.scorePerBit = 0;
            LevelSettings.baseScorePerMeterTravelled = 0.0f;
        }
        onGameOnlyBitCreatorFrom1(index);
    }
    onRequestDecorationEveryBitsFrom1(index);
    visualComposite_Recycle.StepAndTriggerVisualEvents_atOnRequestBit(visualSetups);
    if (finite) FlowNeighbours::Get().SumLevelScore_PerEachBitCreated(LevelSettings.scorePerBit);
    return onRequestBit_Shared();
}

// The default section is straight with a flat turn; subclasses override it to use their own turn
// or visuals.
BitSetup* Logic_Base::onRequestBit_Shared() {
    return BitSetup::NewBitSetup(nullptr, BitType::Straight, TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 0.0f),
                                 nullptr);
}

void Logic_Base::UpdateCurrentLogicTick(float /*gameTick*/) {
    if (!imGameLogic || !logicFirstBitHasBeenCreated) return;
    const double real = TunnelPlayer::Get().PlayerRealMeters();
    FlowNeighbours::Get().UpdateTunnelAdvancedMeters(real);
    if (LevelSettings.levelLengthInMeters == 0.0f) {
        // Despite its name, the field holds the meter reading of the previous tick: readings of
        // 120 and then 123.5 score 3.5 metres.
        const double d = real - metersTravelledSinceLastTick;
        FlowNeighbours::Get().SumLevelScore_PerMeterReached(calcScore4Meter(d));
        metersTravelledSinceLastTick = real;
    }
}

double Logic_Base::calcScore4Meter(double d) const {
    // A reading that fell back, for example after a meter reset, scores nothing instead of taking
    // score away.
    if (d < 0.0) return 0.0;
    const double b = LevelSettings.baseScorePerMeterTravelled;
    const double m = LevelSettings.scoreMeterMult4Speed;
    const double speed = TunnelPlayer::Get().CurRawSpeed();
    // Base score plus a share that grows with speed: base 2, multiplier 0.05, speed 20 and 3
    // metres give (2 + 2 * 1) * 3 = 12.
    return (b + b * (speed * m)) * d;
}

void Logic_Base::onLerperEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit* bit) {
    if (!IsMine(bit)) return;
    World* world = WorldCreator::world;
    const bool isFar = world != nullptr && eventLerper == world->FarLerper();
    // Ownership moves to the logic whose sections the far cursor has just entered. The previous
    // logic then gets no more processEvent calls, though its end is still counted below.
    if (isFar && (eve == Lerper::LerperEvent::Series_Started || CurrentEventOwner == nullptr))
        CurrentEventOwner = this;
    if (CurrentEventOwner == this) processEvent(eventLerper, eve, bit);
    if (eve == Lerper::LerperEvent::Series_Ended) {
        eventLerper->listeners.Remove(this);
        auto it = std::find(subscribed_.begin(), subscribed_.end(), eventLerper);
        // Erased here so that releaseHeld does not remove the same listener again.
        if (it != subscribed_.end()) subscribed_.erase(it);
        // Each cursor ends its series once: with three subscribed, the count goes 3, 2, 1, 0 and
        // the last one ends the logic.
        if (--listenerCount <= 0) LogicEnded();
    }
}

void Logic_Base::LogicEnded() {
    recycleVisualAndLevelCreators();
    logicFirstBitHasBeenCreated = false;
    hasEnded = true;
    // Told last, when the creators are recycled and hasEnded is already true for whoever looks at
    // this logic.
    FlowNeighbours::Get().LogicHasEnded(*this);
}

void Logic_Base::recycleVisualAndLevelCreators() {
    visualComposite_Recycle.Recycle_AtLogicEnded();
    ForceStopAllCreators4BossEncounter();
}

void Logic_Base::ForceStopAllCreators4BossEncounter() {
    LevelCreatorExtensions::RecycleAll_AtLogicEnded(
        levelCreators_Recycle, LevelCreatorExtensions::RecycleType::ForceRecycle_At_LogicEnd);
    // Cleared along with the steppers so nothing goes on using it after the recycling.
    pathCreator = nullptr;
}

void Logic_Base::ForceStopLogic() {
    ForceStopAllCreators4BossEncounter();
    forceKillEventsAtLogicEnd();
    CollisionGroups::ForceStopLogic_ClearGroups();
}

void Logic_Base::forceKillEventsAtLogicEnd() { events_.ClearStatesAndCallbacks(); }

// Registering an id again puts its state back to None but keeps the callback it already has.
void Logic_Base::CreateEventID(const std::string& eventID, EventCallback callback) {
    if (eventID.empty()) return;
    events_.SetState(eventID, static_cast<int>(EventState::None));
    events_.SetCallbackIfNone(eventID, std::move(callback));
}

void Logic_Base::TriggerEventID(const std::string& eventID, EventState state) {
    if (eventID.empty()) return;
    int* current = events_.State(eventID);
    // An id that was not registered is ignored; triggering does not create it.
    if (current == nullptr) return;
    *current = static_cast<int>(state);
    if (const EventCallback* cb = events_.CallbackOf(eventID)) {
        EventCallback call = *cb;  // the callback may clear the table
        call(eventID, static_cast<int>(state));
    }
}

void Logic_Base::StoreCustomEventID(const std::string& eventID, float customValue) {
    if (!eventID.empty()) events_.SetValue(eventID, customValue);
}

float Logic_Base::TryGetCustomEventID(const std::string& eventID, float fallbackValue) const {
    if (eventID.empty()) return fallbackValue;
    return events_.Value(eventID, fallbackValue);
}

void Logic_Base::SetInitialDefaultSpeed(float spd) {
    TunnelManager::SetNewGameSpeed_CancelRush(spd, SP::BossEncounter);
    // Stored after the change, because it records the speed the manager has at that moment.
    TunnelManager::StoreCurrentBaseSpeed();
}

void Logic_Base::AddSpeedToCurrentStage(float spd) {
    TunnelManager::AddBase2Speed(spd, SP::GameSpeedUp);
    TunnelManager::StoreCurrentBaseSpeed();
}

void Logic_Base::testTurnAlways(int bitIndex, int mod) {
    if (!QORHelpers::ExtensionsIntFloatDouble::IsEveryNth_Last(bitIndex, mod)) return;
    // About three in ten of the chosen sections go straight. The vector is drawn only for a real
    // turn, so a straight result uses up less of the stream.
    if (randomGenerators.Probability(RandomGenerator::Turns_2nd, 30.0f)) {
        setLastTurn(TurnSetup::NewTurn_Straight(0.0f));
        return;
    }
    const engine::Vector3 phr = randomGenerators.Vector3_11(RandomGenerator::Turns_2nd);
    // Limits per axis of 9.6, 16.8 and 24.
    const engine::Vector3 scale(12.0f * 0.8f, 21.0f * 0.8f, 30.0f * 0.8f);
    setLastTurn(TurnSetup::NewGameTurn(phr, scale, 27, 0.0f));
}

void Logic_Base::testGoStraight() { setLastTurn(TurnSetup::NewTurn_Straight(0.0f)); }

bool Logic_Base::IsMine(const WorldBit* wbit) const {
    // A section without a setup or owner belongs to no logic, so its events are dropped.
    if (wbit == nullptr || wbit->bitSetup_Shared() == nullptr) return false;
    const SectionOwner* owner = wbit->bitSetup_Shared()->ownerLogic;
    return owner != nullptr && owner->MyUniqueID() == MyUniqueID();
}

bool Logic_Base::IsFirstEvent(const Lerper* eventLerper, Lerper::LerperEvent eve) const {
    World* world = WorldCreator::world;
    return world != nullptr && eventLerper == world->FarLerper() &&
           eve == Lerper::LerperEvent::Series_Started;
}

// Differs from hasEnded: a logic that has been replaced is no longer current while cursors still
// cross its sections.
bool Logic_Base::ImStillActive() const {
    return Logic::CurrentLogic != nullptr && Logic::CurrentLogic->logic == this;
}

// --- stage end ---

void Logic_Base::initBossBattle(BossType bossType) {
    Creator goal = Creator::NewBossSingle(this, 1);
    goal.CreateEventID(LevelCreator::EventName_BossKilled, [this](const std::string& id, int state) {
        onBossKilled_RestoreSpeed_IgnoreObjects(id, state);
    });
    // Set before the switch as the general case; only the door overrides it.
    HACK_DestroyBOSSOnFinish = true;
    LevelStepper::delegateOnStepEvent callback;
    switch (bossType) {
        case BossType::Door:
            HACK_DestroyBOSSOnFinish = false;
            callback = [this](LevelStepper::EventType t, Creator me) {
                SetPieceNeighbours::Get().BossStep(*this, BossType::Door, t, me);
            };
            break;
        case BossType::Block:
        case BossType::ShootingRange:
            // Both lay the block boss.
            callback = [this](LevelStepper::EventType t, Creator me) {
                SetPieceNeighbours::Get().BossStep(*this, BossType::Block, t, me);
            };
            break;
        case BossType::HexagonGrid:
            callback = [this](LevelStepper::EventType t, Creator me) {
                SetPieceNeighbours::Get().BossStep(*this, BossType::HexagonGrid, t, me);
            };
            break;
        default:
            callback = [this](LevelStepper::EventType t, Creator me) { onBoss_Goal(t, me); };
            break;
    }
    // Listed with the logic's steppers so that a forced stop or the logic's end recycles the goal
    // too.
    LevelCreatorExtensions::NewStepper(levelCreators_Recycle, std::move(callback), goal);
    curLevelState = BossMode::BossBattle;
}

void Logic_Base::onBossKilled_RestoreSpeed_IgnoreObjects(const std::string& /*id*/, int state) {
    if (state == static_cast<int>(EventState::EventFinished))
        TunnelManager::RestoreLastRecordedSpeeds(SP::ScoreMenu);
}

void Logic_Base::onBoss_Goal(LevelStepper::EventType even, const Creator& me) {
    Logic_Base* logic = me.myLogic;
    if (logic == nullptr) return;
    onBossArrivalHelper(even, me, 0.0f);
    // Without a boss there is nothing to defeat, so the goal counts as finished at once and the
    // stop-or-continue trigger lets the player through.
    logic->TriggerEventID(me.eventID, EventState::EventFinished);
}

void Logic_Base::onBossArrivalHelper(LevelStepper::EventType even, const Creator& me, float extraSpace) {
    Logic_Base* logic = me.myLogic;
    if (logic == nullptr) return;
    // The triggers read the event id from the logic: a call holding only the logic and the callback fits
    // the call's own storage, where one holding a copy of the id would be allocated.
    logic->goalEventID_.assign(me.eventID);
    const std::string& id = logic->goalEventID_;
    // A trigger's touch runs the callback with this logic and the event id.
    const auto trigger = [logic](delegateOnCollisionTriggerEvent call) {
        return [logic, call] {
            TriggerCallbackData data;
            data.logic = logic;
            data.logicEventID = logic->goalEventID_;
            call(data);
        };
    };
    if (even == LevelStepper::EventType::Event_Series_Start) {
        // Braking distance: speed 60 gives 30 metres, speed 20 is raised to 20 and speed 120 is
        // cut to 50.
        const float c = engine::Mathf::Clamp(TunnelPlayer::Get().CurRawSpeed() * 0.5f, 20.0f, 50.0f);
        logic->StoreCustomEventID(id, c);
        LevelCreator_Events::createEvent_Wide(me, trigger(&onEventTriggered_SlowDownPlayer),
                                              -(c + extraSpace));
        LevelCreator_Events::createEvent_Wide(me, trigger(&onEventTriggered_StopOrContinue), -extraSpace);
    } else if (even == LevelStepper::EventType::Event_Series_End) {
        LevelCreator_Events::createEvent_Wide(me, trigger(&onEventTriggered_GameEndSuccess));
    }
}

void Logic_Base::onEventTriggered_SlowDownPlayer(TriggerCallbackData data) {
    if (data.logic == nullptr) return;
    const float dist =
        engine::Mathf::Clamp(data.logic->TryGetCustomEventID(data.logicEventID, 20.0f), 20.0f, 50.0f);
    // Speed to lose per metre so that 2 is reached at the stop trigger: from 62 over 30 metres the
    // rate is 2.
    const float rate = (TunnelPlayer::Get().CurRawSpeed() - 2.0f) / dist;
    TunnelManager::SetNewGameSpeed_CancelRush(2.0f, rate);
}

void Logic_Base::onEventTriggered_StopOrContinue(TriggerCallbackData data) {
    bool finished = false;
    if (data.logic != nullptr) {
        // An unknown id counts as unfinished, so the player is stopped.
        const int* state = data.logic->events_.State(data.logicEventID);
        finished = state != nullptr && *state == static_cast<int>(EventState::EventFinished);
    }
    if (finished)
        TunnelManager::RestoreLastRecordedSpeeds(SP::ScoreMenu);
    else
        TunnelManager::ForceStop_AtBoss();
}

void Logic_Base::onEventTriggered_GameEndSuccess(TriggerCallbackData /*data*/) {
    curLevelState = BossMode::BossKilled;
    TunnelManager::RestoreLastRecordedSpeeds(SP::ScoreMenu);
}

void Logic_Base::onEventTriggered_StopPlayer(TriggerCallbackData /*data*/) {
    TunnelManager::ForceStop_AtBoss();
}

void Logic_Base::onEventTriggered_DealLaserBeamDamage(TriggerCallbackData /*data*/) {}

// --- the level track ---

void Logic_Base::playableTrackStep(LevelStepper::EventType even, const Creator& me, bool stageRules,
                                   int fastest, int slowest) {
    MainTrackCreator& t = mainTrack;
    // The start and end of the series are counted too, so the first event that lays anything
    // already has a number above 1.
    t.TrackEventCounter += 1;
    if (even == LevelStepper::EventType::Event_Series_Start) {
        t.prevEventMeter = me.curMeter_JitterFixed();
        return;
    }
    if (even == LevelStepper::EventType::Event_Series_End) return;
    FlowNeighbours& flow = FlowNeighbours::Get();
    TrackEventRecord rec;
    rec.counter = t.TrackEventCounter;

    // The angle is stepped before anything is placed, since coin and wall both use CurAngle.
    t.stepAngle(me.curMeter_JitterFixed(), flow.CurrentMaxControlSpeed());

    // At most one star is taken per event. The comparison is at least, not equal, so a star whose
    // number was passed is made up at the next event.
    if (stageRules && !t.nextStarLocationAndType.empty() &&
        t.TrackEventCounter >= t.nextStarLocationAndType.front().x) {
        const QORCore::Int3 star = t.nextStarLocationAndType.front();
        t.nextStarLocationAndType.erase(t.nextStarLocationAndType.begin());
        // A star index of -1 uses up the entry without placing a star.
        if (star.y != -1) createStar(me, star.y, star.z);
    }

    const bool slot = t.CreateCoinAndStep();
    rec.coinSlot = slot;
    if (slot) {
        // Stage rules leave about half of the slots empty. Without them the short circuit skips
        // the draw, so the stream does not move.
        const bool create = !stageRules || !randomGenerators.Probability(RandomGenerator::Random_1, 50.0f);
        if (create) {
            const engine::Vector2 p = me.myStepper != nullptr
                                          ? me.myStepper->CalcDistanceFromWall(ITEM_DISTANCE_FROM_WALL)
                                          : engine::Vector2();
            const engine::Vector2 s = QORMaths::QORVectors::AngleToVectorXY(t.CurAngle);
            // The direction is scaled per axis: a distance of (3, 2) with direction (0, 1) puts
            // the coin at (0, 2).
            LevelCreator_BonusItems::createBonus_Item_AbsXY(me, "coin", {p.x * s.x, p.y * s.y});
            rec.coin = true;
        }
    }

    t.updateTrajectory(fastest, slowest);

    if (t.WallDue() && !(stageRules && t.IsLocationTooCloseToStar())) {
        // The slot counts even if its coin was not created, so a rotating wall does not share an
        // event with a coin slot.
        const bool rotates = !slot && t.TrackEventCounter >= 50 && !t.IsLocationTooCloseToCoin();
        if (rotates) t.lastRotatingWallCreationIndex = t.TrackEventCounter;
        rec.wallKind = LevelCreator_Helixor::createWall_Helixor(me, t.CurAngle, rotates);
        rec.wallRotates = rotates;
    }
    rec.curAngle = t.CurAngle;
    // Reported for each ordinary event, even if it laid neither coin nor wall.
    flow.TrackEventLaid(rec);
}

}  // namespace Helixor
