/*
 * Moves pooled cursors along the linked chain of sections. A step in metres is converted into the
 * current section's spline parameter, and whatever passes a border is carried into the
 * neighbouring section, with a new section requested from TunnelManager when the mode allows it.
 * Beside this place on the track, a cursor keeps a running metre count; the two can drift apart,
 * and the difference is measured at each border. After the move, the point is evaluated and
 * listeners hear about a changed section.
 */
#include "game/world/lerper.h"

#include "core/memory/object_pool.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/tunnel_player.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "maths/spline/game_spline.h"

namespace Helixor {

QORCore::ObjectPool_SAFE<Lerper>& Lerper::pooled() {
    static QORCore::ObjectPool_SAFE<Lerper> pool(nullptr, &Lerper::recycle);
    return pool;
}

namespace {
// Null without a world or sections; a cursor set up with it stays put, because doStep skips the
// move when there is no section.
WorldBit* firstWorldBit() {
    World* world = WorldCreator::world;
    if (world == nullptr || world->worldBits_Recyclable.empty()) return nullptr;
    return world->worldBits_Recyclable.front();
}

// Sections of an unowned request count as one series with each other.
int ownerId(const WorldBit* bit) {
    // A missing set-up and a missing owner both give -1, so passing from one to the other starts
    // no new series.
    const BitSetup* setup = bit->bitSetup_Shared();
    if (setup == nullptr || setup->ownerLogic == nullptr) return -1;
    return setup->ownerLogic->MyUniqueID();
}
}  // namespace

void Lerper::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
int Lerper::PooledCount() { return pooled().CountSpare(); }
void Lerper::Recycle() { pooled().Release(this); }

// Leaving the realign list matters: a recycled cursor still in it would go on being shifted with
// the world.
void Lerper::recycle(Lerper* l) {
    l->currentBit = nullptr;
    l->prevBit = nullptr;
    l->listeners.Clear();
    if (l->_imAutoAligned) {
        World::activeRealignableLerpers().Remove(l);
        l->_imAutoAligned = false;
    }
}

void Lerper::init() {
    debugAccumulatedRealignOffset = 0.0f;
    currentBit = nullptr;
    prevBit = nullptr;
    bitLerp = 0.0f;
    gameMeter_Norm = 0.0f;
    offsetMeterSizePerUpdate = 0.0f;
    offsetMeterTimer = 0;
    entryDrift = 0.0f;
    trackCatchUp = 0.0f;
    _lastPosOffset = engine::Vector3::zero();
    offsetMeterStepCount = 60;
}

// The cursor is not in the realign list, so its point and metre count miss origin shifts. With
// prevBit null, its first step reports a started series and section but no ended ones.
Lerper* Lerper::NewTempLerper(LerperType type) {
    Lerper* l = pooled().Get();
    l->init();
    l->lerperType = type;
    l->SetupTo(firstWorldBit());
    return l;
}

Lerper* Lerper::NewTempLerper(const Lerper& from) {
    Lerper* l = pooled().Get();
    l->init();
    from.CopyTo(*l);
    return l;
}

Lerper* Lerper::NewAutoAligned(LerperType type) {
    Lerper* l = NewTempLerper(type);
    World::activeRealignableLerpers().TryAdd(l);
    l->_imAutoAligned = true;
    return l;
}

Lerper* Lerper::NewAutoAligned(const Lerper& clone) {
    Lerper* l = NewTempLerper(clone);
    World::activeRealignableLerpers().TryAdd(l);
    l->_imAutoAligned = true;
    return l;
}

// Listeners, the running metre correction and the catch-up values are not copied; the target keeps
// its own. Copying prevBit stops a clone from reporting again a section its source has already
// entered.
void Lerper::CopyTo(Lerper& to) const {
    to.bitLerp = bitLerp;
    to.currentBit = currentBit;
    to.prevBit = prevBit;
    to.gameMeter_Norm = gameMeter_Norm;
    to.debugAccumulatedRealignOffset = debugAccumulatedRealignOffset;
    to.point = point;
    to.prevPoint = prevPoint;
    to._lastPosOffset = _lastPosOffset;
}

// Does not evaluate the track or touch the metre count. prevBit also stays, so the next step call,
// even one of 0 m, reports the change of section.
void Lerper::SetupTo(WorldBit* bitNow) {
    point.rot(engine::Quaternion::identity());
    point.calc();
    currentBit = bitNow;
    bitLerp = 0.0f;
}

// Section and bitLerp need no shift, as they are relative. The count and the accumulated offset
// move in opposite directions, so their sum is kept: 1200 and 0 shifted by -1000 m become 200 and
// 1000.
void Lerper::ReAlignAllLerpersAndMeters(engine::Vector3 posOffset, float meterOffset) {
    for (Lerper* l : World::activeRealignableLerpers()) {
        l->point.pos = l->point.pos + posOffset;
        l->prevPoint.pos = l->prevPoint.pos + posOffset;
        l->gameMeter_Norm += meterOffset;
        l->debugAccumulatedRealignOffset -= meterOffset;
    }
}

void Lerper::StepAndCreateMore(float metersToStep) {
    doStep(metersToStep, StopAtMode::CreateMoreWorld, 1.0f);
}

// Stops at stopLerp inside the current section and drops the rest of the step; moving backwards,
// it stops at the section's start.
void Lerper::StepAndStopAtOverShoot(float metersToStep, float stopLerp) {
    doStep(metersToStep, StopAtMode::StopAtAny, stopLerp);
}

void Lerper::StepInGameArea(float metersToStep, bool& worldBitDestroyed) {
    doStep(metersToStep,
           metersToStep > 0.0f ? StopAtMode::StopAtWorldEnd : StopAtMode::Ignore_MovingBackwards, 1.0f);
    // A bitLerp of 1 with a section following is an ordinary border, so it does not count as the
    // end.
    worldBitDestroyed = bitLerp >= 1.0f && currentBit != nullptr && currentBit->nextBit == nullptr;
}

// Returns a spline parameter change, not metres; 0 can also mean that there is no track.
float Lerper::AskMeterSizeAt(float meters, float lerp) const {
    if (currentBit == nullptr || currentBit->GamePath() == nullptr) return 0.0f;
    return currentBit->GamePath()->LerpDelta4Speed(meters, lerp);
}

void Lerper::evaluateMe() {
    if (currentBit == nullptr || currentBit->GamePath() == nullptr) return;
    currentBit->GamePath()->Evaluate(bitLerp, point);
}

// An excess of 0.6 m becomes -0.01 m on each of the next 60 FixDriftingOffset calls. A new call
// replaces a correction still running.
void Lerper::FixDriftingSize(float overFlow) {
    offsetMeterSizePerUpdate = -overFlow / static_cast<float>(offsetMeterStepCount);
    offsetMeterTimer = offsetMeterStepCount;
}

// Changes the metre count alone; the place on the track stays as it is.
void Lerper::FixDriftingOffset() {
    if (offsetMeterTimer > 0) gameMeter_Norm += offsetMeterSizePerUpdate;
    --offsetMeterTimer;
}

void Lerper::doStep(float metersToStep, StopAtMode overShootMode, float stopLerp) {
    // Cleared on every step so that a value left afterwards belongs to a border crossed in this
    // one. stepHeldCursor copies it into trackCatchUp and would otherwise walk the same drift off
    // again each frame.
    entryDrift = 0.0f;
    if (metersToStep != 0.0f && currentBit != nullptr && currentBit->GamePath() != nullptr) {
        prevPoint = point;
        engine::Vector3 before = point.pos;
        step_r(metersToStep, overShootMode, stopLerp);
        // Old position minus new, so it points against the movement: 2 m along +z gives z = -2.
        _lastPosOffset = before - point.pos;
    }
    // Must run before prevBit is updated, since the difference between the two is what signals a
    // change. If one step crosses several sections, just the one left and the one reached are
    // reported.
    fireSectionEvents();
    prevBit = currentBit;
}

void Lerper::fireSectionEvents() {
    if (listeners.Empty() || currentBit == prevBit || currentBit == nullptr) return;
    // Local copies keep all events of one change on the same two sections, even if a listener
    // moves the cursor.
    WorldBit* ended = prevBit;
    WorldBit* started = currentBit;
    bool seriesChange = ended == nullptr || ownerId(ended) != ownerId(started);
    auto tell = [this](LerperEvent eve, WorldBit* bit) { listeners.Invoke(this, eve, bit); };
    if (ended != nullptr) tell(LerperEvent::Bit_Ended, ended);
    if (seriesChange) {
        if (ended != nullptr) tell(LerperEvent::Series_Ended, ended);
        tell(LerperEvent::Series_Started, started);
    }
    tell(LerperEvent::Bit_Started, started);
}

void Lerper::step_r(float metersToStep, StopAtMode overShootMode, float reqStopAt) {
    for (;;) {
        const QORMaths::QORSpline::GameSpline* path = currentBit->GamePath();
        if (path == nullptr) break;
        // First-order conversion using the track's rate at the current place, which is one source
        // of the drift between count and place.
        float next = bitLerp + path->LerpDelta4Speed(metersToStep, bitLerp);
        bool stopsAtRequest =
            overShootMode == StopAtMode::StopAtAny || overShootMode == StopAtMode::StopAtWorldEnd;
        float limit = stopsAtRequest ? reqStopAt : 1.0f;
        if (next > limit) {
            // a: the part of the step beyond the limit, carried into the next section.
            float a = next - bitLerp > 0.0f ? (next - limit) / (next - bitLerp) : 0.0f;
            // Counts the metres up to the limit only. From 0.9 to 1.1 with limit 1, a is 0.5: a 10
            // m step counts 5 m here and carries 5 m on.
            gameMeter_Norm += metersToStep * (1.0f - a);
            if (overShootMode == StopAtMode::StopAtAny) {
                bitLerp = limit;
                break;
            }
            if (overShootMode != StopAtMode::StopAtWorldEnd && currentBit->nextBit == nullptr)
                TunnelManager::CreateAndAddNewBit();
            // Checked again because the request may have added nothing; the cursor then waits at
            // the end and the rest of the step is dropped.
            if (currentBit->nextBit == nullptr) {
                bitLerp = 1.0f;
                break;
            }
            currentBit = currentBit->nextBit;
            bitLerp = 0.0f;
            // Must follow the count's update above, so that the count at the border is compared
            // with the section's start: 250.02 against 250 gives a drift of 0.02 m.
            entryDrift = gameMeter_Norm - currentBit->startMeters_Norm;
            // The remainder stays in metres because the next section converts it with its own
            // track.
            metersToStep *= a;
        } else if (next < 0.0f) {
            // The mirror case: from 0.1 to -0.3, a is 0.75, so a step of -8 m counts -2 m here and
            // carries -6 m back.
            float a = -next / (bitLerp - next);
            gameMeter_Norm += metersToStep * (1.0f - a);
            if (overShootMode == StopAtMode::StopAtAny || overShootMode == StopAtMode::StopAtWorldEnd ||
                currentBit->prevBit == nullptr) {
                bitLerp = 0.0f;
                break;
            }
            currentBit = currentBit->prevBit;
            bitLerp = 1.0f;
            // Moving backwards, the section is entered at its far end, so the count is compared
            // with its end metres.
            entryDrift = gameMeter_Norm - currentBit->endMeters_Norm;
            metersToStep *= a;
        } else {
            bitLerp = next;
            gameMeter_Norm += metersToStep;
            break;
        }
        overShootMode = StopAtMode::CreateMoreWorld;
        reqStopAt = 1.0f;
    }
    // Evaluated once after the loop, whichever way it ended, so sections passed on the way cost no
    // evaluation.
    evaluateMe();
}

TunnelSize Lerper::GetTunnelSize() const {
    return currentBit != nullptr ? currentBit->bitDimensions : WorldCreator::TunnelDim();
}

// Reading clears the value, so a second read before the next move gives zero. Moves are not
// summed: the latest one replaces an unread offset.
engine::Vector3 Lerper::LastPosOffset() {
    engine::Vector3 v = _lastPosOffset;
    _lastPosOffset = engine::Vector3::zero();
    return v;
}

// Proportional to the spline parameter: 0.25 of a 40 m section gives 10 m.
float Lerper::MeterInBit() const {
    return currentBit != nullptr ? bitLerp * currentBit->LengthGameMeters() : 0.0f;
}

// Positive when this cursor is ahead: 10 m into a section starting at 200 against 20 m into one
// starting at 150 gives 40. It uses places on the track, so drift in the metre counts does not
// enter.
float Lerper::GetDistance2LerperInMeters(const Lerper& l) const {
    float myStart = currentBit != nullptr ? currentBit->startMeters_Norm : 0.0f;
    float otherStart = l.currentBit != nullptr ? l.currentBit->startMeters_Norm : 0.0f;
    return (myStart - otherStart) + (MeterInBit() - l.MeterInBit());
}

// Zero also stands for a missing world or player cursor.
float Lerper::Distance2Player() const {
    World* world = WorldCreator::world;
    if (world == nullptr || world->PlayerLerper() == nullptr) return 0.0f;
    return GetDistance2LerperInMeters(*world->PlayerLerper());
}

double Lerper::GetRealMeters_WRONG() const {
    World* world = WorldCreator::world;
    float player =
        world != nullptr && world->PlayerLerper() != nullptr ? world->PlayerLerper()->gameMeter_Norm : 0.0f;
    return TunnelPlayer::Get().PlayerRealMeters() + static_cast<double>(player - gameMeter_Norm);
}

// A point exactly on the plane through the cursor counts as behind.
bool Lerper::IsPointBehindLerper(engine::Vector3 test) {
    return engine::Vector3::Dot(Forward(), test - Pos()) <= 0.0f;
}

// Within one section the parameter decides, otherwise the section starts do. Cursors at the same
// place are not in each other's future.
bool Lerper::IsFutureOf(const Lerper& futureOf) const {
    if (currentBit == futureOf.currentBit) return futureOf.bitLerp < bitLerp;
    float myStart = currentBit != nullptr ? currentBit->startMeters_Norm : 0.0f;
    float otherStart = futureOf.currentBit != nullptr ? futureOf.currentBit->startMeters_Norm : 0.0f;
    return myStart > otherStart;
}

}  // namespace Helixor
