/*
 * Finds things by path: templates and assets made by registered builders and factories, and text
 * files looked up in two folders. Templates and assets are built on first load, remembered by
 * handle and built again once that handle is no longer alive; Instantiate then clones the
 * prototype or reruns the builder. Text is read from disk on every call. The folder overrides have
 * a mutex, which text loads given to the scheduler's Parallel also take, but the template and
 * asset maps have none, so their callers must not overlap across threads.
 */
#include "engine/scene/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The handle does not keep the prototype alive. Once the object is destroyed the handle tests
// false, and the next load runs the builder again.
struct TemplateEntry {
    Resources::TemplateBuilder builder;
    Handle<GameObject> prototype;
};

// Created on first call, so registration may run from another unit's static initialiser. The
// transparent comparison allows lookups by string_view.
std::map<std::string, TemplateEntry, std::less<>>& Templates() {
    static std::map<std::string, TemplateEntry, std::less<>> templates;
    return templates;
}

struct AssetEntry {
    Resources::AssetFactory factory;
    Handle<Object> asset;
};

std::map<std::string, AssetEntry, std::less<>>& Assets() {
    static std::map<std::string, AssetEntry, std::less<>> assets;
    return assets;
}

std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::string& GeneratedFolderOverride() {
    static std::string folder;
    return folder;
}

// "menus/main/Button" gives "Button", a path without a slash comes back whole, and one that ends
// in a slash gives an empty string.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// An empty file still yields a present, empty string, which keeps it apart from a file that does
// not open. Binary mode leaves line endings as they are on disk.
std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds a hierarchy from the template's builder in the current mode of the World.
Handle<GameObject> RunBuilder(std::string_view path, const Resources::TemplateBuilder& builder) {
    Handle<GameObject> root = World::Instance().CreateObject(LastPart(path));
    if (builder) builder(*root);
    return root;
}

// A trial run: clones each component except the transform, drops the result and descends into the
// children. A single null clone anywhere makes the answer false, which sends Instantiate to the
// builder instead.
bool EveryComponentClones(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component.get() == &object.transform()) continue;
        if (!component->Clone()) return false;
    }
    for (const Transform* child : object.transform().children()) {
        if (!EveryComponentClones(child->gameObject())) return false;
    }
    return true;
}

}  // namespace

// Shared by the request and the scheduler callbacks, so the load can finish after the caller has
// dropped the request.
struct ResourceRequest::State {
    std::mutex mutex;
    bool done = false;
    std::optional<std::string> text;
};

bool ResourceRequest::isDone() const {
    // A request that was never started counts as done, so a loop waiting on it ends.
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

std::optional<std::string> ResourceRequest::text() const {
    if (!state_) return std::nullopt;
    std::lock_guard lock(state_->mutex);
    // The job stores the text before done is set, so it is withheld until then. Done with no text
    // means the load failed.
    return state_->done ? state_->text : std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    auto& entry = Templates()[std::move(path)];
    entry.builder = std::move(builder);
    // Makes the next load use the new builder. The old prototype is only forgotten here, not
    // destroyed.
    entry.prototype.Reset();
}

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

Handle<GameObject> Resources::LoadTemplate(std::string_view path) {
    auto found = Templates().find(path);
    if (found == Templates().end()) {
        Log::WarningOnce(LogChannel::Engine, "Resources: no template at '" + std::string(path) + "'");
        return {};
    }
    TemplateEntry& entry = found->second;
    // True for a prototype that was never built and for one destroyed since.
    if (!entry.prototype) {
        World& world = World::Instance();
        // Must be on before RunBuilder creates the root, which is made in whatever mode the World
        // is in.
        world.SetTemplateMode(true);
        // Running the stored function directly would let a builder that registers its own path
        // again overwrite itself in mid-call.
        TemplateBuilder builder = entry.builder;  // the builder may register templates
        Handle<GameObject> prototype = RunBuilder(path, builder);
        world.SetTemplateMode(false);
        Templates().find(path)->second.prototype = prototype;
        return prototype;
    }
    return entry.prototype;
}

TemplateRequest Resources::LoadTemplateAsync(std::string_view path) {
    TemplateRequest request;
    request.state_ = std::make_shared<TemplateRequest::State>();
    auto state = request.state_;
    // The callback runs after this call returns, when the caller's view may no longer be valid, so
    // it takes a copy.
    std::string owned(path);
    // Built on the main thread like every object; the answer arrives a frame later, as a background
    // load would.
    World::Instance().scheduler().AfterFrames(1, [state, owned] {
        state->prototype = LoadTemplate(owned);
        // Set even when the load came back empty: it means finished, not found.
        state->done = true;
    });
    return request;
}

Handle<GameObject> Resources::Instantiate(std::string_view path, Transform* parent, bool worldPositionStays) {
    Handle<GameObject> prototype = LoadTemplate(path);
    if (!prototype) {
        Log::WarningOnce(LogChannel::Engine,
                         "Instantiate: nothing to instantiate at '" + std::string(path) + "'");
        return {};
    }
    // Cloning needs every component in the tree to take part. Otherwise the builder makes a fresh
    // tree, outside the template mode used for the prototype.
    if (EveryComponentClones(*prototype)) {
        return World::Instance().Instantiate(*prototype, parent, worldPositionStays);
    }
    auto found = Templates().find(path);
    TemplateBuilder builder = found->second.builder;
    Handle<GameObject> copy = RunBuilder(path, builder);
    // The builder's tree starts without a parent, so it is attached only once complete.
    if (parent != nullptr && copy) copy->transform().SetParent(parent, worldPositionStays);
    return copy;
}

Handle<GameObject> Resources::Instantiate(const GameObject& original, Transform* parent,
                                          bool worldPositionStays) {
    return World::Instance().Instantiate(original, parent, worldPositionStays);
}

void Resources::RegisterAsset(std::string path, AssetFactory factory) {
    auto& entry = Assets()[std::move(path)];
    entry.factory = std::move(factory);
    // Handles given out earlier still refer to the old asset; only later loads get the new one.
    entry.asset.Reset();
}

Handle<Object> Resources::LoadAsset(std::string_view path) {
    auto found = Assets().find(path);
    if (found == Assets().end()) {
        Log::WarningOnce(LogChannel::Engine, "Resources: no asset at '" + std::string(path) + "'");
        return {};
    }
    if (!found->second.asset) {
        AssetFactory factory = found->second.factory;  // the factory may register assets
        std::shared_ptr<Object> made = factory ? factory() : nullptr;
        // Nothing is stored on failure, so each later load runs the factory again, though the
        // warning appears once.
        if (!made) {
            Log::WarningOnce(LogChannel::Engine,
                             "Resources: the asset at '" + std::string(path) + "' could not be made");
            return {};
        }
        // A name chosen by the factory is kept.
        if (made->name().empty()) made->SetName(LastPart(path));
        Assets().find(path)->second.asset = World::Instance().AdoptAsset(std::move(made));
    }
    return Assets().find(path)->second.asset;
}

void Resources::WrongKind(std::string_view path) {
    Log::WarningOnce(LogChannel::Engine,
                     "Resources: the asset at '" + std::string(path) + "' is of another kind");
}

// An empty folder lifts the override, since assetsFolder passes over an empty one.
void Resources::SetAssetsFolder(std::string folder) {
    std::lock_guard lock(FolderMutex());
    FolderOverride() = std::move(folder);
}

// The first match wins: the override, HELIXOR_ASSETS_DIR, an "assets" directory under the working
// directory, then HELIXOR_SOURCE_DIR with "/assets" added. Values from the environment are not
// checked on disk, so a wrong one is returned rather than skipped.
std::string Resources::assetsFolder() {
    {
        // The block ends the lock before the environment and disk are consulted; the returned copy
        // is made while it is still held.
        std::lock_guard lock(FolderMutex());
        if (!FolderOverride().empty()) return FolderOverride();
    }
    if (const char* env = std::getenv("HELIXOR_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    if (std::filesystem::is_directory("assets", error)) return "assets";
    if (const char* source = std::getenv("HELIXOR_SOURCE_DIR"); source != nullptr && *source != '\0') {
        return std::string(source) + "/assets";
    }
    return "assets";
}

std::string Resources::AssetsFolderProblem() {
    const std::string folder = assetsFolder();
    const std::string named = "the assets folder '" + folder + "'";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // The error code may be set for a missing path too, so the type is tested first to give the
    // more exact message.
    if (status.type() == std::filesystem::file_type::not_found) return named + " does not exist";
    if (error) return named + " cannot be reached (" + error.message() + ")";
    if (status.type() != std::filesystem::file_type::directory) return named + " is not a folder";
    // Opening the listing, without walking it, finds a folder that exists but cannot be read.
    std::filesystem::directory_iterator listing(folder, error);
    if (error) return named + " cannot be read (" + error.message() + ")";
    return {};
}

void Resources::SetGeneratedAssetsFolder(std::string folder) {
    std::lock_guard lock(FolderMutex());
    GeneratedFolderOverride() = std::move(folder);
}

std::string Resources::generatedAssetsFolder() {
    {
        std::lock_guard lock(FolderMutex());
        if (!GeneratedFolderOverride().empty()) return GeneratedFolderOverride();
    }
    if (const char* env = std::getenv("HELIXOR_GENERATED_ASSETS_DIR"); env != nullptr && *env != '\0')
        return env;
    std::error_code error;
    if (std::filesystem::is_directory("generated-assets", error)) return "generated-assets";
#ifdef HELIXOR_GENERATED_ASSETS_DIR
    // This is the build-time macro, used only after the environment variable of the same name and
    // the local directory.
    return HELIXOR_GENERATED_ASSETS_DIR;
#else
    // ResolveFile skips an empty folder.
    return {};
#endif
}

std::optional<std::string> Resources::ResolveFile(std::string_view path) {
    // Two dots are refused anywhere, so "a..b" fails just as "../a" does.
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    // All spellings are tried in the assets folder first. For "levels/one", a "levels/one.bytes"
    // there wins over an exact "levels/one" in the generated folder.
    for (const std::string& folder : {assetsFolder(), generatedAssetsFolder()}) {
        if (folder.empty()) continue;
        const std::string base = folder + "/" + std::string(path);
        std::error_code error;
        if (std::filesystem::is_regular_file(base, error)) return base;
        for (const char* extension : {".txt", ".json", ".bytes"}) {
            const std::string candidate = base + extension;
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = ResolveFile(path);
    // A file that resolves but does not open ends like a missing one, with the same warning.
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text)
        Log::WarningOnce(LogChannel::Engine, "Resources: no text asset at '" + std::string(path) + "'");
    return text;
}

ResourceRequest Resources::LoadTextAsync(std::string_view path) {
    ResourceRequest request;
    request.state_ = std::make_shared<ResourceRequest::State>();
    auto state = request.state_;
    std::string owned(path);
    World::Instance().scheduler().Parallel(
        1,
        [state, owned](int) {
            // Read before locking, so isDone() never waits on the disk.
            auto text = LoadText(owned);
            std::lock_guard lock(state->mutex);
            state->text = std::move(text);
        },
        [state] {
            std::lock_guard lock(state->mutex);
            state->done = true;
        });
    return request;
}

void Resources::ForgetPrototypes() {
    // Builders stay registered, so the next load builds each prototype anew.
    for (auto& [path, entry] : Templates()) entry.prototype.Reset();
}

// Builders and factories go too, so these paths count as unknown until registered again.
void Resources::ClearRegistry() {
    Templates().clear();
    Assets().clear();
}

}  // namespace engine
