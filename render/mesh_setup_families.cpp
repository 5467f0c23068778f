/*
 * Builds master meshes by name, from one long-lived object per family that holds the shape
 * set-ups. Warmup registers a default template if there is none and instantiates it; Awake then
 * gathers the set-ups from the children, and initSingleton files them by name for createAlwaysNew.
 * Awake must therefore come before initSingleton. The shared state is static in the class
 * template, so each family has its own set of it.
 */
#include "render/mesh_setup_families.h"

#include <algorithm>
#include <cctype>

#include "core/qor_engine.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "helpers/engine/extensions_transform.h"
#include "render/anim_rotate_bonus.h"

namespace Helixor {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A bonus pick-up's master becomes a root over its model, and the model carries the spinner: the course
// sets its pose on the root every frame (and collision reads it there), so the spin lives on the model
// alone and changes neither. Copies are made from the root and carry the spinner with the model.
void mountOnSpinner(QORMaths::QORShape::ShapeCreationInfo& info) {
    if (info.resultMeshes.empty()) return;
    engine::GameObject* model = info.resultMeshes.front().Get();
    if (model == nullptr) return;
    engine::Transform& modelTransform = model->transform();
    engine::Handle<engine::GameObject> root = engine::GameObject::Create(model->name());
    root->layer = model->layer;
    root->transform().SetParent(modelTransform.parent(), false);
    root->transform().SetLocalPosition(modelTransform.localPosition());
    root->transform().SetLocalRotation(modelTransform.localRotation());
    // The root has taken over the model's position and rotation, so the model is reset beneath it.
    // Otherwise the pose would count twice: an unrotated model at (0, 1, 0) would end up at (0, 2,
    // 0).
    modelTransform.SetParent(&root->transform(), false);
    modelTransform.SetLocalPosition(engine::Vector3());
    modelTransform.SetLocalRotation(engine::Quaternion::identity());
    model->AddComponent<AnimRotateBonus>();
    // MeshPoolObject::master() returns this front entry, so replacing it makes the root the
    // master.
    info.resultMeshes.front() = root;
}

template <class Family>
void warmFamily() {
    if (Family::IsInitialized()) return;
    // A builder registered earlier under this path is kept; the default is only a fallback.
    if (!engine::Resources::HasTemplate(Family::kTemplatePath))
        RegisterMeshSetupTemplate(Family::kTemplatePath,
                                  [](engine::GameObject& root) { root.AddComponent<Family>(); });
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst(Family::kTemplatePath);
    Family* family = object ? object->GetComponent<Family>() : nullptr;
    if (family == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 std::string("no mesh set-up family at \"") + Family::kTemplatePath + "\"");
        return;
    }
    // Makes the family usable at once instead of at its Start, whose own call then finds it
    // initialised and returns.
    family->initSingleton();
}

}  // namespace

// Until a family is initialised, each call searches the world for one and initialises what it
// finds; with none there, the result is null.
template <class T>
T* SingletonMeshShape<T>::instance() {
    if (!_isInitialized) {
        T* found = engine::World::Instance().FindObjectOfType<T>();
        _instance = engine::Handle<T>::From(found);
        if (found != nullptr) found->initSingleton();
    }
    return _instance.Get();
}

// Comes after the data is filled, because initSingleton returns early once this flag is set.
template <class T>
void SingletonMeshShape<T>::initDone_CallThisLast(T* inst) {
    _isInitialized = true;
    _instance = engine::Handle<T>::From(inst);
    QORCore::singleton_detail::ApplyMode(singletonMode, *this);
}

template <class T>
void SingletonMeshShape<T>::Awake() {
    // The flag is set by the first instance's Start. Leaving here, before any static is written,
    // keeps that instance's root and set-ups in force.
    if (HACK_KILL_SECOND_INSTANCES) {
        engine::World::Instance().DestroyImmediate(&gameObject());
        return;
    }
    if (isPersistent) gameObject().MarkPersistent();
    _instance = engine::Handle<T>::From(static_cast<T*>(this));
    if (!rootForMeshStore) rootForMeshStore = engine::HandleOf(&transform());
    // The copy's own set-ups: the engine copies the list's references without pointing them at the
    // copy's children, so the list is read again from them (in child order, the authored order).
    allShapes.clear();
    std::vector<ShapeSetupBase*> found;
    gameObject().template GetComponentsInChildren<ShapeSetupBase>(found, true);
    for (ShapeSetupBase* s : found) allShapes.push_back(engine::HandleOf(s));
    if (engine::Transform* root = rootForMeshStore.Get())
        QORHelpers::ExtensionsTransform::EnsureCapacity(*root, RootHierarchyCapacity);
    // createAlwaysNew reads its mesh root from this static, not from the member.
    _rootForMeshStore = rootForMeshStore;
    _allShapes = allShapes;
    PlainBehavior::Awake();
}

template <class T>
void SingletonMeshShape<T>::Start() {
    HACK_KILL_SECOND_INSTANCES = true;
    initSingleton();
}

// Set-ups that no longer exist are skipped. A set-up on an object named "Coin" is filed under
// "coin".
template <class T>
void SingletonMeshShape<T>::forceRePopulate() {
    populatedShapes.clear();
    for (const auto& s : allShapes) {
        if (ShapeSetupBase* setup = s.Get()) populatedShapes[lowerCase(setup->gameObject().name())] = s;
    }
}

// The name is looked up as given, so the caller passes it in lower case: "Coin" would miss the
// entry "coin". A false result may leave the creation info partly filled.
template <class T>
bool SingletonMeshShape<T>::createAlwaysNew(MeshPoolObject& object, const std::string& catalogName,
                                            const MeshSettings& settings) {
    auto found = populatedShapes.find(catalogName);
    if (found == populatedShapes.end()) return false;
    ShapeSetupBase* setup = found->second.Get();
    if (setup == nullptr || !setup->shape) return false;
    // Set before the build, so that the collector has its parent for the meshes; without a store
    // root, the family's own transform serves.
    if (QORMaths::QORShape::ShapeCollector* c = setup->shape->collector())
        c->rootForMeshes = _rootForMeshStore.Get() != nullptr ? _rootForMeshStore.Get() : &transform();
    try {
        if (!setup->SetupMeshCreation(settings)) return false;
        QORMaths::QORShape::ShapeRebuildSettings flags = QORMaths::QORShape::ShapeRebuildSettings::wall3D();
        // All families start from the wall flags. The linker is added because the pool's copies
        // are coloured, shown and hidden through it.
        flags.addMeshRenderLinker = true;
        if (!setup->CreateMesh(object.origCreationInfo, flags)) return false;
        // The items are the bonus pick-ups (coins, stars); the trigger box is none.
        if (getMyType() == MeshPool_Warmup::MeshType::Items && catalogName != ObjectMeshPool::EVENT_NAME)
            mountOnSpinner(object.origCreationInfo);
    } catch (const std::exception& e) {
        // An exception from a set-up costs this one mesh: it is logged and reported as a failed
        // build, and does not reach the pool.
        engine::Log::Error(engine::LogChannel::Render,
                           "building \"" + catalogName + "\" failed: " + e.what());
        return false;
    }
    // The mesh is complete by now, so an exception in this clean-up does not turn the result into
    // a failure. Failed builds return earlier and never get here.
    try {
        setup->CanKillNow();
    } catch (const std::exception&) {
    }
    return true;
}

template <class T>
void SingletonMeshShape<T>::HeatMeshCache() {
    // Must stay a named local declared before the loop: it then lives until the last entry is
    // warmed, while an unnamed temporary would give the copies back at once.
    const ObjectMeshPool::WarmupHold allCopiesOutAtOnce;
    for (const MeshPool_Warmup::WS& entry : MeshPool_Warmup::GetWarmupDataForType(getMyType()))
        entry.WarmupMesh();
}

// Clears only the statics and leaves an existing family object in the world. The kill flag has to
// go too, or the next instance would destroy itself in Awake.
template <class T>
void SingletonMeshShape<T>::ResetFamily() {
    _rootForMeshStore.Reset();
    _allShapes.clear();
    populatedShapes.clear();
    HACK_KILL_SECOND_INSTANCES = false;
    _isInitialized = false;
    _instance.Reset();
}

// The member definitions above exist only in this source file, so a new family needs its own line
// here to link.
template class SingletonMeshShape<MeshSetups_Enemy>;
template class SingletonMeshShape<MeshSetups_Items>;
template class SingletonMeshShape<MeshSetups_Walls>;

void MeshSetups_Enemy::Warmup() { warmFamily<MeshSetups_Enemy>(); }
void MeshSetups_Items::Warmup() { warmFamily<MeshSetups_Items>(); }
void MeshSetups_Walls::Warmup() { warmFamily<MeshSetups_Walls>(); }

// Reached from Warmup, Start and instance(), so the check keeps the set-ups from being filed
// twice.
void MeshSetups_Enemy::initSingleton() {
    if (IsInitialized()) return;
    initData();
    initDone_CallThisLast(this);
}
void MeshSetups_Items::initSingleton() {
    if (IsInitialized()) return;
    initData();
    initDone_CallThisLast(this);
}
void MeshSetups_Walls::initSingleton() {
    if (IsInitialized()) return;
    initData();
    initDone_CallThisLast(this);
}

void RegisterMeshSetupTemplate(const char* path, void (*addFamily)(engine::GameObject& root)) {
    // The builder runs later, when the template is instantiated, so it holds its own copy of the
    // path instead of the caller's pointer.
    const std::string familyPath = path;
    engine::Resources::RegisterTemplate(familyPath, [familyPath, addFamily](engine::GameObject& root) {
        AddSetupsOfShapeList(familyPath, root, engine::LogChannel::Render, &AddShapeSetup);
        // The family goes on last, once its set-ups exist.
        addFamily(root);
    });
}

}  // namespace Helixor
