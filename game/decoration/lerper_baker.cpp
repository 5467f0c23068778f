/*
 * Records frames of a Lerper one after another, then rescales or pins the recorded run so that it
 * finishes on its section's end. Samples must be stored before renormalize or clampLastTo is
 * called, since both work from the last one and return at once when there is none. The cache below
 * holds four bakers and hands them to the shared pool when it is destroyed.
 */
#include "game/decoration/lerper_baker.h"

#include "game/world/lerper.h"
#include "game/world/world_bit.h"

namespace Helixor::LerperBaker {

QORCore::ObjectPool_SAFE<StoredData>& StoredData::pooled() {
    static QORCore::ObjectPool_SAFE<StoredData> pool(nullptr, [](StoredData* d) { d->ClearStoredData(); });
    return pool;
}

StoredData* StoredData::NewBaker() { return pooled().Get(); }
void StoredData::Recycle() { pooled().Release(this); }

// The section is kept as a plain pointer, so it must stay valid for as long as renormalize,
// clampLastTo or a rim effect may read it.
void StoredData::StorePreCalcedLerper_Transform(const Lerper& lerp, float loopFadeValue, float) {
    StoredLerp s;
    s.Rot = lerp.Rot();
    s.Pos = lerp.Pos();
    s.GameMeter_Norm = lerp.gameMeter_Norm;
    s.bitLerp = lerp.bitLerp;
    s.LerperFadeValue = loopFadeValue;
    s.debugMyBit = lerp.currentBit;
    s.debugAccumulatedRealignOffset = lerp.debugAccumulatedRealignOffset;
    preEvaluatedLerperTransforms.Add(s);
}

void StoredData::renormalize() {
    const int n = Count();
    if (n == 0) return;
    std::vector<StoredLerp>& samples = preEvaluatedLerperTransforms.GetRawArray();
    const StoredLerp& last = samples[static_cast<std::size_t>(n - 1)];
    const float G = last.GameMeter_Norm;
    const float B = last.bitLerp;
    const float E = last.debugMyBit != nullptr ? last.debugMyBit->endMeters_Norm : G;
    // Both factors are fixed before the loop, which also rewrites the sample behind last. With
    // last metres 0.96, section end 1.2 and last position 0.8, both factors are 1.25, so a
    // position of 0.4 becomes 0.5. G and B must not be zero.
    const float metreScale = E / G;
    const float lerpScale = 1.0f / B;
    for (int i = 0; i < n; ++i) {
        StoredLerp& s = samples[static_cast<std::size_t>(i)];
        s.GameMeter_Norm = metreScale * s.GameMeter_Norm;
        s.bitLerp = lerpScale * s.bitLerp;
    }
}

void StoredData::clampLastTo(float lastLerpValue) {
    const int n = Count();
    if (n == 0) return;
    StoredLerp& s = preEvaluatedLerperTransforms.GetRawArray()[static_cast<std::size_t>(n - 1)];
    if (s.debugMyBit != nullptr) s.GameMeter_Norm = s.debugMyBit->endMeters_Norm;
    s.bitLerp = lastLerpValue;
}

}  // namespace Helixor::LerperBaker

namespace Helixor {

LerpBakerCache::LerpBakerCache()
    : baked_F_F(new LerperBaker::StoredData()),
      baked_F_C(new LerperBaker::StoredData()),
      baked_C_F(new LerperBaker::StoredData()),
      baked_C_C(new LerperBaker::StoredData()) {}

LerpBakerCache::~LerpBakerCache() { recycleLerpBakers_T(); }

void LerpBakerCache::resetBakers() {
    for (LerperBaker::StoredData* d : {baked_F_F, baked_F_C, baked_C_F, baked_C_C})
        if (d != nullptr) d->ClearStoredData();
}

void LerpBakerCache::recycleLerpBakers_T() {
    // Goes through the slots' addresses so that they can be nulled; a second call, such as the
    // destructor's, then finds nothing to recycle.
    for (LerperBaker::StoredData** d : {&baked_F_F, &baked_F_C, &baked_C_F, &baked_C_C}) {
        if (*d != nullptr) (*d)->Recycle();
        *d = nullptr;
    }
}

LerperBaker::StoredData*& LerpBakerCache::Slot(bool doFadeIn, bool doFadeOut) {
    if (doFadeIn && doFadeOut) return baked_F_F;
    if (doFadeIn) return baked_F_C;
    if (doFadeOut) return baked_C_F;
    return baked_C_C;
}

}  // namespace Helixor
