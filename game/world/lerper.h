#pragma once
// Lerper: a cursor on the chain of tunnel sections. It knows its section, its spline parameter there and
// the metres it has travelled (gameMeter_Norm, on the sections' own shifting scale), and it moves forwards
// or backwards by a distance in metres across section borders. Listeners hear when a step starts in one
// section and ends in another, and whether the two belong to different owners (a series change); only the
// step's first and last sections are reported.
//
// The walk turns metres into spline parameter to first order, so gameMeter_Norm counts exactly the metres
// asked for while the position on the curve drifts slightly from it; FixDriftingSize/FixDriftingOffset
// spread a correction over the next 60 steps. entryDrift reports the difference at each section entry.
//
// Pooled: NewTempLerper/NewAutoAligned take a cursor, Recycle returns it (its sections and listeners are
// cleared, an auto-aligned cursor leaves the floating origin's list). A cursor never outlives the
// sections it points to. Main thread only (the pool itself locks).
#include <functional>
#include <vector>

#include "core/memory/object_pool.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/tunnel_size.h"
#include "game/world/lerper_listeners.h"
#include "maths/spline/game_spline_point.h"

namespace Helixor {

class WorldBit;

class Lerper {
public:
    enum class LerperType : int { None = 0, Near = 1, Player = 2, Far = 3, Render = 4 };
    enum class LerperEvent : int {
        Series_Ended = 0,
        Series_Started = 1,
        Bit_Ended = 2,
        Bit_Started = 3,
        Given_Location_Reached = 4  // never fired
    };
    // How a step behaves at a section border.
    enum class StopAtMode : int {
        CreateMoreWorld = 0,
        StopAtAny = 1,
        StopAtWorldEnd = 2,
        Ignore_MovingBackwards = 3
    };
    using delegateLerperEvent = std::function<void(Lerper* lerper, LerperEvent eve, WorldBit* bit)>;

    LerperType lerperType = LerperType::None;
    // Called synchronously inside a step; empty unless a logic attaches handlers.
    LerperListeners<Lerper*, LerperEvent, WorldBit*> listeners;
    QORMaths::QORSpline::GameSplinePoint point;
    // The frame before the last non-zero step.
    QORMaths::QORSpline::GameSplinePoint prevPoint;
    WorldBit* currentBit = nullptr;
    // The section at the end of the previous step (to detect changes).
    WorldBit* prevBit = nullptr;
    float bitLerp = 0.0f;
    float gameMeter_Norm = 0.0f;
    // Running total of the floating origin's metre shifts, negated.
    float debugAccumulatedRealignOffset = 0.0f;
    float offsetMeterSizePerUpdate = 0.0f;
    int offsetMeterTimer = 0;
    // When the last step entered a section: the metre count at the border minus the border's metres, that
    // is how far the count was ahead of the place on the track; 0 when the step entered none.
    float entryDrift = 0.0f;
    // Metres the place on the track still has to walk to reach the count (the tunnel manager's near and
    // far cursors, which are held at their counts); not copied.
    float trackCatchUp = 0.0f;
    static inline int offsetMeterStepCount = 60;

    static void Warmup(int elementsCount);
    // Set up at the start of the world's first section.
    static Lerper* NewTempLerper(LerperType type);
    // A copy of from's state; its type is whatever the pooled cursor last had.
    static Lerper* NewTempLerper(const Lerper& from);
    // As NewTempLerper, and registered with the floating origin.
    static Lerper* NewAutoAligned(LerperType type);
    static Lerper* NewAutoAligned(const Lerper& clone);
    void Recycle();
    static int PooledCount();

    bool imAutoAligned() const { return _imAutoAligned; }
    // Copies position, sections, metres and frames; not the type, listeners, flag or drift correction.
    void CopyTo(Lerper& to) const;
    // At the start of bitNow with an identity rotation; the position is evaluated by the next step.
    void SetupTo(WorldBit* bitNow);
    // The floating origin: every auto-aligned cursor moves by posOffset and its metres by meterOffset.
    static void ReAlignAllLerpersAndMeters(engine::Vector3 posOffset, float meterOffset);

    void StepAndCreateMore(float metersToStep);
    void StepAndStopAtOverShoot(float metersToStep, float stopLerp);
    // Neither creates sections nor crosses a section start backwards; worldBitDestroyed when the cursor
    // ran into the end of the tunnel.
    void StepInGameArea(float metersToStep, bool& worldBitDestroyed);
    float AskMeterSizeAt(float meters, float lerp) const;
    void evaluateMe();
    void FixDriftingSize(float overFlow);
    void FixDriftingOffset();

    engine::Vector3 Pos() const { return point.pos; }
    engine::Quaternion Rot() const { return point.rot(); }
    engine::Quaternion RotInv() const { return point.rotinv; }
    engine::Vector3 Forward() { return point.forward(); }
    engine::Vector3 Up() { return point.up(); }
    engine::Vector3 Right() { return point.right(); }
    TunnelSize GetTunnelSize() const;
    // The offset of the last non-zero step (old position minus new); the read resets it to zero.
    engine::Vector3 LastPosOffset();
    // Positive when this cursor is ahead of l.
    float GetDistance2LerperInMeters(const Lerper& l) const;
    float Distance2Player() const;
    double GetRealMeters_WRONG() const;
    bool IsPointBehindLerper(engine::Vector3 test);
    bool IsFutureOf(const Lerper& futureOf) const;

private:
    static QORCore::ObjectPool_SAFE<Lerper>& pooled();
    // The pool's release action.
    static void recycle(Lerper* l);
    void init();
    void doStep(float metersToStep, StopAtMode overShootMode, float stopLerp);
    void step_r(float metersToStep, StopAtMode overShootMode, float reqStopAt);
    void fireSectionEvents();
    float MeterInBit() const;

    bool _imAutoAligned = false;
    engine::Vector3 _lastPosOffset{0.0f, 0.0f, 0.0f};
};

}  // namespace Helixor
