#pragma once
// A float eased towards each new target by a fixed fraction per call (one step per call, no time
// factor, so the easing depends on the frame rate). Shared by reference.
namespace QORHelpers {

class LazyValue {
public:
    explicit LazyValue(float v) : currentValue(v) {}
    LazyValue(float v, float speed) : currentValue(v), hiPassSpeed(speed) {}

    float Current() const { return currentValue; }
    float NewValue(float v) {
        currentValue += (v - currentValue) * hiPassSpeed;
        return currentValue;
    }
    void SetValue(float newValue) { currentValue = newValue; }

    float currentValue = 0.0f;
    float hiPassSpeed = 0.05f;
};

}  // namespace QORHelpers
