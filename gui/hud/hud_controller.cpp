/*
 * Keeps pooled markers for level objects and draws them on a flat layer in front of the view
 * camera. Setting the root fills a free list for each marker type. A request moves an instance
 * from there to the type's active list, keyed by its owner, and stamps it with the frame number.
 * UpdateAllHUDIcons places the active markers and frees those with an older stamp, so owners must
 * ask again in each frame, before that update. The crosshair and the beam's dots come from the
 * same pools but are tracked apart from the active lists.
 */
#include "gui/hud/hud_controller.h"

#include <algorithm>
#include <cmath>

#include "app/startup/game_layers.h"
#include "core/lerpers.h"
#include "core/qor_engine.h"
#include "core/tick.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "game/world/origin_shift.h"
#include "gui/hud/hud_item.h"
#include "gui/hud/hud_setups.h"
#include "helpers/engine/extensions_transform.h"
#include "objects/level_object_base.h"

namespace Helixor {

namespace {
// Before main: the markers keep the world positions they follow, so they move with the tunnel's floating
// origin.
[[maybe_unused]] const bool followsTheOrigin =
    (OriginShift::Join(OriginShift::Rank::HUDMarkers, &HUDController::Realign2World), true);
}  // namespace

using engine::Vector3;

namespace {

// Pool capacities grow in steps of 20.
int RoundUpTo20(int count) { return (count + 19) / 20 * 20; }

engine::LogOncePerName reportedMissingTypes;

}  // namespace

// Sets how many instances are made up front, not a limit: takeFromPool makes more when a free list
// runs dry. A type not named here gets one. For the crosshair's type that one is taken out of the
// list at once, which leaves its pool empty.
int HUDController::WarmupCount(std::string_view typeName) {
    if (typeName == HUDSetups::Name_LockableTarget) return 50;
    if (typeName == HUDSetups::Name_LockedTarget) return 10;
    if (typeName == HUDSetups::Name_DotSmall) return 50;
    if (typeName == HUDSetups::Name_Countdown) return 50;
    return 1;
}

// --- the root and the pools ---

void HUDController::SetNewRootLocation(engine::Transform* root) {
    _rootForElements = root != nullptr ? engine::HandleOf(root) : engine::Handle<engine::Transform>();
    // The camera search starts at the root's parent. Without a camera the pools are still built,
    // but UpdateAllHUDIcons keeps the markers hidden.
    engine::Transform* parent = root != nullptr ? root->parent() : nullptr;
    engine::Camera* camera =
        parent != nullptr ? parent->gameObject().GetComponentInParent<engine::Camera>(true) : nullptr;
    _viewCamera = camera != nullptr ? engine::HandleOf(camera) : engine::Handle<engine::Camera>();
    if (root != nullptr && camera == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "HUDController: the HUD root hangs under no camera; markers are not placed");
    // This does nothing for a null root or while the store is empty; in the latter case poolsReady
    // tries again at the next request.
    buildPools();
}

engine::Transform* HUDController::rootForElements() { return _rootForElements.Get(); }

engine::Camera* HUDController::viewCamera() { return _viewCamera.Get(); }

// Used as the viewport depth at which markers are placed. It is read from the root each time, so
// moving the root along its local z takes effect at the next placement.
float HUDController::DistanceToHUDLayer() {
    engine::Transform* root = _rootForElements.Get();
    return root != nullptr ? root->localPosition().z : 0.0f;
}

void HUDController::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    // A duplicate marked for destruction must stop here, or it would go on to register itself as
    // the singleton.
    if (gameObject().destroyPending()) return;
    initSingleton();
}

void HUDController::initSingleton() {
    if (_rootForElements.Get() != nullptr) buildPools();
    if (!IsInitialized()) initDone_CallThisLast(this);
}

// Gate for the calls that need an instance. It builds the pools late if the root came before the
// store was filled, and rebuilds them if the root has changed. A rebuild clears the type list, so
// callers look up their MarkerType only after this call.
bool HUDController::poolsReady() {
    engine::Transform* root = _rootForElements.Get();
    if (root == nullptr) {
        warnedNoRoot.Warning(
            engine::LogChannel::Ui,
            "HUDController: a marker was asked for before the HUD root was set; none is made");
        return false;
    }
    if (!types.empty() && builtForRoot.Get() == root) return true;
    if (buildPools()) return true;
    warnedEmptyStore.Warning(engine::LogChannel::Ui,
                             "HUDController: the marker store holds no marker types; no marker is made");
    return false;
}

bool HUDController::buildPools() {
    engine::Transform* root = _rootForElements.Get();
    if (root == nullptr) return false;
    if (!types.empty() && builtForRoot.Get() == root) return true;
    // Leaving before anything is cleared or recorded keeps builtForRoot unchanged, so a later call
    // can still do the build.
    if (HUDSetups::StoredCount() == 0) return false;
    // A new root: the instances under an earlier one went with it.
    types.clear();
    crosshairItem.Reset();
    beamDots.clear();
    // Recorded together with the filled type list, this makes later calls for the same root return
    // early instead of building twice.
    builtForRoot = _rootForElements;
    QORHelpers::ExtensionsTransform::EnsureCapacity(*root, HierarchyCapacity);
    const std::vector<std::string> names = HUDSetups::getListOfAllNames();
    types.reserve(names.size());
    for (const std::string& name : names) {
        MarkerType& type = types.emplace_back();
        type.name = name;
        if (name == HUDSetups::Name_LockableTarget) type.kind = DrawKind::Lockable;
        if (name == HUDSetups::Name_LockedTarget) type.kind = DrawKind::Locked;
        if (name == HUDSetups::Name_Countdown) type.kind = DrawKind::Countdown;
        // The count also sizes the free list: 50 reserves room for 60 handles, 10 for 20, and 1
        // for 20.
        const int count = WarmupCount(name);
        // Room for the warm-up count and a few more, so that the first extra instance is pooled again
        // without growing the list.
        type.pool.reserve(static_cast<std::size_t>(RoundUpTo20(count + 1)));
        type.active.reserve(static_cast<std::size_t>(std::max(count, 40)));
        for (int i = 0; i < count; ++i)
            if (HUDItem* made = makeInstance(type)) type.pool.push_back(engine::HandleOf(made));
        // The crosshair: the first instance of its type, kept out of the free list for good.
        if (name == HUDSetups::Name_FlyNoseDirectionCenterCross && !type.pool.empty()) {
            crosshairItem = type.pool.front();
            type.pool.erase(type.pool.begin());
        }
    }
    // Dots of successive SetParticleBeam calls add up until they are removed; this leaves room for
    // two beams before the list has to grow.
    beamDots.reserve(2 * BeamDots);
    tempReturnList.reserve(50);
    tempToBeKilledItems.reserve(40);
    return true;
}

// Copies the stored original under the root and puts the whole copy on the root's layer. It
// returns null when the root, the original, the copy or its HUDItem is missing; callers then go
// without a marker.
HUDItem* HUDController::makeInstance(MarkerType& type) {
    engine::Transform* root = _rootForElements.Get();
    HUDItem* original = HUDSetups::GetOriginal(type.name);
    if (root == nullptr || original == nullptr) return nullptr;
    original->initCaches();
    engine::Handle<engine::GameObject> made =
        QORCore::QOREngine::instAllowSave(original->gameObject(), root, false);
    if (!made) return nullptr;
    QORGame::GameLayers::SetLayersRecursive(made->transform(), root->gameObject().layer);
    HUDItem* item = made->GetComponent<HUDItem>();
    if (item == nullptr) return nullptr;
    item->Setup();
    return item;
}

// The pointer leads into the type list and is valid only until buildPools clears that list.
HUDController::MarkerType* HUDController::findType(std::string_view typeName) {
    for (MarkerType& type : types)
        if (type.name == typeName) return &type;
    return nullptr;
}

void HUDController::warnMissingType(std::string_view typeName) {
    if (!reportedMissingTypes.First(typeName)) return;
    engine::Log::Warning(engine::LogChannel::Ui, "HUDController: no pool for the marker type '" +
                                                     std::string(typeName) + "'; no marker is made");
}

// Takes the most recently freed instance first. Handles whose instance no longer exists are
// dropped on the way, and an empty list leads to a new instance, which joins the pool once it is
// freed.
HUDItem* HUDController::takeFromPool(MarkerType& type) {
    while (!type.pool.empty()) {
        HUDItem* item = type.pool.back().Get();
        type.pool.pop_back();
        if (item != nullptr) return item;
    }
    return makeInstance(type);
}

// Only resets the item and puts it on the free list. The caller must also remove its entry from
// the active list or the beam's list, or the same instance could be handed out twice.
void HUDController::freeItem(MarkerType& type, HUDItem* item) {
    if (item == nullptr) return;
    item->Reset();
    type.pool.push_back(engine::HandleOf(item));
}

void HUDController::freeAllActive(MarkerType& type) {
    for (ActiveMarker& marker : type.active) freeItem(type, marker.item.Get());
    type.active.clear();
}

// --- requests ---

HUDItem* HUDController::CreateOrUpdateHUDItem(std::string_view typeName, LevelObjectBase* owner) {
    // Must come before findType, because a rebuild would leave the found pointer dangling.
    if (!poolsReady()) return nullptr;
    MarkerType* type = findType(typeName);
    if (type == nullptr) {
        warnMissingType(typeName);
        return nullptr;
    }
    HUDItem* item = nullptr;
    // An owner has one marker per type, so a repeated request finds its entry here and updates
    // that marker instead of taking another.
    for (ActiveMarker& marker : type->active)
        if (marker.owner == owner) {
            item = marker.item.Get();
            break;
        }
    if (item == nullptr) {
        item = takeFromPool(*type);
        if (item == nullptr) return nullptr;
        type->active.push_back({owner, engine::HandleOf(item)});
    }
    // This stamp keeps the marker alive. Stamped in frame 100, it is placed by that frame's
    // update; if nobody asks again, the update in frame 101 frees it.
    item->LastUpdatedAtFrame = QORCore::Tick::FrameNumber();
    return item;
}

void HUDController::IamTargetable(LevelObjectBase* owner) {
    if (owner == nullptr) return;
    HUDItem* item = CreateOrUpdateHUDItem(HUDSetups::Name_LockableTarget, owner);
    if (item == nullptr) return;
    // Requests leave lifeTime alone, so the age runs on across frames. Once it reaches this limit
    // the marker is hidden, yet it stays active and counted as long as its owner keeps asking.
    item->maxLifetime = HUDItem::TARGETABLE_LIFETIME();
    item->wantedWPos = owner->GetLastKnownPosition(LevelObjectBase::PositionType::EnemyTargetLockingCenter);
}

void HUDController::IamLockedTarget(LevelObjectBase* owner) {
    if (owner == nullptr) return;
    HUDItem* item = CreateOrUpdateHUDItem(HUDSetups::Name_LockedTarget, owner);
    if (item == nullptr) return;
    // This only prevents hiding by age. A lock that is not requested again in the next frame is
    // still freed by the update.
    item->maxLifetime = HUDItem::INFINITE_LIFETIME;
    item->wantedWPos = owner->GetLastKnownPosition(LevelObjectBase::PositionType::EnemyTargetLockingCenter);
}

void HUDController::RemoveLockFromTarget(LevelObjectBase* owner) {
    RecycleHUDItemByOwner(HUDSetups::Name_LockedTarget, owner);
}

void HUDController::ClearAllLocksAfterShot() { FreeAllHUDItemsForReference(HUDSetups::Name_LockedTarget); }

int HUDController::LockedCount() {
    MarkerType* type = findType(HUDSetups::Name_LockedTarget);
    return type != nullptr ? static_cast<int>(type->active.size()) : 0;
}

// Fills one list shared with GetActiveTargets_Refs, so the next call to either getter overwrites
// the result. As the list is a copy of the owners, locks may be freed while it is being walked.
const std::vector<LevelObjectBase*>& HUDController::GetAllLockedTargets_Refs() {
    tempReturnList.clear();
    if (MarkerType* type = findType(HUDSetups::Name_LockedTarget))
        for (const ActiveMarker& marker : type->active) tempReturnList.push_back(marker.owner);
    return tempReturnList;
}

const std::vector<LevelObjectBase*>& HUDController::GetActiveTargets_Refs() {
    tempReturnList.clear();
    if (MarkerType* type = findType(HUDSetups::Name_LockableTarget))
        for (const ActiveMarker& marker : type->active) tempReturnList.push_back(marker.owner);
    return tempReturnList;
}

void HUDController::IamPoweringUp(LevelObjectBase* owner, Vector3 wpos, float fraction) {
    if (owner == nullptr) return;
    // Set before the request, so the owner is marked even when no marker can be made.
    owner->HasBecomeVisibleOnce = true;
    HUDItem* item = CreateOrUpdateHUDItem(HUDSetups::Name_Countdown, owner);
    if (item == nullptr) return;
    item->customValues.x = fraction;
    item->wantedWPos = wpos;
}

// --- freeing ---

void HUDController::RecycleHUDItemByOwner(std::string_view typeName, LevelObjectBase* owner) {
    MarkerType* type = findType(typeName);
    if (type == nullptr) return;
    for (std::size_t i = 0; i < type->active.size(); ++i) {
        if (type->active[i].owner != owner) continue;
        freeItem(*type, type->active[i].item.Get());
        // The last entry fills the gap, so removal is cheap but the order of active markers is not
        // kept. Code that walks this list must not call this on the way.
        type->active[i] = type->active.back();
        type->active.pop_back();
        return;
    }
}

void HUDController::FreeAllHUDItemsForThisObject(LevelObjectBase* owner) {
    for (MarkerType& type : types) RecycleHUDItemByOwner(type.name, owner);
}

void HUDController::FreeAllHUDItemsForReference(std::string_view typeName) {
    if (MarkerType* type = findType(typeName)) freeAllActive(*type);
}

// Active markers and beam dots return to their free lists. The crosshair is in neither list, so it
// is left as it is.
void HUDController::Reset4NewGame() {
    for (MarkerType& type : types) freeAllActive(type);
    RemoveParticleBeam();
}

void HUDController::Reset4GameOver() {
    for (MarkerType& type : types) freeAllActive(type);
    RemoveParticleBeam();
}

void HUDController::hideAllStoreds() {
    for (MarkerType& type : types)
        for (const auto& pooled : type.pool)
            if (HUDItem* item = pooled.Get()) item->Hide();
    if (HUDItem* cross = crosshairItem.Get()) cross->Hide();
}

// Shifts the followed world positions by the same offset as the world, so an update before the
// next request does not use old coordinates. Pooled items need no shift, as a request sets their
// position anew.
void HUDController::Realign2World(Vector3 offset) {
    for (MarkerType& type : types)
        for (ActiveMarker& marker : type.active)
            if (HUDItem* item = marker.item.Get()) item->wantedWPos += offset;
}

// --- placing ---

Vector3 HUDController::toHUDLayer(const engine::Camera& camera, Vector3 viewportPoint) {
    // Keeps the screen position and replaces the depth. A target at viewport (0.5, 0.5, 200) with
    // the layer at 10 becomes (0.5, 0.5, 10): the marker covers the same spot, but its size no
    // longer depends on the target's distance.
    return camera.ViewportToWorldPoint(Vector3(viewportPoint.x, viewportPoint.y, DistanceToHUDLayer()));
}

void HUDController::UpdateAllHUDIcons(float gameTick, float /*guiTick*/) {
    if (types.empty()) return;
    const engine::Camera* camera = _viewCamera.Get();
    const std::uint32_t frame = QORCore::Tick::FrameNumber();
    for (MarkerType& type : types) {
        for (ActiveMarker& marker : type.active) {
            HUDItem* item = marker.item.Get();
            if (item == nullptr) continue;
            // Only the owner is noted here, and the entry is removed after the walk.
            if (item->LastUpdatedAtFrame < frame) {
                tempToBeKilledItems.push_back(marker.owner);
                continue;
            }
            item->lifeTime += gameTick;
            if (camera == nullptr) {
                item->Hide();
                continue;
            }
            const Vector3 v = camera->WorldToViewportPoint(item->wantedWPos);
            // The viewport z is the depth in front of the camera and is negative behind it. Such a
            // marker is hidden but stays active, so it shows again when its target comes back into
            // view.
            if (item->lifeTime >= item->maxLifetime || v.z <= camera->nearClipPlane) {
                item->Hide();
                continue;
            }
            item->Show();
            engine::Transform& tform = *item->_myTform;
            // Locked and Generic markers keep this scale; the other two kinds replace it below.
            tform.SetLocalScale(Vector3::one());
            const Vector3 w = toHUDLayer(*camera, v);
            tform.SetPosition(w);
            tform.SetLocalRotation(engine::Quaternion::identity());
            switch (type.kind) {
                case DrawKind::Lockable: {
                    // The marker starts at the big size and reaches the small one at this age.
                    // With a lifetime of 2 and a share of 0.5, that would be at 0.5.
                    const float shrinkTime =
                        HUDItem::TARGETABLE_LIFETIME() * 0.5f * LOCK_ZOOM_STAY_TIMEPERCENTAGE;
                    const float s = QORMaths::Lerpers::LinearRemap(item->lifeTime, 0.0f, shrinkTime,
                                                                   LOCK_ZOOM_BIGSIZE, LOCK_ZOOM_MINSIZE);
                    tform.SetLocalScale(Vector3(s, s, s));
                    break;
                }
                case DrawKind::Countdown: {
                    // Shrinks from 0.3 at 0 to 0.1 at 1, passing 0.2 at one half.
                    const float s = QORMaths::Lerpers::NonClamped(0.3f, 0.1f, item->CustomLerp());
                    tform.SetLocalScale(Vector3(s, s, 0.0f));
                    break;
                }
                case DrawKind::Locked:
                case DrawKind::Generic:
                    break;
            }
        }
        // Freed after the walk: freeing swaps entries of the list being walked.
        for (LevelObjectBase* owner : tempToBeKilledItems) RecycleHUDItemByOwner(type.name, owner);
        // Must be emptied for each type, or an owner left over from this one would lose its marker
        // of the next type too.
        tempToBeKilledItems.clear();
    }
}

void HUDController::UpdateCrosshair(Vector3 fastTargetPos, Vector3 nosePos) {
    directTargetingVPos = fastTargetPos;
    headTargetingVPos = nosePos;
    if (!poolsReady()) return;
    HUDItem* cross = crosshairItem.Get();
    if (cross == nullptr) {
        warnMissingType(HUDSetups::Name_FlyNoseDirectionCenterCross);
        return;
    }
    cross->_myTform->SetLocalPositionAndRotation(nosePos, engine::Quaternion::identity());
    cross->Show();
    // The nose position is local to the root. With a camera, the stored value is replaced by the
    // crosshair's viewport position, which can be read only after the transform has been moved;
    // without one, the raw value stays.
    if (const engine::Camera* camera = _viewCamera.Get())
        headTargetingVPos = camera->WorldToViewportPoint(cross->_myTform->position());
}

// --- the beam ---

void HUDController::SetParticleBeam(int /*index*/, Vector3 start, Vector3 end) {
    // Moves the dots along the beam and wraps after one dot spacing, where each dot has reached
    // its neighbour's old place, so the flow looks endless. With 10 dots the spacing is 0.1, and
    // 0.09 plus a step of 0.02 wraps to 0.01. Each call advances it, even when no dots can be
    // drawn.
    rollerValue = std::fmod(rollerValue + BeamRollerStep, 1.0f / static_cast<float>(BeamDots));
    if (!poolsReady()) return;
    MarkerType* type = findType(HUDSetups::Name_DotSmall);
    if (type == nullptr) {
        warnMissingType(HUDSetups::Name_DotSmall);
        return;
    }
    const engine::Camera* camera = _viewCamera.Get();
    for (int i = 0; i < BeamDots; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(BeamDots) + rollerValue;
        HUDItem* dot = takeFromPool(*type);
        if (dot == nullptr) return;
        const Vector3 along = start + (end - start) * t;
        engine::Transform& tform = *dot->_myTform;
        if (camera != nullptr) tform.SetPosition(toHUDLayer(*camera, camera->WorldToViewportPoint(along)));
        tform.SetLocalRotation(engine::Quaternion::identity());
        // Dots shrink and dim together towards the end: 0.8 at the start, 0.42 halfway, close to
        // 0.04 at the far end.
        const float s = QORMaths::Lerpers::NonClamped(0.8f, 0.04f, t);
        tform.SetLocalScale(Vector3(s, s, s));
        dot->SetBrightness(s);
        dot->SetColor(HUDItem::ColorSet::Yellow);
        dot->Show();
        // Beam dots have no owner or frame stamp, so UpdateAllHUDIcons never frees them; this list
        // is how RemoveParticleBeam finds them.
        beamDots.push_back(engine::HandleOf(dot));
    }
}

void HUDController::RemoveParticleBeam() {
    MarkerType* type = findType(HUDSetups::Name_DotSmall);
    for (const auto& handle : beamDots) {
        HUDItem* dot = handle.Get();
        if (dot == nullptr) continue;
        if (type != nullptr)
            freeItem(*type, dot);
        else
            dot->Reset();
    }
    beamDots.clear();
}

// --- reads ---

HUDItem* HUDController::crosshair() { return crosshairItem.Get(); }

// Counts free handles only: active markers, the crosshair and dots in use by a beam are not
// included.
int HUDController::PooledCount(std::string_view typeName) {
    const MarkerType* type = findType(typeName);
    return type != nullptr ? static_cast<int>(type->pool.size()) : 0;
}

int HUDController::ActiveCount(std::string_view typeName) {
    const MarkerType* type = findType(typeName);
    return type != nullptr ? static_cast<int>(type->active.size()) : 0;
}

HUDItem* HUDController::ActiveItem(std::string_view typeName, const LevelObjectBase* owner) {
    const MarkerType* type = findType(typeName);
    if (type == nullptr) return nullptr;
    for (const ActiveMarker& marker : type->active)
        if (marker.owner == owner) return marker.item.Get();
    return nullptr;
}

// Clears the shared state, including the record of warnings already given, so each warning can
// appear again.
void HUDController::ResetForTests() {
    types.clear();
    _rootForElements.Reset();
    builtForRoot.Reset();
    _viewCamera.Reset();
    crosshairItem.Reset();
    beamDots.clear();
    tempReturnList.clear();
    tempToBeKilledItems.clear();
    reportedMissingTypes.Forget();
    warnedNoRoot.Forget();
    warnedEmptyStore.Forget();
    directTargetingVPos = Vector3::zero();
    headTargetingVPos = Vector3::zero();
    rollerValue = 0.0f;
    ResetSingleton();
}

}  // namespace Helixor
