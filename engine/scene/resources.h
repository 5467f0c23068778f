#pragma once
// Resources by path ("Prefabs/AudioListener", "Helixor/AudioStore", "Names/en_Male").
//
// Object templates are builder functions registered by path. The first LoadTemplate builds the
// template's prototype: a hierarchy that belongs to no scene, is never active, gets no handler calls
// and is found by no search, but whose components can be read. Instantiate copies the prototype
// (component values through Component::Clone; the copies share whatever assets the values refer to);
// when a component of the prototype cannot be cloned, the builder runs again for the copy instead.
//
// Text and JSON data live as files under the assets folder: "<assets>/<path>" with the extension
// given, or else the first of .txt, .json, .bytes that exists. The assets folder is, in this order:
// SetAssetsFolder, the environment variable HELIXOR_ASSETS_DIR, "assets" beside the working
// directory, "$HELIXOR_SOURCE_DIR/assets".
//
// What the build makes (the rendered sounds, the copied font) lies in a second folder, searched the
// same way when the assets folder has no such file: SetGeneratedAssetsFolder, the environment
// variable HELIXOR_GENERATED_ASSETS_DIR, "generated-assets" beside the working directory, the build
// tree's folder (compiled in).
//
// A missing path gives none and logs once. Main thread only, apart from the text reads of an
// asynchronous request, which run on the scheduler's background workers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"

namespace engine {

class GameObject;
class Transform;

// An asynchronous text load: poll isDone(), then read text().
class ResourceRequest {
public:
    bool isDone() const;
    // The text when found; none when missing or not done yet.
    std::optional<std::string> text() const;

private:
    friend class Resources;
    struct State;
    std::shared_ptr<State> state_;
};

// An asynchronous template load: done at the update step of the frame after the request; then prototype()
// holds the prototype (empty for a missing path).
class TemplateRequest {
public:
    bool isDone() const { return state_ == nullptr || state_->done; }
    Handle<GameObject> prototype() const { return state_ ? state_->prototype : Handle<GameObject>(); }

private:
    friend class Resources;
    struct State {
        bool done = false;
        Handle<GameObject> prototype;
    };
    std::shared_ptr<State> state_;
};

class Resources {
public:
    // The builder fills the root object, which the engine creates and names after the path's last part.
    using TemplateBuilder = std::function<void(GameObject& root)>;

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // The prototype, built on first use; empty (and one log line) for an unknown path.
    static Handle<GameObject> LoadTemplate(std::string_view path);
    static TemplateRequest LoadTemplateAsync(std::string_view path);
    // A new copy at the root of the active scene, or under parent (worldPositionStays as in SetParent).
    static Handle<GameObject> Instantiate(std::string_view path, Transform* parent = nullptr,
                                          bool worldPositionStays = false);
    // Copies a template's prototype or any scene object with its children.
    static Handle<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr,
                                          bool worldPositionStays = false);

    // Other assets by path (materials, textures, stores): a factory registered at start-up makes the
    // asset on first load; the World owns it from then on (until destroyed, when the next load makes
    // a new one). Load<T> gives none, with one log line, for a missing path or an asset of another kind.
    using AssetFactory = std::function<std::shared_ptr<Object>()>;
    static void RegisterAsset(std::string path, AssetFactory factory);
    static Handle<Object> LoadAsset(std::string_view path);
    template <class T>
    static Handle<T> Load(std::string_view path) {
        Handle<Object> asset = LoadAsset(path);
        if (!asset) return {};
        T* typed = asset.As<T>();
        if (typed == nullptr) {
            WrongKind(path);
            return {};
        }
        return Handle<T>::From(typed);
    }

    static std::optional<std::string> LoadText(std::string_view path);
    static ResourceRequest LoadTextAsync(std::string_view path);
    // The file the path resolves to, or none.
    static std::optional<std::string> ResolveFile(std::string_view path);

    static void SetAssetsFolder(std::string folder);
    static std::string assetsFolder();
    // Why the assets folder cannot serve (it does not exist, is not a folder, or cannot be read),
    // naming it; empty when it can. The program checks it before it starts.
    static std::string AssetsFolderProblem();
    static void SetGeneratedAssetsFolder(std::string folder);
    // Empty when there is none.
    static std::string generatedAssetsFolder();

    // Forgets built prototypes (they are destroyed with the World's Reset) and, with registrations,
    // the builders too. Tests.
    static void ForgetPrototypes();
    static void ClearRegistry();

private:
    static void WrongKind(std::string_view path);
};

}  // namespace engine
