/*
 * Hands out copies of meshes and trigger events by name and settings, building a master on its
 * first request and reusing returned copies later. A request becomes a key, is looked up in the
 * store, goes to the enemy, item and wall set-ups when a mesh is absent, and is then served from
 * the master's spare list or by a new clone. Recycling a copy puts it back on that list. The
 * warm-up part lists meshes and makes copies ahead of play. Pool and warm-up data sit in static
 * states without a lock, and masters stay until the test reset.
 */
#include "render/mesh_pool.h"

#include <algorithm>

#include "core/qor_engine.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "helpers/engine/extensions_transform.h"
#include "render/anim_rotate_bonus.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_renderer_linker.h"
#include "render/mesh_setup_families.h"

namespace Helixor {

using QORRendering::LumoMaterialSetups;
using QORRendering::MeshRendererLinker;

namespace {

// Masters and copies are held through unique_ptr, so raw pointers to them stay valid when the map
// rehashes or a vector grows.
struct PoolState {
    // Different meshes can share a key, so a key leads to a bucket that find searches by name and
    // settings.
    std::unordered_map<std::uint32_t, std::vector<std::unique_ptr<MeshPoolObject>>> storedMeshPool;
    std::uint32_t nextUniqueID = 1;
    std::unordered_map<std::string, std::uint32_t> cachedString2UniqueID = [] {
        std::unordered_map<std::string, std::uint32_t> m;
        m.reserve(100);
        return m;
    }();
    engine::Handle<engine::Transform> root;
    // masters counts stored objects, events included. copiesMade counts copy records, so a record
    // that gets a second clone is not counted again. builds counts attempts, failed ones too.
    int masters = 0;
    int copiesMade = 0;
    int builds = 0;
    // Copies a WarmupHold keeps taken, and how many holds are open.
    std::vector<PooledMeshCopy*> heldWarmCopies;
    int warmupHolds = 0;
};

PoolState& pool() {
    static PoolState s;
    return s;
}

struct WarmupState {
    bool cleaned = false;
    // Only walls have a fixed list, with dim (10.2, 10.2); enemy and item names are read from
    // their set-ups on request.
    std::vector<MeshPool_Warmup::WS> warmupData = [] {
        static const char* const walls[] = {
            "wall_helixor_holes4",   "wall_helixor_sectors2", "wall_helixor_spikes4", "wall_helixor_sectors3",
            "wall_helixor_sectors1", "wall_helixor_spikes5",  "wall_helixor_petals6", "wall_helixor_sides",
            "wall_helixor_flower6",  "wall_helixor_holes3",   "wall_helixor_teeth",   "wall_helixor_bars"};
        std::vector<MeshPool_Warmup::WS> list;
        for (const char* name : walls)
            list.push_back({MeshPool_Warmup::MeshType::Walls, name, MeshSettings::emptyDim({10.2f, 10.2f})});
        return list;
    }();
    // The result buffer of GetWarmupDataForType, overwritten by its next call.
    std::vector<MeshPool_Warmup::WS> tempList;
};

WarmupState& warmup() {
    static WarmupState s;
    return s;
}

// The spinner turns the model or idles; either way the model starts at its rest pose under the root.
void restSpinner(AnimRotateBonus* spinner, bool turning) {
    if (spinner == nullptr) return;
    spinner->transform().SetLocalRotation(engine::Quaternion::identity());
    // Called only on a real change, so a reused copy whose spinner already runs gets no needless
    // enable call.
    if (spinner->enabled() != turning) spinner->SetEnabled(turning);
}

}  // namespace

// --- copies ---

engine::Vector3 PooledMeshCopy::LocalPosition() const {
    // cachedTform points into the clone and is not cleared when the clone is destroyed, so a
    // non-null pointer is not enough: the clonedGO handle must be live too. The three accessors
    // below test the same pair. Without a live clone, reads give zero or identity and writes do
    // nothing.
    return cachedTform != nullptr && clonedGO ? cachedTform->localPosition() : engine::Vector3();
}
void PooledMeshCopy::SetLocalPosition(engine::Vector3 p) {
    if (cachedTform != nullptr && clonedGO) cachedTform->SetLocalPosition(p);
}
engine::Quaternion PooledMeshCopy::LocalRotation() const {
    return cachedTform != nullptr && clonedGO ? cachedTform->localRotation() : engine::Quaternion::identity();
}
void PooledMeshCopy::SetLocalRotation(engine::Quaternion q) {
    if (cachedTform != nullptr && clonedGO) cachedTform->SetLocalRotation(q);
}

// Keeps only the part of the box centre that lies along the creation axis: a centre of (1, 2, 3)
// gives (0, 2, 0) for CenterAxisY and (0, 0, 3) otherwise.
engine::Vector3 PooledMeshCopy::OOBBTargetCenterLocalPos() const {
    const engine::Vector3 c = refCreationInfo->origFullOOOBB.Center();
    if (refCreationInfo->creationAxis == QORMaths::QORShape::ShapeCreationInfo::CreationAxis::CenterAxisY)
        return {0.0f, c.y, 0.0f};
    return {0.0f, 0.0f, c.z};
}

bool PooledMeshCopy::IsLocalLineShapeHit(engine::Vector3 localStart, engine::Vector3 localEnd,
                                         engine::Vector3& localHit) {
    localHit = engine::Vector3();
    const QORMaths::OOBB_3D_Thin& box = refCreationInfo->origFullOOOBB;
    if (!refCreationInfo->rayCaster) return false;
    const engine::Vector3 size = box.RawSize();
    // The thinnest side of the box sets the size passed to the caster: sides of 4, 2 and 0.5 give
    // 0.98 * 0.5 = 0.49.
    const float smallest = std::min(size.x, std::min(size.y, size.z));
    if (refCreationInfo->rayCaster->IsLineHit(localStart, localEnd, engine::Vector2(box.Min.z, box.Max.z),
                                              0.98f * smallest, localHit))
        return true;
    // Cleared again so that a miss reports zero even if the caster wrote to localHit.
    localHit = engine::Vector3();
    return false;
}

bool PooledMeshCopy::HasRendererLink() const { return static_cast<bool>(refMeshLinker); }

void PooledMeshCopy::SetAmbientUV(engine::Vector4 value) {
    // A copy without a linker, such as an event, or without a main material ignores the call.
    MeshRendererLinker* linker = refMeshLinker.Get();
    engine::Material* main = linker != nullptr ? linker->hackGetMainMaterial() : nullptr;
    if (main != nullptr) main->SetVector(QORRendering::LumoMaterial::Property_AmbientUVOffset, value);
}

engine::GameObject* PooledMeshCopy::refExplosionGO() const {
    return refCreationInfo->explosionMeshes.empty() ? nullptr
                                                    : refCreationInfo->explosionMeshes.front().Get();
}

// Lasts until the copy is next taken: GetNewInstance goes back to Game3D and starts the spinner,
// so a UI user has to call this after each request.
void PooledMeshCopy::UseUIRendering() {
    if (MeshRendererLinker* linker = refMeshLinker.Get())
        linker->ChangeRenderingMode(MeshRendererLinker::RenderingMode::UI3D);
    restSpinner(refSpinner.Get(), false);
}

void PooledMeshCopy::Recycle() {
    // A second Recycle must do nothing. Pushing the copy twice would give one object to two users
    // and could outgrow the room takeCopy reserved in the spare list.
    if (!live) return;
    live = false;
    // The materials are given up here, and GetNewInstance sets them again before it shows the
    // renderers.
    if (MeshRendererLinker* linker = refMeshLinker.Get()) {
        linker->FreeMaterials();
        linker->HideAllMeshRenderers();
    }
    // A copy that dies with the nodes it hangs under (a screen destroyed with its 3D view) gets a new
    // scene object at its next request; one that lives on goes back under the root, where the next
    // user expects it.
    if (clonedGO && !clonedGO->destroyPending()) {
        engine::Transform* root = ObjectMeshPool::Root();
        if (cachedTform->parent() != root) cachedTform->SetParent(root, false);
    }
    if (owner != nullptr) owner->spare.push_back(this);
}

// --- the warm-up list ---

void MeshPool_Warmup::WS::WarmupMesh() const {
    // Builds the master if it is not stored yet. A name that no set-up builds and an entry stored
    // as an event are passed over, since neither offers a mesh to copy.
    MeshPoolObject* object = ObjectMeshPool::getOrCreateFromStore(catName, ss);
    if (object == nullptr || object->isTrigger) return;
    switch (meshType) {
        case MeshType::Walls:
            // The grey look matters only during the warm-up, because GetNewInstance applies the
            // requested look whenever a copy is taken.
            ObjectMeshPool::PrefillCopies(*object, VisualSettings::DefaultWall(ColorSet::Gray), kWallCopies);
            break;
        case MeshType::Items:
            ObjectMeshPool::PrefillCopies(
                *object, VisualSettings::DefaultItem(false, ColorSet::Gray, false, ColorSet::Gray),
                kItemCopies);
            break;
        case MeshType::Enemy:
            ObjectMeshPool::PrefillCopies(
                *object, VisualSettings::DefaultEnemy(false, ColorSet::Gray, false, ColorSet::Gray),
                kEnemyCopies);
            break;
    }
}

// Appends to tempList without clearing it; GetWarmupDataForType empties it first.
void MeshPool_Warmup::fillAllWithDefaultSettings(MeshType type, const std::vector<std::string>& lowerNames) {
    for (const std::string& name : lowerNames)
        warmup().tempList.push_back({type, name, MeshSettings::empty()});
}

// Returns a reference to the one shared list. Copy it if it must last: a request for Items
// overwrites the Enemy list, and CleanupAllWarmupStuff empties it.
const std::vector<MeshPool_Warmup::WS>& MeshPool_Warmup::GetWarmupDataForType(MeshType type) {
    WarmupState& w = warmup();
    w.tempList.clear();
    if (w.cleaned) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "the mesh warm-up list was cleaned up; nothing is warmed");
        return w.tempList;
    }
    auto names = [](const std::vector<engine::Handle<ShapeSetupBase>>& shapes) {
        std::vector<std::string> lower;
        for (const auto& s : shapes) {
            if (ShapeSetupBase* setup = s.Get()) {
                std::string n = setup->gameObject().name();
                // tolower is undefined for negative values other than EOF, which a plain char can
                // hold for non-ASCII text, hence the unsigned char parameter.
                std::transform(n.begin(), n.end(), n.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                lower.push_back(std::move(n));
            }
        }
        return lower;
    };
    switch (type) {
        case MeshType::Enemy:
            fillAllWithDefaultSettings(type, names(MeshSetups_Enemy::_allShapes));
            break;
        case MeshType::Items:
            fillAllWithDefaultSettings(type, names(MeshSetups_Items::_allShapes));
            break;
        case MeshType::Walls:
            for (const WS& e : w.warmupData)
                if (e.meshType == MeshType::Walls) w.tempList.push_back(e);
            break;
    }
    return w.tempList;
}

void MeshPool_Warmup::CleanupAllWarmupStuff() {
    // The flag tells a list that was dropped from one that is merely empty, and it stays set until
    // ResetForTests.
    warmup().cleaned = true;
    warmup().warmupData.clear();
    warmup().tempList.clear();
}

bool MeshPool_Warmup::CleanedUp() { return warmup().cleaned; }

// --- the pool ---

ObjectMeshPool& ObjectMeshPool::Instance() {
    static ObjectMeshPool instance;
    return instance;
}

// Null until a root has been set; clones are then made without a parent and keepAcrossLoads marks
// them persistent.
engine::Transform* ObjectMeshPool::Root() { return pool().root.Get(); }
void ObjectMeshPool::SetRoot(engine::Transform* root) { pool().root = engine::HandleOf(root); }

std::uint32_t ObjectMeshPool::GenerateUniqueID(const std::string& meshName,
                                               const MeshSettings& meshSettings) {
    PoolState& s = pool();
    auto found = s.cachedString2UniqueID.find(meshName);
    std::uint32_t nameId = 0;
    if (found == s.cachedString2UniqueID.end()) {
        nameId = s.nextUniqueID++;
        s.cachedString2UniqueID.emplace(meshName, nameId);
    } else {
        nameId = found->second;
    }
    // The name id takes the low 16 bits and the settings id the high 16: name id 3 with settings
    // id 2 gives 3 + 2 * 65536 = 131075. The sum wraps at 32 bits, so settings ids 1 and 65537
    // give equal keys, and name ids from 65536 up spill into the settings part. A key is therefore
    // a hint, and find compares the name and settings themselves.
    return nameId + meshSettings.CalcUniqueID() * 65536u;
}

MeshPoolObject* ObjectMeshPool::find(std::uint32_t key, const std::string& name,
                                     const MeshSettings& settings) {
    PoolState& s = pool();
    auto bucket = s.storedMeshPool.find(key);
    if (bucket == s.storedMeshPool.end()) return nullptr;
    for (const auto& object : bucket->second)
        if (object->name == name && object->settings == settings) return object.get();
    return nullptr;
}

// Takes ownership and keeps the object until ResetForTests. Callers look with find first, as
// duplicates are not checked here and find would return only the earlier one.
MeshPoolObject* ObjectMeshPool::store(std::uint32_t key, std::unique_ptr<MeshPoolObject> object) {
    PoolState& s = pool();
    ++s.masters;
    auto& bucket = s.storedMeshPool[key];
    bucket.push_back(std::move(object));
    return bucket.back().get();
}

MeshPoolObject* ObjectMeshPool::getOrCreateFromStore(const std::string& catalogName,
                                                     const MeshSettings& meshSettings) {
    const std::uint32_t key = GenerateUniqueID(catalogName, meshSettings);
    if (MeshPoolObject* stored = find(key, catalogName, meshSettings)) return stored;
    // A failed build stores nothing, so the next request for that name asks the set-ups again.
    return createNewOriginalBooleanMesh4Storing(catalogName, key, meshSettings);
}

MeshPoolObject* ObjectMeshPool::createNewOriginalBooleanMesh4Storing(const std::string& catalogName,
                                                                     std::uint32_t key,
                                                                     const MeshSettings& meshSettings) {
    ++pool().builds;
    auto object = std::make_unique<MeshPoolObject>();
    object->name = catalogName;
    object->settings = meshSettings;
    bool built = false;
    // The order is enemy, items, walls, and the first family that builds the name wins, so a name
    // known to two families comes from the earlier one. A family that is not initialised is passed
    // over; before any is ready the result is null.
    if (MeshSetups_Enemy::IsInitialized() && MeshSetups_Enemy::instance() != nullptr)
        built = MeshSetups_Enemy::instance()->createAlwaysNew(*object, catalogName, meshSettings);
    if (!built && MeshSetups_Items::IsInitialized() && MeshSetups_Items::instance() != nullptr)
        built = MeshSetups_Items::instance()->createAlwaysNew(*object, catalogName, meshSettings);
    if (!built && MeshSetups_Walls::IsInitialized() && MeshSetups_Walls::instance() != nullptr)
        built = MeshSetups_Walls::instance()->createAlwaysNew(*object, catalogName, meshSettings);
    if (!built) return nullptr;
    return store(key, std::move(object));
}

void ObjectMeshPool::keepAcrossLoads(engine::GameObject& copy) {
    // Without the pool's root (the warm-up runs in the scenes before the game's), a copy would be a
    // top-level object of the scene that made it and go with that scene's unload, leaving the master's
    // idle copies dead; such copies live as long as the masters do.
    if (Root() == nullptr) copy.MarkPersistent();
}

PooledMeshCopy* ObjectMeshPool::takeCopy(MeshPoolObject& object) {
    if (!object.spare.empty()) {
        // Its scene object may be gone (destroyed with a UI view it hung under): the caller makes one.
        PooledMeshCopy* copy = object.spare.back();
        object.spare.pop_back();
        return copy;
    }
    object.copies.push_back(std::make_unique<PooledMeshCopy>());
    ++pool().copiesMade;
    // A returned copy always finds room, so recycling never allocates.
    object.spare.reserve(object.copies.size());
    PooledMeshCopy* copy = object.copies.back().get();
    // Both pointers lead into the master. That holds because the master owns its copies and the
    // store never moves it.
    copy->owner = &object;
    copy->refCreationInfo = &object.origCreationInfo;
    return copy;
}

PooledMeshCopy* ObjectMeshPool::GetNewInstance(MeshPoolObject& object, const VisualSettings& visSettings) {
    engine::GameObject* master = object.master();
    if (master == nullptr) return nullptr;
    PooledMeshCopy* copy = takeCopy(object);
    // True for a new record and for one whose clone was destroyed. The transform, linker and
    // spinner are looked up again in both cases, since old ones would belong to the dead clone.
    if (!copy->clonedGO) {
        copy->clonedGO = QORCore::QOREngine::Inst(*master, Root(), false);
        if (!copy->clonedGO) return nullptr;
        keepAcrossLoads(*copy->clonedGO);
        copy->cachedTform = &copy->clonedGO->transform();
        // On the root, or on the model under it for a bonus pick-up (its spinner turns the model).
        MeshRendererLinker* linker = copy->clonedGO->GetComponentInChildren<MeshRendererLinker>(true);
        copy->refMeshLinker = engine::HandleOf(linker);
        if (linker != nullptr) linker->InitInstantiated_OBSOLETE();
        copy->refSpinner = engine::HandleOf(copy->clonedGO->GetComponentInChildren<AnimRotateBonus>(true));
    }
    // Recycle ignores a copy until this is set.
    copy->live = true;
    // The previous user may have moved or turned the copy, so it starts again from the master's
    // pose.
    copy->cachedTform->SetLocalPosition(master->transform().localPosition());
    copy->cachedTform->SetLocalRotation(master->transform().localRotation());
    if (MeshRendererLinker* linker = copy->refMeshLinker.Get()) {
        // Undoes an earlier UseUIRendering. The renderers that Recycle hid are shown last, once
        // the new material is in place.
        linker->ChangeRenderingMode(MeshRendererLinker::RenderingMode::Game3D);
        linker->SetLumoMaterial(LumoMaterialSetups::GetMaterialRef(visSettings.mainMaterial), visSettings);
        linker->ShowAllMeshRenderers();
    }
    restSpinner(copy->refSpinner.Get(), true);
    return copy;
}

PooledMeshCopy* ObjectMeshPool::GetNewDummyEvent(MeshPoolObject& object) {
    PooledMeshCopy* copy = takeCopy(object);
    // An event copy is a bare object with a transform. It gets no linker or spinner, so Recycle
    // skips the material steps for it.
    if (!copy->clonedGO) {
        copy->clonedGO = engine::GameObject::Create(EVENT_NAME);
        copy->clonedGO->layer = engine::Layers::NameToLayer("Default");
        if (engine::Transform* root = Root()) copy->clonedGO->transform().SetParent(root, false);
        keepAcrossLoads(*copy->clonedGO);
        copy->cachedTform = &copy->clonedGO->transform();
    }
    copy->live = true;
    copy->cachedTform->SetLocalPosition(engine::Vector3());
    copy->cachedTform->SetLocalRotation(engine::Quaternion::identity());
    return copy;
}

// Needs no set-up family: the object's shape comes from the settings alone. It is stored like a
// mesh, but isTrigger makes GetFromAllMeshes and WarmupMesh turn it away.
ClonedMeshInfo* ObjectMeshPool::GetEvent(const std::string& catalogName, MeshSettings meshSettings) {
    const std::uint32_t key = GenerateUniqueID(catalogName, meshSettings);
    MeshPoolObject* object = find(key, catalogName, meshSettings);
    if (object == nullptr) {
        auto made = std::make_unique<MeshPoolObject>();
        made->name = catalogName;
        made->settings = meshSettings;
        made->isTrigger = true;
        QORMaths::QORShape::ShapeCreationInfo& info = made->origCreationInfo;
        info.resultRefnames.push_back(EVENT_NAME);
        info.centerOfMass = engine::Vector3();
        info.orientation = engine::Quaternion::identity();
        // dim and extrusionDepth are measured from the centre: dim (2, 3) with depth 0.5 gives the
        // corners (-2, -3, -0.5) and (2, 3, 0.5), a box of 4 by 6 by 1.
        const engine::Vector3 half(meshSettings.dim.x, meshSettings.dim.y, meshSettings.extrusionDepth);
        info.origFullOOOBB.Init(half * -1.0f);
        info.origFullOOOBB.Update_SLOW(half);
        info.meshOOBBs.push_back(info.origFullOOOBB);
        info.origStripOOOBB.Init(meshSettings.dim * -1.0f);
        info.origStripOOOBB.Update(meshSettings.dim);
        info.stripOOBBs.push_back(info.origStripOOOBB);
        const float x = meshSettings.dim.x, y = meshSettings.dim.y;
        // The corners run in order around the outline: for dim (2, 3) they are (-2, -3), (-2, 3),
        // (2, 3) and (2, -3).
        info.stripListOfStripsOfPoints.push_back({{{-x, -y}, {-x, y}, {x, y}, {x, -y}}});
        object = store(key, std::move(made));
    }
    return GetNewDummyEvent(*object);
}

ClonedMeshInfo* ObjectMeshPool::GetFromAllMeshes(const std::string& catalogName, MeshSettings meshSettings,
                                                 VisualSettings visSettings) {
    // Events branch off before the set-ups are asked, and visSettings plays no part for them.
    if (catalogName == EVENT_NAME) return GetEvent(catalogName, meshSettings);
    MeshPoolObject* object = getOrCreateFromStore(catalogName, meshSettings);
    if (object == nullptr) {
        // Never another object's mesh: the object that asked is not made.
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "no mesh set-up builds \"" + catalogName + "\"; no object gets that mesh");
        return nullptr;
    }
    if (object->isTrigger || object->master() == nullptr) return nullptr;
    return GetNewInstance(*object, visSettings);
}

void ObjectMeshPool::PrefillCopies(MeshPoolObject& object, const VisualSettings& visSettings, int count) {
    if (object.master() == nullptr) return;
    // count is a target total that includes copies in use: a count of 5 with 3 already made leaves
    // 2 to take, and with 5 or more made there is nothing to do.
    const int missing = count - static_cast<int>(object.copies.size());
    if (missing <= 0) return;
    std::vector<PooledMeshCopy*> taken;
    taken.reserve(static_cast<std::size_t>(missing));
    // Take them all before giving any back, so each is a new copy (with its own material clones).
    for (int i = 0; i < missing; ++i)
        if (PooledMeshCopy* copy = GetNewInstance(object, visSettings)) taken.push_back(copy);
    // One copy drawn now, while it holds its materials: the GPU driver's first-draw work for this mesh
    // and look happens in the warm-up instead of the frame the first such object meets the player.
    if (!taken.empty())
        if (MeshRendererLinker* linker = taken.front()->refMeshLinker.Get())
            for (const auto& renderer : linker->allRenderers)
                if (engine::MeshRenderer* r = renderer.Get()) engine::RenderPipeline::WarmUpDraws(*r);
    PoolState& p = pool();
    // While a hold is open the copies stay live and keep their materials. They are not on the
    // spare list, so a request in that time cannot be given one of them.
    if (p.warmupHolds > 0) {
        p.heldWarmCopies.insert(p.heldWarmCopies.end(), taken.begin(), taken.end());
        return;
    }
    for (PooledMeshCopy* copy : taken) copy->Recycle();
}

ObjectMeshPool::WarmupHold::WarmupHold() { ++pool().warmupHolds; }

ObjectMeshPool::WarmupHold::~WarmupHold() {
    PoolState& p = pool();
    // Holds are counted so that they can nest. With two open, the first to close leaves the count
    // at 1 and returns; the second brings it to 0 and recycles.
    if (--p.warmupHolds > 0) return;
    std::vector<PooledMeshCopy*> held;
    // The swap empties the pool's own list before any copy is recycled, so no held copy stays
    // listed there.
    held.swap(p.heldWarmCopies);
    for (PooledMeshCopy* copy : held) copy->Recycle();
}

int ObjectMeshPool::MasterCount() { return pool().masters; }
int ObjectMeshPool::CopiesMade() { return pool().copiesMade; }
int ObjectMeshPool::BuildsRun() { return pool().builds; }

void ObjectMeshPool::ResetForTests() {
    // Destroys the masters and their copy records, so pointers handed out earlier go stale. The
    // root is forgotten and the hold count returns to 0, so call this with no WarmupHold open.
    pool() = PoolState{};
    warmup() = WarmupState{};
}

// --- the scene component ---

void MeshPoolComponent::initSingleton() {
    if (engine::Transform* root = rootForInstantiated.Get()) {
        // Done even when the singleton is already initialised, so a later component can give the
        // pool its own root. Without a live root here, the pool keeps the one it had.
        ObjectMeshPool::SetRoot(root);
        QORHelpers::ExtensionsTransform::EnsureCapacity(*root, RootHierarchyCapacity);
    }
    if (!IsInitialized()) initDone_CallThisLast(this);
}

void MeshPoolComponent::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

}  // namespace Helixor
