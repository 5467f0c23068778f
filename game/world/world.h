#pragma once
// World: the chain of tunnel sections with the permanent cursors (near, player, far) and the list of
// cursors that follow the floating origin. Sections are appended at the far end, each attached to the
// frame where the one before ends, and dropped once the near cursor has left them; the chain holds at
// most 101. Whenever the first section no longer starts at the origin, everything is moved back so that
// it does and every metre counter falls by the same amount, so only differences between them matter.
// Each frame it prepares the rims of the sections ahead of the player as one reused job for the task
// queue. Owns its sections and permanent cursors. Main thread only; steady-state frames allocate nothing.
#include <memory>
#include <vector>

#include "core/jobs/task_queue.h"
#include "core/memory/dictionary_list.h"
#include "engine/math/vector3.h"
#include "game/world/lerper.h"
#include "maths/spline/game_spline_point.h"

namespace Helixor {

class WorldBit;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The permanent cursors in creation order: 0 near, 1 player, the last far.
    std::vector<Lerper*> sortedLerpers;
    // The chain, first to last.
    std::vector<WorldBit*> worldBits_Recyclable;
    // Every auto-aligned cursor: the ones the floating origin moves.
    static QORCore::DictionaryList<Lerper*>& activeRealignableLerpers();
    // Seconds elapsed of the sky's initial darkness.
    static inline float initialFadeInTimer = 0.0f;
    static constexpr float INITIAL_SKY_DARK_SECONDS = 2.0f;
    // The point this far ahead of the player marks the one section built as ambient.
    static constexpr float AMBIENT_AHEAD_METERS = 30.0f;

    Lerper* PlayerLerper() const { return sortedLerpers.size() > 1 ? sortedLerpers[1] : nullptr; }
    Lerper* NearLerper() const { return sortedLerpers.empty() ? nullptr : sortedLerpers[0]; }
    Lerper* FarLerper() const { return sortedLerpers.empty() ? nullptr : sortedLerpers.back(); }
    WorldBit* LastWorldBit() const {
        return worldBits_Recyclable.empty() ? nullptr : worldBits_Recyclable.back();
    }

    // A new permanent cursor finalGameMeter metres on from refered (at the chain's start without one).
    Lerper* addLerper(float finalGameMeter, Lerper* refered, Lerper::LerperType type);
    // Appends a section and attaches its track to the frame where the last one ends.
    void insertBitToEnd(WorldBit* newBit);
    // The world's frame: drop sections behind the near cursor, prepare rims and queue the rim job, tick
    // the level creators, set the sky's brightness.
    void ProcessAndRenderAllBits(float deltaTime);
    // The shift of every section back to the origin; false (and nothing moved) when the first section
    // already starts there by the engine's vector equality.
    bool ReAlignSplinesAndLerpers2Origo(engine::Vector3& newOffset, float& bitMetersSkipped);
    // The whole floating origin: the shift, then the sky, the player, the cursors, the level objects,
    // projectiles, HUD markers, lasers and explosions, then the sections' metres, in that order.
    bool processRealigning();
    // The rim brightness around the player.
    float CalcVisualBrightness(float maxDist) const;
    // The frame at the end of the last section, or the identity frame at the origin without sections.
    QORMaths::QORSpline::GameSplinePoint lastWorldFlyDirection() const;
    // The rim job: builds the rims of the sections prepared this frame.
    static void worker(int threadIndex, int threadCount);
    // Sections whose rims are built this frame.
    static const std::vector<WorldBit*>& NeedsRendering() { return needsRendering(); }

private:
    static std::vector<WorldBit*>& needsRendering();
    void alignLastBit();
    void updateSkyboxBrightness(float deltaTime);

    std::unique_ptr<QORCore::QORThreading2::TaskQueue::Task> myTask;
};

}  // namespace Helixor
