#pragma once
// HUDController: the 3D marker HUD. Flat markers (pooled copies of the marker types of HUDSetups) hang
// under one root in front of the view camera, at the HUD layer (the root's local z): the crosshair at
// the craft's nose, markers that follow level objects (target "lockable", lock "locked", countdown
// "poweruptimer2") and a dotted beam ("dotsmall"). The view camera is the camera whose object carries
// the root (HUDControlRoot hangs under it).
//
// A marker that follows an object belongs to that object (its owner) and lives while its owner asks for
// it again in every frame: UpdateAllHUDIcons, once a frame after the requests, ages, places and shows the
// markers asked for in this frame (hidden once older than their lifetime or behind the near plane, but
// kept) and returns the others to their pools, after each type's pass. Pools are last in, first out;
// instances are made up front when the root is set (50 "lockable", 10 "locked", 50 "dotsmall",
// 50 "poweruptimer2", 1 of any other type) and more on demand, which then stay. The crosshair is the first
// "centercross" instance: it belongs to no owner and is never pooled again. The 14 dots a beam call takes
// are in no owner's map; RemoveParticleBeam and the run resets give them back.
//
// Requests before a root is set, or for a type the store does not hold, make no marker and warn once.
// Nothing here throws; once the pools are built, steady requests allocate nothing. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/log.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Helixor {

class HUDItem;
class LevelObjectBase;

class HUDController : public QORCore::Singleton<HUDController> {
public:
    static constexpr int HierarchyCapacity = 250;
    static constexpr int INITIAL_DICT_SIZES = 500;
    static constexpr float LOCK_ZOOM_BIGSIZE = 6.0f;
    static constexpr float LOCK_ZOOM_MINSIZE = 0.4f;
    static constexpr float LOCK_ZOOM_STAY_TIMEPERCENTAGE = 0.3f;
    // Dots per beam call, and the beam's scroll step per call.
    static constexpr int BeamDots = 14;
    static constexpr float BeamRollerStep = 1.0f / 280.0f;

    // The warm-up count of a type (1 for a name not in the table).
    static int WarmupCount(std::string_view typeName);

    // --- the root ---
    // Sets the root of every marker and builds the pools under it (nothing when they are built there).
    static void SetNewRootLocation(engine::Transform* root);
    static engine::Transform* rootForElements();
    // The camera the root hangs under; none without a root.
    static engine::Camera* viewCamera();
    // The root's local z: how far in front of the view camera the markers hang.
    static float DistanceToHUDLayer();

    // --- per frame ---
    static void UpdateAllHUDIcons(float gameTick, float guiTick);
    // The crosshair at `nose` (a position in the root's space), turned to face the camera and shown;
    // both positions are kept, the crosshair's as its viewport point.
    static void UpdateCrosshair(engine::Vector3 fastTargetPos, engine::Vector3 nosePos);
    static engine::Vector3 GetDirectCrosshairVPos() { return directTargetingVPos; }
    static engine::Vector3 GetNoseCrosshairVPos() { return headTargetingVPos; }
    // The floating origin: every active marker's followed position moves by the offset.
    static void Realign2World(engine::Vector3 offset);

    // --- requests of the level objects (each frame, per owner) ---
    static void IamTargetable(LevelObjectBase* owner);
    static void IamLockedTarget(LevelObjectBase* owner);
    static void RemoveLockFromTarget(LevelObjectBase* owner);
    static void ClearAllLocksAfterShot();
    static int LockedCount();
    // The shared result list (reused by the next query): owners of "locked" and of "lockable" markers.
    static const std::vector<LevelObjectBase*>& GetAllLockedTargets_Refs();
    static const std::vector<LevelObjectBase*>& GetActiveTargets_Refs();
    static void IamPoweringUp(LevelObjectBase* owner, engine::Vector3 wpos, float fraction);

    // --- the beam: 14 dots from start to end, brightest at the start ---
    static void SetParticleBeam(int index, engine::Vector3 start, engine::Vector3 end);
    static void RemoveParticleBeam();

    // --- freeing ---
    static void FreeAllHUDItemsForThisObject(LevelObjectBase* owner);
    static void FreeAllHUDItemsForReference(std::string_view typeName);
    static void RecycleHUDItemByOwner(std::string_view typeName, LevelObjectBase* owner);
    // Every active marker freed, then the beam removed; the crosshair stays.
    static void Reset4NewGame();
    static void Reset4GameOver();
    static void hideAllStoreds();

    // Nothing to do for either in this game.
    static void SetGameMode(bool /*playing*/) {}
    static void ClearAllCountdowns() {}

    // The marker asked for (or made) for the owner, refreshed for this frame; none when the pools cannot
    // be built or the type has none.
    static HUDItem* CreateOrUpdateHUDItem(std::string_view typeName, LevelObjectBase* owner);

    // --- what tests and the benchmark read ---
    static HUDItem* crosshair();
    static int PooledCount(std::string_view typeName);
    static int ActiveCount(std::string_view typeName);
    // The owner's marker of the type; none when it has none.
    static HUDItem* ActiveItem(std::string_view typeName, const LevelObjectBase* owner);
    static const std::vector<engine::Handle<HUDItem>>& activeBeamDots() { return beamDots; }

    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // Forgets the pools, the root and every position (tests; the instances go with their root).
    static void ResetForTests();

private:
    enum class DrawKind { Generic, Lockable, Locked, Countdown };
    struct ActiveMarker {
        LevelObjectBase* owner = nullptr;
        engine::Handle<HUDItem> item;
    };
    struct MarkerType {
        std::string name;
        DrawKind kind = DrawKind::Generic;
        std::vector<engine::Handle<HUDItem>> pool;
        std::vector<ActiveMarker> active;
    };

    static bool poolsReady();
    static bool buildPools();
    static MarkerType* findType(std::string_view typeName);
    static HUDItem* makeInstance(MarkerType& type);
    static HUDItem* takeFromPool(MarkerType& type);
    static void freeItem(MarkerType& type, HUDItem* item);
    static void freeAllActive(MarkerType& type);
    static void warnMissingType(std::string_view typeName);
    static engine::Vector3 toHUDLayer(const engine::Camera& camera, engine::Vector3 viewportPoint);

    static inline engine::Handle<engine::Transform> _rootForElements;
    static inline engine::Handle<engine::Transform> builtForRoot;
    static inline engine::Handle<engine::Camera> _viewCamera;
    static inline std::vector<MarkerType> types;
    static inline engine::Handle<HUDItem> crosshairItem;
    static inline std::vector<engine::Handle<HUDItem>> beamDots;
    static inline std::vector<LevelObjectBase*> tempReturnList;
    static inline std::vector<LevelObjectBase*> tempToBeKilledItems;
    static inline engine::Vector3 directTargetingVPos{0.0f, 0.0f, 0.0f};
    static inline engine::Vector3 headTargetingVPos{0.0f, 0.0f, 0.0f};
    static inline float rollerValue = 0.0f;
    static inline engine::LogOnce warnedNoRoot;
    static inline engine::LogOnce warnedEmptyStore;
};

}  // namespace Helixor
