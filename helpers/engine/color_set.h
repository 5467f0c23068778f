#pragma once
// The game's twelve colour sets (hues in the lookup-texture generator). Last is the count and names
// no set; Gray has no hue.
#include <cstdint>

namespace QORHelpers {

enum class ColorSet : std::int32_t {
    Brown = 0,
    Yellow = 1,
    Green = 2,
    Lime = 3,
    Metallic = 4,
    Aqua = 5,
    Blue = 6,
    Purple = 7,
    Purple2 = 8,
    Pink = 9,
    Red = 10,
    Gray = 11,
    Last = 12
};

}  // namespace QORHelpers
