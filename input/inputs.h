#pragma once
// Inputs: the touches the UI's input module reads each frame. ReadInput, called once per frame first
// thing in the module's step, fetches the native touch ring (AndroidNativeInput) and turns every new
// sample into one engine touch; touchCount and GetTouch then give those touches. Without a native touch
// plugin the same two calls pass the engine's own touch list through, so the module reads one source
// on every platform.
//
// Native touches differ from the engine's list on purpose: only fingers with a sample in this frame
// have a touch (a finger held still has none, there is no Stationary phase); several samples of one
// finger in a fetch give several touches, in order; a Move and an End in one fetch give one Ended touch
// at the Move's place. Every touch has a zero delta, a time delta of 1/60 s and type Direct.
// Main thread only; nothing allocates per frame.
#include "engine/platform/touch.h"

namespace QORCore::QORInput {

class Inputs {
public:
    static constexpr float kTouchDeltaTime = 1.0f / 60.0f;

    // The first call also initialises and enables the native plugin, once.
    static void ReadInput();
    static int touchCount();
    // Touch i of this frame; an all-zero touch for an index out of range.
    static const engine::Touch& GetTouch(int i);
    // Whether the touches come from the native ring (else the engine's list).
    static bool isNative();
    // Back to the first call (tests).
    static void Reset();

private:
    static inline bool tryInitializedOnce = false;
};

}  // namespace QORCore::QORInput
