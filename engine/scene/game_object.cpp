/*
 * Forwards creation, activation and attachment to the World, which holds the objects and applies
 * the consequences.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }
GameObject::~GameObject() = default;

Handle<GameObject> GameObject::Create(std::string name) {
    return World::Instance().CreateObject(std::move(name));
}

Handle<GameObject> GameObject::CreateWithTransform(std::string name, std::shared_ptr<Transform> transform) {
    return World::Instance().CreateObject(std::move(name), std::move(transform));
}

void GameObject::SetActive(bool active) {
    // Setting the same value again does nothing, so the hierarchy is refreshed only on a real
    // change.
    if (activeSelf_ == active || destroyed()) return;
    // The flag must change before RefreshActive, which receives only the object.
    activeSelf_ = active;
    World::Instance().RefreshActive(*this);
}

void GameObject::MarkPersistent() { World::Instance().MarkPersistent(*this); }

Component& GameObject::AttachComponent(std::shared_ptr<Component> component) {
    // The reference is taken before the move empties the pointer, so the argument must not be
    // null.
    Component& attached = *component;
    Attach(std::move(component));
    return attached;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    World::Instance().AttachComponent(*this, std::move(component));
}

}  // namespace engine
