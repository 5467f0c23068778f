#pragma once
// What the UI's input modules read of the engine's input: the touch list and the mouse. The
// platform installs its source once at start-up (InstallEngineInput); until then, and in tests that
// install none, the default reports no touches and no mouse. A module may be given its own source
// (BaseInputModule::inputOverride), which is how touch sampling and scripted tests feed it.
#include <cstdint>

#include "engine/math/vector2.h"

namespace engine {

// The engine touch list's phases and kinds (same numbering).
enum class PointerTouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class PointerTouchType : std::int32_t { Direct = 0, Indirect = 1, Stylus = 2 };

// One touch of one frame, in pixels from the bottom-left of the screen.
struct PointerTouch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    PointerTouchPhase phase = PointerTouchPhase::Began;
    PointerTouchType type = PointerTouchType::Direct;
    int tapCount = 0;
};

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
    virtual PointerTouch GetTouch(int /*index*/) const { return PointerTouch(); }

    // The source modules read unless given their own.
    static BaseInput& Engine();
    // Not owned; null gives the default back.
    static void InstallEngineInput(BaseInput* input);
};

}  // namespace engine
