/*
 * Runs the per-update life of a level object's locators, from ageing through movement to the kill
 * marks. Slots are filled from index 0 without gaps, and the count is cached once found, so the
 * locators must be in place before anything counts them. A kill only sets a mark: the locator
 * keeps its slot and goes on moving as a free one until the mover is released.
 */
#include "objects/locator_mover.h"

#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"

namespace Helixor::Locators {

QORCore::ObjectPool_SAFE<Locator_Mover>& Locator_Mover::pooled() {
    static QORCore::ObjectPool_SAFE<Locator_Mover> pool(nullptr, &Locator_Mover::recycle);
    return pool;
}

void Locator_Mover::recycle(Locator_Mover* m) {
    int n = m->LocCount();
    for (int i = 0; i < n; ++i) {
        if (m->locs[i] != nullptr) m->locs[i]->Recycle();
        m->locs[i] = nullptr;
        m->killed[i] = false;
    }
    // Forces a fresh count on reuse; a stale 2 on a mover refilled with one locator would lead the
    // loops to a null slot.
    m->activeLocatorsSet = 0;
    m->callback = nullptr;
    m->lifeTime = 0.0f;
}

Locator_Mover* Locator_Mover::GetLocatorMove(LevelObjectBase* owner, Callback callback, Locator* loc0) {
    Locator_Mover* m = pooled().Get();
    m->owner = owner;
    m->callback = callback;
    m->locs[0] = loc0;
    return m;
}

Locator_Mover* Locator_Mover::GetLocatorMove(LevelObjectBase* owner, Callback callback, Locator* loc0,
                                             Locator* loc1) {
    Locator_Mover* m = GetLocatorMove(owner, callback, loc0);
    m->locs[1] = loc1;
    return m;
}

void Locator_Mover::Recycle() { pooled().Release(this); }
void Locator_Mover::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
int Locator_Mover::PooledCount() { return pooled().CountSpare(); }

int Locator_Mover::LocCount() {
    if (activeLocatorsSet != 0) return activeLocatorsSet;
    int n = 0;
    while (n < MAX_COUNT && locs[n] != nullptr) ++n;
    // An empty mover is not cached, so counting it early does no harm; slots {A, B, null, null}
    // cache 2.
    if (n != 0) activeLocatorsSet = n;
    return n;
}

// With no locators the loop finds no survivor and the mover counts as killed.
bool Locator_Mover::IsKilled() {
    int n = LocCount();
    for (int i = 0; i < n; ++i)
        if (locs[i] != nullptr && !killed[i]) return false;
    return true;
}

void Locator_Mover::MarkLocatorsDead() {
    int n = LocCount();
    for (int i = 0; i < n; ++i) killed[i] = true;
}

// The flags are replaced, not merged. The die time is compared with the locator's own accumulated
// ticks, so it is an age and not a clock time.
void Locator_Mover::SetLifetime(std::int32_t flags, float dieTime) {
    int n = LocCount();
    for (int i = 0; i < n; ++i) {
        locs[i]->flags = flags;
        if (HasMask(flags, Locator::DieAfterTime)) locs[i]->endTime = dieTime;
    }
}

void Locator_Mover::TickAll_CallEvents_MarkKilled(float gameTick) {
    int n = LocCount();
    for (int i = 0; i < n; ++i) locs[i]->lifeTime += gameTick;
    lifeTime += gameTick;

    // Comes before the move, so a currentUV or zSpeed set by the callback already counts in this
    // tick.
    Invoke(LocatorCallbackEvent::Evaluate, gameTick);

    Lerper* nearCursor = WorldCreator::world != nullptr ? WorldCreator::world->NearLerper() : nullptr;
    engine::Vector3 nearPos = nearCursor != nullptr ? nearCursor->Pos() : engine::Vector3::zero();

    for (int i = 0; i < n; ++i) {
        Locator* loc = locs[i];
        float step = loc->zSpeed * gameTick;
        engine::Vector3 uv3(loc->currentUV.x, loc->currentUV.y, 0.0f);
        engine::Vector3 p;
        if (killed[i] || loc->lerper == nullptr) {
            loc->freePos = loc->freePos + (loc->freeOrientation * engine::Vector3::forward()) * step;
            p = loc->freePos + loc->freeOrientation * uv3;
        } else {
            Lerper* l = loc->lerper;
            bool lost = false;
            // A cursor without a valid bit is lost without being stepped; otherwise the step
            // itself can report the loss.
            if (l->currentBit == nullptr || !l->currentBit->IsValid()) {
                lost = true;
            } else if (step != 0.0f) {
                l->StepInGameArea(step, lost);
            }
            p = l->Pos() + l->Rot() * uv3;
            if (lost) {
                killed[i] = true;
                // The pose must be copied before the cursor is recycled, because from the next
                // tick on the locator flies straight ahead from it.
                loc->freeOrientation = l->Rot();
                loc->freePos = l->Pos();
                if (l->currentBit != nullptr) loc->freeTunnelDim = l->GetTunnelSize();
                loc->freeRealMeters_NOTUSED = l->GetRealMeters_WRONG();
                l->Recycle();
                loc->lerper = nullptr;
                Invoke(LocatorCallbackEvent::LerperKilled, gameTick);
            }
        }
        // NeverDie beats the other flags, so 9 (8 + 1) ignores distance, but it does not prevent
        // the kill by a lost cursor above.
        if (!killed[i] && !HasMask(loc->flags, Locator::NeverDie)) {
            if (HasMask(loc->flags, Locator::DieAfterTime) && loc->lifeTime >= loc->endTime) killed[i] = true;
            float d2 = (p - nearPos).sqrMagnitude();
            // Strictly greater: at 210 m the locator stays, at 211 m (44521) it is killed.
            if (HasMask(loc->flags, Locator::DieWhenFar) && d2 > DIE_FAR_SQR) killed[i] = true;
            if (HasMask(loc->flags, Locator::DieBehindCamera) && d2 > DIE_BEHIND_SQR &&
                nearCursor != nullptr && nearCursor->IsPointBehindLerper(p))
                killed[i] = true;
        }
    }

    Invoke(LocatorCallbackEvent::Finished, gameTick);
}

// Shifts only locators that move by their free pose; riding ones follow their cursor, which the
// floating origin already corrects.
void Locator_Mover::reAlign2World_NonAutoLerpersOnly(engine::Vector3 posOffset) {
    int n = LocCount();
    for (int i = 0; i < n; ++i)
        if (killed[i] || locs[i]->lerper == nullptr) locs[i]->freePos = locs[i]->freePos + posOffset;
    Invoke(LocatorCallbackEvent::ReAlign, 0.0f);
}

}  // namespace Helixor::Locators
