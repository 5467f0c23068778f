/*
 * Resolves each series once into a step, a count and a first offset, then fires its events by
 * comparing the player's travelled metres with those numbers. newLevelStepper takes a stepper from
 * the pool, fires the series start and adds it to the active list, which
 * WorldUpdateTickAllCreators walks. Recycle is the one way out: it takes the stepper off the
 * active list and its logic's list and returns it to the pool. The curEvent_ statics are shared by
 * all steppers and describe the latest event fired.
 */
#include "game/level/level_creator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/mathf.h"
#include "game/logic/logic_base.h"
#include "game/world/lerper.h"
#include "game/world/tunnel_player.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "helpers/text/extensions_number.h"

namespace Helixor {

namespace {
double PlayerDistance() { return TunnelPlayer::Get().PlayerRealMeters(); }

// Steppers are reused: a recycled stepper waits here for the next series.
struct StepperPool {
    // Owns every stepper ever made, while `free` only points at the idle ones. The unique_ptrs
    // keep those addresses valid when the vector grows.
    std::vector<std::unique_ptr<LevelCreator::LevelStepper>> all;
    std::vector<LevelCreator::LevelStepper*> free;
    StepperPool() {
        all.reserve(64);
        free.reserve(64);
    }
    LevelCreator::LevelStepper* Take() {
        if (free.empty()) {
            all.push_back(std::make_unique<LevelCreator::LevelStepper>());
            return all.back().get();
        }
        LevelCreator::LevelStepper* s = free.back();
        free.pop_back();
        return s;
    }
};
StepperPool& pool() {
    static StepperPool p;
    return p;
}
}  // namespace

// --- Creator ---

LevelCreator::Creator LevelCreator::Creator::empty() {
    Creator c;
    c.Clear();
    return c;
}

void LevelCreator::Creator::Clear() {
    myLogic = nullptr;
    myStepper = nullptr;
    eventID.clear();
    stepMode = StepMode::None;
    // A cleared record spaces by half steps but a default-constructed one by full steps, so each
    // factory below sets the mode itself.
    spacingMode = SpacingMode::HalfStepFixedInRange;
    myRewardID = 0;
    halfZMoveOffset01 = 0.0f;
    fullCreationLength = 0.0;
    totalEventCount = 0;
    doEventInMeterSteps = 0.0;
    ints = QORCore::Int4{0, 0, 0, 0};
}

LevelCreator::Creator LevelCreator::Creator::NewInfiniteMeters(Logic_Base* ownerLogic, float everyMeter) {
    Creator c = empty();
    c.stepMode = StepMode::InfiniteEveryMeter;
    c.spacingMode = SpacingMode::FullStepFix;
    c.myLogic = ownerLogic;
    c.doEventInMeterSteps = everyMeter;
    return c;
}

LevelCreator::Creator LevelCreator::Creator::NewBossSingle(Logic_Base* ownerLogic, int eventCount) {
    Creator c = empty();
    c.stepMode = StepMode::CountInLength;
    c.spacingMode = SpacingMode::HalfStepFixedInRange;
    c.myLogic = ownerLogic;
    // The length is fixed, so the count alone decides the places: one event comes at 10 m, two
    // come at 5 and 15 m.
    c.fullCreationLength = 20.0;
    c.totalEventCount = eventCount;
    return c;
}

LevelCreator::Creator LevelCreator::Creator::NewCount(Logic_Base* ownerLogic, float totalLength,
                                                      int eventCount) {
    Creator c = empty();
    c.stepMode = StepMode::CountInLength;
    c.spacingMode = SpacingMode::FullStepFix;
    c.myLogic = ownerLogic;
    c.fullCreationLength = totalLength;
    c.totalEventCount = eventCount;
    return c;
}

LevelCreator::Creator LevelCreator::Creator::NewMeters(Logic_Base* ownerLogic, float totalLength,
                                                       float everyMeter) {
    Creator c = empty();
    c.stepMode = StepMode::EveryMeterInLength;
    c.spacingMode = SpacingMode::FullStepFix;
    c.myLogic = ownerLogic;
    c.fullCreationLength = totalLength;
    c.doEventInMeterSteps = everyMeter;
    return c;
}

// The argument types pick the record: two ints go to `ints`, two floats to `vector`. A mix of int
// and float is ambiguous and does not compile.
LevelCreator::Creator& LevelCreator::Creator::Pars(int p1, int p2) {
    ints.x = p1;
    ints.y = p2;
    return *this;
}
LevelCreator::Creator& LevelCreator::Creator::Pars(float p1, float p2) {
    vector.x = p1;
    vector.y = p2;
    return *this;
}
LevelCreator::Creator& LevelCreator::Creator::WallTurrets(int maxTurrets) {
    // Shares its slot with the first int of Pars, so the later of the two calls wins.
    ints.x = maxTurrets;
    return *this;
}

LevelCreator::Creator& LevelCreator::Creator::CreateEventID(
    const std::string& setID, std::function<void(const std::string&, int)> callback) {
    eventID = setID;
    if (myLogic != nullptr) myLogic->CreateEventID(setID, std::move(callback));
    return *this;
}

int LevelCreator::Creator::CreateBonusGroup() {
    // Counts up before use: the counter starts at 1, so the first group gets 2 and
    // INVALID_REWARD_ID (0) is not handed out.
    ++rewardGroupIDCounter;
    myRewardID = rewardGroupIDCounter;
    return myRewardID;
}

// --- LevelStepper ---

double LevelCreator::LevelStepper::StartingDistance2Player() const {
    return startingLerperMeters_norm - PlayerDistance();
}

double LevelCreator::LevelStepper::Distance2Start() const {
    // The cursor's start cancels out, leaving the player's advance. With the cursor started at 500
    // and the player at 100, a player now at 130 gives 400 - 370 = 30.
    return (startingLerperMeters_norm - startingPlayerRealMeters) - StartingDistance2Player();
}

double LevelCreator::LevelStepper::RealGameMeters() const {
    // The cursor's starting metre moved on by the player's advance: 500 + 30 = 530 in the same
    // example.
    return startingLerperMeters_norm + (PlayerDistance() - startingPlayerRealMeters);
}

float LevelCreator::LevelStepper::CurrentCreatorLerp() const {
    return engine::Mathf::InverseLerp(0.0f, static_cast<float>(endMetersZeroBased),
                                      static_cast<float>(Distance2Start()));
}

float LevelCreator::LevelStepper::CurrentEventLerp() const {
    int n = creatorSettings.totalEventCount;
    // Runs from 0 at the first event to 1 at the last: five events give 0, 0.25, 0.5, 0.75 and 1.
    // A single event, or an infinite series with its count of 0, gets the middle.
    return n > 1 ? static_cast<float>(EventCounter) / static_cast<float>(n - 1) : 0.5f;
}

TunnelSize LevelCreator::LevelStepper::CurTunnelSize() const {
    // Without a cursor, or with one that stands on no bit, the world creator's general tunnel size
    // answers instead.
    if (myLerper_recycled == nullptr || myLerper_recycled->currentBit == nullptr)
        return WorldCreator::TunnelDim();
    return myLerper_recycled->currentBit->bitDimensions;
}

engine::Vector2 LevelCreator::LevelStepper::CalcDistanceFromWall(float meters) const {
    // Shortens the radius vector along its own direction, not each axis by `meters`: (3, 4) with 1
    // m becomes (2.4, 3.2), so its length drops from 5 to 4.
    engine::Vector2 r = CurTunnelRadius();
    engine::Vector2 n = r.normalized();
    return {r.x - n.x * meters, r.y - n.y * meters};
}

engine::Vector2 LevelCreator::LevelStepper::GetPaddedRadius(float padding) const {
    return CurTunnelSize().GetPaddedRadius(padding);
}

void LevelCreator::LevelStepper::fire(EventType type, double d, double jitter) {
    // Everything is stored before the call, because the callback gets a copy of the settings and
    // the code it runs may read the statics.
    creatorSettings.curMeter = d;
    creatorSettings.curEvent_JitterSizeInMeters = jitter;
    curEvent_RewardGroupID = creatorSettings.myRewardID;
    curEvent_ErrorMeters = jitter;
    // The first object the callback creates on its cursor steps back by the overshoot (and clears it).
    curEvent_FirstObjectErrorMeters = jitter;
    if (onEvent) onEvent(type, creatorSettings);
}

void LevelCreator::LevelStepper::UpdateAndSendEvents(double /*deltaTime*/) {
    if (!_live) return;
    // The cursor copy is put back on the original every tick, so the callback starts from where
    // that stands now and not from the series start.
    if (refToOriginalLerperWeWereCreatedFrom != nullptr && myLerper_recycled != nullptr)
        refToOriginalLerperWeWereCreatedFrom->CopyTo(*myLerper_recycled);
    const Creator::StepMode mode = creatorSettings.stepMode;
    const double d = Distance2Start();
    if (mode == Creator::StepMode::InfiniteEveryMeter || EventCounter < creatorSettings.totalEventCount) {
        // Due distances come from the index, not from the last firing, so overshoot does not add
        // up. With step and offset 10, an event fired at 10.4 has a jitter of 0.4 and the next is
        // still due at 20.
        const double due = EventCounter * creatorSettings.doEventInMeterSteps + eventsStartOffset;
        if (d >= due) {
            fire(EventType::Event, d, d - due);
            // Counted after the callback, so that CurrentEventLerp and EventCounter still describe
            // the event being handled.
            ++EventCounter;
        }
    }
    if (!_live) return;  // a callback ended its own series
    if (mode != Creator::StepMode::InfiniteEveryMeter && CurrentCreatorLerp() >= 1.0f) {
        fire(EventType::Event_Series_End, d, d - endMetersZeroBased);
        // Must stay last: the stepper is cleared and back in the pool after this.
        LevelCreator::Recycle(this);
    }
}

// --- LevelCreator ---

std::vector<LevelCreator::LevelStepper*>& LevelCreator::activeCreatorSteppers() {
    static std::vector<LevelStepper*> list = [] {
        std::vector<LevelStepper*> l;
        l.reserve(30);
        return l;
    }();
    return list;
}

LevelCreator::LevelStepper* LevelCreator::newLevelStepper(LevelStepper::delegateOnStepEvent callback,
                                                          const Creator& settings) {
    // With no world there is no far cursor, and the result is null.
    World* world = WorldCreator::world;
    Lerper* far = world != nullptr ? world->FarLerper() : nullptr;
    return newLeverCreator(std::move(callback), far, settings);
}

LevelCreator::LevelStepper* LevelCreator::newLeverCreator(LevelStepper::delegateOnStepEvent callback,
                                                          Lerper* atLerper, Creator settings) {
    if (!callback || atLerper == nullptr) return nullptr;  // a stepper needs both
    LevelStepper* s = pool().Take();
    s->onEvent = std::move(callback);
    s->_live = true;
    // A pooled stepper still holds values of its last series, so each field that matters is set
    // anew here.
    s->EventCounter = 0;
    s->survivesRecycling = false;
    s->refToOwnerLogic_autoRecycling = nullptr;
    settings.myStepper = s;
    s->refToOriginalLerperWeWereCreatedFrom = atLerper;
    s->myLerper_recycled = Lerper::NewAutoAligned(*atLerper);
    WorldBit* bit = s->myLerper_recycled->currentBit;
    // On a bit with no successor the cursor first moves on by that bit's length. This has to come
    // before its metre is read below, as the series' distances are based on it.
    if (bit != nullptr && bit->nextBit == nullptr)
        s->myLerper_recycled->StepAndStopAtOverShoot(bit->LengthGameMeters(), 1.0f);
    s->startingPlayerRealMeters = PlayerDistance();
    s->startingLerperMeters_norm = static_cast<double>(s->myLerper_recycled->gameMeter_Norm);
    s->endMetersZeroBased = settings.fullCreationLength;
    s->endRealMeters = s->startingLerperMeters_norm + settings.fullCreationLength;

    const double L = settings.fullCreationLength;
    double step = settings.doEventInMeterSteps;
    int n = settings.totalEventCount;
    double start = 0.0;
    switch (settings.stepMode) {
        case Creator::StepMode::CountInLength:
            if (settings.spacingMode == Creator::SpacingMode::HalfStepFixedInRange) {
                // Half a step stays free at both ends: 20 m with 4 events gives a step of 5 and
                // events at 2.5, 7.5, 12.5 and 17.5.
                step = L / n;
                start = step / 2.0;
            } else {
                // One more gap than events, so none falls on either end: 100 m with 4 events gives
                // 20, 40, 60 and 80.
                step = L / (n + 1);
                start = step;
            }
            break;
        case Creator::StepMode::EveryMeterInLength:
            if (settings.spacingMode == Creator::SpacingMode::FullStepFix) {
                // The 0.001 keeps an event off the very end: 100 m in steps of 10 gives 90 /
                // 10.001, cut to 8, plus 1, so 9 events from 10 to 90.
                n = static_cast<int>((L - step) / (step + 0.001)) + 1;
                start = step;
            } else if (settings.spacingMode == Creator::SpacingMode::HalfStepFixedInRange) {
                // The same 100 m gives 95 / 10.001, cut to 9, plus 1, so 10 events from 5 to 95.
                n = static_cast<int>((L - step / 2.0) / (step + 0.001)) + 1;
                start = step / 2.0;
            }
            // The formulas give at least one event even when the first would lie at or past the
            // end. A length of 8 with a full step of 10 yields 1, which drops to 0 here.
            if (start >= L) --n;
            break;
        case Creator::StepMode::InfiniteEveryMeter:
            // The tick does not look at the count in this mode.
            n = 0;
            start = settings.spacingMode == Creator::SpacingMode::HalfStepFixedInRange ? step / 2.0 : step;
            break;
        case Creator::StepMode::None:
            break;
    }
    // The resolved values replace the requested ones, so the tick, calcNextEventMeter and the
    // callbacks all use the same step and count.
    settings.doEventInMeterSteps = step;
    settings.totalEventCount = n;
    // Shifts the whole series by a share of a step: start 20, step 20 and an offset of 0.5 put the
    // first event at 30.
    s->eventsStartOffset = start + step * settings.halfZMoveOffset01;
    s->creatorSettings = settings;
    // Runs before the caller has the returned pointer; the callback can reach the stepper through
    // myStepper in its settings.
    s->fire(LevelStepper::EventType::Event_Series_Start, s->StartingDistance2Player(), 0.0);
    // The start callback cannot end the series (only the logic's recycling does).
    if (s->_live) activeCreatorSteppers().push_back(s);
    return s;
}

void LevelCreator::WorldUpdateTickAllCreators(float timeDelta) {
    std::vector<LevelStepper*>& list = activeCreatorSteppers();
    // Goes by index and reads the size each turn, because a callback may start a series and so
    // grow the list, which would invalidate iterators.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->UpdateAndSendEvents(timeDelta);
}

void LevelCreator::Recycle(LevelStepper* ls) {
    // A second pass would put the same stepper in the free list twice, and two series would then
    // share it.
    if (ls == nullptr || !ls->_live) return;  // each stepper is recycled once
    ls->_live = false;
    std::vector<LevelStepper*>& list = activeCreatorSteppers();
    auto it = std::find(list.begin(), list.end(), ls);
    if (it != list.end()) list.erase(it);
    // The logic's list must lose the pointer too, or the logic could later recycle a stepper that
    // already serves another series.
    if (ls->refToOwnerLogic_autoRecycling != nullptr) {
        auto& own = *ls->refToOwnerLogic_autoRecycling;
        auto jt = std::find(own.begin(), own.end(), ls);
        if (jt != own.end()) own.erase(jt);
    }
    ls->refToOwnerLogic_autoRecycling = nullptr;
    ls->survivesRecycling = false;
    ls->onEvent = nullptr;
    ls->creatorSettings.Clear();
    if (ls->myLerper_recycled != nullptr) ls->myLerper_recycled->Recycle();
    ls->myLerper_recycled = nullptr;
    ls->refToOriginalLerperWeWereCreatedFrom = nullptr;
    pool().free.push_back(ls);
}

void LevelCreator::RecycleEverything() {
    // Recycle itself erases from this list, so the loop takes the last entry until none is left.
    std::vector<LevelStepper*>& list = activeCreatorSteppers();
    while (!list.empty()) Recycle(list.back());
}

// Counts the steppers in use as well as the idle ones.
int LevelCreator::PooledCount() { return static_cast<int>(pool().all.size()); }

// --- LevelCreatorExtensions ---

namespace LevelCreatorExtensions {

LevelCreator::LevelStepper* NewStepper(std::vector<LevelCreator::LevelStepper*>& list,
                                       LevelCreator::LevelStepper::delegateOnStepEvent callback,
                                       const LevelCreator::Creator& settings) {
    LevelCreator::LevelStepper* s = LevelCreator::newLevelStepper(std::move(callback), settings);
    if (s == nullptr) return nullptr;
    list.push_back(s);
    // Keeps the list's address, so the list must neither move nor die while the stepper is live.
    // The series start has already fired by now.
    s->refToOwnerLogic_autoRecycling = &list;
    return s;
}

void RecycleAll_AtLogicEnded(std::vector<LevelCreator::LevelStepper*>& list, RecycleType recType) {
    static std::vector<LevelCreator::LevelStepper*> tempRecyclingList = [] {
        std::vector<LevelCreator::LevelStepper*> l;
        l.reserve(10);
        return l;
    }();
    // Rounds up to the next ten: 23 entries reserve 30.
    if (tempRecyclingList.capacity() < list.size()) tempRecyclingList.reserve((list.size() / 10 + 1) * 10);
    // Works on a copy, since Recycle erases each stepper from `list` during the loop.
    tempRecyclingList.assign(list.begin(), list.end());
    for (LevelCreator::LevelStepper* s : tempRecyclingList) {
        // A skipped stepper stays in both lists and keeps firing; a forced recycle ignores the
        // flag.
        if (recType == RecycleType::RecycleNonKeepAlives && s->survivesRecycling) continue;
        LevelCreator::Recycle(s);
    }
    tempRecyclingList.clear();
}

}  // namespace LevelCreatorExtensions

}  // namespace Helixor
