#pragma once
// Scenes are C++ builder functions registered by name; the build index is the order of registration
// (0 first). Loading runs the builder with new objects going to the new scene; when the builder
// returns, the scene's objects get Awake and OnEnable root by root, and Start in the next start pass.
//
//   Single   unloads every loaded scene first (objects marked persistent survive), then builds;
//            the new scene becomes the active one.
//   Additive builds beside the loaded scenes; the active scene stays.
//
// Timing: asked for inside a frame, a synchronous load or unload is applied at the end of that frame
// (after the deferred destroys); asked for outside a frame, at once. A background load becomes ready at
// the end of the frame after the request, then activates as soon as activation is allowed (at the same
// step); a background unload completes at the end of the frame after the request. The operation's
// isDone() turns true when it has been applied.
// Unknown names or indexes: nothing happens, one log line, a false or null result.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// The state of a background scene operation, shared between the caller and the scene manager.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // 0 when asked, 0.9 when a load is ready but waits for activation, 1 when done.
    float progress() const { return progress_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0.0f;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) a scene. Returns its build index.
    static int Register(std::string name, Builder builder);
    static bool CanLoad(std::string_view name);
    static int sceneCountInBuildSettings();
    static std::string_view NameOfBuildIndex(int buildIndex);

    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name in the background; null when none is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // Loaded scenes (the persistent scene not counted).
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);

    // The World's end-of-frame step: applies what is due. Installed on first use.
    static void ApplyPending();
    // Forgets pending operations (registrations stay). Tests.
    static void ClearPending();
    // Forgets registrations too.
    static void ClearRegistry();
};

}  // namespace engine
