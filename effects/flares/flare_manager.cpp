/*
 * Keeps the live flares in one list sorted by id and runs their frame. An element's call finds its
 * record by id, or takes one from the pool for a new id, and passes on the values with the number
 * of the coming tick. The tick compares that number with its own to tell refreshed flares from
 * abandoned ones, lets each flare fade, then sweeps the finished ones out. Releasing an id only
 * marks the record, so the sweep is the step that returns it to the pool in normal running. The
 * list, the id counter and the tick number are static, shared by all callers without a lock.
 */
#include "effects/flares/flare_manager.h"

#include <algorithm>

#include "core/memory/object_pool.h"
#include "effects/flares/flare_mesh.h"
#include "engine/scene/log.h"
#include "helpers/engine/extensions_transform.h"
#include "maths/geometry/view_services.h"
#include "render/flare_brightness.h"

namespace Helixor::Flares {

namespace {

// Made on first use. The callback resets a record as it comes back, so setup only has to fill in
// the fields that differ from a new record.
QORCore::ObjectPool<FlareLive>& livePool() {
    static QORCore::ObjectPool<FlareLive> pool(nullptr, [](FlareLive* live) { live->recycle(); });
    return pool;
}

}  // namespace

// One vector for the whole run, with room for 100 entries reserved up front, so it reallocates
// only when more flares than that are registered at once.
std::vector<FlareManager::Entry>& FlareManager::registeredFlareLives() {
    static std::vector<Entry> registry = [] {
        std::vector<Entry> made;
        made.reserve(RegistryCapacity);
        return made;
    }();
    return registry;
}

FlareLive* FlareManager::Find(int id) {
    std::vector<Entry>& registry = registeredFlareLives();
    // Ids only grow and entries are appended, so the registry stays sorted by id.
    auto at = std::lower_bound(registry.begin(), registry.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    // The search stops at the first id that is not smaller: with ids 3, 5 and 9, a lookup of 6
    // lands on 9, and the equality test turns that into none.
    return at != registry.end() && at->id == id ? at->flare : nullptr;
}

int FlareManager::PooledLiveCount() { return livePool().CountSpare(); }

bool FlareManager::setupUpdateHelper(int& id, std::string_view refName, QORHelpers::ColorSet color,
                                     QORRendering::LightningCurveType type, BrightnessMode brightMode,
                                     KillMode killMode, engine::Vector3 wpos, float scale,
                                     float flareAngleDeg, float brightness, engine::Vector2 vignet) {
    bool made = false;
    // 0 means "no flare yet"; GetID counts from 1, so it does not collide with a real id. The new
    // id is written back through the reference, and the element's next call only refreshes.
    if (id == 0) {
        id = GetID();
        setup(id, refName, color, type, killMode, brightMode);
        made = true;
    }
    // Runs for a new flare too, so it carries the coming tick's number at once and is not sent
    // towards 0 by its first tick.
    updateThisFrameClipPoint(id, wpos, scale, flareAngleDeg, brightness, vignet);
    return made;
}

void FlareManager::setup(int id, std::string_view refName, QORHelpers::ColorSet color,
                         QORRendering::LightningCurveType type, KillMode useKillMode,
                         BrightnessMode brightMode) {
    FlareLive* live = livePool().Get();
    live->refName.assign(refName);
    live->color = color;
    live->lightingType = type;
    live->killMode = useKillMode;
    live->brightnessEffectMode = brightMode;
    std::vector<Entry>& registry = registeredFlareLives();
    // The usual case: a fresh id is larger than the last one, so appending keeps the order that
    // Find's binary search relies on.
    if (registry.empty() || registry.back().id < id) {
        registry.push_back({id, live});
        return;
    }
    // An id handed out of order (not by GetID): kept sorted; an id already taken keeps its flare.
    auto at = std::lower_bound(registry.begin(), registry.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    if (at != registry.end() && at->id == id) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "FlareManager: a live flare was set up twice under one id; the first is kept");
        // The record taken above was never registered, so this is the last chance to return it to
        // the pool.
        livePool().Release(live);
        return;
    }
    registry.insert(at, {id, live});
}

void FlareManager::updateThisFrameClipPoint(int id, engine::Vector3 wpos, float scale, float angle,
                                            float brightness, engine::Vector2 vignet) {
    if (FlareLive* live = Find(id))
        live->updateThisFrame(wpos, scale, angle, brightness, vignet, nextUpdateFrameNumber);
}

void FlareManager::ReleaseID(int& id, bool killImmediately) {
    if (id == 0) return;
    FlareLive* live = Find(id);
    if (live == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "FlareManager: released a live-flare id that is not registered");
    } else {
        // Only the mode changes here; the flare is still registered and disappears through the
        // next tick.
        if (killImmediately) live->killMode = KillMode::Immediate;
        live->released = true;
    }
    // Cleared even when the id was unknown, so a second release does nothing and the next
    // setupUpdateHelper call starts a new flare.
    id = 0;
}

void FlareManager::TickAllFlares(float gameTick, float /*guiTick*/) {
    // Cleared before the walk, because the flares set the power during it; without this, the power
    // of an HDR flare that has gone would linger.
    AddGlobalBrightness(0.0f);
    // By index: a tick adds no flare, and finished ones leave only after the walk.
    std::vector<Entry>& registry = registeredFlareLives();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        FlareLive& live = *registry[i].flare;
        // If the coming tick is number 8, a flare refreshed since tick 7 carries 8 and keeps its
        // target, while one still at 7 gets target 0. This must precede the flare's own tick,
        // which fades towards that target.
        if (live.lastFrameUpdated < nextUpdateFrameNumber) live.targetBrightness(0.0f);
        live.updateTick_LiveFlare(gameTick);
    }
    removeFinished();
    // Advanced last, so the whole walk compares against one number and a refresh arriving after
    // the tick counts for the next one.
    ++nextUpdateFrameNumber;
}

void FlareManager::removeFinished() {
    std::vector<Entry>& registry = registeredFlareLives();
    // remove_if keeps the order of the entries that stay, so the list is still sorted by id. It
    // tests each entry exactly once, which is why the release inside the test cannot happen twice
    // for one entry.
    auto kept = std::remove_if(registry.begin(), registry.end(), [](const Entry& e) {
        const FlareLive& live = *e.flare;
        // All three must hold: an unreleased flare may be refreshed again, however dark it is.
        // Brightness need not reach exactly 0; anything up to 1/255 counts as dark.
        const bool finished =
            live.released && live.curBrightness <= MINIMUM_BRIGHTNESS_TO_SHOW && live.flareMesh == nullptr;
        if (finished) livePool().Release(e.flare);
        return finished;
    });
    registry.erase(kept, registry.end());
}

void FlareManager::AddGlobalBrightness(float value) {
    QORRendering::FlareBrightness::AddGlobalBrightness(value);
}
float FlareManager::BrightnessRaw() { return QORRendering::FlareBrightness::BrightnessRaw(); }
float FlareManager::BrightnessMultiplier() { return QORRendering::FlareBrightness::BrightnessMultiplier(); }

engine::Camera* FlareManager::ViewCam() { return QORMaths::ViewServices::GameCamera(); }

void FlareManager::ResetForTests() {
    // Their mesh objects go back with them (an object the World destroyed is made again on next use).
    for (const Entry& e : registeredFlareLives()) livePool().Release(e.flare);
    registeredFlareLives().clear();
    _rootRenderingActiveFlareGroups.Reset();
    uniqueFlareID = 1;
    nextUpdateFrameNumber = 0;
    AddGlobalBrightness(0.0f);
    ResetSingleton();
}

void FlareManager::initSingleton() {
    // Without a root set in the scene, the handle keeps its earlier value and no capacity is
    // raised.
    if (rootRenderingActiveFlareGroups != nullptr) {
        _rootRenderingActiveFlareGroups = engine::HandleOf(*rootRenderingActiveFlareGroups);
        QORHelpers::ExtensionsTransform::EnsureCapacity(*rootRenderingActiveFlareGroups,
                                                        FlareRootHierarchySize);
    }
    if (!IsInitialized()) initDone_CallThisLast(this);
}

void FlareManager::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    // A duplicate component stops here, so it neither replaces the root nor warms the pool a
    // second time.
    if (IsInitialized() && instance() != this) return;
    initSingleton();
    // Comes after initSingleton, which sets the root that the warmed objects are parented to.
    FlareMesh::Warmup(50, rootScreenEffectLayer());
}

}  // namespace Helixor::Flares
