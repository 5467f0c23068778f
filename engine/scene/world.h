#pragma once
// The World owns every scene object, component, loaded scene and asset, and runs the frame.
//
// One frame, World::RunFrame(unscaledDelta), in this order:
//    1. clocks        Time::BeginFrame: frame counter, real time, unscaled and scaled delta.
//    2. input         FramePhase::Input hooks. The app shell's hook, added when a run starts (before
//                     any start-up code, so ahead of every hook that code adds): it pumps the events
//                     (the touch list, the mouse and the desktop touch ring take them), then runs the
//                     input modules' steps (engine/platform/input.h). The UI's touch module fetches its
//                     touches and drives the event system there, so its handlers run before the
//                     driver: whatever they set is read by the framework's phases of this same frame.
//                     The framework's own frame counter, which its driver advances, still holds the
//                     previous frame's number during this step.
//    3. start pass    Start() of every component enabled since the last start pass, ordered by
//                     startPriority, then by the order in which they were enabled. Components enabled
//                     during the pass start in the same pass.
//    4. driver        Update() of the frame driver (SetFrameDriver): the framework's clock and its phased
//                     loop run here, before any other component.
//    5. updates       Update() of every other started, enabled component of an active object, in the
//                     order in which they were enabled.
//    6. scheduler     update step: one-shots counted in frames fire, every-frame update streams run;
//                     then the routine step (routines whose wait is over run one step), then the tweens.
//    7. late updates  LateUpdate() in the same order as the updates (the driver's included, first).
//    8. scheduler     late step: every-frame late-update streams.
//    9. canvas        FramePhase::CanvasRebuild hooks.
//   10. render        FramePhase::Render hooks.
//   11. end of frame  routines waiting for the end of the frame (the frame is drawn, not yet shown),
//                     scheduler end-of-frame step (interval streams), FramePhase::EndOfFrame hooks.
//   12. destroys      deferred destroys asked for during the frame: OnDisable, then OnDestroy, subtree
//                     by subtree in the order asked.
//   13. scenes        scene loads and unloads asked for during the frame are applied (new scenes' objects
//                     get Awake and OnEnable now and Start in the next frame's start pass).
// A component disabled or destroyed during a pass is not called again in that pass. A component enabled
// during a frame gets its first Update in the next frame, after its Start.
//
// Application notices (SendApplicationFocus / SendApplicationPause) reach every enabled component of an
// active object (the driver first), then the listeners added with AddPauseListener/AddFocusListener.
//
// Main thread only. Steady-state frames allocate nothing: the pass lists are reused and only grow
// when more components are enabled than ever before.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_searches.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transform.h"
#include "engine/scene/tween_runner.h"

namespace engine {

class SceneManager;

enum class FramePhase { Input, CanvasRebuild, Render, EndOfFrame };

// Where a frame stands, for a probe that times its parts (benchmarks): each mark is passed once per
// RunFrame, in this order. FrameBegin comes after the clocks, before the Input hooks; CanvasBegin
// before the first CanvasRebuild hook; RenderBegin after the last CanvasRebuild hook; RenderEnd after
// the last Render hook; FrameEnd after the scene step, when the frame's work is done.
enum class FrameMark { FrameBegin, CanvasBegin, RenderBegin, RenderEnd, FrameEnd };
class FrameProbe {
public:
    virtual ~FrameProbe() = default;
    virtual void OnFrameMark(FrameMark mark) = 0;
};

class World {
public:
    // The one World of the process. It is never destroyed; Reset tears its contents down.
    static World& Instance();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs one frame in the order documented above.
    void RunFrame(double unscaledDelta);
    bool inFrame() const { return inFrame_; }

    // The one component whose Update and LateUpdate run before all others each frame. It stays
    // the driver until it is destroyed or another one is set; it must be a component of the World.
    void SetFrameDriver(Component& driver);
    Component* frameDriver() const { return driver_; }

    // Objects.
    Handle<GameObject> CreateObject(std::string name);
    // With a transform of a derived kind (null: a plain transform).
    Handle<GameObject> CreateObject(std::string name, std::shared_ptr<Transform> transform);
    // Deferred: the object (with its children) or component is destroyed at the end of the frame;
    // outside a frame at once. Destroying twice, or a destroyed object, does nothing.
    void Destroy(Object& object);
    void Destroy(Object* object) {
        if (object != nullptr) Destroy(*object);
    }
    void DestroyImmediate(Object& object);
    void DestroyImmediate(Object* object) {
        if (object != nullptr) DestroyImmediate(*object);
    }
    // Assets (meshes, materials, textures, ...) owned by the World until destroyed.
    template <class T>
    Handle<T> AdoptAsset(std::shared_ptr<T> asset) {
        Handle<T> handle(asset);
        assets_.push_back(std::move(asset));
        return handle;
    }

    // Clones an object with its children (components through Component::Clone) at the root of the
    // active scene, or under parent. With a parent, worldPositionStays keeps the clone's world placement.
    Handle<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    // The first component of type T on an active object across the loaded scenes (in load order, root
    // order, depth first), the persistent scene last.
    template <class T>
    T* FindObjectOfType() const {
        SceneSearches::Count();
        for (const auto& scene : scenes_) {
            if (T* found = FindInScene<T>(*scene)) return found;
        }
        return FindInScene<T>(*persistent_);
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        SceneSearches::Count();
        for (const auto& scene : scenes_) {
            for (GameObject* root : scene->roots_) detail::CollectInChildren<T>(*root, out, false);
        }
        for (GameObject* root : persistent_->roots_) detail::CollectInChildren<T>(*root, out, false);
    }
    // The first active object with this name (exact), or null.
    GameObject* Find(std::string_view name) const;

    // Scenes currently loaded, in load order (the persistent scene is not among them).
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene& activeScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& persistentScene() const { return *persistent_; }
    // New objects go to this scene's roots while a scene builder runs (SceneManager uses it).
    Scene& CreateScene(std::string name, int buildIndex);
    // Destroys every object of the scene at once and forgets the scene.
    void UnloadSceneNow(Scene& scene);
    void MarkPersistent(GameObject& object);
    // While set, new objects become roots of this scene instead of the active one (scene builders).
    void SetBuildingScene(Scene* scene);
    // Ends a scene build: the objects it made get their Awake and OnEnable now, root by root.
    void FinishSceneBuild(Scene& scene);
    Scene* buildingScene() const { return buildingScene_; }
    // Grows with every scene build finished and every Reset: what a search found absent may be there now.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    // Enabled components the update passes still walk: a type with neither step of its own leaves the
    // walk once both passes have met it (until it is enabled again).
    std::size_t steppingComponents() const { return updateList_.size() - updateHoles_; }
    // While on, new objects are template prototypes: in no scene, never active, never found.
    void SetTemplateMode(bool on) { templateMode_ = on; }
    // The scene manager's step at the end of every frame (applies pending loads and unloads).
    void SetSceneStep(std::function<void()> step) { sceneStep_ = std::move(step); }
    bool hasSceneStep() const { return static_cast<bool>(sceneStep_); }

    // Application notices.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    using NoticeListener = std::function<void(bool)>;
    int AddPauseListener(NoticeListener listener);
    int AddFocusListener(NoticeListener listener);
    void RemoveListener(int id);

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    // One probe at a time (null removes it); not owned, and kept across Reset.
    void SetFrameProbe(FrameProbe* probe) { probe_ = probe; }

    RoutineRunner& routines() { return routines_; }
    Scheduler& scheduler() { return *scheduler_; }
    TweenRunner& tweens() { return *tweens_; }

    // Destroys everything at once (scenes, persistent objects, assets, routines, scheduled calls, hooks
    // and listeners) and starts over with one empty scene. Tests and shutdown.
    void Reset();

    std::size_t liveObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Listener {
        int id;
        bool pause;
        NoticeListener callback;
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> callback;
    };

    void RegisterObject(std::shared_ptr<GameObject> object, std::shared_ptr<Transform> transform);
    void AttachComponent(GameObject& object, std::shared_ptr<Component> component);
    void RefreshActive(GameObject& root);
    void MarkActive(GameObject& root, std::vector<GameObject*>& changed);
    void RunActivationHandlers(const std::vector<GameObject*>& changed);
    void ActivateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void OnParentChanged(GameObject& object, Transform* oldParent);
    void MoveToScene(GameObject& object, Scene* scene);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    template <class T>
    T* FindInScene(const Scene& scene) const {
        for (GameObject* root : scene.roots_) {
            if (T* found = detail::FindInChildren<T>(*root, false)) return found;
        }
        return nullptr;
    }
    void RunStartPass();
    void ForgetQueuedStart(Component& component);
    void RunUpdatePass(bool late);
    void UnlistIfStepless(std::size_t slot);
    void RunHooks(FramePhase phase);
    void Mark(FrameMark mark) {
        if (probe_ != nullptr) probe_->OnFrameMark(mark);
    }
    void RunDeferredDestroys();
    void CompactUpdateList();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseGraveyard();
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    std::vector<GameObject*>& ScratchList();
    void ReleaseScratchList();
    std::shared_ptr<GameObject> CloneTree(const GameObject& original, Scene* scene);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::shared_ptr<Object>> assets_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> persistent_;
    Scene* buildingScene_ = nullptr;

    std::vector<Component*> updateList_;
    std::size_t updateHoles_ = 0;
    bool walkingUpdates_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startRunning_;
    std::uint64_t enableSerial_ = 0;
    Component* driver_ = nullptr;

    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Object>> destroyRunning_;
    std::vector<std::shared_ptr<Object>> graveyard_;
    std::deque<std::vector<GameObject*>> scratch_;  // a deque: nested lists stay where they are
    std::size_t scratchDepth_ = 0;
    int dispatchDepth_ = 0;
    bool inFrame_ = false;
    bool templateMode_ = false;
    std::function<void()> sceneStep_;

    std::vector<Listener> listeners_;
    std::vector<Hook> hooks_;
    int nextListenerId_ = 1;
    FrameProbe* probe_ = nullptr;
    std::uint64_t sceneLoads_ = 0;

    RoutineRunner routines_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenRunner> tweens_;
};

// Shorthands for the calls game code makes most.
inline void Destroy(Object* object) { World::Instance().Destroy(object); }
inline void DestroyImmediate(Object* object) { World::Instance().DestroyImmediate(object); }
template <class T>
T* FindObjectOfType() {
    return World::Instance().FindObjectOfType<T>();
}

}  // namespace engine
