/*
 * Keeps the running chain of sections and the cursors that walk it, and advances them frame by
 * frame. A new section is joined to the last one both in metres and in space. The frame step
 * recycles what lies behind the near cursor, collects the sections to build in a static list and
 * queues the job that reads it, so the list must stay unchanged until that job has run. Realigning
 * moves the sections first, passes the same shift on to the other holders of positions and lowers
 * the sections' metres last.
 */
#include "game/world/world.h"

#include "game/level/level_creator.h"

#include <algorithm>

#include "core/qor_mathf.h"
#include "game/tunnel_manager.h"
#include "game/world/origin_shift.h"
#include "game/world/rim_group.h"
#include "game/world/tunnel_neighbours.h"
#include "game/world/tunnel_player.h"
#include "game/world/world_bit.h"
#include "maths/spline/game_spline.h"

namespace Helixor {

using QORMaths::QORSpline::GameSplinePoint;

QORCore::DictionaryList<Lerper*>& World::activeRealignableLerpers() {
    static QORCore::DictionaryList<Lerper*> list(Lerper::kReservedCursors);
    return list;
}

// The capacity is reserved once and clear() keeps it, so refilling the list every frame allocates
// nothing up to 100 entries.
std::vector<WorldBit*>& World::needsRendering() {
    static std::vector<WorldBit*> list = [] {
        std::vector<WorldBit*> v;
        v.reserve(100);
        return v;
    }();
    return list;
}

World::World() {
    sortedLerpers.reserve(400);
    worldBits_Recyclable.reserve(100);
    // The timer is static and would keep its value from an earlier world; setting it to 0 gives
    // each new world its dark phase.
    initialFadeInTimer = 0.0f;
}

World::~World() {
    // The cursors first: they point into the sections.
    for (Lerper* l : sortedLerpers) l->Recycle();
    sortedLerpers.clear();
    // This static list outlives the world, so it must not keep pointers to sections about to
    // return to their pool.
    needsRendering().clear();
    for (WorldBit* bit : worldBits_Recyclable) bit->Recycle();
    worldBits_Recyclable.clear();
}

// Copies the reference cursor, jumps over whole sections and walks the rest. From a cursor at
// metre 0 with 25 m sections, a request for 60 m jumps two sections to metre 50 and then walks
// until the metre reaches 60. Without a usable reference the new cursor stays as the factory made
// it.
Lerper* World::addLerper(float finalGameMeter, Lerper* refered, Lerper::LerperType type) {
    Lerper* to = Lerper::NewAutoAligned(type);
    if (refered != nullptr && refered->currentBit != nullptr) {
        refered->CopyTo(*to);
        float remaining = finalGameMeter;
        // Whole sections first, asking for more while the chain is too short.
        while (to->currentBit != nullptr) {
            WorldBit* bit = to->currentBit;
            float length = bit->LengthGameMeters();
            // An exact fit counts as whole and moves on to the start of the next section. A
            // section without a track measures 0 m and is passed without using up any distance.
            bool whole = bit->IsValid() ? remaining >= length : remaining >= 0.0f;
            if (!whole) break;
            if (bit->nextBit == nullptr) TunnelManager::CreateAndAddNewBit();
            if (bit->nextBit == nullptr) break;  // a full world: the cursor walks the rest below
            to->currentBit = bit->nextBit;
            to->bitLerp = 0.0f;
            to->gameMeter_Norm = to->currentBit->startMeters_Norm;
            remaining -= length;
        }
        if (remaining > 0.0f) {
            // Small steps, so the first-order walk lands close to the wanted metre.
            while (to->gameMeter_Norm < finalGameMeter) {
                float before = to->gameMeter_Norm;
                to->StepAndCreateMore(to->AskMeterSizeAt(std::min(remaining, 0.1f), to->bitLerp));
                // Without this exit, a cursor that can no longer advance would keep the loop
                // running forever.
                if (!(to->gameMeter_Norm > before)) break;  // the end of a full world
            }
        } else {
            to->evaluateMe();
        }
    }
    // Appending makes this the cursor that FarLerper returns until another one is added, so the
    // order of calls decides the roles.
    sortedLerpers.push_back(to);
    return to;
}

void World::insertBitToEnd(WorldBit* newBit) {
    if (!worldBits_Recyclable.empty()) {
        WorldBit* last = worldBits_Recyclable.back();
        last->nextBit = newBit;
        newBit->prevBit = last;
        newBit->startMeters_Norm = last->endMeters_Norm;
    }
    // After a section ending at metre 75, a 25 m section covers 75 to 100. The first section of a
    // chain keeps the start it came with, which is 0 when it comes fresh from NewWorldBit.
    newBit->endMeters_Norm = newBit->startMeters_Norm + newBit->LengthGameMeters();
    worldBits_Recyclable.push_back(newBit);
    // This must follow the push, because the alignment works on the last two entries of the chain.
    alignLastBit();
}

void World::alignLastBit() {
    std::size_t n = worldBits_Recyclable.size();
    if (n < 2) return;
    WorldBit* before = worldBits_Recyclable[n - 2];
    WorldBit* last = worldBits_Recyclable[n - 1];
    // If either section lacks a track there is no end frame to attach to, and the new section
    // stays where it is.
    if (before->GamePath() == nullptr || last->GamePath() == nullptr) return;
    GameSplinePoint end;
    before->GamePath()->Evaluate(1.0f, end);
    last->GamePath()->AlignPath(end.pos, end.rot());
}

void World::ProcessAndRenderAllBits(float deltaTime) {
    // 1. Drop the sections behind the near cursor.
    Lerper* nearLerper = NearLerper();
    if (nearLerper != nullptr && nearLerper->currentBit != nullptr) {
        WorldBit* keep = nearLerper->currentBit;
        // Cutting the back link keeps the first remaining section from pointing at one that has
        // been recycled and may be in use elsewhere.
        keep->prevBit = nullptr;
        std::size_t drop = 0;
        while (drop < worldBits_Recyclable.size() && worldBits_Recyclable[drop] != keep) ++drop;
        // If the near cursor's section is not in the chain, drop has run up to the size and
        // nothing is removed.
        if (drop < worldBits_Recyclable.size()) {
            for (std::size_t i = 0; i < drop; ++i) worldBits_Recyclable[i]->Recycle();
            worldBits_Recyclable.erase(worldBits_Recyclable.begin(),
                                       worldBits_Recyclable.begin() + static_cast<std::ptrdiff_t>(drop));
        }
    }

    // 2. Prepare the rims of every section; keep those to be built.
    std::vector<WorldBit*>& toBuild = needsRendering();
    toBuild.clear();
    for (std::size_t i = 0; i < worldBits_Recyclable.size(); ++i)
        if (worldBits_Recyclable[i]->OnPrepareRimGroup(static_cast<int>(i)))
            toBuild.push_back(worldBits_Recyclable[i]);

    // 3. Queue the rim job (run by the tunnel manager after this frame's work).
    if (!toBuild.empty()) {
        // The task is created on the first frame that has work and queued again on later ones. It
        // takes no world pointer: the worker finds its sections in the static list.
        if (!myTask) myTask = QORCore::QORThreading2::TaskQueue::CreateJob(&World::worker, nullptr);
        myTask->AddToQueue();
    }

    // 4. The level creators emit what is due; 5. the sky.
    LevelCreator::WorldUpdateTickAllCreators(deltaTime);
    updateSkyboxBrightness(deltaTime);
}

void World::worker(int threadIndex, int threadCount) {
    double p = TunnelPlayer::Get().PlayerNormMeters();
    double ahead = p + AMBIENT_AHEAD_METERS;
    const std::vector<WorldBit*>& list = needsRendering();
    int n = static_cast<int>(list.size());
    // The threads share the list by stride: with 3 threads and 7 sections, thread 1 takes entries
    // 1 and 4. No two threads take the same entry, so the loop needs no lock.
    for (int i = threadIndex; i < n; i += threadCount) {
        WorldBit* bit = list[static_cast<std::size_t>(i)];
        // The range is half open, so a point exactly on a joint belongs to the later section
        // alone. With the player at metre 40 the point is 70, which marks a section from 50 to 75.
        bool isAmbientBit = ahead >= bit->startMeters_Norm && ahead < bit->endMeters_Norm;
        if (bit->myRimGroup() != nullptr) bit->myRimGroup()->RenderAllInGroup_T(bit, isAmbientBit);
    }
}

void World::updateSkyboxBrightness(float deltaTime) {
    // The sky dims as the rims brighten. The clamp's limit of 1 is reached at a sum of about 3.45;
    // a sum of 3.5, for example, gives 1.015 and is cut to 1.
    float b = QORCore::QORMathf::Gamma(QORCore::QORMathf::Clamp01(CalcVisualBrightness(80.0f) * 0.29f), 0.8f);
    if (initialFadeInTimer < INITIAL_SKY_DARK_SECONDS) {
        initialFadeInTimer += deltaTime;
        TunnelNeighbours::Get().SetSkyboxBrightness(0.0f);
    } else {
        TunnelNeighbours::Get().SetSkyboxBrightness(1.0f - b);
    }
}

float World::CalcVisualBrightness(float maxDist) const {
    Lerper* player = PlayerLerper();
    if (player == nullptr) return 0.0f;
    float sum = 0.0f;
    for (const WorldBit* bit : worldBits_Recyclable)
        sum += bit->CalcBrightess(player->gameMeter_Norm, maxDist, 1.4f);
    return sum;
}

bool World::ReAlignSplinesAndLerpers2Origo(engine::Vector3& newOffset, float& bitMetersSkipped) {
    // Both outputs are cleared before the early exits, so a false result comes with a zero shift
    // and zero metres.
    newOffset = engine::Vector3::zero();
    bitMetersSkipped = 0.0f;
    if (worldBits_Recyclable.empty()) return false;
    WorldBit* first = worldBits_Recyclable.front();
    if (first->GamePath() == nullptr || first->GamePath()->splineCenter == nullptr) return false;
    // The shift is the negated start of the first track: a track starting at (0, 0, 25) gives (0,
    // 0, -25).
    engine::Vector3 shift = first->GamePath()->splineCenter->Evaluate(0.0f) * -1.0f;
    if (shift == engine::Vector3::zero()) return false;
    bitMetersSkipped = first->LengthGameMeters();
    for (WorldBit* bit = first; bit != nullptr; bit = bit->nextBit) bit->Translate(shift);
    newOffset = shift;
    return true;
}

bool World::processRealigning() {
    engine::Vector3 offset;
    float m = 0.0f;
    if (!ReAlignSplinesAndLerpers2Origo(offset, m)) return false;
    TunnelNeighbours::Get().ReAlignSkybox(offset);
    TunnelPlayer::Get().ReAlign2WorldOrigo(offset, -static_cast<double>(m));
    Lerper::ReAlignAllLerpersAndMeters(offset, -m);
    OriginShift::Shift(offset);
    // Both ends fall by the m passed on above, so lengths and joints are kept: with m = 25, a
    // section from 50 to 75 becomes 25 to 50.
    for (WorldBit* bit : worldBits_Recyclable) {
        bit->startMeters_Norm -= m;
        bit->endMeters_Norm -= m;
    }
    return true;
}

GameSplinePoint World::lastWorldFlyDirection() const {
    GameSplinePoint p;
    WorldBit* last = LastWorldBit();
    if (last != nullptr && last->GamePath() != nullptr) {
        last->GamePath()->Evaluate(1.0f, p);
        return p;
    }
    // This fallback also serves when the last section has no track, not just when the chain is
    // empty.
    p.pos = engine::Vector3::zero();
    p.rot(engine::Quaternion::identity());
    p.calc();
    return p;
}

}  // namespace Helixor
