#pragma once
// One touch of the engine's touch list (Input::GetTouch): a finger on the screen in one frame.
// Positions are in pixels from the bottom-left corner of the window.
#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    // Movement since the previous frame; zero in the frame the touch began.
    Vector2 deltaPosition;
    // Seconds since the previous frame.
    float deltaTime = 0.0f;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 0.0f;
    float maximumPossiblePressure = 0.0f;
    float radius = 0.0f;
    float radiusVariance = 0.0f;
    float altitudeAngle = 0.0f;
    float azimuthAngle = 0.0f;
};

}  // namespace engine
