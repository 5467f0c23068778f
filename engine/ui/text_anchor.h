#pragma once
// Nine points of a rectangle, row by row from the top: where text and laid-out children align.
#include <cstdint>

namespace engine {

enum class TextAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1 along x (left to right) and along the rows (top to bottom).
inline float HorizontalAlignment(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
inline float VerticalAlignment(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
