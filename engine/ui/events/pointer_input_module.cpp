/*
 * Turns mouse or touch input into pointer records and sends the hover and drag events that follow
 * from them. A derived module gets a record from GetTouchPointerEventData or
 * GetMousePointerEventData, which find or make it, move it and raycast it, then hands it to
 * ProcessMove and ProcessDrag. The records are owned by pool_, while pointers_ and free_ only
 * borrow them, so a record must not be used once RemovePointerData has taken it back. ProcessDrag
 * depends on the press position and drag target having been set when the press was handled.
 */
#include "engine/ui/events/pointer_input_module.h"

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace engine {

// ---- MouseState ---------------------------------------------------------------------------------

bool MouseState::AnyPressesThisFrame() const {
    for (const ButtonState& state : trackedButtons_) {
        if (state.eventData.PressedThisFrame()) return true;
    }
    return false;
}

bool MouseState::AnyReleasesThisFrame() const {
    for (const ButtonState& state : trackedButtons_) {
        if (state.eventData.ReleasedThisFrame()) return true;
    }
    return false;
}

ButtonState& MouseState::GetButtonState(InputButton button) {
    // The enum value is the array index, so trackedButtons_ must stay in the order of InputButton.
    return trackedButtons_[static_cast<std::size_t>(button)];
}

void MouseState::SetButtonState(InputButton button, FramePressState state, PointerEventData* data) {
    ButtonState& tracked = GetButtonState(button);
    tracked.eventData.buttonState = state;
    tracked.eventData.buttonData = data;
}

// ---- PointerInputModule -------------------------------------------------------------------------

bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    // A linear search by id. False is also the answer for a pointer that was found, so callers
    // tell "found" from "none" by data, not by the result.
    for (auto& [pointerId, pointer] : pointers_) {
        if (pointerId == id) {
            data = pointer;
            return false;
        }
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    if (free_.empty()) {
        // The pool holds unique_ptrs, so records keep their address when the vector grows and the
        // raw pointers in pointers_ and free_ stay valid.
        pool_.push_back(std::make_unique<PointerEventData>(eventSystem()));
        free_.push_back(pool_.back().get());
    }
    data = free_.back();
    free_.pop_back();
    data->Clear();
    data->pointerId = id;
    // Gives a returning id its last press, click time and count, which the double-click test of
    // the next press compares against. An id seen for the first time has no entry and keeps the
    // cleared values.
    for (const ClickHistory& past : history_) {
        if (past.pointerId != id) continue;
        data->SetLastPress(past.lastPress.Get());
        data->clickTime = past.clickTime;
        data->clickCount = past.clickCount;
        break;
    }
    pointers_.emplace_back(id, data);
    return true;
}

void PointerInputModule::RemovePointerData(PointerEventData* data) {
    for (auto it = pointers_.begin(); it != pointers_.end(); ++it) {
        if (it->second == data) {
            pointers_.erase(it);
            // One entry per id, overwritten each time the pointer goes, so history_ grows with the
            // number of distinct ids and not with the number of touches. It is filled before the
            // Clear below, as the record is about to be reused.
            ClickHistory* kept = nullptr;
            for (ClickHistory& past : history_) {
                if (past.pointerId == data->pointerId) kept = &past;
            }
            if (kept == nullptr) {
                kept = &history_.emplace_back();
                kept->pointerId = data->pointerId;
            }
            // A pointer released over its press has it as pointerPress until the release cleared it.
            kept->lastPress =
                HandleOf(data->pointerPress() != nullptr ? data->pointerPress() : data->lastPress());
            kept->clickTime = data->clickTime;
            kept->clickCount = data->clickCount;
            data->Clear();
            free_.push_back(data);
            return;
        }
    }
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    for (const auto& [pointerId, pointer] : pointers_) {
        if (pointerId == id) return pointer;
    }
    return nullptr;
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    const Vector2 at(touch.position.x, touch.position.y - EventSystem::FingerYOffset);
    // A new pointer has no earlier position; starting it at the touch keeps the delta at zero.
    if (created) data->position = at;
    // Taken before position is overwritten. A finger going from a stored (100, 200) to (104, 197)
    // gives (4, -3); a press gives zero even if the id was already live.
    data->delta = pressed ? Vector2() : at - data->position;
    data->position = at;
    data->button = InputButton::Left;
    if (EventSystem* system = eventSystem()) system->RaycastAll(*data, m_RaycastResultCache);
    data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    // The cache is shared by every pointer's raycast, so it is emptied once the first hit has been
    // taken.
    m_RaycastResultCache.clear();
    return data;
}

// Copies where the pointer is and what it hovers. The button, press, drag and click fields stay
// the target's own, since each button is pressed independently.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) const {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.SetPointerEnter(from.pointerEnter());
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId) const {
    const bool pressed = input().GetMouseButtonDown(buttonId);
    const bool released = input().GetMouseButtonUp(buttonId);
    // Both can happen within one frame. Testing this first keeps a quick click from losing its
    // release.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Only the left pointer is moved and raycast; right and middle copy its result, so the three agree
// and the scene is raycast once per call. The records stay live between calls, which is what gives
// the next delta its starting point.
MouseState& PointerInputModule::GetMousePointerEventData() {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const Vector2 position = input().mousePosition();
    if (created) left->position = position;
    left->delta = position - left->position;
    left->position = position;
    left->scrollDelta = input().mouseScrollDelta();
    left->button = InputButton::Left;
    if (EventSystem* system = eventSystem()) system->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = InputButton::Middle;

    // The input's button numbers are 0 for left, 1 for right and 2 for middle.
    mouseState_.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
    mouseState_.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
    mouseState_.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
    return mouseState_;
}

bool PointerInputModule::ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares to avoid a square root, and the threshold itself counts as reached. With a
    // threshold of 10, a move of (6, 8) gives 100 >= 100 and starts the drag, while (6, 7) gives
    // 85 and does not.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    // With nothing under the pointer the target is null, which leaves just the exits.
    HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
    if (!pointerEvent.IsPointerMoving() || pointerEvent.pointerDrag() == nullptr) return;
    EventSystem* system = eventSystem();
    // Without an event system the threshold is 0, so the first movement starts the drag.
    const float threshold = system != nullptr ? static_cast<float>(system->pixelDragThreshold) : 0.0f;
    if (!pointerEvent.dragging && ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position,
                                                  threshold, pointerEvent.useDragThreshold)) {
        // Begin-drag handlers still see dragging as false; it is set after them and before the
        // first drag event, which follows in the same call.
        ExecuteEvents::Execute<IBeginDragHandler>(pointerEvent.pointerDrag(), pointerEvent);
        pointerEvent.dragging = true;
    }
    if (!pointerEvent.dragging) return;
    // A drag that started on another object than the pressed one ends that press.
    if (pointerEvent.pointerPress() != pointerEvent.pointerDrag()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.pointerPress(), pointerEvent);
        // The release handling tests this flag, so the object that lost its press gets no click
        // later.
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute<IDragHandler>(pointerEvent.pointerDrag(), pointerEvent);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* system = eventSystem();
    if (system == nullptr) return;
    // Looks up the hierarchy for the select handler, so pressing a child of the selected object
    // keeps the selection. Pressing where there is no handler gives null and clears an existing
    // selection.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != system->currentSelectedGameObject())
        system->SetSelectedGameObject(nullptr, &pointerEvent);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
    PointerEventData* data = GetLastPointerEventData(pointerId);
    // Reads the hovered object kept from the last enter or exit handling and does no new raycast;
    // an id that is no longer live gives false.
    return data != nullptr && data->pointerEnter() != nullptr;
}

void PointerInputModule::ClearSelection() {
    // All exits are sent before any record is removed, as removing one inside this loop would
    // invalidate the iteration. The removal still saves each pointer's click history.
    for (auto& [id, pointer] : pointers_) HandlePointerExitAndEnter(*pointer, nullptr);
    while (!pointers_.empty()) RemovePointerData(pointers_.back().second);
    if (EventSystem* system = eventSystem()) {
        BaseEventData data(system);
        system->SetSelectedGameObject(nullptr, &data);
    }
}

}  // namespace engine
