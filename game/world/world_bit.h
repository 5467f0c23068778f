#pragma once
// WorldBit: one pooled tunnel section: its piece of track (owned), its request record (one counted
// reference), its place on the chain's metre scale, its cross-section and its group of rim meshes.
// Taken by NewWorldBit, appended by the world, prepared every frame while in the chain, recycled once the
// near cursor has left it. The release returns the rim group, the section's render cursor and the track,
// frees the request reference and clears the links. Main thread only (the pool itself locks).
#include "core/memory/object_pool.h"
#include "engine/math/vector3.h"
#include "game/tunnel_size.h"
#include "maths/spline/game_spline_point.h"

namespace QORMaths::QORSpline {
class GameSpline;
}

namespace Helixor {

class BitSetup;
class Lerper;
class RimGroup;

class WorldBit {
public:
    float startMeters_Norm = 0.0f;
    float endMeters_Norm = 0.0f;
    // Sections ever initialised, from 0.
    static inline int _globalBitsGeneratedCount = 0;
    int bitGenerationIndex = 0;
    TunnelSize bitDimensions = TunnelSize::one();
    WorldBit* prevBit = nullptr;
    WorldBit* nextBit = nullptr;

    static void Warmup(int elementsCount);
    // Request stored (counted), links cleared, metres 0, the next generation index.
    static WorldBit* NewWorldBit(BitSetup* bitSetup_Shared);
    void Recycle();
    static int PooledCount();

    BitSetup* bitSetup_Shared() const { return _bitSetup_Shared; }
    // References the new request, then frees one on the old one.
    void set_bitSetup_Shared(BitSetup* value);

    QORMaths::QORSpline::GameSpline* GamePath() const { return splinePath_Recyclable; }
    // The section owns the track it is given; a replaced track is recycled.
    void TakePath_Recycle(QORMaths::QORSpline::GameSpline* stealSplinePath);
    RimGroup* myRimGroup() const { return _myRimGroup; }
    Lerper* myTempLerper() const { return myTempLerper_recycle; }

    float LengthGameMeters() const;
    bool IsValid() const { return splinePath_Recyclable != nullptr; }
    bool GetPoint(float lerp, QORMaths::QORSpline::GameSplinePoint& pout) const;
    // Moves the track, and every rim renderer of the group, by the shift.
    void Translate(engine::Vector3 origoShift);
    // The section's rim brightness as seen from playerLerpPos, fading to 0 at maxDist from its middle.
    float CalcBrightess(float playerLerpPos, float maxDist, float distanceGamma) const;
    // Prepares the rims for this frame; true when they are to be built in the rim job.
    bool OnPrepareRimGroup(int debugIndex);

private:
    static QORCore::ObjectPool_SAFE<WorldBit>& pooled();
    static void recycle(WorldBit* bit);

    BitSetup* _bitSetup_Shared = nullptr;
    QORMaths::QORSpline::GameSpline* splinePath_Recyclable = nullptr;
    RimGroup* _myRimGroup = nullptr;
    Lerper* myTempLerper_recycle = nullptr;
};

}  // namespace Helixor
