// Registries, creation, the per-frame passes, termination and structures of the level objects.
#include <cmath>
#include <exception>

#include "engine/scene/log.h"
#include "game/level/collision_groups.h"
#include "game/level/level_creator.h"
#include "game/world/lerper.h"
#include "game/world/origin_shift.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "maths/geometry/planes_and_boxes.h"
#include "objects/behaviours/ai_neighbours.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"

namespace Helixor {

namespace {
// Before main: the live objects keep their poses and meshes in world space, so they move with the
// tunnel's floating origin.
[[maybe_unused]] const bool followsTheOrigin =
    (OriginShift::Join(OriginShift::Rank::LevelObjects, &LevelObjectBase::ReAlignAll2World), true);
}  // namespace

namespace {
// Capacity is only a reserve to avoid early reallocations; the lists may grow past it.
std::vector<LevelObjectBase*> makeList(std::size_t capacity) {
    std::vector<LevelObjectBase*> v;
    v.reserve(capacity);
    return v;
}
// Snapshot buffer of ForceTerminateAllObjects. It is shared, so that method must not be entered
// again from a termination handler.
std::vector<LevelObjectBase*>& killLoop() {
    static std::vector<LevelObjectBase*> v = makeList(50);
    return v;
}
// Result buffer of GetAliveStructure; the next call overwrites what the previous one returned.
std::vector<LevelObjectBase*>& tempReturnValue() {
    static std::vector<LevelObjectBase*> v = makeList(10);
    return v;
}
std::vector<LevelObjectBase*>& tempLastCreated() {
    static std::vector<LevelObjectBase*> v = makeList(30);
    return v;
}
}  // namespace

// Objects that own a mover: ActivateLocator appends, UpdateAndDestroy_GameManager and
// ForceTerminateAllObjects remove. Attached children are created without a mover, so they are
// absent here and reached through their parent's childObjs.
std::vector<LevelObjectBase*>& LevelObjectBase::activeMoverItems() {
    static std::vector<LevelObjectBase*> v = makeList(100);
    return v;
}
// Filled by the pool's get hook and emptied by FinishAllNewlyCreatedObjects, so an object waits
// here between its creation and its first evaluation.
std::vector<LevelObjectBase*>& LevelObjectBase::justCreated() {
    static std::vector<LevelObjectBase*> v = makeList(100);
    return v;
}
// Holds 30 entries, so a larger structure cannot be read back whole from here; GetAliveStructure
// searches the active list instead and has no such limit.
QORCore::RollerPool<LevelObjectBase*>& LevelObjectBase::storedLastCreatedObjects() {
    static QORCore::RollerPool<LevelObjectBase*> ring(30);
    return ring;
}

// Drops the pointers without recycling anything, so live objects have to be terminated first to
// get back into the pool. Creation numbers restart at 1, which leaves 0 for objects that are
// pooled or not yet numbered.
void LevelObjectBase::ResetStatics() {
    CurrentCreationCounter = 1;
    CurrentStructureCreationID = 0;
    HACK_LastKnownExplosionWorldPos = engine::Vector3::zero();
    justCreated().clear();
    activeMoverItems().clear();
    storedLastCreatedObjects().ResetWritePos();
    storedLastCreatedObjects().Clear();
}

// The one callback given to movers: it finds the object through the mover's owner and forwards to
// the matching virtual method. A mover without an owner and an event not listed here are ignored.
void LevelObjectBase::CallbackEvaluate(Event mode, Locator_Mover* eff, float tick) {
    LevelObjectBase* o = eff->owner;
    if (o == nullptr) return;
    switch (mode) {
        case Event::Evaluate:
            o->CallEvaluate(eff, tick);
            break;
        case Event::Finished:
            o->CallFinished(eff, tick);
            break;
        case Event::LerperKilled:
            o->CallLerperKilled(eff, tick);
            break;
        case Event::CollisionTestWithPlayer:
            o->CallCollisionCheckPlayer(eff, tick);
            break;
        case Event::Terminated:
            o->CallTerminated(eff, tick);
            break;
        case Event::ReAlign:
            o->CallReAlign(eff, tick);
            break;
        default:
            break;
    }
}

// --- creation ---

LevelObject* LevelObject::createEnemyAndAI(const std::string& enemyName, MeshSettings meshSettings,
                                           VisualSettings visSettings, EvaluationMode mode) {
    // Without a world this stays null, and init then places the object at the origin.
    const Lerper* at = WorldCreator::world != nullptr ? WorldCreator::world->FarLerper() : nullptr;
    // The result is dereferenced below without a test; createAnyItem has already refused names
    // that are not in the catalogue.
    EnemySetup* kind = EnemySetups::GetEnemy(enemyName);
    // Has to come before GetNew, which passes these settings on to the mesh pool. visSettings is
    // this method's own copy, so the caller's settings stay as they were.
    EnemySetups::GetDefaultColors(enemyName, visSettings);
    LevelObject* result =
        GetNew(kind->meshName, kind, at, kind->collideMode, meshSettings, visSettings, mode);
    if (result == nullptr) return nullptr;
    // Counted only once the object exists, so a missing mesh does not show up as an encounter.
    LevelObjectNeighbours::Get().Add2ScoreStats(EncounterType::EncounteredEnemy, enemyName);
    return result;
}

LevelObject* LevelObject::createAnyItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                        MeshSettings meshSettings, VisualSettings visSettings,
                                        EvaluationMode mode) {
    if (!EnemySetups::IsEnemy(itemRefName)) return nullptr;
    LevelObject* result = createEnemyAndAI(itemRefName, meshSettings, visSettings, mode);
    if (result == nullptr) return nullptr;
    // These stamps come after GetNew, but before the first evaluation, which
    // FinishAllNewlyCreatedObjects makes later.
    result->ownerLogic = creatingLogic;
    result->myStructureID = CurrentStructureCreationID;
    result->myCollisionID = CollisionGroups::CurrentCollisionCreationID;
    // The number is used up only on success: after ResetStatics the first object gets 1, a failed
    // creation takes none, and the next object gets 2.
    result->myCreationID = CurrentCreationCounter;
    CurrentCreationCounter += 1;
    // A creator without a logic (a later structure creator passes none) makes objects of difficulty 0.
    result->myDifficulty =
        creatingLogic != nullptr ? LevelObjectNeighbours::Get().DifficultyEnemy(creatingLogic) : 0;
    storedLastCreatedObjects().SetNext(result);
    return result;
}

LevelObject* LevelObjectBase::CreateRootItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                             MeshSettings meshSettings, VisualSettings visSettings) {
    return LevelObject::createAnyItem(itemRefName, creatingLogic, meshSettings, visSettings,
                                      LevelObject::EvaluationMode::Default_AutoLerped);
}

LevelObject* LevelObjectBase::CreateStaticItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                               MeshSettings meshSettings, VisualSettings visSettings) {
    return LevelObject::createAnyItem(itemRefName, creatingLogic, meshSettings, visSettings,
                                      LevelObject::EvaluationMode::FreeFlyers);
}

LevelObject* LevelObjectBase::CreateAttachedItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                                 MeshSettings meshSettings, VisualSettings visSettings,
                                                 LevelObject* attachTo, QORMaths::Direction parentFace,
                                                 engine::Vector3 surfaceXYPosition) {
    // Parented mode gives the object no mover of its own; attachStacked ties it to the parent,
    // whose passes then carry it along.
    LevelObject* o = LevelObject::createAnyItem(itemRefName, creatingLogic, meshSettings, visSettings,
                                                LevelObject::EvaluationMode::Parented);
    if (o != nullptr && attachTo != nullptr) o->attachStacked(attachTo, parentFace, surfaceXYPosition);
    return o;
}

// Health grows by a share of the base per difficulty step, rounded down. With base 10, difficulty
// 3 and 0.25 per step the bonus is floor(7.5) = 7, giving 17; difficulty 0 gives the plain base.
// The kind must not be null.
void LevelObjectBase::SetInitialHealth(const EnemySetup* enemy, int difficulty) {
    int h = enemy->baseHealth + static_cast<int>(std::floor(static_cast<float>(difficulty) *
                                                            static_cast<float>(enemy->baseHealth) *
                                                            enemy->healthUpPerDifficulty));
    SetCurHealth(h);
}

// A negative value is stored as 0 and also switches the collision flag off. A later positive value
// does not switch it on again; the pool's get hook does that for the next life.
void LevelObjectBase::SetCurHealth(int value) {
    if (value < 0) {
        _curHealth = 0;
        canCollide2Player_OrCauseTrigger = false;
    } else {
        _curHealth = value;
    }
}

// Call once per life: each call appends the object to the active list and replaces the mover
// pointer, so a second call would have the object updated twice a frame and lose the first mover.
LevelObjectBase::Locator_Mover* LevelObjectBase::ActivateLocator(Locator* loc) {
    myMoveController = Locator_Mover::GetLocatorMove(this, &LevelObjectBase::CallbackEvaluate, loc);
    activeMoverItems().push_back(this);
    return myMoveController;
}

LevelObjectBase::Locator_Mover* LevelObjectBase::ActivateLocator(Locator* loc0, Locator* loc1) {
    myMoveController = Locator_Mover::GetLocatorMove(this, &LevelObjectBase::CallbackEvaluate, loc0, loc1);
    activeMoverItems().push_back(this);
    return myMoveController;
}

// Runs the first evaluation at once, with tick 0 so that no time passes, instead of waiting for
// FinishAllNewlyCreatedObjects. Does nothing for an object without a mover.
void LevelObjectBase::setupFinished_Automated() {
    if (myMoveController != nullptr) myMoveController->TickAll_CallEvents_MarkKilled(0.0f);
}

// --- per frame ---

void LevelObjectBase::FinishAllNewlyCreatedObjects() {
    auto& list = justCreated();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        LevelObjectBase* o = list[static_cast<std::size_t>(i)];
        // True of attached children, and of objects recycled before this pass, since recycling
        // clears the mover.
        if (o->myMoveController == nullptr) continue;
        // Caught per object, so one failing evaluation does not keep the rest of the list from
        // getting theirs.
        try {
            o->myMoveController->TickAll_CallEvents_MarkKilled(0.0f);
        } catch (const std::exception& e) {
            engine::Log::Error(engine::LogChannel::Objects,
                               std::string("first evaluation of a new object failed: ") + e.what());
        } catch (...) {
            engine::Log::Error(engine::LogChannel::Objects, "first evaluation of a new object failed");
        }
    }
    list.clear();
}

// Runs cull, tick, player test and termination in that order. True means the object is already
// back in the pool and the caller must drop its list entry.
bool LevelObjectBase::updateAndDestroy(LevelObjectBase* obj, float gameTick) {
    Locator_Mover* mover = obj->myMoveController;
    // An object without a mesh instance (a special item) keeps no evaluated pose: its locators' own
    // lifetimes end it, the cull plane does not.
    if (obj->refClonedMeshInfo != nullptr) {
        // The pose is last frame's, as this frame's is only worked out by the tick below. An
        // object marked dead here skips both the tick and the player test and ends in this same
        // call.
        const PreviousFrameData& frame = obj->GetPreviousFrameData();
        LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
        if (QORMaths::PlanesAndBoxes::TestPlaneOOBB2(
                g.PlayerCollisionCenter(), g.PlayerForward(), frame.lastEvaluatedWPos, frame.lastOrientation,
                obj->GetMeshOOBB()) == QORMaths::PlanesAndBoxes::PlaneResult::Behind)
            mover->MarkLocatorsDead();
    }
    if (!mover->IsKilled()) mover->TickAll_CallEvents_MarkKilled(gameTick);
    // Asked again because the tick itself can kill the mover; a dead object must not hit the
    // player. Coming after the tick, the test sees this frame's pose.
    if (!mover->IsKilled()) mover->Invoke(Event::CollisionTestWithPlayer, gameTick);
    if (mover->IsKilled()) {
        doTerminateEvent(mover, obj, gameTick);
        return true;
    }
    return false;
}

void LevelObjectBase::UpdateAndDestroy_GameManager(float gameTick) {
    auto& list = activeMoverItems();
    // Backwards, so erasing shifts only entries already handled. With [A, B, C] and B ending at
    // index 1, C moves to 1 and the loop goes on to A. If B's end appends D, B is still at index 1
    // and D waits for the next frame.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // A termination may append detached children: the index still names the same entry.
        if (updateAndDestroy(list[static_cast<std::size_t>(i)], gameTick)) list.erase(list.begin() + i);
    }
}

void LevelObjectBase::UpdateHUDAndCalcLineOfSights() {
    auto& list = activeMoverItems();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        LevelObjectBase* o = list[static_cast<std::size_t>(i)];
        o->updateHUDAndCalcLineOfSights();
        // Children are not in the active list, so their parent's turn is the only one they get
        // here.
        for (LevelObjectBase* c : o->childObjs) c->updateHUDAndCalcLineOfSights();
    }
}

// The order matters: children detach while the parent still has its mover and mesh, then the
// Terminated handlers run on a whole object, and only then does recycling strip it. The caller
// takes the object out of the active list.
void LevelObjectBase::doTerminateEvent(Locator_Mover* myMover, LevelObjectBase* obj, float tick) {
    for (int i = static_cast<int>(obj->childObjs.size()) - 1; i >= 0; --i) {
        // One detachment may remove several entries. With three children, if index 2 takes two
        // entries away, size is 1: index 1 is skipped and index 0 is still handled.
        if (i >= static_cast<int>(obj->childObjs.size())) continue;
        obj->childObjs[static_cast<std::size_t>(i)]->myParentWasTerminated_Detach(tick);
    }
    obj->childObjs.clear();
    myMover->Invoke(Event::Terminated, tick);
    obj->Recycle();
}

void LevelObjectBase::ForceTerminateAllObjects() {
    auto& active = activeMoverItems();
    auto& loop = killLoop();
    // Terminations can append detached children to the active list, so rounds repeat until one
    // adds nothing.
    while (!active.empty()) {
        // Works on a copy and empties the list first, so whatever is appended during the round is
        // kept apart for the next one.
        loop.assign(active.begin(), active.end());
        active.clear();
        for (LevelObjectBase* o : loop) {
            // Needs no null test: an object enters the active list only through ActivateLocator,
            // which sets its mover.
            Locator_Mover* m = o->myMoveController;
            m->MarkLocatorsDead();
            doTerminateEvent(m, o, 0.0f);
        }
        loop.clear();
    }
}

// Shifts everything kept in world space by the same offset: with z offset -1000 an object at 1040
// goes to 40.
void LevelObjectBase::ReAlignAll2World(engine::Vector3 posOffset) {
    auto& list = activeMoverItems();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        LevelObjectBase* o = list[static_cast<std::size_t>(i)];
        // The next cull reads this stored pose. Left unshifted, it would be compared with a player
        // already in the new coordinates, and objects could be dropped or kept wrongly.
        o->realignPreviousLocationBuffer(posOffset);
        o->myMoveController->reAlign2World_NonAutoLerpersOnly(posOffset);
        if (o->refClonedMeshInfo != nullptr)
            o->refClonedMeshInfo->SetLocalPosition(o->refClonedMeshInfo->LocalPosition() + posOffset);
        for (int c = static_cast<int>(o->childObjs.size()) - 1; c >= 0; --c) {
            LevelObjectBase* ch = o->childObjs[static_cast<std::size_t>(c)];
            // Children have no mover to realign, only their stored pose and mesh.
            ch->realignPreviousLocationBuffer(posOffset);
            if (ch->refClonedMeshInfo != nullptr)
                ch->refClonedMeshInfo->SetLocalPosition(ch->refClonedMeshInfo->LocalPosition() + posOffset);
        }
    }
}

// --- recycling ---

void LevelObjectBase::recycle() {
    // Base half of the reset, called first by LevelObject::recycle while the mover and mesh are
    // still there.
    iGotOrWillGetEnoughDamageToDie = false;
    if (hackLaser != 0) {
        LevelObjectNeighbours::Get().FreeLaserVolume(hackLaser);
        hackLaser = 0;
    }
    ownerLogic = nullptr;
    // Keeps the next user of this pooled object from reading the pose of its previous life.
    invalidateLocationBuffer();
    // Warming the pools must not call into the HUD, as objects made there have never been shown.
    if (!QORCore::ObjectPool_Tools::GlobalPoolWarmingMode())
        LevelObjectNeighbours::Get().FreeAllHUDItemsForThisObject(this);
}

// --- structures ---

LevelObjectBase::usingClassStructureID& LevelObjectBase::NewStructure() {
    // Objects created from here on carry the raised number: after ResetStatics the first structure
    // is 1.
    static usingClassStructureID scope;
    storedLastCreatedObjects().ResetWritePos();
    CurrentStructureCreationID += 1;
    return scope;
}

// Returns a shared buffer that the next call refills, so copy it to keep it. The pointers may name
// objects that were recycled since.
std::vector<LevelObjectBase*>& LevelObjectBase::GetLastCreatedStructure(int& id) {
    storedLastCreatedObjects().CopyTo(tempLastCreated());
    id = CurrentStructureCreationID - 1;
    return tempLastCreated();
}

int LevelObjectBase::GetLastCreatedStructureSize() { return storedLastCreatedObjects().FilledCount(); }

std::vector<LevelObjectBase*>& LevelObjectBase::GetAliveStructure(int structureID) {
    auto& out = tempReturnValue();
    out.clear();
    // The live test is needed besides the number: recycling sets myStructureID to 0, which is also
    // the current number before the first NewStructure.
    for (LevelObjectBase* o : activeMoverItems())
        if (o->myStructureID == structureID && o->liveStatus == ObjectLiveStatus::Live) out.push_back(o);
    return out;
}

// Counts without touching the shared result buffer, so it may be called while a GetAliveStructure
// result is in use. An active object asking about its own structure counts itself too.
int LevelObjectBase::CountSiblingsAlive(int structureID) {
    int n = 0;
    for (LevelObjectBase* o : activeMoverItems())
        if (o->myStructureID == structureID && o->liveStatus == ObjectLiveStatus::Live) ++n;
    return n;
}

bool LevelObjectBase::IsAnyMyChildrenAlive(int structureID) const {
    return CountMyAliveChildren(structureID) > 0;
}

// Looks at direct children only, not at children of children.
int LevelObjectBase::CountMyAliveChildren(int structureID) const {
    int n = 0;
    for (LevelObjectBase* c : childObjs)
        if (c->myStructureID == structureID && c->liveStatus == ObjectLiveStatus::Live) ++n;
    return n;
}

// Searches the children of every active object of the structure, the asking one included if it is
// active. The parents' own live status is not tested.
bool LevelObjectBase::IsAnyCousinOrMyChildrenAlive(int structureID) {
    for (LevelObjectBase* o : activeMoverItems())
        if (o->myStructureID == structureID && o->IsAnyMyChildrenAlive(structureID)) return true;
    return false;
}

const std::string& LevelObjectBase::GetOrigObjectRefName() const {
    // A static empty string, so the returned reference stays valid. Otherwise the reference points
    // into the kind and lasts only as long as that kind does.
    static const std::string none;
    if (refOriginalEnemySetupInfo == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects, "ref name asked of an object without a kind");
        return none;
    }
    return refOriginalEnemySetupInfo->myEnemyRefName;
}

const QORMaths::OOBB_3D_Thin& LevelObjectBase::GetMeshOOBB() const {
    // Objects without a mesh answer with a shared zero box, so callers need no null test.
    return refClonedMeshInfo != nullptr ? refClonedMeshInfo->fullMeshOOBB() : QORMaths::OOBB_3D_Thin::zero;
}

// --- LevelObject pool ---

namespace {
QORCore::ObjectPool_SAFE<LevelObject>& objectPool();
}

// Runs inside the pool's Get, before GetNew has filled in anything, so it may note the pointer but
// not rely on kind, mesh or mover. It also turns the collision flag back on after recycling turned
// it off.
void LevelObject::poolGetEvent(LevelObject* obj) {
    obj->canCollide2Player_OrCauseTrigger = true;
    justCreated().push_back(obj);
}

// Recycle with a capital is the way to give an object back; this lower-case one is the reset that
// the pool runs during Release. Calling the reset directly would strip the object without
// returning it.
void LevelObject::poolRelease(LevelObject* obj) { obj->recycle(); }

namespace {
QORCore::ObjectPool_SAFE<LevelObject>& objectPool() {
    static QORCore::ObjectPool_SAFE<LevelObject> pool(&LevelObject::poolGetEvent, &LevelObject::poolRelease);
    return pool;
}
}  // namespace

void LevelObject::Warmup(int elementsCount) {
    objectPool().Warmup(elementsCount);
    // The lists every run fills: made here so that the first object created in play finds them built.
    storedLastCreatedObjects();
    killLoop();
    tempLastCreated();
    tempReturnValue();
    activeMoverItems();
    justCreated();
}
int LevelObject::PooledCount() { return objectPool().CountSpare(); }

void LevelObject::Recycle() {
    // The reset run by Release sets this status and GetNew sets Live again, so the test holds for
    // exactly one return per life. Pooled twice, one object could be handed to two users.
    if (liveStatus == ObjectLiveStatus::Recycled) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "an object already in the pool was recycled again; ignored");
        return;
    }
    objectPool().Release(this);
}

void LevelObject::recycle() {
    LevelObjectBase::recycle();
    liveStatus = ObjectLiveStatus::Recycled;
    // Behaviour, mover and mesh each go back to their own pool, and the pointers are cleared so
    // that an idle object cannot touch them after they are reused.
    if (AI_recycle != nullptr) {
        AI_recycle->Recycle();
        AI_recycle = nullptr;
    }
    if (myMoveController != nullptr) {
        myMoveController->Recycle();
        myMoveController = nullptr;
    }
    if (refClonedMeshInfo != nullptr) {
        refClonedMeshInfo->Recycle();
        refClonedMeshInfo = nullptr;
    }
    myStructureID = 0;
    myCollisionID = 0;
    myCreationID = 0;
    myRewardID = 0;
    // Only empties the list. Children must be detached before, as doTerminateEvent does, or they
    // would keep a parent that is back in the pool.
    childObjs.clear();
    parentObj = nullptr;
    imFreeModeObject = false;
    HasBecomeVisibleOnce = false;
    doInertiaCalc = false;
    IsClampedToTunnel_BROKEN4NonWalls = false;
    objectSummedInertia = engine::Vector3::zero();
    objectSummedRotation = engine::Quaternion::identity();
    parentExplodedAt = engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
    collisionCallbackData.Clear();
    // The kind belongs to the catalogue, so it is let go and not recycled.
    refOriginalEnemySetupInfo = nullptr;
    canCollide2Player_OrCauseTrigger = false;
    customValue_StarIndex = -1;
}

LevelObject* LevelObject::GetNew(const std::string& refMeshName, EnemySetup* enemySetup,
                                 const Lerper* atLerper, CollisionMode collisionMode,
                                 MeshSettings meshSettings, VisualSettings visSettings, EvaluationMode mode) {
    ClonedMeshInfo* mesh = nullptr;
    try {
        // The mesh is fetched before an object is taken from the pool, so a failure has nothing to
        // undo. An exception counts as a missing mesh and ends in the same log line.
        mesh = MeshPoolNeighbours::Get().GetFromAllMeshes(refMeshName, meshSettings, visSettings);
    } catch (...) {
        mesh = nullptr;
    }
    // Every later pass reads the mesh instance: without one the object is not made at all.
    if (mesh == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "no mesh \"" + refMeshName + "\" for a new object; nothing created");
        return nullptr;
    }
    LevelObject* o = objectPool().Get();
    o->liveStatus = ObjectLiveStatus::Live;
    o->refOriginalEnemySetupInfo = enemySetup;
    // Difficulty 0 gives the plain base health; SetHealthByDifficulty can raise it once the object
    // has its difficulty.
    if (enemySetup != nullptr) o->SetInitialHealth(enemySetup, 0);
    // recycle leaves the base pose and the check modes alone, so they have to be set for each new
    // life here.
    o->baseObjectRotation = engine::Quaternion::identity();
    o->baseLocalPosition = engine::Vector3::zero();
    o->collideCheckMode = collisionMode;
    o->shootCheckMode = collisionMode;
    o->refClonedMeshInfo = mesh;
    // Last, because it puts the object on the active list, whose passes read the mesh and kind set
    // above.
    o->init(atLerper, mode);
    return o;
}

void LevelObject::init(const Lerper* loc2, EvaluationMode mode) {
    Locator* loc = nullptr;
    if (mode == EvaluationMode::FreeFlyers) {
        // A static locator made from the far lerper; without one the object stands at the origin.
        loc = loc2 != nullptr ? Locator::GetStatic(*loc2)
                              : Locator::GetStatic(engine::Vector3::zero(), engine::Quaternion::identity(),
                                                   TunnelSize::radial_10(), 0.0);
    } else if (mode == EvaluationMode::Default_AutoLerped) {
        if (loc2 == nullptr) {
            loc = Locator::GetStatic(engine::Vector3::zero(), engine::Quaternion::identity(),
                                     TunnelSize::radial_10(), 0.0);
        } else {
            loc = Locator::GetAutoLerped(*loc2);
            // A reference to the level creator's value, consumed by the first auto-lerped object:
            // at 2.5 that object is stepped back by 2.5 and the value becomes 0, so the next one
            // is not corrected. The other modes leave it untouched.
            double& overshoot = LevelCreator::curEvent_FirstObjectErrorMeters;
            if (overshoot > 0.0) {
                bool destroyed = false;
                loc->lerper->StepInGameArea(-static_cast<float>(overshoot), destroyed);
                overshoot = 0.0;
            }
        }
    } else {
        // Parented objects get no locator or mover and so never join the active list here.
        return;
    }
    loc->currentUV = engine::Vector2(0.0f, 0.0f);
    ActivateLocator(loc)->SetLifetime(Locator::DieBehindCamera, 0.0f);
}

void LevelObject::SetHealthByDifficulty(int difficulty) {
    // Sets health afresh from the base, wiping out damage already taken, so it belongs right after
    // creation. Without a kind the health stays as it is.
    if (refOriginalEnemySetupInfo != nullptr) SetInitialHealth(refOriginalEnemySetupInfo, difficulty);
}

void LevelObject::CallLerperKilled(Locator_Mover*, float) {
    // No shot is behind this death, so zeros stand in for the shot's values.
    forceByShotToKill_DetachHierarchies(engine::Vector3::zero(), 0.0f);
}

}  // namespace Helixor
