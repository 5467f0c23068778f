#pragma once
// What the UI's input modules read of the engine's input: the touch list and the mouse. By default
// that is the platform's input state of this frame (engine/platform/input.h); another source may be
// installed in its place (InstallEngineInput), and a module may be given its own
// (BaseInputModule::inputOverride), which is how touch sampling and scripted tests feed it.
#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/platform/touch.h"

namespace engine {

class BaseInput {
public:
    virtual ~BaseInput() = default;

    virtual bool mousePresent() const { return false; }
    virtual Vector2 mousePosition() const { return Vector2(); }
    virtual Vector2 mouseScrollDelta() const { return Vector2(); }
    // Buttons 0 (left), 1 (right), 2 (middle): held, pressed this frame, released this frame.
    virtual bool GetMouseButton(int /*button*/) const { return false; }
    virtual bool GetMouseButtonDown(int /*button*/) const { return false; }
    virtual bool GetMouseButtonUp(int /*button*/) const { return false; }

    virtual bool touchSupported() const { return false; }
    virtual int touchCount() const { return 0; }
    virtual Touch GetTouch(int /*index*/) const { return Touch(); }

    // The source modules read unless given their own: the installed one, else the platform's input.
    static BaseInput& Engine();
    // Not owned; null gives the platform's input back.
    static void InstallEngineInput(BaseInput* input);
};

}  // namespace engine
