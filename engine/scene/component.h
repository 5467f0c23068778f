#pragma once
// Base of every component. The engine calls the virtual handlers below in this order:
//   Awake      once, when the component first finds its object active in the hierarchy (at once when
//              added to an active object);
//   OnEnable   each time it becomes enabled while its object is active in the hierarchy (also right
//              after Awake); enabling follows the object's and every ancestor's active flag;
//   Start      once, before its first Update, in the frame's start pass (startPriority, then the order in
//              which components became enabled);
//   Update / LateUpdate   every frame while enabled and active;
//   OnDisable  when it stops being enabled-and-active, and before OnDestroy when destroyed while enabled;
//   OnDestroy  once, when destroyed (only if Awake ran).
// OnApplicationFocus / OnApplicationPause reach every enabled component of an active object.
// Components are owned by their scene object; game code keeps a Handle (HandleOf(component)).
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    const std::string& name() const override;
    void SetName(std::string name) override;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and its object active in the hierarchy: the state in which it is called each frame.
    bool isActiveAndEnabled() const { return live_; }

    // The immediate-mode GUI layout switch. This engine has no immediate-mode GUI, so nothing reads
    // it; it is kept so components can turn it off as they would elsewhere.
    bool useGUILayout = true;

    // Lower values start earlier within one frame's start pass; equal values keep enable order. Set it
    // before the component is enabled (usually in the constructor).
    int startPriority = 0;

    // Routines run across frames: the first step runs inside StartRoutine, each further step when its
    // wait is over. All of them stop when the component is disabled or destroyed (before OnDisable).
    // Only an enabled component of an active object can start one (from Awake on); otherwise nothing
    // runs, the handle is empty and a line is logged. An empty handle also comes back when the routine
    // ended in its first step.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // A copy of this component for cloning an object or instantiating a template; the engine attaches
    // it to the new object. Components that return null are rebuilt from their template's builder (see
    // Resources) or left out of a clone with a log line. CloneAs(*this) implements it in one line.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults note that the component's type has no step of its own, so the World's
    // update passes skip it from then on.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    Component(const Component& other);

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;          // OnEnable called and OnDisable not yet
    bool noUpdate_ = false;      // Update is the empty default
    bool noLateUpdate_ = false;  // LateUpdate is the empty default
    int updateSlot_ = -1;
    std::uint64_t enableSerial_ = 0;
};

// Copy-constructs a component for Clone(): `return engine::CloneAs(*this);`.
template <class T>
std::shared_ptr<Component> CloneAs(const T& source) {
    return std::make_shared<T>(source);
}

}  // namespace engine
