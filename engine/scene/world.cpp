#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/tween_runner.h"

namespace engine {
namespace {

// Counts nested engine callbacks, so memory of objects destroyed inside one is released only once no
// callback can still be running on it.
struct DispatchScope {
    explicit DispatchScope(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchScope() { --depth_; }
    int& depth_;
};

constexpr std::size_t kWarmListSize = 1024;

}  // namespace

World& World::Instance() {
    // Never destroyed: at exit the objects it still held would run their destructors after statics of
    // other layers are gone. Teardown is explicit (Reset, or the app shell's shutdown).
    static World* world = new World();
    return *world;
}

World::World() : scheduler_(std::make_unique<Scheduler>()), tweens_(std::make_unique<TweenRunner>()) {
    objects_.reserve(kWarmListSize);
    updateList_.reserve(kWarmListSize);
    startQueue_.reserve(kWarmListSize);
    startRunning_.reserve(kWarmListSize);
    destroyQueue_.reserve(256);
    destroyRunning_.reserve(256);
    graveyard_.reserve(256);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene_ = scenes_.front().get();
}

World::~World() = default;

// ---- frame ---------------------------------------------------------------------------------------

void World::RunFrame(double unscaledDelta) {
    inFrame_ = true;
    Time::BeginFrame(unscaledDelta);
    Mark(FrameMark::FrameBegin);
    RunHooks(FramePhase::Input);
    RunStartPass();
    RunUpdatePass(false);
    scheduler_->UpdateStep();
    routines_.Step();
    tweens_->Step();
    RunUpdatePass(true);
    scheduler_->LateStep();
    Mark(FrameMark::CanvasBegin);
    RunHooks(FramePhase::CanvasRebuild);
    Mark(FrameMark::RenderBegin);
    RunHooks(FramePhase::Render);
    Mark(FrameMark::RenderEnd);
    routines_.StepEndOfFrame();
    scheduler_->EndOfFrameStep();
    RunHooks(FramePhase::EndOfFrame);
    RunDeferredDestroys();
    if (sceneStep_) sceneStep_();
    CompactUpdateList();
    inFrame_ = false;
    ReleaseGraveyard();
    Mark(FrameMark::FrameEnd);
}

void World::SetFrameDriver(Component& driver) { driver_ = &driver; }

void World::RunStartPass() {
    // Rounds: components enabled by a Start join the next round of the same pass.
    while (!startQueue_.empty()) {
        startRunning_.swap(startQueue_);
        for (Component* component : startRunning_) {
            if (component == nullptr) continue;  // destroyed while queued
            component->startQueued_ = false;
            if (component->destroyed() || !component->live_ || component->started_) continue;
            component->started_ = true;
            DispatchScope scope(dispatchDepth_);
            component->Start();
        }
        startRunning_.clear();
    }
}

void World::RunUpdatePass(bool late) {
    walkingUpdates_ = true;
    if (driver_ != nullptr && driver_->live_ && driver_->started_) {
        DispatchScope scope(dispatchDepth_);
        if (late) {
            driver_->LateUpdate();
        } else {
            driver_->Update();
        }
    }
    // The size is read afresh each step: components enabled during the walk are appended, and skipped
    // because they have not started yet.
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* component = updateList_[i];
        if (component == nullptr || component == driver_ || !component->started_) continue;
        if (late ? component->noLateUpdate_ : component->noUpdate_) {
            UnlistIfStepless(i);
            continue;
        }
        {
            DispatchScope scope(dispatchDepth_);
            if (late) {
                component->LateUpdate();
            } else {
                component->Update();
            }
        }
        // Still listed (not disabled or destroyed by its own step): its default may just have run.
        if (updateList_[i] == component) UnlistIfStepless(i);
    }
    walkingUpdates_ = false;
}

void World::UnlistIfStepless(std::size_t slot) {
    // Neither step of its own (a type's, so for good): out of the walk, which then touches only what
    // steps. Most of a screen's components are such; enabling one lists it again.
    Component* component = updateList_[slot];
    if (!component->noUpdate_ || !component->noLateUpdate_) return;
    updateList_[slot] = nullptr;
    component->updateSlot_ = -1;
    ++updateHoles_;
}

void World::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].callback) continue;
        DispatchScope scope(dispatchDepth_);
        hooks_[i].callback();
    }
}

void World::CompactUpdateList() {
    if (updateHoles_ == 0 || walkingUpdates_) return;
    std::size_t kept = 0;
    for (Component* component : updateList_) {
        if (component == nullptr) continue;
        component->updateSlot_ = static_cast<int>(kept);
        updateList_[kept++] = component;
    }
    updateList_.resize(kept);
    updateHoles_ = 0;
}

// ---- objects -------------------------------------------------------------------------------------

Handle<GameObject> World::CreateObject(std::string name) { return CreateObject(std::move(name), nullptr); }

Handle<GameObject> World::CreateObject(std::string name, std::shared_ptr<Transform> transform) {
    std::shared_ptr<GameObject> object(new GameObject(std::move(name)));
    Handle<GameObject> handle(object);
    RegisterObject(std::move(object), std::move(transform));
    return handle;
}

void World::RegisterObject(std::shared_ptr<GameObject> object, std::shared_ptr<Transform> transform) {
    GameObject& created = *object;
    created.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (!transform) transform = std::make_shared<Transform>();
    created.transform_ = transform.get();
    transform->gameObject_ = &created;
    created.components_.push_back(std::move(transform));
    if (templateMode_) {
        created.isTemplate_ = true;
    } else {
        created.scene_ = buildingScene_ != nullptr ? buildingScene_ : activeScene_;
        created.loading_ = buildingScene_ != nullptr;
        AddRoot(created);
    }
    created.activeInHierarchy_ = created.activeSelf_ && !created.Dormant();
}

void World::AttachComponent(GameObject& object, std::shared_ptr<Component> component) {
    Component& attached = *component;
    if (object.destroyed()) {
        // The component goes with the object; it is never called.
        Log::Warning(LogChannel::Engine,
                     "AddComponent: '" + object.name() + "' is destroyed; the component will not run");
    }
    attached.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    if (object.activeInHierarchy_) ActivateComponent(attached);
}

void World::ActivateComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr || component.destroyed()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        DispatchScope scope(dispatchDepth_);
        component.Awake();
    }
    if (component.enabled_ && !component.destroyed() && component.gameObject_->activeInHierarchy_) {
        EnableComponent(component);
    }
}

void World::EnableComponent(Component& component) {
    if (component.live_) return;
    component.live_ = true;
    component.enableSerial_ = ++enableSerial_;
    // A full list with holes closes them before it grows (outside the frame's walks and callbacks,
    // which index the list): objects enabled and disabled outside a World frame allocate nothing.
    if (updateList_.size() == updateList_.capacity() && dispatchDepth_ == 0) CompactUpdateList();
    component.updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&component);
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        // Stable insertion by priority: equal priorities keep the order of enabling.
        auto at = std::upper_bound(
            startQueue_.begin(), startQueue_.end(), component.startPriority,
            [](int priority, const Component* queued) { return priority < queued->startPriority; });
        startQueue_.insert(at, &component);
    }
    DispatchScope scope(dispatchDepth_);
    component.OnEnable();
}

void World::DisableComponent(Component& component) {
    // Routines end with every disable, also of a component that was never enabled (one that disabled
    // itself in Awake after starting a routine there).
    routines_.StopAllOf(&component);
    if (!component.live_) return;
    component.live_ = false;
    if (component.updateSlot_ >= 0) {
        updateList_[static_cast<std::size_t>(component.updateSlot_)] = nullptr;
        component.updateSlot_ = -1;
        ++updateHoles_;
    }
    DispatchScope scope(dispatchDepth_);
    component.OnDisable();
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled || component.destroyed()) return;
    component.enabled_ = enabled;
    if (component.gameObject_ == nullptr || !component.gameObject_->activeInHierarchy_ ||
        !component.awoken_) {
        return;
    }
    if (enabled) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

std::vector<GameObject*>& World::ScratchList() {
    if (scratchDepth_ == scratch_.size()) {
        scratch_.emplace_back();
        scratch_.back().reserve(64);
    }
    auto& list = scratch_[scratchDepth_++];
    list.clear();
    return list;
}

void World::ReleaseScratchList() { --scratchDepth_; }

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_->children_) CollectSubtree(child->gameObject(), out);
}

void World::MarkActive(GameObject& root, std::vector<GameObject*>& changed) {
    auto& subtree = ScratchList();
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        const Transform* parent = object->transform_->parent_;
        const bool parentActive = parent == nullptr || parent->gameObject_->activeInHierarchy_;
        const bool active = object->activeSelf_ && parentActive && !object->Dormant();
        if (active != object->activeInHierarchy_) {
            object->activeInHierarchy_ = active;
            changed.push_back(object);
        }
    }
    ReleaseScratchList();
}

void World::RunActivationHandlers(const std::vector<GameObject*>& changed) {
    for (GameObject* object : changed) {
        if (object->destroyed()) continue;
        // Index loop: a handler may add components to its own object.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (object->activeInHierarchy_) {
                ActivateComponent(component);
            } else {
                DisableComponent(component);
            }
        }
    }
}

void World::RefreshActive(GameObject& root) {
    // First every flag of the subtree, then the handlers in pre-order: a handler that searches its
    // children already sees them active.
    auto& changed = ScratchList();
    MarkActive(root, changed);
    RunActivationHandlers(changed);
    ReleaseScratchList();
}

void World::AddRoot(GameObject& object) {
    if (object.scene_ == nullptr) return;
    auto& roots = object.scene_->roots_;
    if (std::find(roots.begin(), roots.end(), &object) == roots.end()) roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (object.scene_ == nullptr) return;
    auto& roots = object.scene_->roots_;
    auto at = std::find(roots.begin(), roots.end(), &object);
    if (at != roots.end()) roots.erase(at);
}

void World::MoveToScene(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform_->children_) MoveToScene(child->gameObject(), scene);
}

void World::OnParentChanged(GameObject& object, Transform* oldParent) {
    Transform* parent = object.transform_->parent_;
    if (oldParent == nullptr) RemoveRoot(object);
    if (parent == nullptr) {
        AddRoot(object);
    } else if (parent->gameObject_->scene_ != object.scene_) {
        MoveToScene(object, parent->gameObject_->scene_);
    }
    if (parent == nullptr && oldParent != nullptr) {
        // A root keeps the scene it was in; a persistent root must be one of the persistent scene.
        if (object.persistent_) {
            RemoveRoot(object);
            MoveToScene(object, persistent_.get());
            AddRoot(object);
        }
    }
    RefreshActive(object);
}

void World::MarkPersistent(GameObject& object) {
    GameObject& root = object.transform_->root().gameObject();
    if (&root != &object) {
        Log::Warning(LogChannel::Engine, "MarkPersistent: '" + object.name() + "' is not a root; its root '" +
                                             root.name() + "' is kept instead");
    }
    root.persistent_ = true;
    if (root.scene_ == persistent_.get() || root.isTemplate_) return;
    RemoveRoot(root);
    MoveToScene(root, persistent_.get());
    AddRoot(root);
}

GameObject* World::Find(std::string_view name) const {
    SceneSearches::Count();
    auto search = [&](const Scene& scene) -> GameObject* {
        for (GameObject* root : scene.roots_) {
            auto& subtree = const_cast<World*>(this)->ScratchList();
            const_cast<World*>(this)->CollectSubtree(*root, subtree);
            GameObject* found = nullptr;
            for (GameObject* object : subtree) {
                if (object->activeInHierarchy_ && object->name() == name) {
                    found = object;
                    break;
                }
            }
            const_cast<World*>(this)->ReleaseScratchList();
            if (found != nullptr) return found;
        }
        return nullptr;
    };
    for (const auto& scene : scenes_) {
        if (GameObject* found = search(*scene)) return found;
    }
    return search(*persistent_);
}

// ---- destroy -------------------------------------------------------------------------------------

void World::Destroy(Object& object) {
    if (object.destroyed_ || object.destroyPending_) return;
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        Log::Error(LogChannel::Engine,
                   "Destroy: a transform cannot be destroyed alone; destroy its object instead");
        return;
    }
    if (!inFrame_) {
        DestroyImmediate(object);
        return;
    }
    object.destroyPending_ = true;
    destroyQueue_.push_back(HandleOf(object));
}

void World::DestroyImmediate(Object& object) {
    if (object.destroyed_) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Log::Error(LogChannel::Engine,
                       "DestroyImmediate: a transform cannot be destroyed alone; destroy its object instead");
            return;
        }
        DestroyComponentNow(*component);
    } else {
        object.destroyed_ = true;
        auto at = std::find_if(assets_.begin(), assets_.end(),
                               [&](const std::shared_ptr<Object>& asset) { return asset.get() == &object; });
        if (at != assets_.end()) {
            graveyard_.push_back(std::move(*at));
            assets_.erase(at);
        }
    }
    ReleaseGraveyard();
}

void World::ForgetQueuedStart(Component& component) {
    // A component destroyed before its first Start must leave the start lists: it is freed before
    // the next start pass reads them.
    if (!component.startQueued_) return;
    component.startQueued_ = false;
    for (auto* list : {&startQueue_, &startRunning_}) {
        auto at = std::find(list->begin(), list->end(), &component);
        if (at != list->end()) *at = nullptr;
    }
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
}

void World::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    ForgetQueuedStart(component);
    if (component.awoken_) {
        DispatchScope scope(dispatchDepth_);
        component.OnDestroy();
    }
    component.destroyed_ = true;
    if (driver_ == &component) driver_ = nullptr;
    auto& list = component.gameObject_->components_;
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<Component>& held) { return held.get() == &component; });
    if (at != list.end()) {
        graveyard_.push_back(std::move(*at));
        list.erase(at);
    }
}

void World::DestroyObjectNow(GameObject& object) {
    auto& subtree = ScratchList();
    CollectSubtree(object, subtree);
    // Disable everything first, then tell every component it is destroyed: OnDestroy handlers may
    // still look at their neighbours, which are then disabled but not yet gone.
    for (GameObject* member : subtree) {
        member->destroyPending_ = true;
        for (std::size_t i = 0; i < member->components_.size(); ++i)
            DisableComponent(*member->components_[i]);
    }
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            Component& component = *member->components_[i];
            if (component.destroyed_) continue;
            if (component.awoken_) {
                DispatchScope scope(dispatchDepth_);
                component.OnDestroy();
            }
        }
    }
    Transform& transform = *object.transform_;
    if (transform.parent_ != nullptr) {
        auto& siblings = transform.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &transform));
        transform.parent_ = nullptr;
        transform.MarkWorldStale();
    } else {
        RemoveRoot(object);
    }
    for (GameObject* member : subtree) {
        member->destroyed_ = true;
        member->activeInHierarchy_ = false;
        for (auto& component : member->components_) {
            ForgetQueuedStart(*component);
            component->destroyed_ = true;
            if (driver_ == component.get()) driver_ = nullptr;
        }
        const std::size_t slot = member->worldIndex_;
        if (slot < objects_.size() && objects_[slot].get() == member) {
            graveyard_.push_back(std::move(objects_[slot]));
            if (slot + 1 != objects_.size()) {
                objects_[slot] = std::move(objects_.back());
                objects_[slot]->worldIndex_ = slot;
            }
            objects_.pop_back();
        }
    }
    ReleaseScratchList();
}

void World::RunDeferredDestroys() {
    // Destroys asked for by OnDestroy handlers run in the same step.
    while (!destroyQueue_.empty()) {
        destroyRunning_.swap(destroyQueue_);
        for (auto& handle : destroyRunning_) {
            if (Object* object = handle.Get()) DestroyImmediate(*object);
        }
        destroyRunning_.clear();
    }
}

void World::ReleaseGraveyard() {
    if (inFrame_ || dispatchDepth_ > 0) return;
    // Destructors of components may destroy further objects: release from a moved-out list.
    while (!graveyard_.empty()) {
        auto last = std::move(graveyard_.back());
        graveyard_.pop_back();
        last.reset();
    }
}

// ---- cloning -------------------------------------------------------------------------------------

std::shared_ptr<GameObject> World::CloneTree(const GameObject& original, Scene* scene) {
    Scene* savedBuilding = buildingScene_;
    buildingScene_ = scene;
    // The copy's transform is of the original's kind (its Clone copies the placement).
    auto transformCopy = std::static_pointer_cast<Transform>(original.transform_->Clone());
    Handle<GameObject> handle = CreateObject(original.name(), std::move(transformCopy));
    buildingScene_ = savedBuilding;
    GameObject& copy = *handle;
    // Only a copy made while a scene builder runs waits for the build to finish.
    copy.loading_ = savedBuilding != nullptr;
    std::shared_ptr<GameObject> owner = std::static_pointer_cast<GameObject>(copy.shared_from_this());
    // Attach while inactive, so no handler runs before the whole tree exists.
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = false;
    copy.isTemplate_ = true;
    copy.layer = original.layer;
    copy.tag = original.tag;
    copy.isStatic = original.isStatic;
    Transform& to = *copy.transform_;
    const Transform& from = *original.transform_;
    for (const auto& component : original.components_) {
        if (component.get() == original.transform_ || component->destroyed()) continue;
        std::shared_ptr<Component> cloned = component->Clone();
        if (!cloned) {
            Log::WarningOnce(LogChannel::Engine, "Instantiate: a component of '" + original.name() +
                                                     "' cannot be cloned and is left out");
            continue;
        }
        cloned->enabled_ = component->enabled_;
        cloned->gameObject_ = &copy;
        cloned->awoken_ = cloned->started_ = cloned->startQueued_ = cloned->live_ = false;
        cloned->updateSlot_ = -1;
        copy.components_.push_back(std::move(cloned));
    }
    for (Transform* child : from.children_) {
        std::shared_ptr<GameObject> childCopy = CloneTree(child->gameObject(), scene);
        RemoveRoot(*childCopy);
        childCopy->transform_->parent_ = &to;
        to.children_.push_back(childCopy->transform_);
        childCopy->transform_->MarkWorldStale();
    }
    return owner;
}

Handle<GameObject> World::Instantiate(const GameObject& original, Transform* parent,
                                      bool worldPositionStays) {
    if (original.destroyed()) {
        Log::Error(LogChannel::Engine, "Instantiate: the original object is destroyed");
        return {};
    }
    std::shared_ptr<GameObject> copy =
        CloneTree(original, buildingScene_ != nullptr ? buildingScene_ : activeScene_);
    // Clear the template marks of the whole copy, then parent it and let the handlers run once.
    auto& subtree = ScratchList();
    CollectSubtree(*copy, subtree);
    for (GameObject* member : subtree) member->isTemplate_ = false;
    ReleaseScratchList();
    if (parent != nullptr) {
        copy->transform_->SetParent(parent, worldPositionStays);
    }
    RefreshActive(*copy);
    return Handle<GameObject>(copy);
}

// ---- scenes --------------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return *scenes_.back();
}

void World::UnloadSceneNow(Scene& scene) {
    if (&scene == persistent_.get()) return;
    scene.unloading_ = true;
    // Roots are destroyed from a copy: each destroy edits the root list. A destroy handler may detach
    // children or make objects in this scene; they become its roots and go in the next pass. What is
    // still there after a few passes is left without a scene rather than pointing at a freed one.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool destroyedAny = false;
        auto& roots = ScratchList();
        roots = scene.roots_;
        for (GameObject* root : roots) {
            if (root->destroyed()) continue;
            DestroyObjectNow(*root);
            destroyedAny = true;
        }
        ReleaseScratchList();
        if (!destroyedAny) break;
    }
    for (GameObject* left : scene.roots_) {
        if (!left->destroyed()) {
            Log::Error(LogChannel::Engine,
                       "World: '" + left->name() + "' kept being made while its scene unloaded");
        }
        left->scene_ = nullptr;
    }
    scene.roots_.clear();
    scene.loaded_ = false;
    auto at = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const std::unique_ptr<Scene>& held) { return held.get() == &scene; });
    if (at == scenes_.end()) return;
    std::unique_ptr<Scene> gone = std::move(*at);
    scenes_.erase(at);
    if (activeScene_ == gone.get()) {
        if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        activeScene_ = scenes_.front().get();
    }
    if (buildingScene_ == gone.get()) buildingScene_ = nullptr;
}

void World::SetBuildingScene(Scene* scene) { buildingScene_ = scene; }

void World::FinishSceneBuild(Scene& scene) {
    ++sceneLoads_;
    // Every object of the scene exists now: wake them root by root, each object before its children,
    // so a handler that looks for another object of its scene finds it.
    auto& roots = ScratchList();
    roots = scene.roots_;
    for (GameObject* root : roots) {
        auto& subtree = ScratchList();
        CollectSubtree(*root, subtree);
        for (GameObject* member : subtree) member->loading_ = false;
        ReleaseScratchList();
    }
    auto& changed = ScratchList();
    for (GameObject* root : roots) MarkActive(*root, changed);
    RunActivationHandlers(changed);
    ReleaseScratchList();
    ReleaseScratchList();
}

// ---- notices and hooks ---------------------------------------------------------------------------

void World::SendApplicationFocus(bool hasFocus) {
    if (driver_ != nullptr && driver_->live_) driver_->OnApplicationFocus(hasFocus);
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* component = updateList_[i];
        if (component == nullptr || component == driver_) continue;
        DispatchScope scope(dispatchDepth_);
        component->OnApplicationFocus(hasFocus);
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (!listeners_[i].pause && listeners_[i].callback) listeners_[i].callback(hasFocus);
    }
    ReleaseGraveyard();
}

void World::SendApplicationPause(bool paused) {
    if (driver_ != nullptr && driver_->live_) driver_->OnApplicationPause(paused);
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* component = updateList_[i];
        if (component == nullptr || component == driver_) continue;
        DispatchScope scope(dispatchDepth_);
        component->OnApplicationPause(paused);
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].pause && listeners_[i].callback) listeners_[i].callback(paused);
    }
    ReleaseGraveyard();
}

int World::AddPauseListener(NoticeListener listener) {
    listeners_.push_back({nextListenerId_, true, std::move(listener)});
    return nextListenerId_++;
}

int World::AddFocusListener(NoticeListener listener) {
    listeners_.push_back({nextListenerId_, false, std::move(listener)});
    return nextListenerId_++;
}

void World::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextListenerId_, phase, std::move(hook)});
    return nextListenerId_++;
}

void World::RemoveFrameHook(int id) {
    // Cleared in place: a hook may remove itself while the hooks run.
    for (Hook& hook : hooks_) {
        if (hook.id == id) hook.callback = nullptr;
    }
    if (!inFrame_) std::erase_if(hooks_, [](const Hook& hook) { return !hook.callback; });
}

// ---- reset ---------------------------------------------------------------------------------------

void World::Reset() {
    if (inFrame_ || dispatchDepth_ > 0) {
        // Tearing everything down under a running handler would pull the frame from under it.
        Log::Error(LogChannel::Engine, "World::Reset: not allowed while a frame or a handler runs");
        return;
    }
    ++sceneLoads_;
    routines_.StopAll();
    scheduler_->Clear();
    tweens_->Clear();
    auto loaded = std::vector<Scene*>();
    for (auto& scene : scenes_) loaded.push_back(scene.get());
    for (Scene* scene : loaded) UnloadSceneNow(*scene);
    auto& roots = ScratchList();
    roots = persistent_->roots_;
    for (GameObject* root : roots) {
        if (!root->destroyed()) DestroyObjectNow(*root);
    }
    ReleaseScratchList();
    // Objects outside every scene (template prototypes) go too.
    while (!objects_.empty()) {
        GameObject* object = objects_.back().get();
        if (object->transform_->parent_ != nullptr) {
            DestroyObjectNow(object->transform_->root().gameObject());
        } else {
            DestroyObjectNow(*object);
        }
    }
    for (auto& asset : assets_) {
        asset->destroyed_ = true;
        graveyard_.push_back(std::move(asset));
    }
    assets_.clear();
    destroyQueue_.clear();
    updateList_.clear();
    updateHoles_ = 0;
    startQueue_.clear();
    driver_ = nullptr;
    listeners_.clear();
    hooks_.clear();
    sceneStep_ = nullptr;
    buildingScene_ = nullptr;
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene_ = scenes_.front().get();
    inFrame_ = false;
    ReleaseGraveyard();
}

}  // namespace engine
