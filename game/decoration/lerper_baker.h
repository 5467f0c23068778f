#pragma once
// The path samples a rim renderer places its loops at: one StoredLerp per loop (track frame, metres,
// section position, loop brightness, section), a baker (StoredData) of them, and the four bakers of a rim
// group (LerpBakerCache), one per combination of fading in and out at the section's ends. Rims never fade,
// so the neither-fade slot is the one in use. Bakers reuse their storage; the pool is locked. A baker is
// used by one thread at a time (the rim job hands whole groups to threads).
#include "core/memory/array_list2.h"
#include "core/memory/object_pool.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Helixor {

class Lerper;
class WorldBit;

namespace LerperBaker {

struct StoredLerp {
    engine::Quaternion Rot = engine::Quaternion::identity();
    engine::Vector3 Pos;
    float GameMeter_Norm = 0.0f;
    float bitLerp = 0.0f;
    float LerperFadeValue = 0.0f;
    WorldBit* debugMyBit = nullptr;
    float debugAccumulatedRealignOffset = 0.0f;
};

class StoredData {
public:
    static constexpr int ARRAY_PREALLOC_SIZE = 300;
    QORCore::ArrayList2<StoredLerp> preEvaluatedLerperTransforms{ARRAY_PREALLOC_SIZE};

    static StoredData* NewBaker();
    void Recycle();
    void ClearStoredData() { preEvaluatedLerperTransforms.Clear(); }
    bool IsEmpty() const { return preEvaluatedLerperTransforms.Count() == 0; }
    int Count() const { return preEvaluatedLerperTransforms.Count(); }
    const StoredLerp& At(int i) const {
        return preEvaluatedLerperTransforms.GetRawArray()[static_cast<std::size_t>(i)];
    }
    void StorePreCalcedLerper_Transform(const Lerper& lerp, float loopFadeValue, float horzUV);
    // Scales every sample's metres (about zero) and section position so that the last one ends exactly at
    // its section's end: metres by E / G, position by 1 / B.
    void renormalize();
    void clampLastTo(float lastLerpValue);

private:
    static QORCore::ObjectPool_SAFE<StoredData>& pooled();
};

}  // namespace LerperBaker

class LerpBakerCache {
public:
    LerperBaker::StoredData* baked_F_F = nullptr;
    LerperBaker::StoredData* baked_F_C = nullptr;
    LerperBaker::StoredData* baked_C_F = nullptr;
    LerperBaker::StoredData* baked_C_C = nullptr;

    LerpBakerCache();
    ~LerpBakerCache();
    LerpBakerCache(const LerpBakerCache&) = delete;
    LerpBakerCache& operator=(const LerpBakerCache&) = delete;

    void resetBakers();
    void recycleLerpBakers_T();
    // The slot of a fade decision.
    LerperBaker::StoredData*& Slot(bool doFadeIn, bool doFadeOut);
};

}  // namespace Helixor
