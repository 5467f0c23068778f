#pragma once
// The base of the event system's input modules: a component on the event system's object that
// turns one kind of input into events while it is the event system's current module.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/base_input.h"
#include "engine/ui/events/event_data.h"

namespace engine {

class EventSystem;

class BaseInputModule : public Component {
public:
    BaseInputModule();
    BaseInputModule(const BaseInputModule& other);

    // Where the module reads input: inputOverride when set, else the engine's input.
    BaseInput* inputOverride = nullptr;
    BaseInput& input() const { return inputOverride != nullptr ? *inputOverride : BaseInput::Engine(); }
    EventSystem* eventSystem() const;

    virtual void Process() = 0;
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Every frame while the module is enabled, before Process.
    virtual void UpdateModule() {}
    // The module's per-frame input work, run in the frame's input step.
    virtual void InputStep() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

    void OnEnable() override;
    void OnDisable() override;

    // The first hit with a live object, or an empty result.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // The deepest object that is an ancestor (or self) of both, or null.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    // Exit events up from the old hovered object and enter events up from the new one, to their
    // common ancestor (which keeps its hover); the pointer's hovered list follows.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);

    std::vector<RaycastResult> m_RaycastResultCache;
};

}  // namespace engine
