/*
 * Drives presses, drags, clicks and releases from touches, or from the left mouse button when
 * touch is not supported. InputStep runs the event system's update, and Process picks one of the
 * two sources. Both pass each pointer through ProcessTouchPress first and go on to ProcessMove and
 * ProcessDrag when it was accepted, because the press sets the drag target and positions that the
 * drag handling reads.
 */
#include "engine/ui/events/touch_input_module.h"

#include "engine/scene/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine {

// Copies the setting alone. Pointers, click history and mouse positions start fresh, so two
// modules never share a pointer record.
TouchInputModule::TouchInputModule(const TouchInputModule& other)
    : PointerInputModule(other), forceModuleActive(other.forceModuleActive) {}

void TouchInputModule::UpdateModule() {
    // Keeps the last two samples; ShouldActivateModule compares them to see whether the mouse
    // moved.
    lastMousePosition_ = mousePosition_;
    mousePosition_ = input().mousePosition();
}

bool TouchInputModule::IsModuleSupported() { return forceModuleActive || input().touchSupported(); }

bool TouchInputModule::ShouldActivateModule() {
    // A refusal by the base wins even over forceModuleActive.
    if (!PointerInputModule::ShouldActivateModule()) return false;
    if (forceModuleActive) return true;
    if (UseFakeInput()) {
        const bool moved = (mousePosition_ - lastMousePosition_).sqrMagnitude() > 0.0f;
        return input().GetMouseButtonDown(0) || moved;
    }
    return input().touchCount() > 0;
}

void TouchInputModule::DeactivateModule() { ClearSelection(); }

void TouchInputModule::Start() { EventSystem::doAutoUpdate = false; }

void TouchInputModule::InputStep() { EventSystem::UpdateNow(); }

void TouchInputModule::Process() {
    if (UseFakeInput()) {
        FakeTouches();
    } else {
        ProcessTouchEvents();
    }
}

void TouchInputModule::FakeTouches() {
    if (!input().mousePresent()) return;
    MouseState& mouse = GetMousePointerEventData();
    MouseButtonEventData& left = mouse.GetButtonState(InputButton::Left).eventData;
    PointerEventData& pointer = *left.buttonData;
    if (left.PressedThisFrame()) pointer.delta = Vector2();
    // The hooks see the mouse as finger 0, although its record is kept under kMouseLeftId. That
    // record is not removed on release, so it carries its own click history.
    const bool accepted = ProcessTouchPress(0, pointer, left.PressedThisFrame(), left.ReleasedThisFrame());
    // Moves and drags need the button held, as a finger has no hover without touching.
    if (accepted && input().GetMouseButton(0)) {
        ProcessMove(pointer);
        ProcessDrag(pointer);
    }
}

void TouchInputModule::ProcessTouchEvents() {
    BaseInput& source = input();
    const int count = source.touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = source.GetTouch(i);
        // Skipped before a pointer is made for it, so it leaves no record behind.
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
        // A finger refused on its first frame keeps its record. On the next frame it is neither
        // new nor in the Began phase, so pressed is false and it cannot start a press late, even
        // if the hook now accepts it.
        const bool accepted = ProcessTouchPress(touch.fingerId, *pointer, pressed, released);
        // Removed even when the press was refused, or the record would stay live after the finger
        // has gone.
        if (released) {
            RemovePointerData(pointer);
        } else if (accepted) {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        }
    }
}

bool TouchInputModule::ProcessTouchPress(int fingerId, PointerEventData& pointerEvent, bool pressed,
                                         bool released) {
    GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
    const int layer = currentOverGo != nullptr ? currentOverGo->layer : 0;
    // Returns before the event is touched, so a refusal also skips the release part below.
    if (!AcceptsPressOnLayer(fingerId, layer, pressed)) return false;

    if (pressed) {
        pointerEvent.eligibleForClick = true;
        pointerEvent.delta = Vector2();
        pointerEvent.dragging = false;
        pointerEvent.useDragThreshold = true;
        pointerEvent.pressPosition = pointerEvent.position;
        pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
        DeselectIfSelectionChanged(currentOverGo, pointerEvent);
        if (pointerEvent.pointerEnter() != currentOverGo) {
            HandlePointerExitAndEnter(pointerEvent, currentOverGo);
            pointerEvent.SetPointerEnter(currentOverGo);
        }
        // An object with a click handler but no pointer-down handler still becomes the pressed
        // object through the fallback.
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, pointerEvent);
        if (newPressed == nullptr)
            newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        OnPressOpened(newPressed);
        const float now = Time::unscaledTime();
        if (newPressed != nullptr && newPressed == pointerEvent.lastPress()) {
            // Measured from the previous press. Presses of one object at 1.0 s and 1.2 s give a
            // count of 2; a third at 1.6 s is 0.4 s later and starts again at 1.
            const float sinceLast = now - pointerEvent.clickTime;
            pointerEvent.clickCount = sinceLast < kDoubleClickSeconds ? pointerEvent.clickCount + 1 : 1;
        } else {
            pointerEvent.clickCount = 1;
        }
        pointerEvent.clickTime = now;
        pointerEvent.SetPointerPress(newPressed);
        pointerEvent.SetRawPointerPress(currentOverGo);
        // Found separately from the pressed object, so the two can differ, as with a button inside
        // a scrolling list. ProcessDrag then ends the press when the drag starts.
        pointerEvent.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
        if (pointerEvent.pointerDrag() != nullptr)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(pointerEvent.pointerDrag(), pointerEvent);
    }

    if (released) {
        ReleasedOnLayer(fingerId, layer);
        OnPressClosed(pointerEvent.pointerPress());
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // A release is either a drop or a click. Dragging and the drag target are still set here,
        // so drop handlers can read them; they are cleared further down.
        if (pointerEvent.pointerDrag() != nullptr && pointerEvent.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, pointerEvent);
        } else if (pointerEvent.pointerPress() == clickHandler && pointerEvent.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(pointerEvent.pointerPress(), pointerEvent);
        }
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetRawPointerPress(nullptr);
        if (pointerEvent.pointerDrag() != nullptr && pointerEvent.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(pointerEvent.pointerDrag(), pointerEvent);
        // Sent before the pressed object is cleared, since that is its target.
        ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.pointerPress(), pointerEvent);
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.dragging = false;
        pointerEvent.SetPointerDrag(nullptr);
        ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(pointerEvent.pointerEnter(), pointerEvent);
        pointerEvent.SetPointerEnter(nullptr);
    }
    return true;
}

}  // namespace engine
