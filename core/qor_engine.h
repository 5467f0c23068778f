#pragma once
// QOREngine: how the game creates, finds, loads and destroys engine objects. Most calls pass straight to
// the engine; what it adds: parenting on instantiation, a memory collection two frames after a full
// scene change, one log line for the "Main_" scenes, and the name searches. A path that names no
// template creates nothing and is logged once. Meshes and materials go through the installed mesh
// backend (engine::MeshBackend::Current()); without one nothing is made or freed, logged once.
// Textures and render textures are engine assets: copies are the World's, destroys are deferred to
// the end of the frame like every engine destroy. Main thread only.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/mesh_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace QORCore {

class QOREngine {
public:
    // The template at a resource path, instantiated without parent; none (logged once) when the path
    // names no template.
    static engine::Handle<engine::GameObject> Inst(std::string_view str);
    static engine::Handle<engine::GameObject> Inst(const engine::GameObject& prefab);
    static engine::Handle<engine::GameObject> Inst(const engine::GameObject& prefab,
                                                   engine::Transform* parentTo, bool worldPositionStays);
    static engine::Handle<engine::GameObject> instAllowSave(const engine::GameObject& prefab,
                                                            engine::Transform* parentTo,
                                                            bool worldPositionStays);
    // An independent copy of a material, the caller's until it is handed to Destroy; null without a
    // mesh backend.
    static engine::Material* Inst(const engine::Material& mat);
    // An independent copy of a texture (settings and pixels) or of a render texture (size, depth,
    // format and sampling; its contents are not copied).
    static engine::Handle<engine::Texture2D> Inst(const engine::Texture2D& texture);
    static engine::Handle<engine::RenderTexture> Inst(const engine::RenderTexture& texture);

    static void LoadScene(std::string_view str, bool additive);
    static void LoadScene(int index, bool additive);
    static void LoadSceneA(std::string_view str, bool additive);
    static void LoadSceneA(int index, bool additive);
    static void TryLoadScene(std::string_view str, bool additive);
    static void TryLoadSceneA(std::string_view str, bool additive);
    static bool IsSceneLoaded();

    // A transform named `name` at or below parent (parent itself first; then active transforms depth
    // first, parents before children), or null.
    static engine::Transform* FindTransform(engine::Transform& parent, std::string_view name);
    // The same over rectangle transforms: other transforms are walked through but never answered.
    static engine::RectTransform* FindTransform(engine::RectTransform& parent, std::string_view name);
    // par and every object below it, depth first, each before its children, inactive ones included.
    static std::vector<engine::GameObject*> GetAllInChildren(engine::GameObject& par);

    template <class T>
    static T* FindObjectOfType() {
        return engine::World::Instance().FindObjectOfType<T>();
    }
    // Does not search: always empty.
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        return {};
    }

    static void Destroy(engine::Object* object) { engine::World::Instance().Destroy(object); }
    static void DestroyImmediate(engine::Object* object) {
        engine::World::Instance().DestroyImmediate(object);
    }
    // Hand a mesh or a material back to the mesh backend that made it (when it is freed is the
    // backend's affair: a GPU backend keeps it until the frame is drawn). Null is ignored.
    static void Destroy(engine::Mesh* mesh);
    static void Destroy(engine::Material* material);
    // A texture or render texture: the engine's deferred destroy. Null is ignored.
    static void Destroy(engine::Texture* texture) {
        if (texture != nullptr) engine::World::Instance().Destroy(*texture);
    }

private:
    static void rInChildren(engine::GameObject& root, std::vector<engine::GameObject*>& list);
    static void ScheduleCollection();
};

}  // namespace QORCore
