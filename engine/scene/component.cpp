/*
 * Gives components their identity, copying rules and routine control, and leaves shared state to
 * others. Names and transforms come from the owning GameObject, while enabling and routines go
 * through the World.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

// Copies settings only. The owner, the awake, started and live flags and the update slot keep
// their defaults, so a clone begins unattached and goes through its own start-up.
Component::Component(const Component& other) : Object() {
    CopyObjectFieldsFrom(other);
    enabled_ = other.enabled_;
    startPriority = other.startPriority;
    useGUILayout = other.useGUILayout;
}

// Needs an attached component, as gameObject_ is not tested; name() and SetName fall back to the
// component's own name instead.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
    return gameObject_ != nullptr ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::SetEnabled(bool enabled) { World::Instance().SetComponentEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The null test must precede activeInHierarchy().
    if (!enabled_ || gameObject_ == nullptr || !gameObject_->activeInHierarchy() || destroyed()) {
        // A routine needs an enabled component of an active object (Awake counts), or it would be
        // stopped before its next step.
        Log::Warning(LogChannel::Engine, "StartRoutine: a component of '" + name() +
                                             "' is not active and enabled; the routine is not started");
        return {};
    }
    return World::Instance().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { World::Instance().routines().Stop(routine); }

void Component::StopAllRoutines() { World::Instance().routines().StopAllOf(this); }

}  // namespace engine
