/*
 * Maps scene names to builder callbacks and turns load and unload requests into changes on the
 * World. A request is checked against the registry or the loaded scenes, then either built on the
 * spot or queued. The World's scene step calls ApplyPending, which drains that queue. The registry
 * and the queue are function-local statics shared by the whole process and guarded by no lock.
 * Installing the scene step can empty the queue, so it has to come before a request is added.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A scene's build index is its position in the registry, so entries are replaced in place and
// never removed one at a time.
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

enum class OperationKind { Load, Unload };

// One queued request. Loads use buildIndex and mode, unloads use unloadName.
struct Pending {
    OperationKind kind = OperationKind::Load;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::string unloadName;
    std::shared_ptr<AsyncOperation> operation;  // null for synchronous requests
    bool ready = false;                         // background work done (one frame after the request)
};

// Adding an entry may move the others, so a reference into this list must not be held across a
// call that can register scenes.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}

int IndexOf(std::string_view name) {
    const auto& registry = Registry();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        if (registry[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void EnsureInstalled() {
    // The World forgets its scene step on Reset, so this is checked on every request.
    static World* installedOn = nullptr;
    static bool installed = false;
    World& world = World::Instance();
    // The flag covers the first call, the pointer a different World instance, and hasSceneStep a
    // World that was reset in place.
    if (!installed || installedOn != &world || !world.hasSceneStep()) {
        // A World reset dropped the step: whatever was pending belonged to the world before it.
        Queue().clear();
        world.SetSceneStep([] { SceneManager::ApplyPending(); });
        installed = true;
        installedOn = &world;
    }
}

// Expects a build index that the caller has already range-checked.
void Build(int buildIndex, LoadSceneMode mode) {
    World& world = World::Instance();
    const Registered& entry = Registry()[static_cast<std::size_t>(buildIndex)];
    if (mode == LoadSceneMode::Single) {
        // The pointers are gathered first so that the loop does not walk the World's own list
        // while scenes are being unloaded from it.
        std::vector<Scene*> loaded;
        for (const auto& scene : world.scenes()) loaded.push_back(scene.get());
        for (Scene* scene : loaded) world.UnloadSceneNow(*scene);
    }
    Scene& scene = world.CreateScene(entry.name, buildIndex);
    // Builds can nest, because a builder that loads a scene outside a frame gets it built at once.
    // Putting the previous value back lets the outer builder carry on with its own scene.
    Scene* previous = world.buildingScene();
    world.SetBuildingScene(&scene);
    // Copied: a builder may register scenes, which can move the registry.
    Registered copy = entry;
    if (copy.builder) copy.builder(scene);
    world.SetBuildingScene(previous);
    // An additive load leaves the active scene alone unless that one has a negative build index.
    // With scene 0 active, adding scene 1 keeps 0 active; with a -1 scene active, scene 1 takes
    // over, and the -1 scene is unloaded if it has no root objects.
    if (mode == LoadSceneMode::Single || world.activeScene().buildIndex() < 0) {
        // The placeholder scene made at start-up (and after a single load left nothing) is never the
        // active scene once a real one exists.
        Scene& placeholder = world.activeScene();
        world.SetActiveScene(scene);
        if (placeholder.buildIndex() < 0 && &placeholder != &scene && placeholder.rootCount() == 0) {
            world.UnloadSceneNow(placeholder);
        }
    }
    world.FinishSceneBuild(scene);
}

// The name is looked up when the request is applied, as the scene may have gone since it was made;
// then nothing is unloaded.
bool Unload(std::string_view name) {
    Scene* scene = SceneManager::GetSceneByName(name);
    if (scene == nullptr) return false;
    World::Instance().UnloadSceneNow(*scene);
    return true;
}

// A null operation marks a synchronous request. Outside a frame it is built before this returns;
// all other requests are queued.
bool Request(int buildIndex, LoadSceneMode mode, const std::shared_ptr<AsyncOperation>& operation) {
    EnsureInstalled();
    if (!operation && !World::Instance().inFrame()) {
        Build(buildIndex, mode);
        return true;
    }
    Pending pending;
    pending.kind = OperationKind::Load;
    pending.buildIndex = buildIndex;
    pending.mode = mode;
    pending.operation = operation;
    // Synchronous requests are due at the end of this frame; background ones a frame later.
    pending.ready = !operation;
    Queue().push_back(std::move(pending));
    return true;
}

}  // namespace

// Registering a known name swaps its builder and keeps its index: registering A, B, A returns 0,
// 1, 0.
int SceneManager::Register(std::string name, Builder builder) {
    const int existing = IndexOf(name);
    if (existing >= 0) {
        Registry()[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    Registry().push_back({std::move(name), std::move(builder)});
    return static_cast<int>(Registry().size()) - 1;
}

bool SceneManager::CanLoad(std::string_view name) { return IndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

// The view points into the registry's string, so copy it if it must outlast a later Register or
// ClearRegistry.
std::string_view SceneManager::NameOfBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return Registry()[static_cast<std::size_t>(buildIndex)].name;
}

// True means the request was accepted. Inside a frame the scene does not exist yet when this
// returns.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::WarningOnce(LogChannel::Engine, "LoadScene: no scene is named '" + std::string(name) + "'");
        return false;
    }
    return Request(index, mode, nullptr);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::WarningOnce(LogChannel::Engine,
                         "LoadScene: no scene has build index " + std::to_string(buildIndex));
        return false;
    }
    return Request(buildIndex, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::WarningOnce(LogChannel::Engine, "LoadSceneAsync: no scene is named '" + std::string(name) + "'");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::WarningOnce(LogChannel::Engine,
                         "LoadSceneAsync: no scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    // A non-null operation makes Request queue the load even outside a frame.
    auto operation = std::make_shared<AsyncOperation>();
    Request(buildIndex, mode, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (GetSceneByName(name) == nullptr) {
        Log::Warning(LogChannel::Engine,
                     "UnloadSceneAsync: no loaded scene is named '" + std::string(name) + "'");
        return nullptr;
    }
    EnsureInstalled();
    auto operation = std::make_shared<AsyncOperation>();
    Pending pending;
    pending.kind = OperationKind::Unload;
    pending.unloadName = std::string(name);
    pending.operation = operation;
    // ready stays false, so an unload also waits one extra step and obeys allowSceneActivation.
    Queue().push_back(std::move(pending));
    return operation;
}

void SceneManager::ApplyPending() {
    auto& queue = Queue();
    if (queue.empty()) return;
    // Operations are applied in the order asked. A builder may ask for more; those join the queue and
    // wait for the next frame's step (a synchronous one asked outside a frame runs at once).
    std::vector<Pending> due;
    // Swapping the queue out lets builders add requests without disturbing the loop below.
    due.swap(queue);
    std::vector<Pending> later;
    for (Pending& pending : due) {
        // A background request passes here on its first step and is applied on the second at the
        // earliest. If a background load of A and then a synchronous load of B are asked in one
        // frame, B is therefore built first.
        if (!pending.ready) {
            pending.ready = true;
            if (pending.operation) pending.operation->progress_ = 0.9f;
            later.push_back(std::move(pending));
            continue;
        }
        // A held request stays at progress 0.9 and is looked at again each step, without blocking
        // those behind it.
        if (pending.operation && !pending.operation->allowSceneActivation) {
            later.push_back(std::move(pending));
            continue;
        }
        if (pending.kind == OperationKind::Load) {
            Build(pending.buildIndex, pending.mode);
        } else {
            Unload(pending.unloadName);
        }
        // Marked done after the work, so code running inside the builder still sees the operation
        // as unfinished. An unload that found no scene is marked done too.
        if (pending.operation) {
            pending.operation->progress_ = 1.0f;
            pending.operation->done_ = true;
        }
    }
    // Not yet due ones keep their place ahead of requests made while applying.
    later.insert(later.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
    queue.swap(later);
}

void SceneManager::ClearPending() { Queue().clear(); }

// Pending loads refer to registry entries by index, so they are dropped along with the entries.
void SceneManager::ClearRegistry() {
    Queue().clear();
    Registry().clear();
}

int SceneManager::sceneCount() { return static_cast<int>(World::Instance().scenes().size()); }

// The index is a position among the World's current scenes, not a build index.
Scene* SceneManager::GetSceneAt(int index) {
    const auto& scenes = World::Instance().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

// When several loaded scenes share a name, the first in the World's order is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : World::Instance().scenes()) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::GetActiveScene() { return World::Instance().activeScene(); }

// Scenes are matched by address; one that is not in the World's list is refused and the active
// scene stays as it was.
bool SceneManager::SetActiveScene(Scene& scene) {
    for (const auto& loaded : World::Instance().scenes()) {
        if (loaded.get() == &scene) {
            World::Instance().SetActiveScene(scene);
            return true;
        }
    }
    return false;
}

}  // namespace engine
