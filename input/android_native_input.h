#pragma once
// AndroidNativeInput: the decoder of the native touch ring. A touch plugin records every touch of the
// device into a ring of 100 entries (engine/platform/touch_ring.h has the four-array layout); once per
// frame checkNewInput fetches it and decodes the new entries, in ring order, into samples(): pixels from
// the bottom-left, the plugin's time stamp, the pointer id and the event.
//
// Rules of the decoding:
//   - an End takes the place of the latest Move of the same finger in this frame's samples (so a Move
//     and an End in one fetch give one End at the Move's position and time); with no such Move, the End
//     gets the finger's last known position (finger 0's for ids of 32 and more), never its own;
//   - a negative time stamp marks a historical point: the sample keeps its magnitude and the mark;
//   - a fetch whose read or write position lies outside 0..99 is skipped whole (stepping towards such a
//     position would never end), and an entry of an unknown event type is dropped; each logs once.
//
// The plugin: on the desktop the engine's desktop ring (mouse, fingers, arrow keys); on a phone the
// maker's plugin; in tests a scripted ring (UsePlugin). Without one, Init fails, input stays inactive
// and the touch sampling passes the engine's own touches through. Main thread only; decoding appends to
// a list reserved for a full ring and allocates nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/platform/touch_ring.h"

namespace QORCore::QORInput {

// What the decoder asks of a touch plugin.
class TouchRingPlugin {
public:
    virtual ~TouchRingPlugin() = default;
    virtual void Init(int /*bufferSize*/) {}
    virtual void EnableInput() {}
    virtual void DisableInput() {}
    // Drops whatever the plugin buffered.
    virtual void ClearInput() {}
    // One fetch: the ring after the new entries went in, or null when the plugin has nothing to give.
    virtual const engine::TouchRingArrays* GetAllSamples() = 0;
};

class AndroidNativeInput {
public:
    enum class AndroidTouchEvent : std::uint8_t { Begin = 0, End = 1, Move = 2, Cancel = 3 };

    struct TouchSamples {
        AndroidTouchEvent mode = AndroidTouchEvent::Begin;
        int sampleTime = 0;  // the plugin's unit; never negative
        std::uint8_t fingerId = 0;
        engine::Vector2 pos;  // pixels from the bottom-left
        bool historical = false;
    };

    static constexpr int BufferSize = engine::TouchRingArrays::kSize;
    static constexpr int MAX_LAST_STORE = 32;

    // Once per run: finds the plugin and initialises it; false when there is none, or on every later
    // call.
    static bool Init();
    static void Enable();
    static void Disable();
    static void DropAllInput();
    // Fetches the ring and appends its new entries to samples(); nothing while inactive.
    static void checkNewInput();

    static bool isActive() { return isActive_; }
    // This frame's samples, in ring order; the touch sampling empties the list after use.
    static std::vector<TouchSamples>& samples();
    // The last decoded position of finger 0..31.
    static engine::Vector2 lastKnownPosition(int fingerId);

    // The plugin Init finds from now on (null: none on this platform); the desktop ring by default.
    static void UsePlugin(TouchRingPlugin* plugin);
    // Forgets the plugin, the state and the samples; the desktop ring is the plugin again (tests).
    static void Reset();

private:
    static void insertNewSample(const engine::TouchRingArrays& ring, int index);

    static inline bool isActive_ = false;
    static inline bool triedInitialization = false;
    static inline TouchRingPlugin* plugin = nullptr;
};

}  // namespace QORCore::QORInput
