#pragma once
// The engine's input state for one frame: the touch list (fingers), the mouse, and the steps of the
// input modules.
//
// Filled by the app shell in the frame's input phase, in this order (Application):
//   1. BeginFrame: touches that ended last frame leave the list; this frame's button edges clear;
//   2. the events are pumped: each SDL event goes to HandleEvent (and to DesktopTouchRing);
//   3. EndFrame: the touch list of this frame is built;
//   4. the desktop touch ring's step, then every module step (AddModuleStep) in the order added:
//      the UI's input module reads its touches and drives the event system there.
// So the framework's driver, and every update after it, sees input of this very frame.
//
// Touches: one per finger that is down, ids from 0 (the lowest free one at the press), phases Began,
// Moved, Stationary, then Ended in the frame of the release. A finger pressed and released within one
// frame is seen as Began, then Ended in the next frame. Positions are pixels from the bottom-left:
// a point y pixels below the top edge has y = height - 1 - y. SDL's mouse events made from touches
// (and touches made from the mouse) are ignored: the shell turns both simulations off.
//
// Mouse: buttons 0 left, 1 right, 2 middle; held, pressed this frame, released this frame (a press and
// a release in one frame give both, and held stays false).
//
// Main thread only; nothing here allocates per frame.
#include <functional>

#include "engine/math/vector2.h"
#include "engine/platform/touch.h"

union SDL_Event;

namespace engine {

class Input {
public:
    static constexpr int kMaxTouches = 32;
    static constexpr int kMouseButtons = 3;

    static int touchCount();
    // The touch at index 0..touchCount()-1; an all-zero touch for any other index.
    static const Touch& GetTouch(int index);

    // Pixels from the bottom-left corner.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // A step of an input module, run every frame after the events are pumped. Returns its id.
    static int AddModuleStep(std::function<void()> step);
    static void RemoveModuleStep(int id);

    // The shell's side.
    static void BeginFrame();
    static void HandleEvent(const SDL_Event& event);
    static void EndFrame();
    static void RunModuleSteps();
    // Window points to pixels (high-density windows have more pixels than points).
    static void SetPixelsPerPoint(float x, float y);
    static Vector2 PointToPixels(float x, float y);
    // Forgets every touch, button and position (not the module steps).
    static void Reset();
};

}  // namespace engine
