#pragma once
// Nine points of a UI rectangle, row by row from the top.
#include <cstdint>

namespace QORUI {

enum class AnchorType : std::int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BotLeft = 6,
    Bot = 7,
    BotRight = 8,
};

}  // namespace QORUI
