/*
 * Hands out pooled locators and answers where they are. While a locator has a cursor, its pose is
 * read live from that cursor; with none, the stored free pose answers, so callers ask the same
 * functions in both cases.
 */
#include "objects/locator.h"

#include "game/world/lerper.h"
#include "game/world/world_bit.h"

namespace Helixor::Locators {

QORCore::ObjectPool_SAFE<Locator>& Locator::pooled() {
    static QORCore::ObjectPool_SAFE<Locator> pool(nullptr, &Locator::recycle);
    return pool;
}

void Locator::recycle(Locator* l) {
    if (l->lerper != nullptr) {
        l->lerper->Recycle();
        l->lerper = nullptr;
    }
    l->flags = DieWhenFar;
    l->lifeTime = 0.0f;
    l->endTime = 0.0f;
    l->freePos = engine::Vector3::zero();
    // A reused locator starts from this size and a newly constructed one from zero(), but each
    // factory overwrites the field before returning.
    l->freeTunnelDim = TunnelSize::radial_10();
    l->freeOrientation = engine::Quaternion::identity();
    l->freeRealMeters_NOTUSED = 0.0;
    l->currentUV = engine::Vector2(0.0f, 0.0f);
    l->zSpeed = 0.0f;
}

void Locator::recordPose(const Lerper& lerper) {
    freePos = lerper.Pos();
    freeOrientation = lerper.Rot();
    freeTunnelDim = lerper.GetTunnelSize();
    freeRealMeters_NOTUSED = lerper.GetRealMeters_WRONG();
}

Locator* Locator::GetAutoLerped(const Lerper& lerper) {
    Locator* l = pooled().Get();
    l->lerper = Lerper::NewAutoAligned(lerper);
    // Here the free pose is only a snapshot of the source cursor; GetPos and GetRot ignore it
    // while lerper is set.
    l->recordPose(lerper);
    return l;
}

Locator* Locator::GetStatic(const Lerper& lerper) {
    Locator* l = pooled().Get();
    l->lerper = nullptr;
    l->recordPose(lerper);
    return l;
}

Locator* Locator::GetStatic(engine::Vector3 lastFreePos, engine::Quaternion lastFreeRot,
                            TunnelSize lastTunnelSize, double lastFreeRealMeter_NOTUSED) {
    Locator* l = pooled().Get();
    l->lerper = nullptr;
    l->freePos = lastFreePos;
    l->freeOrientation = lastFreeRot;
    l->freeTunnelDim = lastTunnelSize;
    l->freeRealMeters_NOTUSED = lastFreeRealMeter_NOTUSED;
    return l;
}

void Locator::Recycle() { pooled().Release(this); }
void Locator::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
int Locator::PooledCount() { return pooled().CountSpare(); }

// A free locator always counts as valid; a riding one needs its cursor to stand on a bit that is
// itself valid.
bool Locator::IsValid() const {
    if (lerper == nullptr) return true;
    return lerper->currentBit != nullptr && lerper->currentBit->IsValid();
}

engine::Vector3 Locator::GetPos() const { return lerper != nullptr ? lerper->Pos() : freePos; }
engine::Quaternion Locator::GetRot() const { return lerper != nullptr ? lerper->Rot() : freeOrientation; }

// The offset lies in the cross-section, so z is 0: unrotated at (1, 2, 30), uv (3, 4) gives (4, 6,
// 30).
engine::Vector3 Locator::CalcWPos4UV(engine::Vector2 uv) const {
    return GetPos() + GetRot() * engine::Vector3(uv.x, uv.y, 0.0f);
}

}  // namespace Helixor::Locators
