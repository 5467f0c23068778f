#pragma once
// The base of modules that work with pointers: it keeps one PointerEventData per pointer id (taken
// from a pool and given back when the pointer goes, so fingers coming and going allocate nothing once
// the pool has grown), builds them from touches or from the mouse, and runs the move (enter and exit)
// and drag handling shared by every pointer.
//
// A pointer's click history (the object it last pressed, when, and the click count) outlives the
// pointer: a finger lifted and put down again within the double-click time on the same object counts
// its second click, as a mouse button does.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/events/base_input_module.h"

namespace engine {

// A mouse button's pointer and what happened to the button this frame.
struct MouseButtonEventData {
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;
    bool PressedThisFrame() const {
        return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
        return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
    }
};

struct ButtonState {
    InputButton button = InputButton::Left;
    MouseButtonEventData eventData;
};

// The three mouse buttons (left, right, middle), each with its pointer.
class MouseState {
public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    ButtonState& GetButtonState(InputButton button);
    void SetButtonState(InputButton button, FramePressState state, PointerEventData* data);

private:
    std::array<ButtonState, 3> trackedButtons_{ButtonState{InputButton::Left, {}},
                                               ButtonState{InputButton::Right, {}},
                                               ButtonState{InputButton::Middle, {}}};
};

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr int kFakeTouchesId = -4;

    PointerInputModule() = default;
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

    bool IsPointerOverGameObject(int pointerId) override;
    // Exits for every pointer's hovered objects, every pointer forgotten, the selection cleared.
    void ClearSelection();
    // The live pointer of an id, or null.
    PointerEventData* GetLastPointerEventData(int id) const;
    int pointerCount() const { return static_cast<int>(pointers_.size()); }

    static bool ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                bool useDragThreshold);

protected:
    // The pointer of an id; with create, a new one when there is none. Returns whether it was created.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(PointerEventData* data);
    // The pointer of a touch, moved to the touch (y lowered by the event system's FingerYOffset), its
    // current raycast refreshed; pressed when it was created or the touch began, released when the
    // touch ended or was cancelled.
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // The three buttons' pointers for the mouse, moved and raycast.
    MouseState& GetMousePointerEventData();
    FramePressState StateForMouseButton(int buttonId) const;
    void CopyFromTo(const PointerEventData& from, PointerEventData& to) const;

    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

private:
    std::vector<std::pair<int, PointerEventData*>> pointers_;
    std::vector<std::unique_ptr<PointerEventData>> pool_;
    std::vector<PointerEventData*> free_;
    struct ClickHistory {
        int pointerId = 0;
        Handle<GameObject> lastPress;
        float clickTime = 0.0f;
        int clickCount = 0;
    };
    std::vector<ClickHistory> history_;
    MouseState mouseState_;
};

}  // namespace engine
