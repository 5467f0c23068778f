#pragma once
// The UI's event system: it owns the input modules on its object, picks the active one and lets it
// turn pointers into events; it keeps the selected object and raycasts all raycasters for a pointer.
//
// Driving: each frame the World's Input hook runs the input step (RunInputStep), in which every
// enabled input module of the current event system does its per-frame input work; the touch module
// drives the event system from there (UpdateNow), so handlers run before the framework's frame
// phases of the same frame. The event system's own Update processes input only while doAutoUpdate
// is set (or forceUpdateOnce, which UpdateNow sets around its call); the touch module turns
// doAutoUpdate off when it starts, so input is processed once a frame. Exceptions thrown by handlers
// during UpdateNow are caught and dropped for that frame.
//
// Pointer positions are screen pixels from the bottom-left; the touch module subtracts FingerYOffset
// from every touch's y. Main thread only.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/event_data.h"

namespace engine {

class EventSystem : public Component {
public:
    static inline float FingerYOffset = 0.0f;
    static inline bool doAutoUpdate = true;
    static inline bool forceUpdateOnce = false;

    // The event system enabled last (of those enabled), or null.
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);
    // When a current event system exists: forceUpdateOnce is set, its update runs, forceUpdateOnce is
    // cleared; an exception from a handler is dropped.
    static void UpdateNow();
    // The frame's input step (installed in the World's Input hook when an event system is enabled).
    static void RunInputStep();
    static void AttachToWorld();

    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Pixels a pointer must move from where it was pressed before dragging starts.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselect to the old object, select to the new (null clears); ignored while a selection runs.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return selecting_; }
    BaseInputModule* currentInputModule() const { return currentModule_.Get(); }

    // Every enabled raycaster's hits for the pointer, best first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static void RaycastAllRaycasters(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Re-reads the modules on this object (they call it when enabled or disabled).
    void UpdateModules();
    const std::vector<BaseInputModule*>& modules() const { return modules_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TickModules();
    void ChangeModule(BaseInputModule* module);

    Handle<GameObject> selected_;
    Handle<BaseInputModule> currentModule_;
    std::vector<BaseInputModule*> modules_;
    bool selecting_ = false;
};

}  // namespace engine
