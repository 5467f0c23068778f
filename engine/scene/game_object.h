#pragma once
// A scene object: a name, a transform, an ordered list of components, an active flag, a layer (0..31),
// a tag, a static mark (no effect) and a persistence mark (kept across single scene loads).
// Owned by the engine (World); game code keeps Handle<GameObject>. Create() puts the new object at the
// root of the scene being built, or of the active scene.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
public:
    static Handle<GameObject> Create(std::string name = "GameObject");
    // An object whose transform is of a derived kind (TTransform derives from Transform).
    template <class TTransform>
    static Handle<GameObject> CreateWith(std::string name);
    static Handle<GameObject> CreateWithTransform(std::string name, std::shared_ptr<Transform> transform);
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";
    bool isStatic = false;
    bool CompareTag(std::string_view other) const { return tag == other; }

    // Survives single scene loads from now on (moved to the engine's persistent scene when it is a root).
    void MarkPersistent();
    bool persistent() const { return persistent_; }

    // Adds a component; runs Awake and OnEnable at once when the object is active in the hierarchy.
    // The reference stays valid until the component is destroyed; keep HandleOf(it) beyond this frame.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // Attaches a component made elsewhere (clones, templates).
    Component& AttachComponent(std::shared_ptr<Component> component);

    // First component of type T (base types match) on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->destroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (component->destroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
        }
    }
    // Depth-first, pre-order, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object, then its parent, and so on up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Components in the order they were added; the transform is the first.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name);
    void Attach(std::shared_ptr<Component> component);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    std::size_t worldIndex_ = 0;  // slot in the World's object list
    bool isTemplate_ = false;     // a template's prototype: never called, never found by searches
    bool loading_ = false;        // built by a scene builder that has not finished: handlers wait
    bool Dormant() const { return isTemplate_ || loading_; }
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/game_object_search.h"

template <class TTransform>
engine::Handle<engine::GameObject> engine::GameObject::CreateWith(std::string name) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "CreateWith takes a transform kind");
    return CreateWithTransform(std::move(name), std::make_shared<TTransform>());
}
