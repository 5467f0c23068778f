#pragma once
// The desktop's stand-in for the phone's touch plugin: SDL's mouse, fingers and two keys written into a
// TouchRing (touch_ring.h has the layout), which the game's touch decoder fetches once per frame.
//
// Pointers:
//   - the left mouse button is pointer 0: Begin at the press, Move while it is held and moves, End at
//     the release;
//   - each finger takes the lowest free id 1..31 at its press (ids released in a frame are free again
//     from the next frame on); a finger that finds none is ignored;
//   - a held Left or Right arrow key is one more finger, at 5 % or 95 % of the width and half the
//     height, with an id like a finger's. It is pressed only while the topmost raycast target at that
//     point is on one of the layers kFirstSteeringLayer..kLastSteeringLayer (the HUD's steering areas):
//     checked every frame while the key is held and not yet pressed, so menus never see the keys and the
//     steering sees an ordinary finger. It is released with the key.
// Which layer is topmost at a point is the UI's knowledge: the program installs the query (the UI
// raycaster's topmost target) once at start-up (SetTopmostLayerQuery, scenes/startup_seams.cpp). Until then
// no target is ever found, and the keys press nothing.
//
// Time stamps are SDL's event times in milliseconds. Main thread only; nothing allocates per frame.
#include <cstdint>
#include <functional>

#include "engine/platform/touch_ring.h"

union SDL_Event;

namespace engine {

class DesktopTouchRing {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstFingerId = 1;
    static constexpr int kLastFingerId = 31;
    // Layers 14 "MI_Multitouch_0_Render" to 17 "MI_Multitouch_3" (layers.h) hold the steering areas.
    static constexpr int kFirstSteeringLayer = 14;
    static constexpr int kLastSteeringLayer = 17;
    static constexpr float kLeftKeyX = 0.05f;
    static constexpr float kRightKeyX = 0.95f;
    static constexpr float kKeyY = 0.5f;

    // The engine layer of the topmost raycast target at a pixel (x from the left, y from the bottom), or
    // -1 when there is none. An empty query (the default) finds none.
    using TopmostLayerQuery = std::function<int(float x, float y)>;
    static void SetTopmostLayerQuery(TopmostLayerQuery query);

    // The ring after moving this frame's entries in: new are the entries after readWrite[0] up to and
    // including readWrite[1]. Each call is one fetch (as the phone plugin's "GetAllSamples" is).
    static const TouchRingArrays& GetAllSamples();

    // The shell's side: every SDL event, then one step per frame after the events.
    static void HandleEvent(const SDL_Event& event);
    static void Step();
    // Forgets every pointer and empties the ring (not the query).
    static void Reset();
};

}  // namespace engine
