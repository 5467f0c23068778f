/*
 * Implements the parts of the event data that need the full event system and raycaster types. The
 * base data forwards selection and module queries to its event system and answers null without
 * one. Pointer data finds its cameras through the raycaster recorded in a hit.
 */
#include "engine/ui/events/event_data.h"

#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"

namespace engine {

BaseInputModule* BaseEventData::currentInputModule() const {
    return eventSystem_ != nullptr ? eventSystem_->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ != nullptr ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) const {
    // Passing this object on lets the deselect and select handlers work on the same event,
    // including its used flag; the cast is needed because this method is const while handlers take
    // mutable data.
    if (eventSystem_ != nullptr)
        eventSystem_->SetSelectedGameObject(object, const_cast<BaseEventData*>(this));
}

bool RaycastResult::isValid() const { return module.Get() != nullptr && gameObject.Get() != nullptr; }

PointerEventData::PointerEventData(EventSystem* system) : BaseEventData(system) { hovered.reserve(8); }

void PointerEventData::SetPointerPress(GameObject* object) {
    // Pressing A and then B leaves A as lastPress; setting B again changes nothing, so A is not
    // overwritten.
    if (pointerPress_.Get() == object) return;
    lastPress_ = pointerPress_;
    pointerPress_ = HandleOf(object);
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* raycaster = pointerCurrentRaycast.module.Get();
    return raycaster != nullptr ? raycaster->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* raycaster = pointerPressRaycast.module.Get();
    return raycaster != nullptr ? raycaster->eventCamera() : nullptr;
}

void PointerEventData::Clear() {
    Reset();
    pointerId = -1;
    position = delta = pressPosition = scrollDelta = Vector2();
    clickTime = 0.0f;
    clickCount = 0;
    eligibleForClick = false;
    useDragThreshold = true;
    dragging = false;
    button = InputButton::Left;
    pointerCurrentRaycast.Clear();
    pointerPressRaycast.Clear();
    hovered.clear();
    pointerEnter_.Reset();
    // The handles are reset directly because SetPointerPress(nullptr) would save the old object as
    // lastPress. No exit or up events are sent from here, and the event system pointer is kept.
    pointerPress_.Reset();
    lastPress_.Reset();
    rawPointerPress_.Reset();
    pointerDrag_.Reset();
}

}  // namespace engine
