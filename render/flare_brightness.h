#pragma once
// The global flare power of the frame, which the render hub turns into every material's "_HDR" factor.
// The flare tick writes it (replacing, not adding); the hub reads it in the same frame's material
// update. Main thread only.
#include <algorithm>

namespace QORRendering {

class FlareBrightness {
public:
    static inline float globalFlarePowerThisFrame = 0.0f;
    static inline float FlareOverbrightValue = 2.0f;

    static void AddGlobalBrightness(float value) { globalFlarePowerThisFrame = value; }
    static float BrightnessRaw() { return globalFlarePowerThisFrame; }
    // 1 while no flare shines, 0.5 at power 1, 0 from the overbright value on.
    static float BrightnessMultiplier() {
        return 1.0f - std::clamp(globalFlarePowerThisFrame / FlareOverbrightValue, 0.0f, 1.0f);
    }
};

}  // namespace QORRendering
