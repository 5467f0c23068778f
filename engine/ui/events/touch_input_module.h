#pragma once
// The touch input module: every touch of the frame becomes a pointer that presses, moves, drags
// and releases; without touch support the mouse's left button stands in for a finger. With
// forceModuleActive the module stays the event system's active module whatever the input.
//
// A press: click eligibility on, delta zero, not dragging, the drag threshold in use, the press
// position and raycast taken; the selection cleared when the pressed hierarchy's select handler is
// not the selected object; exit and enter when the hovered object changes; pointer-down up the
// hierarchy (the object that took it, or else the hierarchy's click handler, is the pressed object,
// counted open); the click count grows for the same object pressed again within 0.3 s of unscaled
// time, else it is 1; the raw pressed object is the object under the pointer; the hierarchy's drag
// handler becomes the drag target and gets initialise-potential-drag.
// A release (the same call may do both): the pressed object counted closed; then drop up the
// hierarchy under the pointer when dragging, else a click to the pressed object when it is the click
// handler under the pointer and still eligible; eligibility off and the raw pressed object cleared;
// end-drag to the drag target when dragging; pointer-up to the pressed object; pressed object,
// dragging and drag target cleared; exit up the hovered hierarchy and the hovered object cleared.
//
// Derived modules add rules through the hooks: AcceptsPressOnLayer (may refuse a finger before
// anything happens), ReleasedOnLayer, and OnPressOpened / OnPressClosed (open-object counting). The
// module drives the event system from the frame's input step (InputStep calls UpdateNow) and turns
// the event system's own update off when it starts.
#include "engine/ui/events/pointer_input_module.h"

namespace engine {

class TouchInputModule : public PointerInputModule {
public:
    static constexpr float kDoubleClickSeconds = 0.3f;

    TouchInputModule() = default;
    TouchInputModule(const TouchInputModule& other);
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    bool forceModuleActive = false;

    void UpdateModule() override;
    bool IsModuleSupported() override;
    bool ShouldActivateModule() override;
    void DeactivateModule() override;
    void Process() override;
    void InputStep() override;
    void Start() override;

    // Every touch of the frame in order: indirect ones skipped; a refused press has no move, drag or
    // release handling; a released pointer is forgotten.
    virtual void ProcessTouchEvents();
    // False only when AcceptsPressOnLayer refused the finger.
    virtual bool ProcessTouchPress(int fingerId, PointerEventData& pointerEvent, bool pressed, bool released);

protected:
    bool UseFakeInput() const { return !input().touchSupported(); }
    // The mouse's left button as a finger.
    void FakeTouches();

    // Layer of the object under the pointer (0 when none).
    virtual bool AcceptsPressOnLayer(int /*fingerId*/, int /*layer*/, bool /*pressed*/) { return true; }
    virtual void ReleasedOnLayer(int /*fingerId*/, int /*layer*/) {}
    virtual void OnPressOpened(GameObject* /*pressed*/) {}
    virtual void OnPressClosed(GameObject* /*pressed*/) {}

private:
    Vector2 lastMousePosition_;
    Vector2 mousePosition_;
};

}  // namespace engine
